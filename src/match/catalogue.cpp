#include "match/catalogue.h"

#include "core/gbk.h"
#include "core/vb.h"

#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

namespace catalogue {

CatalogueFault::CatalogueFault(const QString& why) : std::runtime_error(why.toStdString()) {}

namespace {

// The attributes of one element that the catalogue reads, by their place in the section's list of
// names (only those are kept, which keeps a large catalogue cheap to hold).
struct Element {
    std::vector<QString> values;
    std::uint32_t present = 0; // bit i: attribute i was given
};

// One child of the root that the catalogue reads: its own attributes and its children's by name
// (the first child of a name counts).
struct Section {
    explicit Section(std::initializer_list<QLatin1StringView> names) : names(names) {}
    std::vector<QLatin1StringView> names; // the children's attributes that are read
    bool present = false;
    QXmlStreamAttributes attributes;
    QHash<QString, Element> children;
};

// The attribute names the catalogue reads, by section.
enum PropAttribute { kPropId, kPropName, kPropDes, kPropUnit, kPropSid, kPropPrice, kPropNorth };
enum RoomAttribute { kRoomId, kRoomNum };
enum MatchAttribute { kId, kName, kRemark, kType, kFee, kMax, kMin, kDes, kRules, kPrizes };

struct Document {
    Section item{QLatin1StringView("id"),        QLatin1StringView("na"),
                 QLatin1StringView("des"),       QLatin1StringView("un"),
                 QLatin1StringView("sid"),       QLatin1StringView("price"),
                 QLatin1StringView("pricenorth")};
    Section roomChip{QLatin1StringView("id"), QLatin1StringView("num")};
    Section matchInfo{QLatin1StringView("id"),    QLatin1StringView("na"),  QLatin1StringView("rm"),
                      QLatin1StringView("mtype"), QLatin1StringView("ex"),  QLatin1StringView("ut"),
                      QLatin1StringView("utl"),   QLatin1StringView("des"), QLatin1StringView("rl"),
                      QLatin1StringView("pz")};
};

Element readElement(const QXmlStreamReader& reader, const Section& section)
{
    Element element;
    element.values.resize(section.names.size());
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        for (std::size_t i = 0; i < section.names.size(); ++i) {
            if (attribute.name() == section.names[i]) {
                element.values[i] = attribute.value().toString();
                element.present |= 1U << i;
                break;
            }
        }
    }
    return element;
}

// The encoding the XML declaration names, lower-cased; empty without one.
QString declaredEncoding(QByteArrayView document)
{
    const QByteArrayView head = document.first(std::min<qsizetype>(document.size(), 256));
    if (!head.startsWith("<?xml"))
        return {};
    const qsizetype end = head.indexOf("?>");
    static const QRegularExpression encoding(
        QStringLiteral(R"(encoding\s*=\s*["']([A-Za-z0-9._-]+)["'])"));
    const QString declaration = QString::fromLatin1(head.first(end < 0 ? head.size() : end));
    const QRegularExpressionMatch match = encoding.match(declaration);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

bool isGbkName(const QString& name)
{
    static const QStringList names{QStringLiteral("gb2312"), QStringLiteral("gbk"),
                                   QStringLiteral("cp936"),  QStringLiteral("ms936"),
                                   QStringLiteral("x-gbk"),  QStringLiteral("windows-936")};
    return names.contains(name);
}

// Reads the whole document; false when it is not well-formed or has no root element.
bool readDocument(QXmlStreamReader& reader, Document& doc)
{
    int depth = 0;
    bool sawRoot = false;
    Section* current = nullptr;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1) {
                sawRoot = true;
            } else if (depth == 2) {
                const QStringView name = reader.name();
                Section* section = name == u"item"        ? &doc.item
                                   : name == u"room_chip" ? &doc.roomChip
                                   : name == u"matchinfo" ? &doc.matchInfo
                                                          : nullptr;
                current = section && !section->present ? section : nullptr;
                if (current) {
                    current->present = true;
                    current->attributes = reader.attributes();
                }
            } else if (depth == 3 && current) {
                {
                    const QString name = reader.name().toString();
                    if (!current->children.contains(name))
                        current->children.insert(name, readElement(reader, *current));
                }
            }
            break;
        case QXmlStreamReader::EndElement:
            if (--depth == 1)
                current = nullptr;
            break;
        default:
            break;
        }
    }
    return !reader.hasError() && sawRoot;
}

QString requiredAttribute(const QXmlStreamAttributes& attributes, const QString& element,
                          QLatin1StringView name)
{
    if (!attributes.hasAttribute(name))
        throw CatalogueFault(QStringLiteral("%1 has no attribute %2").arg(element, name));
    return attributes.value(name).toString();
}

