// The reader of jadetask.xml: the walk the match catalogue is read by (a GBK declaration decoded
// with the program's codec), numbers by the program's VB rules.

#include "rewards/jade_file.h"

#include "core/vb.h"
#include "match/xml_sections.h"

#include <QHash>
#include <QStringTokenizer>
#include <QXmlStreamAttributes>
#include <algorithm>
#include <array>
#include <optional>

namespace jade {

namespace {

// A child of the root that the file defines ("rank" or "task"): its attributes and the attributes
// of its children by name (the first child of a name counts).
struct Section {
    bool present = false;
    QXmlStreamAttributes attributes;
    QHash<QString, QXmlStreamAttributes> children;
};

// An entry that breaks the file's grammar.
struct Broken {
    QString why;
};

catalogue::SectionsRead readDocument(QByteArrayView document, Section& rank, Section& task)
{
    static constexpr std::array names{QLatin1StringView("rank"), QLatin1StringView("task")};
    const std::array sections{&rank, &task};
    catalogue::SectionEvents events;
    events.restart = [&] { rank = task = Section{}; };
    events.section = [&](std::size_t i, const catalogue::XmlElement& e) {
        sections[i]->present = true;
        sections[i]->attributes = e.toAttributes();
    };
    events.entry = [&](std::size_t i, const catalogue::XmlElement& e) {
        const QString name = e.name.toString();
        if (!sections[i]->children.contains(name))
            sections[i]->children.insert(name, e.toAttributes());
    };
    return catalogue::ReadSections(document, names, events);
}

QString attribute(const QXmlStreamAttributes& attributes, QLatin1StringView name)
{
    if (!attributes.hasAttribute(name))
        throw Broken{QStringLiteral("no attribute %1").arg(name)};
    return attributes.value(name).toString();
}

// A whole number of the text as a whole (rounded half to even into a Long); blanks around it
// are allowed, anything else is not a number.
std::int32_t wholeNumber(const QString& text, QLatin1StringView name)
{
    const std::optional<double> number = vb::ParseNumber(text);
    if (!number)
        throw Broken{QStringLiteral("%1 \"%2\" is not a number").arg(name, text)};
    return vb::CLng(*number);
}

// The count "n" of a section: its leading number rounded to an Integer; below 1 no entries.
int sectionCount(const Section& section)
{
    return std::max<int>(0,
                         vb::CInt(vb::Val(attribute(section.attributes, QLatin1StringView("n")))));
}

JadeLevel readLevel(const QXmlStreamAttributes& a, int i)
{
    JadeLevel level;
    level.Level = static_cast<std::int16_t>(i);
    level.Color = wholeNumber(attribute(a, QLatin1StringView("color")), QLatin1StringView("color"));
    const double multiple = vb::Val(attribute(a, QLatin1StringView("mutiple")));
    if (!(multiple > -0.5 && multiple < 255.5))
        throw Broken{QStringLiteral("mutiple %1 is not 0..255").arg(multiple)};
    level.Multiple = vb::CByte(multiple);
    return level;
}

JadeTask readTask(const QXmlStreamAttributes& a)
{
    JadeTask task;
    task.Id = wholeNumber(attribute(a, QLatin1StringView("id")), QLatin1StringView("id"));
    task.Des = attribute(a, QLatin1StringView("des"));
    task.Des2 = attribute(a, QLatin1StringView("des2"));
    const QString prize = attribute(a, QLatin1StringView("prize"));
    if (prize.isEmpty())
        return task;
    for (const QStringView item : qTokenize(prize, u';')) {
        const qsizetype colon = item.indexOf(u':');
        if (colon < 0)
            throw Broken{QStringLiteral("prize item \"%1\" has no kind:count").arg(item)};
        const qsizetype end = item.indexOf(u':', colon + 1);
        const QStringView count = item.sliced(colon + 1, (end < 0 ? item.size() : end) - colon - 1);
        task.PrizeKinds.push_back(vb::CLng(vb::Val(item.first(colon))));
        task.PrizeCounts.push_back(vb::CLng(vb::Val(count)));
    }
    task.PrizeCount = vb::CheckInt(static_cast<std::int64_t>(task.PrizeKinds.size()));
    return task;
}

// Reads entries 1..n of a section into the table; a missing element leaves its entry empty, a
// broken one is skipped and named in the problems.
template <typename Entry, typename Read>
void readSection(const Section& section, const QString& sectionName, const QString& prefix,
                 std::vector<Entry>& table, QStringList& problems, Read read)
{
    int n = 0;
    try {
        n = sectionCount(section);
    } catch (const Broken& broken) {
        problems << QStringLiteral("%1: %2; its entries are skipped").arg(sectionName, broken.why);
        return;
    } catch (const vb::Error&) {
        problems
            << QStringLiteral("%1: n is beyond 32767; its entries are skipped").arg(sectionName);
        return;
    }
    table.assign(static_cast<std::size_t>(n) + 1, Entry{});
    for (int i = 1; i <= n; ++i) {
        const QString name = prefix + QString::number(i);
        const auto found = section.children.constFind(name);
        if (found == section.children.cend())
            continue;
        try {
            table[static_cast<std::size_t>(i)] = read(*found, i);
        } catch (const Broken& broken) {
            problems << QStringLiteral("%1: %2; skipped").arg(name, broken.why);
        } catch (const vb::Error&) {
            problems << QStringLiteral("%1: a number beyond its field; skipped").arg(name);
        }
    }
}

} // namespace

JadeTables ParseJadeTasks(QByteArrayView document)
{
    JadeTables tables;
    Section rank;
    Section task;
    const catalogue::SectionsRead read = readDocument(document, rank, task);
    if (!read.ok) {
        tables.problems << QStringLiteral("not well-formed XML: %1").arg(read.error);
        return tables;
    }
    if (rank.present)
        readSection(rank, QStringLiteral("rank"), QStringLiteral("lvl"), tables.levels,
                    tables.problems,
                    [](const QXmlStreamAttributes& a, int i) { return readLevel(a, i); });
    if (task.present)
        readSection(task, QStringLiteral("task"), QStringLiteral("task_"), tables.tasks,
                    tables.problems,
                    [](const QXmlStreamAttributes& a, int) { return readTask(a); });
    return tables;
}

} // namespace jade
