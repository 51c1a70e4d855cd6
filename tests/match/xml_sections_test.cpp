// The walk over the sections of the program's XML files.

#include "match/xml_sections.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <array>
#include <utility>
#include <vector>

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
    const auto note = [&](const QString& text, const catalogue::XmlElement& e) {
        const QStringView k = e.value(QLatin1StringView("k"));
        result.trace += (result.trace.isEmpty() ? QString() : QStringLiteral(" ")) + text +
                        (k.isEmpty() ? QString() : QStringLiteral("=") + k.toString());
    };
    catalogue::SectionEvents events;
    events.restart = [&] { result.trace.clear(); };
    events.section = [&](std::size_t i, const catalogue::XmlElement& e) {
        note(QString(names[i]) + u':', e);
    };
    events.entry = [&](std::size_t i, const catalogue::XmlElement& e) {
        note(QString(names[i]) + u'/' + e.name.toString(), e);
    };
    result.ok = catalogue::ReadSections(QByteArrayView(document), names, events).ok;
    return result;
}

// Everything a reader tells of a document with the catalogue's sections: each event with every
// attribute, whether it was well-formed, Qt's error, and which reader decided.
struct Told {
    QString events;
    catalogue::SectionsRead read;
};

Told tell(QByteArrayView document, catalogue::XmlReader reader)
{
    static constexpr std::array names{QLatin1StringView("item"), QLatin1StringView("room_chip"),
                                      QLatin1StringView("matchinfo"), QLatin1StringView("rank"),
                                      QLatin1StringView("task")};
    Told told;
    const auto note = [&](QChar kind, std::size_t i, const catalogue::XmlElement& e) {
        told.events += kind + QString::number(i) + u' ' + e.name.toString() + u'[';
        for (const catalogue::XmlAttribute& a : e.attributes)
            told.events += a.name.toString() + QStringLiteral("=\"") + a.value.toString() +
                           QStringLiteral("\" ");
        told.events += QStringLiteral("]\n");
    };
    catalogue::SectionEvents events;
    events.restart = [&] { told.events.clear(); };
    events.section = [&](std::size_t i, const catalogue::XmlElement& e) { note(u'S', i, e); };
    events.entry = [&](std::size_t i, const catalogue::XmlElement& e) { note(u'E', i, e); };
    told.read = catalogue::ReadSections(document, names, events, reader);
    return told;
}