// The attribute at `index` of the section's names; a fault when the element does not give it.
const QString& required(const Element& element, const Section& section, const QString& name,
                        int index)
{
    if (!(element.present & (1U << index)))
        throw CatalogueFault(QStringLiteral("%1 has no attribute %2")
                                 .arg(name, section.names[static_cast<std::size_t>(index)]));
    return element.values[static_cast<std::size_t>(index)];
}

const Element& requiredChild(const Section& section, const QString& name)
{
    const auto found = section.children.constFind(name);
    if (found == section.children.cend())
        throw CatalogueFault(QStringLiteral("element %1 is missing").arg(name));
    return *found;
}

// A "number": the leading number of the text, rounded half to even into the field.
std::int32_t longNumber(const QString& text)
{
    return vb::CLng(vb::Val(text));
}
std::int16_t intNumber(const QString& text)
{
    return vb::CInt(vb::Val(text));
}

// The count "n" of a section; a negative count cannot size a table.
int sectionCount(const Section& section, const QString& name)
{
    const int n = intNumber(requiredAttribute(section.attributes, name, QLatin1StringView("n")));
    if (n < 0)
        throw vb::Error(vb::kSubscriptOutOfRange, "negative count");
    return n;
}

// Blanks (spaces) trimmed at both ends, as the catalogue's items are trimmed.
QString trimSpaces(const QString& s)
{
    qsizetype start = 0, end = s.size();
    while (start < end && s[start] == QLatin1Char(' '))
        ++start;
    while (end > start && s[end - 1] == QLatin1Char(' '))
        --end;
    return s.mid(start, end - start);
}

// The prop named by a key read as a number, or null.
const PropEntry* propOfKey(const QString& key, const MatchTables& tables)
{
    const double id = vb::Val(key);
    if (id != std::trunc(id) || id < INT32_MIN || id > INT32_MAX)
        return nullptr;
    const int index = tables.FindPropById(static_cast<std::int32_t>(id));
    return index > 0 ? &tables.PropCatalogue[static_cast<std::size_t>(index)] : nullptr;
}

void appendPiece(QString& text, const QString& piece)
{
    if (piece.isEmpty())
        return;
    if (!text.isEmpty())
        text += QLatin1Char('+');
    text += piece;
}

void readProps(const Section& section, MatchTables& tables)
{
    const int n = sectionCount(section, QStringLiteral("item"));
    tables.PropCount = n;
    tables.PropCatalogue.assign(static_cast<std::size_t>(n) + 1, {});
    tables.IndexProps();
    const int price = tables.PriceRegion == 2 ? kPropNorth : kPropPrice;
    for (int i = 1; i <= n; ++i) {
        const QString name = QStringLiteral("g%1").arg(i);
        const Element& a = requiredChild(section, name);
        PropEntry& prop = tables.PropCatalogue[static_cast<std::size_t>(i)];
        prop.Id = longNumber(required(a, section, name, kPropId));
        prop.Name = required(a, section, name, kPropName);
        prop.Description = required(a, section, name, kPropDes);
        prop.Unit = required(a, section, name, kPropUnit);
        intNumber(required(a, section, name, kPropSid));
        prop.Price = longNumber(required(a, section, name, price));
        prop.IconId = PropIconId(prop.Id);
    }
    tables.IndexProps();
}

void readRoomLimits(const Section& section, MatchTables& tables)
{
    const int n = sectionCount(section, QStringLiteral("room_chip"));
    tables.RoomChipCount = n;
    tables.RoomChipTable.assign(static_cast<std::size_t>(n) + 1, {});
    for (int i = 1; i <= n; ++i) {
        const QString name = QStringLiteral("roomchipnum%1").arg(i);
        const auto found = section.children.constFind(name);
        if (found == section.children.cend())
            continue;
        RoomChipLimit& limit = tables.RoomChipTable[static_cast<std::size_t>(i)];
        limit.RoomId = required(*found, section, name, kRoomId);
        limit.MaxChips = longNumber(required(*found, section, name, kRoomNum));
    }
}

void readMatch(const Element& a, const Section& section, const QString& name, MatchDefinition& def,
               const MatchTables& tables)
{
    def.Id = longNumber(required(a, section, name, kId));
    def.Name = required(a, section, name, kName);
    def.Remark = required(a, section, name, kRemark);
    const std::optional<double> type = vb::ParseNumber(required(a, section, name, kType));
    if (!type)
        throw vb::Error(vb::kTypeMismatch, "mtype is not a number");
    def.MatchType = vb::CInt(*type);
    def.FeeSpec = required(a, section, name, kFee);
    def.FeeText = FeeText(def.FeeSpec, tables);
    def.MaxPlayers = longNumber(required(a, section, name, kMax));
    def.MinPlayers = longNumber(required(a, section, name, kMin));
    def.Description = required(a, section, name, kDes);
    def.Rules = required(a, section, name, kRules);
    def.PrizeSpec = required(a, section, name, kPrizes);
    def.PrizeTable = PrizeTable(def.PrizeSpec, tables);
}

} // namespace

