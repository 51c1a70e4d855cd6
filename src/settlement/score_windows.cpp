#include "settlement/score_windows.h"

#include "app/client.h"
#include "app/main_form.h"
#include "chat/chat.h"
#include "session/session.h"
#include "settlement/score_sheet.h"
#include "settlement/settlement.h"
#include "ui/fonts.h"
#include "ui/keys.h"
#include "ui/translucent.h"
#include "ui/window_drag.h"

#include <QCursor>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>

namespace settlement {

namespace {

// The windows are designed in twips; 15 twips make a pixel.
constexpr double kTwips = 15.0;

QRect Twips(int left, int top, int width, int height)
{
    auto px = [](int t) { return static_cast<int>(std::lround(t / kTwips)); };
    return {px(left), px(top), px(width), px(height)};
}

struct Place {
    int left, top, width, height;
};

// Score: the seats' lists, the final-score boxes, avatars, names, close areas.
constexpr Place kScoreState[8] = {{60, 1170, 2295, 4890},   {2430, 1170, 2385, 4890},
                                  {4890, 1170, 2325, 4890}, {7290, 1170, 2355, 4890},
                                  {90, 6210, 2235, 750},    {2460, 6210, 2325, 750},
                                  {4920, 6210, 2265, 750},  {7320, 6210, 2295, 750}};
constexpr Place kScoreTou[4] = {
    {90, 390, 675, 615}, {2460, 390, 675, 615}, {4920, 390, 675, 615}, {7350, 390, 675, 615}};
// The names are wide enough for a nickname of six double-byte characters in their font, the most
// the hand history's header band holds before the next seat's avatar; the score sheet shows the
// same.
constexpr Place kScoreID[4] = {
    {840, 600, 1290, 210}, {3210, 600, 1290, 210}, {5640, 600, 1290, 210}, {8040, 600, 1290, 210}};
constexpr Place kScoreClose[2] = {{9000, 90, 315, 255}, {9300, 60, 315, 285}};

// Hero: the hand numbers, the seats' amounts, names, avatars, totals, close areas.
constexpr Place kHeroNum = {120, 1080, 1815, 4650};
constexpr Place kHeroGrade[4] = {{2040, 1080, 1815, 4650},
                                 {3960, 1080, 1815, 4650},
                                 {5880, 1080, 1935, 4650},
                                 {7920, 1080, 1815, 4650}};
constexpr Place kHeroID[4] = {
    {2640, 480, 1290, 210}, {4560, 480, 1290, 210}, {6480, 480, 1290, 210}, {8520, 480, 1290, 210}};
constexpr Place kHeroTou[4] = {
    {2040, 360, 615, 615}, {3960, 360, 615, 615}, {5880, 360, 615, 615}, {7920, 360, 615, 615}};
constexpr Place kHeroSum[4] = {{2160, 6120, 1695, 375},
                               {4080, 6120, 1695, 375},
                               {6000, 6120, 1695, 375},
                               {8040, 6120, 1695, 375}};
constexpr Place kHeroClose[2] = {{9000, 120, 375, 255}, {9360, 120, 375, 255}};

constexpr ui::VbColor kListBack = 0x0080C0FF;
constexpr ui::VbColor kNameColor = 0x0080FFFF;
constexpr ui::VbColor kRed = 255;
constexpr ui::VbColor kBlue = 0x00FF0000;
constexpr ui::VbColor kInfoValue = 0x0080FF80;

QRect RectOf(const Place& p)
{
    return Twips(p.left, p.top, p.width, p.height);
}

void PlaceControl(ui::Control& control, const Place& p)
{
    const QRect r = RectOf(p);
    control.Move(r.x(), r.y(), r.width(), r.height());
}

QListWidget* MakeList(QWidget& parent, const char* name, int index, const Place& p, double points,
                      ui::VbColor color)
{
    auto* list = new QListWidget(&parent);
    list->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        list->setProperty("Index", index);
    list->setGeometry(RectOf(p));
    list->setFont(ui::toQFont(ui::FontSpec{QStringLiteral("宋体"), points, true}));
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, ui::toQColor(kListBack));
    pal.setColor(QPalette::Text, ui::toQColor(color));
    list->setPalette(pal);
    list->show();
    return list;
}

void SetListColor(QListWidget& list, std::int32_t color)
{
    ui::setPaletteColor(list, {QPalette::Text}, ui::toQColor(static_cast<ui::VbColor>(color)));
}

void SetLines(QListWidget& list, const QStringList& lines)
{
    list.clear();
    list.addItems(lines);
}

void StyleName(ui::Label& label, const Place& p, const QString& caption)
{
    PlaceControl(label, p);
    label.setBackStyle(ui::Label::Transparent);
    label.setForeColor(kNameColor);
    label.setFont(ui::FontSpec{QStringLiteral("宋体"), 10.5, true});
    label.setCaption(caption);
    label.setVisible(true);
}

// An avatar index 0..19 shows that avatar; -1 (none) leaves the image empty.
void ShowAvatar(Client& c, ui::Image& image, int avatar)
{
    if (avatar >= 0 && avatar < kAvatarCount)
        c.media.LoadResGif(c.media.GifAvatars[static_cast<std::size_t>(avatar)],
                           QStringLiteral("GIF"), image);
    else
        image.clearPicture();
}

// Two images over the minimise and close marks; either hides the window.
void MakeCloseAreas(ui::ControlArray<ui::Image>& areas, const std::array<Place, 2>& places,
                    QWidget& window)
{
    for (int i = 0; i < 2; ++i) {
        ui::Image& area = i == 0 ? areas[0] : areas.Load(1);
        PlaceControl(area, places[static_cast<std::size_t>(i)]);
        area.setMousePointer(99);
        area.setVisible(true);
    }
    areas.events().Click = [&window](int) { window.hide(); };
}

} // namespace