// Compares the walk as the program runs it with Qt's reader alone; which reader decided.
catalogue::XmlReader expectSameAsQt(QByteArrayView document, const QString& what)
{
    const Told own = tell(document, catalogue::XmlReader::Own);
    const Told qt = tell(document, catalogue::XmlReader::Qt);
    EXPECT_EQ(own.read.ok, qt.read.ok) << qPrintable(what);
    EXPECT_EQ(own.read.error.toStdString(), qt.read.error.toStdString()) << qPrintable(what);
    EXPECT_EQ(own.events.toStdString(), qt.events.toStdString()) << qPrintable(what);
    return own.read.reader;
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

TEST(XmlSections, OwnReaderTakesThePlainSubsetAndLeavesTheRestToQt)
{
    struct Case {
        const char* what;
        const char* document;
        catalogue::XmlReader reader;
    };
    using enum catalogue::XmlReader;
    const Case cases[] = {
        {"a plain catalogue",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<c><item n='1'>"
         "<g1 id=\"1\" na=\"道具\"/></item></c>\n",
         Own},
        {"no declaration, blanks and comments around the root", " <!-- x -->\n<c/>\n<!--y--> ",
         Own},
        {"the five entities and character references",
         "<c><item a='&lt;&gt;&amp;&apos;&quot;' "
         "b='&#20013;&#x56FD;&#x1F600;'>&amp;t</item></c>",
         Own},
        {"tabs and line breaks in a value become blanks", "<c><item a='x\ty\nz'/></c>", Own},
        {"references to a tab and a line break in a value", "<c><item a='x&#9;y&#10;z&#13;'/></c>",
         Own},
        {"a carriage return in a value", "<c><item a='x\r\ny'/></c>", Qt},
        {"a byte-order mark", "\xEF\xBB\xBF<?xml version='1.0'?><c><item/></c>", Own},
        {"blanks in tags", "<c ><item  a = 'x'\n b=\"y\" /></c >", Own},
        {"a character beyond the basic plane", "<c><item a='\xF0\x9F\x98\x80'/></c>", Own},
        {"a GBK document", "<?xml version='1.0' encoding='GBK'?><c><item a='\xD6\xD0'/></c>", Own},
        {"a GBK document, blanks around the equals sign",
         "<?xml version=\"1.0\" encoding = \"gb2312\" ?><c><item a='\xD6\xD0'/></c>", Own},
        {"another declared encoding", "<?xml version='1.0' encoding='ISO-8859-1'?><c a='\xE9'/>",
         Qt},
        {"a standalone declaration", "<?xml version='1.0' standalone='yes'?><c/>", Qt},
        {"a DOCTYPE", "<!DOCTYPE c><c/>", Qt},
        {"a DOCTYPE with an entity", "<!DOCTYPE c [<!ENTITY e 'v'>]><c><item a='&e;'/></c>", Qt},
        {"CDATA", "<c><item><![CDATA[<x>]]></item></c>", Qt},
        {"a namespace", "<c xmlns:p='u'><p:item p:a='1'/></c>", Qt},
        {"a default namespace", "<c xmlns='u'><item/></c>", Qt},
        {"a processing instruction", "<c><?pi x?><item/></c>", Qt},
        {"a name outside ASCII", "<c><项目/></c>", Qt},
        {"an undeclared entity", "<c><item a='&nbsp;'/></c>", Qt},
        {"a reference to a control character", "<c><item a='&#1;'/></c>", Qt},
        {"a reference without its semicolon", "<c><item a='&#65'/></c>", Qt},
        {"a control character in text", "<c>\x01<item/></c>", Qt},
        {"]]> in text", "<c>]]><item/></c>", Qt},
        {"two dashes in a comment", "<c><!-- a -- b --><item/></c>", Qt},
        {"an attribute given twice", "<c><item a='1' a='2'/></c>", Qt},
        {"attributes without a blank between", "<c><item a='1'b='2'/></c>", Qt},
        {"< in a value", "<c><item a='<'/></c>", Qt},
        {"a mismatched end tag", "<c><item></itme></c>", Qt},
        {"a second root", "<c/><d/>", Qt},
        {"text after the root", "<c/>x", Qt},
        {"cut short", "<c><item a='1'/>", Qt},
        {"empty", "", Qt},
        {"not UTF-8", "<c><item a='\xFF'/></c>", Qt},
        {"a declaration after a blank", " <?xml version='1.0'?><c/>", Qt},
    };
    for (const Case& c : cases) {
        const QByteArray document(c.document);
        EXPECT_EQ(expectSameAsQt(document, QString::fromUtf8(c.what)), c.reader) << c.what;
    }
    const QByteArray utf16("\xFF\xFE<\0c\0/\0>\0", 10);
    EXPECT_EQ(expectSameAsQt(utf16, QStringLiteral("UTF-16")), Qt);
}

// Each corpus file of the catalogue's fuzz target whole, cut short and with bytes changed to
// characters that matter to XML.
TEST(XmlSections, OwnReaderReadsTheFuzzCorpusAndDamagedCopiesAsQtDoes)
{
    int files = 0;
    int taken = 0;
    for (const char* folder : {"corpus", "regressions"}) {
        const QDir dir(QStringLiteral(MJ_CATALOGUE_FUZZ_DIR "/%1").arg(QLatin1String(folder)));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            ++files;
            if (expectSameAsQt(bytes, name) == catalogue::XmlReader::Own)
                ++taken;
            for (int part = 1; part < 8; ++part) {
                const qsizetype at = bytes.size() * part / 8;
                expectSameAsQt(bytes.left(at), QStringLiteral("%1 cut at %2").arg(name).arg(at));
                for (const char c : {'<', '>', '&', '"', '\'', '/', '=', ' ', '\r', '-', '\xFF'}) {
                    QByteArray changed = bytes;
                    changed[at] = c;
                    expectSameAsQt(changed, QStringLiteral("%1 with %2 at %3")
                                                .arg(name)
                                                .arg(static_cast<int>(c))
                                                .arg(at));
                }
            }
        }
    }
    ASSERT_GT(files, 20);
    // Most seeds are plain catalogues: the comparison must not be one of Qt with itself.
    EXPECT_GT(taken, files / 4);
}
