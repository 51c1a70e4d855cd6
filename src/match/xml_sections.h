#pragma once
// The program's XML files (the match catalogue, jadetask.xml) share one shape: a root of any name
// whose children are sections, each holding entries with their attributes:
//   <root><item n="2"><g1 .../><g2 .../></item><matchinfo n="1"><m1 .../></matchinfo></root>
// One walk reads that shape for every such file; each reader keeps what it needs of it.

#include <QLatin1StringView>

#include <cstddef>
#include <functional>
#include <span>

class QXmlStreamReader;

namespace catalogue {

// Called with the section's place in the table of names and the reader at the element's start.
using SectionEvent = std::function<void(std::size_t section, const QXmlStreamReader& reader)>;

// Reads the whole document. A child of the root whose name stands in `names` is a section, only
// the first of a name (a later one is skipped with all it holds); `onSection` is called at its
// start and `onEntry` at the start of every element directly inside it. Whatever lies deeper or
// outside the sections is passed over. False when the document is not well-formed or has no
// root element.
bool ReadSections(QXmlStreamReader& reader, std::span<const QLatin1StringView> names,
                  const SectionEvent& onSection, const SectionEvent& onEntry);

} // namespace catalogue
