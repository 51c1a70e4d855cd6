#include "match/catalogue.h"

#include "core/vb.h"
#include "match/xml_sections.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringBuilder>
#include <QStringTokenizer>
#include <QUrl>

#include <algorithm>
#include <array>
#include <optional>

namespace catalogue {

CatalogueFault::CatalogueFault(const QString& why) : std::runtime_error(why.toStdString()) {}

namespace {

// The most attributes an element of one section is read for (a match definition's ten).
constexpr std::size_t kMaxAttributes = 10;

// The attributes of one element that the catalogue reads, by their place in the section's list of
// names (only those are kept, which keeps a large catalogue cheap to hold).
struct Element {
    std::array<QString, kMaxAttributes> values;
    std::uint32_t present = 0; // bit i: attribute i was given
};

// One child of the root that the catalogue reads: its own attributes and its children's, by the
// number in their names (prefix + 1..n; the first child of a name counts).
struct Section {
    Section(QLatin1StringView prefix, std::initializer_list<QLatin1StringView> names)
        : prefix(prefix), names(names)
    {
        Q_ASSERT(this->names.size() <= kMaxAttributes);
    }
    QLatin1StringView prefix;
    std::vector<QLatin1StringView> names; // the children's attributes that are read
    bool present = false;
    QXmlStreamAttributes attributes;
    QHash<int, Element> children;

