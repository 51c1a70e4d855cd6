// The walk over the sections of the program's XML files.

#include "match/xml_sections.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <array>

namespace {

// What a walk over sections "a" and "b" reports: "a:" for a section, "a/x" for an entry x inside
// it, each followed by "=" and its attribute k where it has one.
struct Walk {
    QString trace;
    bool ok = false;
};

Walk walk(const char* document)
{
    static constexpr std::array names{QLatin1StringView("a"), QLatin1StringView("b")};
    Walk result;
    const auto note = [&](const QString& text, const QXmlStreamReader& r) {
        const QStringView k = r.attributes().value(QLatin1StringView("k"));
        result.trace += (result.trace.isEmpty() ? QString() : QStringLiteral(" ")) + text +
                        (k.isEmpty() ? QString() : QStringLiteral("=") + k.toString());
    };
    QXmlStreamReader reader(document);
    result.ok = catalogue::ReadSections(
        reader, names,
        [&](std::size_t i, const QXmlStreamReader& r) { note(QString(names[i]) + u':', r); },
        [&](std::size_t i, const QXmlStreamReader& r) {
            note(QString(names[i]) + u'/' + r.name().toString(), r);
        });
    return result;
}

} // namespace

TEST(XmlSections, EdgesOfTheWalk)
{
    struct Case {
        const char* what;
        const char* document;
        const char* trace;
        bool ok;
    };
    const Case cases[] = {
        {"a root of any name; sections in any order", //
         "<anything><b k='1'/><a><x k='2'/></a></anything>", "b:=1 a: a/x=2", true},
        {"a root named like a section is no section", //
         "<a><x/></a>", "", true},
        {"only the first section of a name counts", //
         "<r><a k='1'><x/></a><b/><a k='2'><y/></a></r>", "a:=1 a/x b:", true},
        {"a section inside one of the same name is an entry; what it holds is passed over",
         "<r><a k='1'><a k='2'><x/></a><y/></a></r>", "a:=1 a/a=2 a/y", true},
        {"every entry is told, also a repeated name", //
         "<r><a><x k='1'/><x k='2'/></a></r>", "a: a/x=1 a/x=2", true},
        {"elements outside the sections are passed over",
         "<r><c><x/></c><a/><x/><b><y><z/></y></b></r>", "a: b: b/y", true},
        {"text, comments and instructions are passed over",
         "<?xml version='1.0'?><!--c--><r>t<a>t<!--c--><?pi x?><x/>t</a></r>", "a: a/x", true},
        {"no root: an empty document", "", "", false},
        {"no root: only a declaration and a comment", "<?xml version='1.0'?><!--c-->", "", false},
        {"not well-formed: an unclosed section", "<r><a><x/></r>", "a: a/x", false},
        {"not well-formed: a second root", "<r><a/></r><s/>", "a:", false},
    };
    for (const Case& c : cases) {
        const Walk w = walk(c.document);
        EXPECT_EQ(w.trace.toStdString(), c.trace) << c.what << ": " << c.document;
        EXPECT_EQ(w.ok, c.ok) << c.what << ": " << c.document;
    }
}
