// The jade tasks: the definitions of jadetask.xml, the jade task panel and the jade reward (the
// jade animation with the number of jades won in digit images). What follows the reward on screen
// is the reward sequence (reward_sequence.cpp).

#include "rewards/jade_task.h"

#include "app/client.h"
#include "core/vb.h"
#include "mainwindow/main_form.h"
#include "mainwindow/table_controls.h"
#include "match/catalogue.h"
#include "protocol/protocol.h"
#include "rewards/jade_controls.h"
#include "rewards/rewards.h"
#include "ui/placement.h"

#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QStringTokenizer>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>

Q_LOGGING_CATEGORY(lcJade, "mjtable.rewards.jade", QtWarningMsg)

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

bool readDocument(QXmlStreamReader& reader, Section& rank, Section& task)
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
                Section* section = reader.name() == u"rank"   ? &rank
                                   : reader.name() == u"task" ? &task
                                                              : nullptr;
                current = section && !section->present ? section : nullptr;
                if (current) {
                    current->present = true;
                    current->attributes = reader.attributes();
                }
            } else if (depth == 3 && current) {
                const QString name = reader.name().toString();
                if (!current->children.contains(name))
                    current->children.insert(name, reader.attributes());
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
    return std::max<int>(0, vb::CInt(vb::Val(attribute(section.attributes, QLatin1StringView("n")))));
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
        problems << QStringLiteral("%1: n is beyond 32767; its entries are skipped").arg(sectionName);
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
    QXmlStreamReader reader;
    catalogue::SetDocument(reader, document);
    if (!readDocument(reader, rank, task)) {
        tables.problems << QStringLiteral("not well-formed XML: %1").arg(reader.errorString());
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

namespace {

// The jade reward's digits: the most digit images, and the left offset of digit j of a number of
// n digits from the banner's left, in design units.
constexpr int kMaxJadeDigits = 9;
// A number the digit images show: 1..9 decimal digits, nothing else.
bool isJadeNumber(const QString& text)
{
    return !text.isEmpty() && text.size() <= kMaxJadeDigits &&
           std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}
double digitOffset(int n, int j)
{
    switch (n) {
    case 1:
        return 190;
    case 2:
        return 180 + 20 * j;
    case 3:
        return 170 + 20 * j;
    case 4:
        return 160 + 20 * j;
    default:
        return 140 + 16 * j;
    }
}

// The jade task panel's labels (their captions are the panel's design texts).
constexpr ui::Placement kJadePanelLayout[] = {
    {.control = "laJadetaskname",
     .at = ui::At::Definition,
     .left = 8,
     .top = 6,
     .width = 184,
     .height = 18,
     .fontName = "宋体",
     .fontSize = 10.5,
     .fontBold = true,
     .foreColor = ui::RGB(255, 226, 90),
     .backStyle = 0},
    {.control = "LbJadedesk",
     .at = ui::At::Definition,
     .left = 8,
     .top = 28,
     .width = 184,
     .height = 16,
     .fontName = "宋体",
     .fontSize = 9,
     .foreColor = ui::RGB(255, 255, 255),
     .backStyle = 0},
    {.control = "LbJadeprize",
     .at = ui::At::Definition,
     .left = 8,
     .top = 48,
     .width = 184,
     .height = 16,
     .fontName = "宋体",
     .fontSize = 9,
     .foreColor = ui::RGB(120, 230, 150),
     .backStyle = 0},
};

} // namespace

JadeControls& Rewards::jade()
{
    if (!jade_) {
        ui::Surface& pic1 = c.mainForm().Pic1;
        jade_ = std::make_unique<JadeControls>(pic1);
        ui::Surface& panel = *jade_->Pic_Jadetask.get();
        panel.setPictureSource(pic1.pictureSource());
        panel.setClock(pic1.clock());
        panel.setBackColor(ui::RGB(0, 0, 0));
        panel.setPicture(ui::Picture{0, c.media.pictures.form(QStringLiteral("jade_task"))});
        ui::applyDefinitions(kJadePanelLayout, panel);
        jade_->panel.laJadetaskname.setCaption(QStringLiteral("翡翠任务"));
        jade_->panel.LbJadedesk.setCaption(QStringLiteral("完成本局任务可获得翡翠"));
        jade_->panel.LbJadeprize.setCaption(QStringLiteral("翡翠可在翡翠兑换中换取奖品"));
    }
    return *jade_;
}

void Rewards::LoadJadeTaskXml()
{
    JadeLevels.assign(1, {});
    JadeTasks.assign(1, {});
    QFile file(c.appDir() + QStringLiteral("/jadetask.xml"));
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcJade) << "jadetask.xml cannot be read:" << file.errorString();
        return;
    }
    jade::JadeTables tables = jade::ParseJadeTasks(file.readAll());
    for (const QString& problem : std::as_const(tables.problems))
        qCWarning(lcJade).noquote() << "jadetask.xml:" << problem;
    JadeLevels = std::move(tables.levels);
    JadeTasks = std::move(tables.tasks);
}