QString FeeText(const QString& spec, const MatchTables& tables)
{
    QString text;
    if (spec.isEmpty())
        return text;
    for (const QString& item : spec.split(QLatin1Char(';'))) {
        const QString trimmed = trimSpaces(item);
        if (trimmed.isEmpty())
            break;
        const QStringList parts = trimmed.split(QLatin1Char(':'));
        if (parts.size() != 2)
            break;
        if (parts[0] == QLatin1String("g")) {
            appendPiece(text, parts[1] + QStringLiteral("金币"));
        } else if (const PropEntry* prop = propOfKey(parts[0], tables)) {
            appendPiece(text, parts[1] + prop->Name);
        }
    }
    return text;
}

PrizeRows PrizeTable(const QString& spec, const MatchTables& tables)
{
    if (spec.isEmpty())
        throw CatalogueFault(QStringLiteral("an empty prize list"));
    const QStringList entries = spec.split(QLatin1Char('|'));
    PrizeRows rows(static_cast<std::size_t>(entries.size()));
    for (qsizetype e = 0; e < entries.size(); ++e) {
        const QString entry = trimSpaces(entries[e]);
        if (entry.isEmpty())
            break;
        const QStringList parts = entry.split(QLatin1Char(';'));
        if (parts.size() == 1 || parts[0].isEmpty())
            break;
        PrizeRow& row = rows[static_cast<std::size_t>(e)];
        row.RankText = QStringLiteral("第") + parts[0] + QStringLiteral("名");
        if (parts[1].isEmpty())
            break;
        for (qsizetype k = 1; k < parts.size(); ++k) {
            const QStringList reward = parts[k].split(QLatin1Char(':'));
            if (reward.size() != 2)
                break; // on with the next entry
            const QString& key = reward[0];
            const QString& value = reward[1];
            if (!(vb::Val(value) > 0))
                continue;
            if (key == QLatin1String("g")) {
                appendPiece(row.RewardText, value + QStringLiteral("金币"));
            } else if (vb::Val(key) == 1) {
                appendPiece(row.RewardText, QStringLiteral("翡翠奖励×") + value);
                row.JadeShare = value;
            } else if (const PropEntry* prop = propOfKey(key, tables)) {
                appendPiece(row.RewardText, value + prop->Unit + prop->Name);
            }
        }
    }
    return rows;
}

bool Parse(QByteArrayView document, MatchTables& tables)
{
    tables.MatchDefCount = 0;
    tables.MatchDefs.assign(1, {});
    tables.IndexMatchDefs();

    Document doc;
    const bool wellFormed = [&] {
        if (isGbkName(declaredEncoding(document))) {
            QXmlStreamReader reader(gbk::decode(document));
            return readDocument(reader, doc);
        }
        QXmlStreamReader reader(document.toByteArray());
        return readDocument(reader, doc);
    }();
    if (!wellFormed)
        return false;

    if (doc.item.present)
        readProps(doc.item, tables);
    if (doc.roomChip.present)
        readRoomLimits(doc.roomChip, tables);
    if (!doc.matchInfo.present)
        return false;
    const int n = sectionCount(doc.matchInfo, QStringLiteral("matchinfo"));
    if (n == 0)
        return false;
    tables.MatchDefCount = n;
    tables.MatchDefs.assign(static_cast<std::size_t>(n) + 1, {});
    // The index follows whatever was read, also when a later definition breaks the grammar.
    struct Reindex {
        MatchTables& t;
        ~Reindex() { t.IndexMatchDefs(); }
    } reindex{tables};
    for (int i = 1; i <= n; ++i) {
        const QString name = QStringLiteral("m%1").arg(i);
        readMatch(requiredChild(doc.matchInfo, name), doc.matchInfo, name,
                  tables.MatchDefs[static_cast<std::size_t>(i)], tables);
    }
    return true;
}

QString CacheNameFromUrl(const QString& url)
{
    const QUrl parsed(url.trimmed(), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    QString address = url.trimmed();
    const qsizetype cut = address.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (cut >= 0)
        address.truncate(cut);
    const QString name = trimSpaces(address.mid(address.lastIndexOf(QLatin1Char('/')) + 1));
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9._-]+$"));
    if (!safe.match(name).hasMatch() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return name;
}

} // namespace catalogue
