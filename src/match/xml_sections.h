#pragma once
// The program's XML files (the match catalogue, jadetask.xml) share one shape: a root of any name
// whose children are sections, each holding entries with their attributes:
//   <root><item n="2"><g1 .../><g2 .../></item><matchinfo n="1"><m1 .../></matchinfo></root>
// One walk reads that shape for every such file; each reader keeps what it needs of it.
//
// The walk first runs a one-pass reader of its own over the plain XML these files are written in
// (elements, attributes, text, comments, the five standard entities, character references and an
// XML declaration naming UTF-8 or no encoding). Anything else it meets (a DOCTYPE, CDATA, a
// namespace prefix, a processing instruction, another encoding, a document that is not
// well-formed) hands the whole document to Qt's stream reader, which then decides.

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QXmlStreamAttributes>

#include <cstddef>
#include <functional>
#include <span>

namespace catalogue {

struct XmlAttribute {
    QStringView name;
    QStringView value;
};

// An element's start as the walk reports it; the views last until the event returns.
struct XmlElement {
    QStringView name;
    std::span<const XmlAttribute> attributes;

    bool hasAttribute(QLatin1StringView attribute) const;
    // The attribute's value; empty when the element has none of that name.
    QStringView value(QLatin1StringView attribute) const;
    // A copy that outlives the event.
    QXmlStreamAttributes toAttributes() const;
};

struct SectionEvents {
    // Forget what the other events told: the document is read again from its start.
    std::function<void()> restart;
    // A section's start, with the section's place in the table of names.
    std::function<void(std::size_t section, const XmlElement& element)> section;
    // The start of an element directly inside a section.
    std::function<void(std::size_t section, const XmlElement& element)> entry;
};

enum class XmlReader {
    Own, // the own reader, Qt's where it does not take the document
    Qt,  // Qt's stream reader only
};

struct SectionsRead {
    bool ok = false;       // well-formed, with a root element
    QString error;         // why not, in Qt's words
    XmlReader reader = {}; // the reader that decided
};

// Reads the whole document: as bytes in the encoding its declaration names, except that a
// document declaring GB2312 or GBK is decoded with the program's GBK codec. A child of the root
// whose name stands in `names` is a section, only the first of a name (a later one is skipped with
// all it holds); `events.section` is called at its start and `events.entry` at the start of every
// element directly inside it. Whatever lies deeper or outside the sections is passed over.
SectionsRead ReadSections(QByteArrayView document, std::span<const QLatin1StringView> names,
                          const SectionEvents& events, XmlReader reader = XmlReader::Own);

} // namespace catalogue