    QString childName(int number) const { return prefix + QString::number(number); }
};

// The attribute names the catalogue reads, by section.
enum PropAttribute { kPropId, kPropName, kPropDes, kPropUnit, kPropSid, kPropPrice, kPropNorth };
enum RoomAttribute { kRoomId, kRoomNum };
enum MatchAttribute { kId, kName, kRemark, kType, kFee, kMax, kMin, kDes, kRules, kPrizes };

struct Document {
    Section item{QLatin1StringView("g"),
                 {QLatin1StringView("id"), QLatin1StringView("na"), QLatin1StringView("des"),
                  QLatin1StringView("un"), QLatin1StringView("sid"), QLatin1StringView("price"),
                  QLatin1StringView("pricenorth")}};
    Section roomChip{QLatin1StringView("roomchipnum"),
                     {QLatin1StringView("id"), QLatin1StringView("num")}};
    Section matchInfo{QLatin1StringView("m"),
                      {QLatin1StringView("id"), QLatin1StringView("na"), QLatin1StringView("rm"),
                       QLatin1StringView("mtype"), QLatin1StringView("ex"), QLatin1StringView("ut"),
                       QLatin1StringView("utl"), QLatin1StringView("des"), QLatin1StringView("rl"),
                       QLatin1StringView("pz")}};
};

// The number of a child named by the section's prefix and a decimal number without leading zeros
// ("m12" is 12); 0 for any other name. Counts are 16-bit, so longer numbers are never looked for.
int childNumber(QStringView name, QLatin1StringView prefix)
{
    if (!name.startsWith(prefix))
        return 0;
    const QStringView digits = name.sliced(prefix.size());
    if (digits.isEmpty() || digits.size() > 9 || digits.front() == u'0')
        return 0;
    int number = 0;
    for (const QChar ch : digits) {
        if (ch < u'0' || ch > u'9')
            return 0;
        number = number * 10 + (ch.unicode() - u'0');
    }
    return number;
}

Element readElement(const XmlElement& read, const Section& section)
{
    Element element;
    for (const XmlAttribute& attribute : read.attributes) {
        for (std::size_t i = 0; i < section.names.size(); ++i) {
            if (attribute.name == section.names[i]) {
                element.values[i] = attribute.value.toString();
                element.present |= 1U << i;
                break;
            }
        }
    }
    return element;
}
// Reads the whole document; false when it is not well-formed or has no root element.
bool readDocument(QByteArrayView document, Document& doc)
{
    static constexpr std::array names{QLatin1StringView("item"), QLatin1StringView("room_chip"),
                                      QLatin1StringView("matchinfo")};
    const std::array sections{&doc.item, &doc.roomChip, &doc.matchInfo};
    SectionEvents events;
    events.restart = [&] {
        for (Section* section : sections) {
            section->present = false;
            section->attributes.clear();
            section->children.clear();
        }
    };
    events.section = [&](std::size_t i, const XmlElement& e) {
        Section& section = *sections[i];
        section.present = true;
        section.attributes = e.toAttributes();
        // Room for the declared count, as a hint only (it is checked when read).
        const int declared = section.attributes.value(QLatin1StringView("n")).toInt();
        section.children.reserve(std::clamp(declared, 0, 32767));
    };
    events.entry = [&](std::size_t i, const XmlElement& e) {
        Section& section = *sections[i];
        const int number = childNumber(e.name, section.prefix);
        if (number > 0 && !section.children.contains(number))
            section.children.emplace(number, readElement(e, section));
    };
    return ReadSections(document, names, events).ok;
}

QString requiredAttribute(const QXmlStreamAttributes& attributes, const QString& element,
                          QLatin1StringView name)
{
    if (!attributes.hasAttribute(name))
        throw CatalogueFault(QStringLiteral("%1 has no attribute %2").arg(element, name));
    return attributes.value(name).toString();
}

// The attribute at `index` of the section's names of child `number`; a fault when the element does
// not give it.
const QString& required(const Element& element, const Section& section, int number, int index)
{
    if (!(element.present & (1U << index)))
        throw CatalogueFault(
            QStringLiteral("%1 has no attribute %2")
                .arg(section.childName(number), section.names[static_cast<std::size_t>(index)]));
    return element.values[static_cast<std::size_t>(index)];
}

const Element& requiredChild(const Section& section, int number)
{
    const auto found = section.children.constFind(number);
    if (found == section.children.cend())
        throw CatalogueFault(
            QStringLiteral("element %1 is missing").arg(section.childName(number)));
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
QStringView trimSpaces(QStringView s)
{
    while (!s.isEmpty() && s.front() == u' ')
        s = s.sliced(1);
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

// The prop whose id is a key's number, or null.
const PropEntry* propOfId(double id, const MatchTables& tables)
{
    if (id != std::trunc(id) || id < INT32_MIN || id > INT32_MAX)
        return nullptr;
    const int index = tables.FindPropById(static_cast<std::int32_t>(id));
    return index > 0 ? &tables.PropCatalogue[static_cast<std::size_t>(index)] : nullptr;
}

// An item "key:value": the text split at ":" into exactly two parts.
struct KeyValue {
    QStringView key;
    QStringView value;
};
std::optional<KeyValue> keyValue(QStringView item)
{
    const qsizetype colon = item.indexOf(QLatin1Char(':'));
    if (colon < 0 || item.indexOf(QLatin1Char(':'), colon + 1) >= 0)
        return std::nullopt;
    return KeyValue{item.first(colon), item.sliced(colon + 1)};
}

// Adds a piece made of the parts to a "+"-joined text; an empty piece adds nothing.
void appendPiece(QString& text, std::initializer_list<QStringView> parts)
{
    qsizetype size = 0;
    for (const QStringView part : parts)
        size += part.size();
    if (size == 0)
        return;
    text.reserve(text.size() + 1 + size); // one allocation for the piece
    if (!text.isEmpty())
        text += u'+';
    for (const QStringView part : parts)
        text += part;
}

void readProps(const Section& section, MatchTables& tables)
{
    const int n = sectionCount(section, QStringLiteral("item"));
    tables.PropCount = n;
    tables.PropCatalogue.assign(static_cast<std::size_t>(n) + 1, {});
    tables.IndexProps();
    const int price = tables.PriceRegion == 2 ? kPropNorth : kPropPrice;
    for (int i = 1; i <= n; ++i) {
        const Element& a = requiredChild(section, i);
        PropEntry& prop = tables.PropCatalogue[static_cast<std::size_t>(i)];
        prop.Id = longNumber(required(a, section, i, kPropId));
        prop.Name = required(a, section, i, kPropName);
        prop.Description = required(a, section, i, kPropDes);
        prop.Unit = required(a, section, i, kPropUnit);
        intNumber(required(a, section, i, kPropSid));
        prop.Price = longNumber(required(a, section, i, price));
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
        const auto found = section.children.constFind(i);
        if (found == section.children.cend())
            continue;
        RoomChipLimit& limit = tables.RoomChipTable[static_cast<std::size_t>(i)];
        limit.RoomId = required(*found, section, i, kRoomId);
        limit.MaxChips = longNumber(required(*found, section, i, kRoomNum));
    }
}

void readMatch(const Section& section, int i, MatchDefinition& def, const MatchTables& tables)
{
    const Element& a = requiredChild(section, i);
    def.Id = longNumber(required(a, section, i, kId));
    def.Name = required(a, section, i, kName);
    def.Remark = required(a, section, i, kRemark);
    const std::optional<double> type = vb::ParseNumber(required(a, section, i, kType));
    if (!type)
        throw vb::Error(vb::kTypeMismatch, "mtype is not a number");
    def.MatchType = vb::CInt(*type);
    def.FeeSpec = required(a, section, i, kFee);
    def.FeeText = FeeText(def.FeeSpec, tables);
    def.MaxPlayers = longNumber(required(a, section, i, kMax));
    def.MinPlayers = longNumber(required(a, section, i, kMin));
    def.Description = required(a, section, i, kDes);
    def.Rules = required(a, section, i, kRules);
    def.PrizeSpec = required(a, section, i, kPrizes);
    def.PrizeTable = PrizeTable(def.PrizeSpec, tables);
}

} // namespace

QString FeeText(const QString& spec, const MatchTables& tables)
{
    QString text;
    if (spec.isEmpty())
        return text;
    for (const QStringView item : qTokenize(spec, u';')) {
        const QStringView trimmed = trimSpaces(item);
        if (trimmed.isEmpty())
            break;
        const std::optional<KeyValue> pair = keyValue(trimmed);
        if (!pair)
            break;
        if (pair->key == u"g") {
            appendPiece(text, {pair->value, u"金币"});
        } else if (const PropEntry* prop = propOfId(vb::Val(pair->key), tables)) {
            appendPiece(text, {pair->value, prop->Name});
        }
    }
    return text;
}

PrizeRows PrizeTable(const QString& spec, const MatchTables& tables)
{
    if (spec.isEmpty())
        throw CatalogueFault(QStringLiteral("an empty prize list"));
    PrizeRows rows(static_cast<std::size_t>(spec.count(u'|')) + 1);
    auto row = rows.begin();
    for (const QStringView untrimmed : qTokenize(spec, u'|')) {
        const QStringView entry = trimSpaces(untrimmed);
        // rank;key:value;key:value...
        const qsizetype semicolon = entry.indexOf(QLatin1Char(';'));
        if (entry.isEmpty() || semicolon <= 0)
            break;
        const QStringView rank = entry.first(semicolon);
        const QStringView rewards = entry.sliced(semicolon + 1);
        row->RankText = u"第" % rank % u"名";
        if (rewards.isEmpty() || rewards.front() == u';')
            break;
        for (const QStringView reward : qTokenize(rewards, u';')) {
            const std::optional<KeyValue> pair = keyValue(reward);
            if (!pair)
                break; // on with the next entry
            if (!(vb::Val(pair->value) > 0))
                continue;
            if (pair->key == u"g") {
                appendPiece(row->RewardText, {pair->value, u"金币"});
                continue;
            }
            const double key = vb::Val(pair->key);
            if (key == 1) {
                appendPiece(row->RewardText, {u"翡翠奖励×", pair->value});
                row->JadeShare = pair->value.toString();
            } else if (const PropEntry* prop = propOfId(key, tables)) {
                appendPiece(row->RewardText, {pair->value, prop->Unit, prop->Name});
            }
        }
        ++row;
    }
    return rows;
}

bool Parse(QByteArrayView document, MatchTables& tables)
{
    tables.MatchDefCount = 0;
    tables.MatchDefs.assign(1, {});
    tables.IndexMatchDefs();

    Document doc;
    if (!readDocument(document, doc))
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
        readMatch(doc.matchInfo, i, tables.MatchDefs[static_cast<std::size_t>(i)], tables);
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
    const QString name =
        trimSpaces(QStringView(address).sliced(address.lastIndexOf(u'/') + 1)).toString();
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9._-]+$"));
    if (!safe.match(name).hasMatch() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return name;
}

} // namespace catalogue
