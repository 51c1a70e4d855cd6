#include "match/xml_sections.h"

#include <QXmlStreamReader>

#include <vector>

namespace catalogue {

namespace {

constexpr std::size_t kNoSection = static_cast<std::size_t>(-1);

// The place of the name in the table; kNoSection when it is not there.
std::size_t sectionOf(QStringView name, std::span<const QLatin1StringView> names)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == names[i])
            return i;
    }
    return kNoSection;
}

} // namespace

bool ReadSections(QXmlStreamReader& reader, std::span<const QLatin1StringView> names,
                  const SectionEvent& onSection, const SectionEvent& onEntry)
{
    std::vector<bool> seen(names.size());
    int depth = 0;
    bool sawRoot = false;
    std::size_t current = kNoSection;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1) {
                sawRoot = true;
            } else if (depth == 2) {
                current = sectionOf(reader.name(), names);
                if (current != kNoSection && seen[current])
                    current = kNoSection;
                if (current != kNoSection) {
                    seen[current] = true;
                    onSection(current, reader);
                }
            } else if (depth == 3 && current != kNoSection) {
                onEntry(current, reader);
            }
            break;
        case QXmlStreamReader::EndElement:
            if (--depth == 1)
                current = kNoSection;
            break;
        default:
            break;
        }
    }
    return !reader.hasError() && sawRoot;
}

} // namespace catalogue
