// The bet strip at the bottom of the table, its purchase panel and its rules pop-up: their layout
// and reset (InitPrizeChipPanel), the hover pictures of their buttons, the rules pop-up and Esc.
// The rules behind the buttons are in bets.cpp.

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "rewards/bet_controls.h"
#include "rewards/rewards.h"
#include "ui/keys.h"
#include "ui/placement.h"

#include <QKeyEvent>
#include <algorithm>

// A row names only what it sets; GCC 12 warns of the members a designated initializer leaves out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using ui::At;
using ui::Placement;
using ui::RGB;
using ui::Units;

constexpr double kTwips = 15; // twips per pixel inside the three panels
constexpr ui::VbColor kGreen = RGB(0, 255, 0);
constexpr ui::VbColor kInactiveBorder = 0x8000000B;
constexpr const char* kSansSerif = "MS Sans Serif";

// Inside Pic_prize, in twips.
constexpr Placement kStripLayout[] = {
    {.control = "Lb_prize",
     .index = 0,
     .through = 11,
     .width = 375,
     .height = 255,
     .fontName = kSansSerif,
     .fontSize = 12,
     .fontBold = true,
     .foreColor = kGreen,
     .backStyle = 0},
    {.control = "jc_numbj", .left = 480, .top = 0, .width = 1815, .height = 495, .backStyle = 0},
    {.control = "jc_num", .left = 720, .top = 120, .width = 1455, .height = 255, .backStyle = 0},
    {.control = "Img_yan", .left = 2400, .top = 0, .width = 420, .height = 450},
    {.control = "Img_reduce_bt", .left = 3390, .top = 120, .width = 285, .height = 285},
    {.control = "Txt_chip",
     .top = 120,
     .width = 375,
     .fontName = kSansSerif,
     .fontSize = 9.75,
     .foreColor = kGreen,
     .backColor = RGB(0, 0, 0)},
    {.control = "Img_add_bt", .left = 4320, .top = 120, .width = 285, .height = 285},
    {.control = "Lb_mysmoke",
     .left = 6000,
     .top = 120,
     .width = 1095,
     .height = 255,
     .fontName = kSansSerif,
     .fontSize = 12,
     .foreColor = kGreen,
     .backStyle = 0},
    {.control = "Img_buy_bt", .left = 7440, .top = 15, .width = 360, .height = 390},
};

// Inside Pic_buy, in twips.
constexpr Placement kBuyLayout[] = {
    {.control = "Img_buy_close_bt", .left = 3720, .top = 120, .width = 240, .height = 240},
    {.control = "Img_buy_reduce_bt", .left = 1320, .top = 480, .width = 285, .height = 285},
    {.control = "Txt_buy_num",
     .left = 1670,
     .top = 480,
     .width = 825,
     .height = 300,
     .fontName = kSansSerif,
     .fontSize = 12,
     .foreColor = RGB(255, 255, 255),
     .backColor = RGB(128, 64, 0)},
    {.control = "Img_buy_add_bt", .left = 2550, .top = 480, .width = 285, .height = 285},
    {.control = "Lb_buy_all",
     .left = 120,
     .top = 840,
     .width = 3735,
     .height = 375,
     .fontName = kSansSerif,
     .fontSize = 12,
     .foreColor = RGB(255, 255, 0),
     .backStyle = 0},
    {.control = "Lb_buy_my",
     .left = 240,
     .top = 1320,
     .width = 3735,
     .height = 375,
     .fontName = kSansSerif,
     .fontSize = 12,
     .foreColor = RGB(192, 192, 0),
     .backStyle = 0},
    {.control = "Img_buy_buy_bt", .left = 1520, .top = 1600, .width = 1065, .height = 450},
    {.control = "img_chzhi", .index = 1, .left = 500, .top = 2200, .width = 1170, .height = 735},
    {.control = "img_chzhi", .index = 2, .left = 2400, .top = 2200, .width = 1170, .height = 735},
};

// Inside Pic_chipinfo, in twips times the screen scale.
constexpr Placement kChipInfoLayout[] = {
    {.control = "lb_chipinfo",
     .left = 240,
     .top = 1200,
     .width = 6255,
     .height = 3975,
     .fontSize = 13.5,
     .foreColor = kInactiveBorder,
     .backStyle = 0},
};

