// The picture button, the captioned picture and the sprite-sheet player.

#include "../ui/ui_test_support.h"
#include "controls_fixture.h"
#include "media/apng/apng.h"
#include "media/inode_pic/inode_pic.h"
#include "media/ipic/ipic.h"
#include "media/pictures.h"

#include <QPainter>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// A picture of one colour with a white (or other) border column on the left.
ui::Picture picture(int id, QColor color, QColor border = Qt::white, QSize size = {40, 20})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    for (int y = 0; y < size.height(); ++y)
        image.setPixel(0, y, border.rgb());
    return ui::Picture{id, QPixmap::fromImage(image)};
}

// Pixels of the area close to the colour (text edges are smoothed).
int pixelsNear(const QImage& image, QRect area, QColor color)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qAlpha(p) > 128 && std::abs(qRed(p) - color.red()) < 60 &&
                 std::abs(qGreen(p) - color.green()) < 60 && std::abs(qBlue(p) - color.blue()) < 60;
        }
    return n;
}

class PictureButtonTest : public ControlsTest {
protected:
    PictureButtonTest()
    {
        button.Move(100, 100, 40, 20);
        auto record = [this](const char* what) {
            return [this, what](int, const ui::MouseEvent&) { events.push_back(what); };
        };
        button.events().MouseDown = record("MouseDown");
        button.events().MouseUp = record("MouseUp");
        button.events().MouseMove = record("MouseMove");
        button.events().DblClick = [this](int) { events.push_back("DblClick"); };
        button.ItemSelected = [this] { events.push_back("ItemSelected"); };
    }

    media::inode_pic button{surface, QStringLiteral("ImgShowMatch")};
    std::vector<std::string> events;
};

TEST_F(PictureButtonTest, StatesFollowTheMouseWhenThePicturesExist)
{
    struct Case {
        const char* name;
        bool inPic, selectPic;
        int afterMove, afterDown;
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {"all pictures", true, true, 1, 2, {"MouseMove", "MouseDown", "ItemSelected", "MouseUp"}},
        {"no hover picture",
         false,
         true,
         0,
         2,
         {"MouseMove", "MouseDown", "ItemSelected", "MouseUp"}},
        {"no selected picture",
         true,
         false,
         1,
         1,
         {"MouseMove", "MouseDown", "ItemSelected", "MouseUp"}},
    };
    for (const Case& c : cases) {
        button.init();
        events.clear();
        button.setMouseOriPic(picture(1, Qt::blue));
        if (c.inPic)
            button.setMouseInPic(picture(2, Qt::green));
        if (c.selectPic)
            button.setISelectPic(picture(3, Qt::yellow));
        uitest::move(surface, {120, 110});
        EXPECT_EQ(button.iState(), c.afterMove) << c.name;
        uitest::press(surface, {120, 110});
        EXPECT_EQ(button.iState(), c.afterDown) << c.name;
        uitest::release(surface, {120, 110});
        EXPECT_EQ(events, c.raised) << c.name;
        button.MouseOut();
        EXPECT_EQ(button.iState(), c.afterDown == 1 ? 0 : c.afterDown) << c.name;
    }
}

TEST_F(PictureButtonTest, WhitePixelsAreSeeThroughAndADisabledButtonRaisesNothing)
{
    button.setMouseOriPic(picture(1, Qt::blue));
    uitest::move(surface, {100, 110}); // the white left column
    EXPECT_TRUE(events.empty());
    button.setEnabled(false);
    uitest::press(surface, {120, 110});
    uitest::release(surface, {120, 110});
    EXPECT_TRUE(events.empty());
    button.SelectItem();
    EXPECT_TRUE(events.empty()) << "SelectItem does nothing while disabled";
}

TEST_F(PictureButtonTest, DisabledShowsTheDisabledPictureOrOnlyTheCaption)
{
    button.init();
    button.setICaption(QStringLiteral("比赛"));
    button.setIColor(ui::RGB(255, 0, 0));
    button.setMouseOriPic(picture(1, Qt::blue, Qt::blue));
    button.setINotPic(picture(4, Qt::gray, Qt::gray));
    button.setEnabled(false);
    EXPECT_EQ(button.PictureId(), 4);
    EXPECT_EQ(button.drawing().pixel(1, 1), QColor(Qt::gray).rgb());
    button.setINotPic({});
    button.setEnabled(false);
    EXPECT_EQ(button.PictureId(), 0);
    EXPECT_GT(pixelsNear(button.drawing(), QRect(0, 0, 40, 20), Qt::red), 0)
        << "the caption alone is drawn";
}