void Rewards::InitJadeTaskPanel()
{
    JadeLevels.assign(1, {});
    JadeTasks.assign(1, {});
    JadeRewardShownAt = 0;
    JadeRewardStepOn = false;
    LoadJadeTaskXml();

    JadeControls& j = jade();
    const double sx = c.protocol.ScaleX;
    const double sy = c.protocol.ScaleY;
    j.Pic_Jadetask->setGeometry(qRound(680 * sx), qRound(88 * sy), 200, 70);
    j.Pic_Jadetask->setVisible(true);

    media::APNG& finish = j.APNG_Jadefinish;
    finish.LoadAnimation(803, 0, 0, 4, 4);
    finish.Pause();
    finish.setVisible(false);
    finish.setWidth(350 * sy);
    finish.setHeight(350 * sy);
    finish.setLeft(340 * sx);
    finish.setTop(171 * sy);
    finish.ZOrder(0);
    finish.Start(-1, 100);

    media::APNG& banner = j.APNG_JadeKuang;
    banner.LoadAnimation(805, 0, 0, 1, 1);
    banner.Pause();
    banner.setVisible(false);
    banner.setWidth(418);
    banner.setHeight(86);
    banner.setLeft(finish.Left() - 30 * sx);
    banner.setTop(finish.Top() + finish.Height() - 50 * sx);
    banner.ZOrder(1);
    banner.Start(-1, 100);

    for (int i = j.APNG_JadeNum.UBound(); i >= 1; --i)
        j.APNG_JadeNum.Unload(i);
    media::APNG& digit = j.APNG_JadeNum[0];
    digit.LoadAnimation(804, 0, 0, 1, 10);
    digit.Pause();
    digit.setVisible(false);
    digit.setWidth(22);
    digit.setHeight(29);
    digit.setLeft(banner.Left() + 134 * sx);
    digit.setTop(banner.Top() + 30 * sx);
    digit.ZOrder(0);

    ResetJadeTask();
    ScoreWindowPending = false;
    LotteryPending = false;
    JadeRewardAnimating = false;
}

void Rewards::ResetJadeTask()
{
    if (jade_)
        jade_->Pic_Jadetask->setVisible(false);
}

bool Rewards::ShowJadeDigits()
{
    const QString& text = JadeRewardText;
    const int n = static_cast<int>(text.size());
    if (!isJadeNumber(text))
        return false;
    ui::ControlArray<media::APNG>& digits = jade().APNG_JadeNum;
    const int last = digits.UBound();
    if (last + 1 < n)
        return false;
    for (int i = 0; i <= last; ++i) {
        digits[i].Pause();
        digits[i].setVisible(false);
    }
    for (int k = 0; k < n; ++k) {
        media::APNG& digit = digits[last - k];
        digit.Pause(text.at(n - 1 - k).digitValue());
        digit.setVisible(true);
        digit.ZOrder(0);
    }
    return true;
}

void Rewards::ShowJadeTaskInfo()
{
    const QString& text = JadeRewardText;
    const int n = static_cast<int>(text.size());
    if (!isJadeNumber(text)) {
        qCWarning(lcJade) << "a jade reward the digits cannot show is not shown:" << text;
        return;
    }
    JadeControls& j = jade();
    const double sx = c.protocol.ScaleX;
    j.APNG_Jadefinish.Start(-1, 200);
    j.APNG_Jadefinish.setVisible(true);
    j.APNG_Jadefinish.ZOrder(0);
    j.APNG_JadeKuang.setVisible(true);
    j.APNG_JadeKuang.ZOrder(0);

    ui::ControlArray<media::APNG>& digits = j.APNG_JadeNum;
    for (int i = digits.UBound(); i >= 1; --i)
        digits.Unload(i);
    const double bannerLeft = j.APNG_JadeKuang.Left();
    const double top = j.APNG_JadeKuang.Top() + 30 * sx;
    for (int k = 1; k < n; ++k) {
        media::APNG& digit = digits.Load(k);
        digit.LoadAnimation(804, 0, 0, 1, 10);
        digit.Pause();
        digit.setVisible(false);
        digit.setWidth(22);
        digit.setHeight(29);
        digit.setLeft(bannerLeft + (134 + 18 * k) * sx);
        digit.setTop(top);
        digit.ZOrder(0);
    }
    for (int k = 0; k < n; ++k) {
        media::APNG& digit = digits[k];
        digit.Pause();
        digit.setVisible(false);
        digit.setTop(top);
        digit.setLeft(bannerLeft + sx * digitOffset(n, k));
        digit.ZOrder(0);
    }
    ShowJadeDigits();

    JadeRewardShownAt = c.clock().milliseconds();
    JadeRewardStepOn = true;
    JadeRewardAnimating = true;
}

void Rewards::ResetJadeTaskHover()
{
    ui::Image& icon = c.mainwindow.controls().ImgJadeTask;
    if (icon.Tag == QLatin1String("0"))
        return;
    icon.Tag = QStringLiteral("0");
    icon.setVisible(true);
    icon.ZOrder(0);
    c.media.LoadResGif(501, QStringLiteral("GIF"), icon);
}