PopupForm::PopupForm(Client& c, const QString& name, const QString& caption, int width, int height,
                     const QString& background, bool draggable)
    : ui::Form(name, Qt::Tool | Qt::FramelessWindowHint, &c.mainForm()), c(c), Body(name, this)
{
    setCaption(caption);
    setFixedSize(width, height);
    Body.setGeometry(0, 0, width, height);
    Body.setPictureSource(&c.media.pictures);
    // Decoded when first drawn: a board that is made but never opened holds no picture.
    Body.setPictureWhenNeeded([&pictures = c.media.pictures, background] {
        return ui::Picture{0, pictures.form(background)};
    });
    Body.setBackAroundPictureOnly(true);
    if (draggable) {
        // Any button drags, for as long as it is held.
        Body.events().MouseDown = [this](int, const ui::MouseEvent& e) {
            ui::dragWindowOnMotion(*this, QCursor::pos(), ui::qtButton(e.Button));
        };
    }
}

void PopupForm::CentreOnTable()
{
    MainForm& main = c.mainForm();
    // In the main window's pixels, where the windows over the table are drawn.
    const QRect table = main.Pic1.geometry();
    move(table.x() + (table.width() - width()) / 2, table.y() + (table.height() - height()) / 2);
}

Score::Score(Client& c)
    : PopupForm(c, QStringLiteral("Score"), QStringLiteral("战绩板"),
                static_cast<int>(std::lround(9705 / kTwips)),
                static_cast<int>(std::lround(7065 / kTwips)), QStringLiteral("score_back"), true),
      Tou(Body, QStringLiteral("Tou")), ID(Body, QStringLiteral("ID")),
      Image1(Body, QStringLiteral("Image1"))
{
    for (int j = 0; j < 8; ++j)
        State[j] = MakeList(Body, "State", j, kScoreState[j], j < 4 ? 9 : 12, j < 4 ? 0 : kRed);
    for (int i = 0; i < 4; ++i) {
        ui::Image& tou = i == 0 ? Tou[0] : Tou.Load(i);
        PlaceControl(tou, kScoreTou[i]);
        tou.setStretch(true);
        tou.setVisible(true);
        StyleName(i == 0 ? ID[0] : ID.Load(i), kScoreID[i], QStringLiteral("玩家%1").arg(i));
    }
    MakeCloseAreas(Image1, {kScoreClose[0], kScoreClose[1]}, *this);
    ui::setGroundAlpha(*this, ui::kPopupAlpha);
}

void Score::ShowSheet(const ScoreSheet& sheet)
{
    for (int j = 0; j < kSheetLists; ++j) {
        SetLines(*State[j], sheet.State[j]);
        SetListColor(*State[j], sheet.StateColor[j]);
    }
    for (int i = 0; i < 4; ++i) {
        ID[i].setCaption(sheet.ID[i]);
        ID[i].setForeColor(static_cast<ui::VbColor>(sheet.IDColor[i]));
        ShowAvatar(c, Tou[i], sheet.Avatar[i]);
    }
}

void Score::BossKey()
{
    // The sheet is drawn inside the main window and goes with it.
    c.mainForm().minimise();
    // The chat windows are hidden, not destroyed, so the chat history survives the boss key.
    c.chat.HideHistoryAndPhrases();
    c.settlement.UnloadInformation();
    c.session.MinimizeLobbyWindow();
}

void Score::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        BossKey();
        return;
    }
    PopupForm::keyPressEvent(event);
}