const char* const kRuleLines[] = {
    "1.系统默认下注为1支香烟，玩家可以更改默认下注数，下局生效；",
    "2.最小房间最高下注为每局99支香烟，较大房间最高下注为每局499支香烟；",
    "3.下注后在该局牌局胜利后可抽奖，抽奖次数为该局下注数；",
    "4.抽奖可以获得金币、翡翠，最高可获得百万翡翠大奖！",
    "5.每只香烟价格：南方电信200金币；北方网通300金币。",
};

const QString& ruleText()
{
    static const QString text = [] {
        QString lines;
        for (const char* line : kRuleLines)
            lines +=
                (lines.isEmpty() ? QString() : QStringLiteral("\r\n")) + QString::fromUtf8(line);
        return lines;
    }();
    return text;
}

// Pictures of the bet strip's buttons: normal and hover.
struct HoverPictures {
    int normal;
    int hover;
};
constexpr HoverPictures kAdd{648, 649};
constexpr HoverPictures kReduce{650, 651};
constexpr HoverPictures kChip{652, 653};
constexpr HoverPictures kBuy{644, 645};
constexpr HoverPictures kOrder{656, 657};
constexpr HoverPictures kRules{579, 580};
constexpr int kEscKey = 27;

// The strip and the purchase panel keep their design places at full scale; on the small screen
// they move with the scale (the design's 654 would lie below the window) and keep their size.
constexpr double kStripLeft = 105, kStripTop = 654, kStripWidth = 526, kStripHeight = 34;
constexpr double kBuyLeft = 408, kBuyTop = 376, kBuyWidth = 276, kBuyHeight = 232;

int whole(double v)
{
    return static_cast<int>(vb::RoundHalfEven(v));
}

// Hands the key presses of a panel to a handler.
class PanelKeys final : public QObject {
public:
    PanelKeys(QObject* parent, std::function<void(int)> handler)
        : QObject(parent), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            handler_(ui::vbKeyCode(*static_cast<QKeyEvent*>(event)));
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int)> handler_;
};

// Drops the keys the purchase count does not take.
class CountKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (!text.isEmpty() && text.at(0).isPrint() && !Bets::Txt_buy_num_KeyPress(text.at(0)))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

BetControls& Bets::controls()
{
    if (!controls_) {
        RewardControls& t = c.rewards.controls();
        for (ui::Surface* panel : {t.Pic_prize.get(), t.Pic_buy.get(), t.Pic_chipinfo.get()}) {
            panel->setPictureSource(c.mainForm().Pic1.pictureSource());
            panel->setClock(c.mainForm().Pic1.clock());
        }
        controls_ = std::make_unique<BetControls>(*t.Pic_prize.get(), *t.Pic_buy.get(),
                                                  *t.Pic_chipinfo.get());
        // Each panel's art is decoded when the panel is first drawn: they wait hidden.
        const auto form = [this](const char* name) {
            return [&pictures = c.media.pictures, name] {
                return ui::Picture{0, pictures.form(QString::fromLatin1(name))};
            };
        };
        t.Pic_prize->setPictureWhenNeeded(form("bet_strip"));
        t.Pic_buy->setPictureWhenNeeded(form("buy_panel"));
        // Black around the art; the table shows through the art's rounded corners.
        for (ui::Surface* panel :
             {t.Pic_prize.get(), t.Pic_buy.get(), t.Pic_chipinfo.get(), t.Pic_prizesort.get()}) {
            panel->setBackColor(RGB(0, 0, 0));
            panel->setBackAroundPictureOnly(true);
        }
        wireBetControls(*controls_);
    }
    return *controls_;
}