TEST_F(PictureButtonTest, TheCaptionPrintsOnlyWithAFontName)
{
    button.setMouseOriPic(picture(1, Qt::blue, Qt::blue));
    EXPECT_EQ(button.iCaption(), QStringLiteral("1"));
    EXPECT_EQ(button.iColor(), ui::RGB(255, 255, 255));
    EXPECT_EQ(button.iFontSize(), 10);
    const auto whitePixels = [&] {
        return pixelsNear(button.drawing(), QRect(0, 0, 40, 20), Qt::white);
    };
    button.Refresh();
    EXPECT_EQ(whitePixels(), 0) << "no font name: nothing printed";
    button.setIFontName(QStringLiteral("宋体"));
    button.Refresh();
    EXPECT_GT(whitePixels(), 0);
    button.init();
    EXPECT_EQ(button.iCaption(), QString());
    EXPECT_EQ(button.iFont(), QStringLiteral("宋体"));
    EXPECT_EQ(button.iColor(), 0u);
}

TEST_F(PictureButtonTest, ARefreshDrawsAfreshOnlyWhatChanged)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        bool drawnAfresh;
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"enabled again", [this] { button.setEnabled(true); }, false},
        {"caption", [this] { button.setICaption(QStringLiteral("比赛")); }, true},
        {"colour", [this] { button.setIColor(ui::RGB(255, 0, 0)); }, true},
        {"font size", [this] { button.setIFontSize(12); }, true},
        {"size", [this] { button.Move(100, 100, 50, 20); }, true},
        {"disabled picture", [this] { button.setEnabled(false); }, true},
        {"new picture", [this] { button.setMouseOriPic(picture(5, Qt::green)); }, true},
    };
    for (const Case& c : cases) {
        button.init();
        button.Move(100, 100, 40, 20);
        button.setMouseOriPic(picture(1, Qt::blue));
        button.setINotPic(picture(4, Qt::gray));
        button.setICaption(QStringLiteral("1"));
        const qint64 before = button.drawing().cacheKey();
        const QImage pixels = button.drawing().copy();
        c.change();
        button.Refresh();
        EXPECT_EQ(button.drawing().cacheKey() != before, c.drawnAfresh) << c.name;
        if (!c.drawnAfresh) {
            EXPECT_EQ(button.drawing(), pixels) << c.name;
        }
    }
}

class CaptionedPictureTest : public ControlsTest {
protected:
    media::iPic slot{surface, QStringLiteral("iPic1"), 0};
};

TEST_F(CaptionedPictureTest, FontSizeIsClampedAndTheCaptionWaitsForThePicture)
{
    const std::pair<int, int> sizes[] = {{20, 12}, {12, 12}, {0, 8}, {8, 8}, {10, 10}};
    for (auto [given, kept] : sizes) {
        slot.setFontSize(given);
        EXPECT_EQ(slot.FontSize(), kept) << given;
    }
    slot.setText(QStringLiteral("12"));
    EXPECT_TRUE(slot.drawing().isNull());
    slot.setBackPic(picture(7, Qt::blue, Qt::red, {50, 40}));
    EXPECT_EQ(slot.Width(), 50);
    EXPECT_EQ(slot.Height(), 40);
    ASSERT_FALSE(slot.drawing().isNull());
}