Hero::Hero(Client& c)
    : PopupForm(c, QStringLiteral("Hero"), QStringLiteral("英雄榜"),
                static_cast<int>(std::lround(9825 / kTwips)),
                static_cast<int>(std::lround(6810 / kTwips)), QStringLiteral("hero_back"), true),
      Label1(Body, QStringLiteral("Label1")), Label2(Body, QStringLiteral("Label2")),
      Label3(Body, QStringLiteral("Label3")), ID(Body, QStringLiteral("ID")),
      Tou(Body, QStringLiteral("Tou")), sumScore(Body, QStringLiteral("sumScore")),
      Image1(Body, QStringLiteral("Image1"))
{
    Num = MakeList(Body, "Num", -1, kHeroNum, 10.5, 0);
    for (int i = 0; i < 4; ++i)
        Grade[i] = MakeList(Body, "Grade", i, kHeroGrade[i], 10.5, 0);
    StyleName(Label1, {720, 480, 570, 210}, QStringLiteral("局 数"));
    PlaceControl(Label3, {240, 720, 1455, 180});
    Label3.setBackStyle(ui::Label::Transparent);
    Label3.setForeColor(kBlue);
    Label3.setCaption(QStringLiteral("点击查看详细战绩"));
    Label3.setVisible(true);
    PlaceControl(Label2, {480, 6120, 1455, 375});
    Label2.setBackStyle(ui::Label::Transparent);
    Label2.setForeColor(kRed);
    Label2.setFont(ui::FontSpec{QStringLiteral("宋体"), 12, true});
    Label2.setCaption(QStringLiteral("输赢总分："));
    Label2.setVisible(true);
    for (int i = 0; i < 4; ++i) {
        StyleName(i == 0 ? ID[0] : ID.Load(i), kHeroID[i], QStringLiteral("玩家%1").arg(i));
        ui::Image& tou = i == 0 ? Tou[0] : Tou.Load(i);
        PlaceControl(tou, kHeroTou[i]);
        tou.setStretch(true);
        tou.setVisible(true);
        ui::Label& sum = i == 0 ? sumScore[0] : sumScore.Load(i);
        PlaceControl(sum, kHeroSum[i]);
        sum.setBackStyle(ui::Label::Transparent);
        sum.setForeColor(kRed);
        sum.setFont(ui::FontSpec{QStringLiteral("宋体"), 12, true});
        sum.setVisible(true);
    }
    MakeCloseAreas(Image1, {kHeroClose[0], kHeroClose[1]}, *this);

    std::array<QListWidget*, 5> lists{Num, Grade[0], Grade[1], Grade[2], Grade[3]};
    for (QListWidget* list : lists) {
        QObject::connect(list, &QListWidget::itemClicked, this,
                         [this, list](QListWidgetItem*) { FollowList(list); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, this,
                         [this, list](QListWidgetItem*) {
                             if (RowDoubleClicked)
                                 RowDoubleClicked(list->currentRow());
                         });
    }
    ui::setGroundAlpha(*this, ui::kPopupAlpha);
}

void Hero::FollowList(QListWidget* clicked)
{
    const int row = clicked->currentRow();
    const int top = clicked->verticalScrollBar()->value();
    for (QListWidget* list : {Num, Grade[0], Grade[1], Grade[2], Grade[3]}) {
        if (list == clicked)
            continue;
        list->setCurrentRow(row);
        list->verticalScrollBar()->setValue(top);
    }
}

void Hero::ShowPlayers(const HeroPlayers& players)
{
    for (int i = 0; i < 4; ++i) {
        ID[i].setCaption(players.ID[i]);
        ShowAvatar(c, Tou[i], players.Avatar[i]);
    }
}

void Hero::ShowRows(const std::vector<HeroRow>& rows, const std::array<QString, 4>& totals)
{
    // Rows are only ever added (or all cleared when the table is left).
    if (Num->count() > static_cast<int>(rows.size())) {
        Num->clear();
        for (QListWidget* g : Grade)
            g->clear();
    }
    for (auto r = static_cast<std::size_t>(Num->count()); r < rows.size(); ++r) {
        Num->addItem(rows[r].Num);
        for (int i = 0; i < 4; ++i)
            Grade[i]->addItem(rows[r].Grade[i]);
    }
    for (int i = 0; i < 4; ++i)
        sumScore[i].setCaption(totals[i]);
}

Information::Information(Client& c)
    : PopupForm(c, QStringLiteral("Information"), QStringLiteral("Form1"),
                static_cast<int>(std::lround(3300 / kTwips)),
                static_cast<int>(std::lround(4965 / kTwips)), QStringLiteral("info_back"), false),
      Inf(Body, QStringLiteral("Inf"))
{
    Body.setBackColor(0x00808000);
    static const char* const kCaptions[9] = {"玩家昵称", "性    别", "所 在 地",
                                             "积    分", "会员等级", "登录次数",
                                             "掉线次数", "胜场次数", "败场次数"};
    for (int k = 0; k < 9; ++k) {
        const int top = 600 + 480 * k;
        Labels[k] = std::make_unique<ui::Label>(Body, QStringLiteral("Label%1").arg(k + 1));
        ui::Label& caption = *Labels[k];
        PlaceControl(caption, {345, top, 1500, 300});
        caption.setBackStyle(ui::Label::Transparent);
        caption.setFont(ui::FontSpec{QStringLiteral("宋体"), 14.25, true});
        caption.setForeColor(kNameColor);
        caption.setCaption(QString::fromUtf8(kCaptions[k]));
        caption.setVisible(true);
        ui::Label& value = k == 0 ? Inf[0] : Inf.Load(k);
        PlaceControl(value, {1920, top, 1020, 225});
        value.setForeColor(kInfoValue);
        value.setAutoSize(true);
        value.setFontSize(12);
        value.setBackStyle(ui::Label::Transparent);
        value.setVisible(true);
    }
    ui::setGroundAlpha(*this, ui::kPopupAlpha);
}

} // namespace settlement
