// The jade tasks: the definitions of jadetask.xml (read by jade_file.cpp), the jade task panel and
// the jade reward (the jade animation with the number of jades won in digit images). What follows
// the reward on screen is the reward sequence (reward_sequence.cpp).

#include "rewards/jade_task.h"

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "rewards/jade_controls.h"
#include "rewards/rewards.h"
#include "ui/placement.h"

#include <QFile>
#include <QLoggingCategory>
#include <algorithm>

// A row names only what it sets; GCC 12 warns of the members a designated initializer leaves out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

Q_LOGGING_CATEGORY(lcJade, "mjtable.rewards.jade", QtWarningMsg)

namespace {

// The jade reward's digits: the most digit images, and the left offset of digit j of a number of
// n digits from the banner's left, in design units.
constexpr int kMaxJadeDigits = 9;
// A number the digit images show: 1..9 decimal digits, nothing else.
bool isJadeNumber(const QString& text)
{
    return !text.isEmpty() && text.size() <= kMaxJadeDigits &&
           std::all_of(text.cbegin(), text.cend(),
                       [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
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

JadeTaskPanel::JadeTaskPanel(Client& c) : c(c) {}

JadeTaskPanel::~JadeTaskPanel() = default;

JadeControls& JadeTaskPanel::controls()
{
    if (!controls_) {
        ui::Surface& pic1 = c.mainForm().Pic1;
        controls_ = std::make_unique<JadeControls>(pic1);
        ui::Surface& panel = *controls_->Pic_Jadetask.get();
        panel.setPictureSource(pic1.pictureSource());
        panel.setClock(pic1.clock());
        panel.setBackColor(ui::RGB(0, 0, 0));
        // Decoded when the panel is first drawn.
        panel.setPictureWhenNeeded([&pictures = c.media.pictures] {
            return ui::Picture{0, pictures.form(QStringLiteral("jade_task"))};
        });
        panel.setBackAroundPictureOnly(true);
        ui::applyDefinitions(kJadePanelLayout, panel);
        controls_->panel.laJadetaskname.setCaption(QStringLiteral("翡翠任务"));
        controls_->panel.LbJadedesk.setCaption(QStringLiteral("完成本局任务可获得翡翠"));
        controls_->panel.LbJadeprize.setCaption(QStringLiteral("翡翠可在翡翠兑换中换取奖品"));
    }
    return *controls_;
}

void JadeTaskPanel::LoadJadeTaskXml()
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

void JadeTaskPanel::InitJadeTaskPanel()
{
    JadeLevels.assign(1, {});
    JadeTasks.assign(1, {});
    LoadJadeTaskXml();

    JadeControls& j = controls();
    const double sx = c.scale.ScaleX;
    const double sy = c.scale.ScaleY;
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
    c.rewards.sequence.Reset();
}

void JadeTaskPanel::ResetJadeTask()
{
    if (controls_)
        controls_->Pic_Jadetask->setVisible(false);
}

bool JadeTaskPanel::ShowJadeDigits()
{
    const QString& text = JadeRewardText;
    const int n = static_cast<int>(text.size());
    if (!isJadeNumber(text))
        return false;
    ui::ControlArray<media::APNG>& digits = controls().APNG_JadeNum;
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

bool JadeTaskPanel::ShowJadeReward(const QString& text, bool jadesWon)
{
    JadeRewardText = text;
    return jadesWon && ShowJadeTaskInfo();
}

bool JadeTaskPanel::ShowJadeTaskInfo()
{
    const QString& text = JadeRewardText;
    const int n = static_cast<int>(text.size());
    if (!isJadeNumber(text)) {
        qCWarning(lcJade) << "a jade reward the digits cannot show is not shown:" << text;
        return false;
    }
    JadeControls& j = controls();
    const double sx = c.scale.ScaleX;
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
    c.rewards.chests.KeepPromptInFront();
    return true;
}

void JadeTaskPanel::HideJadeReward()
{
    JadeControls& j = controls();
    j.APNG_Jadefinish.Pause();
    j.APNG_Jadefinish.setVisible(false);
    j.APNG_JadeKuang.Pause();
    j.APNG_JadeKuang.setVisible(false);
    for (int i = 0; i <= j.APNG_JadeNum.UBound(); ++i) {
        j.APNG_JadeNum[i].Pause();
        j.APNG_JadeNum[i].setVisible(false);
    }
    j.Pic_Jadetask->setVisible(false);
}

void JadeTaskPanel::ResetJadeTaskHover()
{
    ui::Image& icon = c.rewards.controls().ImgJadeTask;
    if (icon.Tag == QLatin1String("0"))
        return;
    icon.Tag = QStringLiteral("0");
    icon.setVisible(true);
    icon.ZOrder(0);
    c.media.LoadResGif(501, QStringLiteral("GIF"), icon);
}