void Bets::wireBetControls(BetControls& b)
{
    RewardControls& t = c.rewards.controls();
    PrizeStripControls& s = b.strip;
    BuyPanelControls& u = b.buy;
    s.Txt_chip->setFrame(false);
    u.Txt_buy_num->setFrame(false);
    s.Txt_chip->setAlignment(Qt::AlignCenter);
    u.Txt_buy_num->setAlignment(Qt::AlignCenter);
    u.Lb_buy_all.setAlignment(ui::Label::AlignCenter);
    u.Lb_buy_my.setAlignment(ui::Label::AlignCenter);
    QObject::connect(s.Txt_chip.get(), &QLineEdit::textEdited,
                     [this](const QString& text) { setChipText(text); });
    QObject::connect(u.Txt_buy_num.get(), &QLineEdit::textEdited,
                     [this](const QString& text) { setBuyNumText(text); });
    u.Txt_buy_num->installEventFilter(new CountKeys(u.Txt_buy_num.get()));

    const auto click = [](ui::Control& control, std::function<void()> run) {
        control.events().Click = [run = std::move(run)](int) { run(); };
    };
    const auto move = [](ui::Control& control, std::function<void()> run) {
        control.events().MouseMove = [run = std::move(run)](int, const ui::MouseEvent&) { run(); };
    };
    click(s.Img_add_bt, [this] { Img_add_bt_Click(); });
    click(s.Img_reduce_bt, [this] { Img_reduce_bt_Click(); });
    click(s.Img_chip_bt, [this] { Img_chip_bt_Click(); });
    click(s.Img_buy_bt, [this] { Img_buy_bt_Click(); });
    click(s.Img_yan, [this] { Img_yan_Click(); });
    click(u.Img_buy_close_bt, [this] { Img_buy_close_bt_Click(); });
    click(u.Img_buy_add_bt, [this] { Img_buy_add_bt_Click(); });
    click(u.Img_buy_reduce_bt, [this] { Img_buy_reduce_bt_Click(); });
    click(u.Img_buy_buy_bt, [this] { Img_buy_buy_bt_Click(); });
    u.img_chzhi.events().Click = [this](int index) { c.rewards.vip.img_chzhi_Click(index); };
    u.img_chzhi.events().MouseMove = [this](int index, const ui::MouseEvent&) {
        c.rewards.vip.img_chzhi_MouseMove(index);
    };
    move(s.Img_add_bt, [this] { Img_add_bt_MouseMove(); });
    move(s.Img_reduce_bt, [this] { Img_reduce_bt_MouseMove(); });
    move(s.Img_chip_bt, [this] { Img_chip_bt_MouseMove(); });
    move(s.Img_buy_bt, [this] { Img_buy_bt_MouseMove(); });
    move(s.Img_yan, [this] { Img_yan_MouseMove(); });
    move(s.jc_num, [this] { jc_num_MouseMove(); });
    move(s.jc_numbj, [this] { jc_numbj_MouseMove(); });
    move(u.Img_buy_add_bt, [this] { Img_buy_add_bt_MouseMove(); });
    move(u.Img_buy_reduce_bt, [this] { Img_buy_reduce_bt_MouseMove(); });
    move(u.Img_buy_buy_bt, [this] { Img_buy_buy_bt_MouseMove(); });
    t.Pic_prize->events().MouseMove = [this](int, const ui::MouseEvent&) { Pic_prize_MouseMove(); };
    t.Pic_buy->events().MouseMove = [this](int, const ui::MouseEvent&) { Pic_buy_MouseMove(); };
    t.Pic_buy->setFocusPolicy(Qt::ClickFocus);
    t.Pic_chipinfo->setFocusPolicy(Qt::ClickFocus);
    t.Pic_prizesort->setFocusPolicy(Qt::ClickFocus);
    t.Pic_buy->KeyDown = [this](int key, int) { Pic_buy_KeyDown(key); };
    t.Pic_chipinfo->KeyDown = [this](int key, int) { Pic_chipinfo_KeyDown(key); };
    t.Pic_prizesort->KeyDown = [this](int key, int) {
        c.rewards.prizeList.Pic_prizesort_KeyDown(key);
    };
    u.Txt_buy_num->installEventFilter(
        new PanelKeys(u.Txt_buy_num.get(), [this](int key) { Pic_buy_KeyDown(key); }));

    click(t.bt_prizesort, [this] { c.rewards.prizeList.bt_prizesort_Click(); });
    move(t.bt_prizesort, [this] { c.rewards.prizeList.bt_prizesort_MouseMove(); });
    c.table.seats.WireVipBadges();
    click(t.img_vipclose, [this] { c.rewards.vip.img_vipclose_Click(); });
    click(t.img_buyvip, [this] { c.rewards.vip.img_buyvip_Click(); });
    move(t.img_buyvip, [this] { c.rewards.vip.img_buyvip_MouseMove(); });
    move(t.img_vipclose, [this] { c.rewards.vip.img_vipclose_MouseMove(); });
    move(t.img_vipshow, [this] { c.rewards.vip.img_vipshow_MouseMove(); });
    t.ImgJadeExch.events().MouseUp = [this](int, const ui::MouseEvent&) {
        c.rewards.exchange.ImgJadeExch_MouseUp();
    };
    move(t.ImgJadeExch, [this] { c.rewards.exchange.ImgJadeExch_MouseMove(); });
}