TEST_F(CaptionedPictureTest, RedIsSeeThroughAndTheCaptionBelongsToTheShape)
{
    // All red but a blue square at the top left: the bottom right corner is see-through until a
    // caption is printed there.
    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    slot.setBackPic(ui::Picture{7, QPixmap::fromImage(image)});
    std::vector<QPointF> moves;
    slot.events().MouseMove = [&](int, const ui::MouseEvent& e) { moves.push_back({e.X, e.Y}); };
    uitest::move(surface, {5, 5});
    uitest::move(surface, {45, 35});
    EXPECT_EQ(moves.size(), 1u);
    slot.setText(QStringLiteral("88"));
    EXPECT_GT(pixelsNear(slot.drawing(), QRect(25, 20, 25, 20), Qt::white), 0)
        << "bold white at the bottom right";
    EXPECT_EQ(pixelsNear(slot.drawing(), QRect(0, 20, 10, 20), Qt::white), 0);
    slot.setEnabled(false);
    uitest::move(surface, {5, 5});
    EXPECT_EQ(moves.size(), 1u) << "a disabled slot raises nothing";
}

class SpriteSheetTest : public ControlsTest {
protected:
    SpriteSheetTest() { player.Move(0, 0, 400, 400); }
    media::APNG player{surface, QStringLiteral("APNG_JadeKuang")};
};

TEST_F(SpriteSheetTest, TheJadeSheetIsCutIntoSixteenCellsNumberedRowByRow)
{
    player.LoadAnimation(803, 0, 0, 4, 4);
    EXPECT_EQ(player.cellWidth(), 350);
    EXPECT_EQ(player.cellHeight(), 350);
    player.Pause(5);
    EXPECT_EQ(player.cellRect(), QRect(350, 350, 350, 350));
    player.Pause(17);
    EXPECT_EQ(player.cellRect(), QRect(350, 0, 350, 350));
    EXPECT_EQ(player.frameCounter(), 1) << "stored back inside the grid";
}

TEST_F(SpriteSheetTest, EverySheetHasItsGrid)
{
    struct Case {
        int id, countX, countY, cellWidth, cellHeight;
    };
    const Case cases[] = {{801, 1, 10, 38, 53},
                          {802, 1, 3, 603, 115},
                          {803, 4, 4, 350, 350},
                          {804, 1, 10, 22, 29},
                          {805, 1, 1, 418, 83}};
    for (const Case& c : cases) {
        player.LoadAnimation(c.id, 0, 0, c.countX, c.countY);
        EXPECT_EQ(player.cellWidth(), c.cellWidth) << c.id;
        EXPECT_EQ(player.cellHeight(), c.cellHeight) << c.id;
    }
}

TEST_F(SpriteSheetTest, StartPlaysTenCellsASecondAndPauseStops)
{
    player.Pause(3);
    player.LoadAnimation(803, 0, 0, 4, 4);
    EXPECT_EQ(player.frameCounter(), 3) << "a load keeps the counter";
    player.LoadAnimation(803, 0, 0, 0, 4);
    EXPECT_EQ(player.cellWidth(), 350) << "a grid of 0 columns changes nothing";
    player.Start(-1, 100);
    EXPECT_EQ(player.frameCounter(), 3);
    clock.advance(1300);
    EXPECT_EQ(player.cellRect(), QRect(0, 0, 350, 350)) << "16 cells later: cell 0 again";
    player.Pause(3);
    clock.advance(1000);
    EXPECT_EQ(player.frameCounter(), 3);
}

