#pragma once
// The match and prop catalogue: an XML document that names the props, the most cigarettes a room
// takes and the match definitions with their fees and prize tables. Read by the walk over the
// sections of the program's XML files (xml_sections.h).

#include "match/match_tables.h"

#include <QByteArrayView>
#include <QString>
#include <stdexcept>

namespace catalogue {

// A catalogue that lacks a required element or attribute, or whose number does not convert.
class CatalogueFault : public std::runtime_error {
public:
    explicit CatalogueFault(const QString& why);
};

// Reads the document into the tables (definitions, props, room limits). False when it is not
// well-formed XML or has no matches (no "matchinfo", or n of 0); the definitions are then empty.
// Throws CatalogueFault or vb::Error (a number beyond its field) for a catalogue that breaks its
// grammar; the tables then hold what was read until then.
bool Parse(QByteArrayView document, MatchTables& tables);

// The text of an "ex" fee text ("500金币+2张门票"), with prop names from the tables.
QString FeeText(const QString& spec, const MatchTables& tables);
// The prize table of a "pz" text; throws CatalogueFault for an empty one.
PrizeRows PrizeTable(const QString& spec, const MatchTables& tables);

// The cache file's name taken from the catalogue address: the last path segment without query or
// fragment, only for http and https, and only when it is made of letters, digits, ".", "_", "-"
// and is not "." or "..". Empty when there is no such name.
QString CacheNameFromUrl(const QString& url);

} // namespace catalogue