void Bets::MirrorBetTexts()
{
    if (!controls_ || changesUnderWay_ > 0)
        return;
    const auto mirror = [](QLineEdit* box, const QString& text) {
        if (box->text() != text)
            box->setText(text);
    };
    mirror(controls_->strip.Txt_chip, ChipText);
    mirror(controls_->buy.Txt_buy_num, BuyNumText);
    controls_->buy.Lb_buy_all.setCaption(BuyAllText);
    controls_->buy.Lb_buy_my.setCaption(BuyMyText);
}

void Bets::layOutBetPanels()
{
    RewardControls& t = c.rewards.controls();
    BetControls& b = controls();
    const double sx = c.scale.ScaleX;
    const double sy = c.scale.ScaleY;
    const double fixed = sx < 1 ? sx : 1.0;
    t.Pic_prize->setGeometry(whole(kStripLeft * fixed), whole(kStripTop * fixed),
                             whole(kStripWidth), whole(kStripHeight));
    t.Pic_buy->setGeometry(whole(kBuyLeft * fixed), whole(kBuyTop * fixed), whole(kBuyWidth),
                           whole(kBuyHeight));
    t.Pic_chipinfo->setGeometry(whole(300 * sx), whole(170 * sy), whole(437 * sx), whole(367 * sy));
    t.Pic_prizesort->setGeometry(whole(150 * sx), whole(200 * sy), whole(717 * sx),
                                 whole(293 * sy));
    // The two panels that shrink with the scale show their art at their size, decoded when they
    // first show.
    const auto fitted = [this](const char* name, QSize size) {
        return [this, name, size] {
            const QPixmap art = c.media.pictures.form(QString::fromLatin1(name));
            return ui::Picture{
                0, art.isNull() || art.size() == size
                       ? art
                       : art.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
        };
    };
    t.Pic_chipinfo->setPictureWhenNeeded(fitted("bet_rules", t.Pic_chipinfo->size()));
    t.Pic_prizesort->setPictureWhenNeeded(fitted("prize_list", t.Pic_prizesort->size()));
    ui::applyPlacements(kStripLayout, b.strip.surface, 1 / kTwips, 1 / kTwips);
    ui::applyPlacements(kBuyLayout, b.buy.surface, 1 / kTwips, 1 / kTwips);
    ui::applyPlacements(kChipInfoLayout, b.info.surface, sx / kTwips, sy / kTwips);
    b.strip.Img_chip_bt.setStretch(true);
    b.strip.Img_chip_bt.setLeft(4680 / kTwips);
    b.strip.Img_chip_bt.setTop(50 / kTwips);
    b.strip.Img_chip_bt.setWidth(705 / kTwips);
    b.strip.Img_chip_bt.setHeight(375 / kTwips);
    b.strip.jc_num.setCaption(QStringLiteral("."));
    b.strip.jc_numbj.setCaption(QStringLiteral("."));
    b.strip.jc_num.setForeColor(RGB(0, 0, 0));
    b.strip.jc_numbj.setForeColor(RGB(0, 0, 0));
    b.buy.Img_buy_close_bt.setPicture(
        ui::Picture{0, c.media.pictures.form(QStringLiteral("buy_close"))});
    b.buy.Img_buy_close_bt.setStretch(true);
}

void Bets::InitPrizeChipPanel()
{
    RewardControls& t = c.rewards.controls();
    BetControls& b = controls();
    PrizeStripControls& s = b.strip;
    BuyPanelControls& u = b.buy;
    const QString gif = QStringLiteral("GIF");
    const double sx = c.scale.ScaleX;
    const double sy = c.scale.ScaleY;

    layOutBetPanels();
    t.Pic_buy->hide();
    t.Pic_prize->show();
    for (int i = 0; i <= 11; ++i) {
        s.Lb_prize[i].setLeft((350 + 150 * i) / kTwips);
        s.Lb_prize[i].setTop(100 / kTwips);
        s.Lb_prize[i].setVisible(false);
    }
    for (int i = 1; i <= 2; ++i) {
        u.img_chzhi[i].Tag = QStringLiteral("0");
        c.media.LoadResGif(777 + 3 * i, gif, u.img_chzhi[i]);
    }
    const struct {
        ui::Image& button;
        int picture;
    } buttons[] = {
        {s.Img_add_bt, kAdd.normal},           {s.Img_reduce_bt, kReduce.normal},
        {s.Img_chip_bt, kChip.normal},         {s.Img_buy_bt, kBuy.normal},
        {u.Img_buy_buy_bt, kOrder.normal},     {u.Img_buy_add_bt, kAdd.normal},
        {u.Img_buy_reduce_bt, kReduce.normal}, {u.Img_buy_close_bt, 0},
    };
    for (const auto& button : buttons) {
        button.button.Tag = QStringLiteral("0");
        if (button.picture != 0)
            c.media.LoadResGif(button.picture, gif, button.button);
    }
    s.Txt_chip->setGeometry(whole(3800 / kTwips), s.Txt_chip->y(), s.Txt_chip->width(),
                            whole(225 / kTwips));
    setBuyNumText(QString());
    BuyAllText.clear();
    BuyMyText.clear();
    s.Lb_mysmoke.setCaption(QString());
    setChipText(QString());
    MirrorBetTexts();

    ChipResendSkip = false;
    s.Img_chip_bt.setEnabled(true);
    RoomMaxChips = 0;

    c.rewards.lottery.InitLotteryPanel();

    s.Img_yan.Tag = QStringLiteral("0");
    c.media.LoadResGif(kRules.normal, gif, s.Img_yan);
    t.Pic_chipinfo->hide();

    t.bt_prizesort.Tag = QStringLiteral("0");
    c.media.LoadResGif(581, gif, t.bt_prizesort);
    t.Pic_prizesort->hide();
    b.info.lb_chipinfo.setCaption(ruleText());
    // At 930, 622 the own hand's drawn tile (the row from 574 down, its fourteenth tile reaching
    // x 938) would lie on the button, and on the small screen the button, which keeps its
    // picture's size, would reach past the table's right edge. It stands at the right edge just
    // above that row and below the right seat's melds (which end at 529). At scale 1 a tile raised
    // for selection stays clear of it too; on the small screen, where the picture keeps its 33
    // pixels, the raised drawn tile touches its lower left corner.
    constexpr double kListButtonTop = 530;
    t.bt_prizesort.setTop(kListButtonTop * sy);
    t.bt_prizesort.setLeft(std::min(930 * sx, 1024 * sx - t.bt_prizesort.Width()));
    t.bt_prizesort.setVisible(true);
    t.bt_prizesort.ZOrder(0);
    c.rewards.prizeList.ResetPrizeLists();
}

// ---- Hover pictures -----------------------------------------------------------------------------

void Bets::hoverOn(ui::Image& button, int picture)
{
    if (button.Tag == QLatin1String("1"))
        return;
    button.Tag = QStringLiteral("1");
    c.media.LoadResGif(picture, QStringLiteral("GIF"), button);
}

void Bets::hoverOff(ui::Image& button, int picture)
{
    if (button.Tag == QLatin1String("0"))
        return;
    button.Tag = QStringLiteral("0");
    c.media.LoadResGif(picture, QStringLiteral("GIF"), button);
}

void Bets::Img_add_bt_MouseMove()
{
    hoverOn(controls().strip.Img_add_bt, kAdd.hover);
}

void Bets::Img_reduce_bt_MouseMove()
{
    hoverOn(controls().strip.Img_reduce_bt, kReduce.hover);
}

void Bets::Img_buy_bt_MouseMove()
{
    hoverOn(controls().strip.Img_buy_bt, kBuy.hover);
}

void Bets::Img_yan_MouseMove()
{
    hoverOn(controls().strip.Img_yan, kRules.hover);
}

void Bets::Img_buy_add_bt_MouseMove()
{
    hoverOn(controls().buy.Img_buy_add_bt, kAdd.hover);
}

void Bets::Img_buy_reduce_bt_MouseMove()
{
    hoverOn(controls().buy.Img_buy_reduce_bt, kReduce.hover);
}

void Bets::Img_buy_buy_bt_MouseMove()
{
    hoverOn(controls().buy.Img_buy_buy_bt, kOrder.hover);
}

void Bets::Img_chip_bt_MouseMove()
{
    ui::Image& button = controls().strip.Img_chip_bt;
    if (button.Enabled() && button.Tag == QLatin1String("0"))
        hoverOn(button, kChip.hover);
}

void Bets::Pic_prize_MouseMove()
{
    PrizeStripControls& s = controls().strip;
    hoverOff(s.Img_add_bt, kAdd.normal);
    hoverOff(s.Img_reduce_bt, kReduce.normal);
    hoverOff(s.Img_buy_bt, kBuy.normal);
    hoverOff(s.Img_yan, kRules.normal);
    if (s.Img_chip_bt.Tag == QLatin1String("1"))
        hoverOff(s.Img_chip_bt, kChip.normal);
}

void Bets::Pic_buy_MouseMove()
{
    BuyPanelControls& u = controls().buy;
    hoverOff(u.Img_buy_buy_bt, kOrder.normal);
    hoverOff(u.Img_buy_add_bt, kAdd.normal);
    hoverOff(u.Img_buy_reduce_bt, kReduce.normal);
    for (int i = 1; i <= 2; ++i)
        hoverOff(u.img_chzhi[i], 777 + 3 * i);
}

// ---- The rules pop-up and the keys --------------------------------------------------------------

void Bets::Img_yan_Click()
{
    ui::Surface& info = *c.rewards.controls().Pic_chipinfo;
    if (!info.isHidden()) {
        info.hide();
        return;
    }
    controls().info.lb_chipinfo.setCaption(ruleText());
    info.show();
    info.QWidget::raise();
}

void Bets::jc_num_MouseMove()
{
    c.rewards.controls().Pic_chipinfo->show();
}

void Bets::jc_numbj_MouseMove()
{
    ui::Surface& info = *c.rewards.controls().Pic_chipinfo;
    if (!info.isHidden())
        info.hide();
}

void Bets::Pic_buy_KeyDown(int keyCode)
{
    ui::Surface& panel = *c.rewards.controls().Pic_buy;
    if (keyCode == kEscKey && !panel.isHidden())
        panel.hide();
}

void Bets::Pic_chipinfo_KeyDown(int keyCode)
{
    ui::Surface& panel = *c.rewards.controls().Pic_chipinfo;
    if (keyCode == kEscKey && !panel.isHidden())
        panel.hide();
}

bool Bets::HideTopRewardPanel()
{
    RewardControls& t = c.rewards.controls();
    for (QWidget* panel :
         {static_cast<QWidget*>(t.Pic_buy.get()), static_cast<QWidget*>(t.Pic_chipinfo.get()),
          static_cast<QWidget*>(t.Pic_prizesort.get())}) {
        if (!panel->isHidden()) {
            panel->hide();
            return true;
        }
    }
    return false;
}

void Bets::HideTablePopups()
{
    RewardControls& t = c.rewards.controls();
    t.Pic_prizesort->hide();
    t.Pic_chipinfo->hide();
    t.img_vipshow.setVisible(false);
    t.img_buyvip.setVisible(false);
    t.img_vipclose.setVisible(false);
}

// ---- Asked by the match subsystem ---------------------------------------------------------------

void Bets::ShowBetStrip(bool shown)
{
    c.rewards.controls().Pic_prize->setVisible(shown);
}

void Bets::ShowHeldCigarettes(std::int32_t count)
{
    controls().strip.Lb_mysmoke.setCaption(QString::number(count));
}