// A hidden player keeps no timer running, and when it shows again it shows the cell that a player
// left visible shows, and steps on with it.
TEST_F(SpriteSheetTest, AHiddenPlayerWakesNothingAndShowsTheCellItWouldHaveReached)
{
    enum Action { Hide, Show, Start, Pause, Look };
    struct Step {
        std::int64_t at; // ms from the start of the case
        Action action;
        int frame = -1;   // Start's and Pause's FrameIndex
        int interval = 0; // Start's Interval
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"hidden while playing",
         {{0, Start, -1, 100},
          {250, Hide},
          {1730, Show},
          {1800, Look},
          {1850, Look},
          {2999, Look}}},
        {"started while hidden, at a new interval",
         {{0, Hide}, {120, Start, 2, 200}, {990, Show}, {1000, Look}, {1320, Look}}},
        {"paused and started again while hidden",
         {{0, Start, -1, 100},
          {250, Hide},
          {640, Pause, 5},
          {700, Start},
          {1234, Show},
          {1300, Look},
          {1777, Look}}},
        {"paused while hidden, shown still",
         {{0, Start, -1, 100}, {330, Hide}, {570, Pause}, {900, Show}, {1500, Look}}},
        {"hidden and shown within one period",
         {{0, Start, -1, 100}, {420, Hide}, {470, Show}, {500, Look}, {560, Look}}},
        {"hidden, shown and hidden again",
         {{0, Start, -1, 100},
          {100, Hide},
          {350, Show},
          {380, Hide},
          {1210, Show},
          {1290, Look},
          {1300, Look}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        media::APNG hidden{surface, QStringLiteral("APNG_Jadefinish")};
        media::APNG seen{surface, QStringLiteral("APNG_JadeKuang")};
        for (media::APNG* p : {&hidden, &seen})
            p->LoadAnimation(803, 0, 0, 4, 4);
        const std::int64_t start = clock.milliseconds();
        for (const Step& step : c.steps) {
            clock.advance(start + step.at - clock.milliseconds());
            switch (step.action) {
            case Hide:
            case Show:
                hidden.setVisible(step.action == Show);
                break;
            case Start:
                hidden.Start(step.frame, step.interval);
                seen.Start(step.frame, step.interval);
                break;
            case Pause:
                hidden.Pause(step.frame);
                seen.Pause(step.frame);
                break;
            case Look:
                break;
            }
            SCOPED_TRACE(testing::Message() << "at " << step.at << " ms");
            EXPECT_EQ(hidden.frameCounter() % 16, seen.frameCounter() % 16);
            EXPECT_EQ(hidden.cellRect(), seen.cellRect());
            const std::size_t running = seen.Timer1().Enabled() ? 1 : 0;
            EXPECT_EQ(clock.pendingTimers(), running * (hidden.Visible() ? 2 : 1))
                << "a hidden player's timer is not armed";
        }
    }
}

TEST_F(SpriteSheetTest, ASheetIsDecodedWhenFirstDrawnAndOnceForEveryPlayerOfItsId)
{
    player.LoadAnimation(803, 0, 0, 4, 4);
    media::APNG copy{surface, QStringLiteral("APNG_JadeKuang"), 1};
    copy.copyFrom(player);
    media::APNG other{surface, QStringLiteral("APNG_Jadefinish")};
    other.LoadAnimation(803, 0, 0, 2, 8);
    EXPECT_FALSE(player.sheetDecoded()) << "a hidden animation costs no decoded picture";
    EXPECT_EQ(copy.cellRect(), QRect(0, 0, 350, 350));
    QImage empty(400, 400, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    QImage target = empty.copy();
    {
        QPainter p(&target);
        copy.paint(p);
    }
    EXPECT_TRUE(copy.sheetDecoded());
    EXPECT_TRUE(player.sheetDecoded()) << "the elements share one decoded sheet";
    EXPECT_TRUE(other.sheetDecoded()) << "a player of the same id shares it too";
    EXPECT_EQ(other.cellRect(), QRect(0, 0, 700, 175)) << "with a grid of its own";
    EXPECT_NE(target, empty) << "the cell is drawn";

    // Data that is no picture loads nothing; the sheet before stays.
    player.LoadAnimation(99999, 0, 0, 2, 2);
    EXPECT_EQ(player.cellWidth(), 350);
}

TEST_F(SpriteSheetTest, ACellIsDrawnWithItsTransparencyAtItsPlace)
{
    QImage sheet(20, 10, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            sheet.setPixel(x, y, qRgba(0, 255, 0, 255));
    player.LoadAnimation(sheet, 5, 5, 2, 1);
    player.Pause(1);
    QImage target(30, 30, QImage::Format_ARGB32);
    target.fill(Qt::blue);
    {
        QPainter p(&target);
        player.paint(p);
    }
    EXPECT_EQ(target.pixel(6, 6), qRgb(0, 255, 0));
    EXPECT_EQ(target.pixel(2, 2), qRgb(0, 0, 255));
    player.Pause(0);
    target.fill(Qt::blue);
    {
        QPainter p(&target);
        player.paint(p);
    }
    EXPECT_EQ(target.pixel(6, 6), qRgb(0, 0, 255)) << "a see-through cell";
}

} // namespace
