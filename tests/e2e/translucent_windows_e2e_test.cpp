// The windows over the table are drawn translucent, as the screen's pixels show them: the score
// sheet's ground lets the table show through it, so that the same pixel of the sheet differs as
// the sheet is dragged over another part of the table, by a share of what differs there; while
// its names stay the colour they are drawn in: the table never shows through them. The exit
// dialog is drawn whole, also where the client draws its window at a scale under 1.

#include "real_table.h"

#include <QDebug>
#include <QImage>

#include <cstdlib>

namespace {

constexpr int kScoreButton = 5;
constexpr int kExitButton = 8;
const QString kScore = QStringLiteral("Score");
const QString kExitDialog = QStringLiteral("frmExit");
// The colour of the score sheet's names: red 255, green 255, blue 128.
constexpr QRgb kNameColour = 0xFFFF80;
// How long a window shown or moved may take to be drawn.
constexpr int kDrawn = 15000;

int difference(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

class TranslucentWindows : public RealTable {
protected:
    // How many of the screen's pixels make one of the scene dump's: the desktop's scale, or on a
    // screen smaller than the small table the scale the client took to fill it with its window.
    double dumpScale() const
    {
        const QRect main = windowRect(QStringLiteral("MainForm"));
        const int screen = GetParam().screen.width();
        return main.width() * GetParam().scale > screen + 1 ? double(screen) / main.width()
                                                            : GetParam().scale;
    }
    QRect toScreen(const QRect& area) const
    {
        const double scale = dumpScale();
        return QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale).toRect();
    }
};

} // namespace

TEST_P(TranslucentWindows, TheTableShowsThroughTheScoreSheetsGroundAndNotThroughItsNames)
{
    clickTheTable();
    const QImage table = screenShot();
    click(controlCentre(QStringLiteral("AnNiu"), kScoreButton));
    ASSERT_TRUE(waitShown(kScore, true));
    const QRect first = onScreen(windowRect(kScore));
    // Seen, and drawn whole: as the screen shows it twice over.
    QImage overFirst;
    ASSERT_TRUE(waitFor(
        [&] {
            const QImage before = overFirst;
            overFirst = grab(first);
            return differs(windowRect(kScore), table) && overFirst == before;
        },
        kDrawn))
        << "the score sheet is not seen at " << QDebug::toString(first).toStdString();
    keepScreenShot(QStringLiteral("score sheet"));

    // Dragged up and to the left by a press on its top band, beside its ornament.
    pointAt(first.topLeft() + onScreen(QPoint(150, 12)));
    xdo({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 0; step < 6; ++step)
        xdo({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("-25"),
             QStringLiteral("-20")});
    xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
    QRect second;
    ASSERT_TRUE(waitFor(
        [&] {
            second = onScreen(windowRect(kScore));
            const QPoint moved = first.topLeft() - second.topLeft();
            return moved.x() >= 40 && moved.y() >= 40;
        },
        kDrawn))
        << "the score sheet was not dragged: at " << QDebug::toString(second).toStdString();
    ASSERT_EQ(second.size(), first.size());

    // Where the table under the two places differs much, the sheet differs by a share of that:
    // at alpha 200 of 255, a fifth; nothing where the sheet is opaque, all where it is missing.
    // Where the sheet ends up, once the scene dump has it.
    int contrasting = 0, showing = 0, names = 0;
    const bool drawn = waitFor(
        [&] {
            second = onScreen(windowRect(kScore));
            const QImage overSecond = grab(second);
            const QImage tableFirst = table.copy(first);
            const QImage tableSecond = table.copy(second);
            contrasting = showing = names = 0;
            for (int y = 0; y < first.height(); ++y)
                for (int x = 0; x < first.width(); ++x) {
                    const QRgb a = overFirst.pixel(x, y), b = overSecond.pixel(x, y);
                    if ((a & 0xFFFFFF) == kNameColour && (b & 0xFFFFFF) == kNameColour)
                        ++names;
                    const int under = difference(tableFirst.pixel(x, y), tableSecond.pixel(x, y));
                    if (under < 150)
                        continue;
                    ++contrasting;
                    const int shown = difference(a, b);
                    showing += shown * 10 >= under && shown * 10 <= under * 4 ? 1 : 0;
                }
            return contrasting >= 200 && showing * 10 >= contrasting * 6 && names >= 20;
        },
        kDrawn);
    EXPECT_TRUE(drawn) << "at " << QDebug::toString(second).toStdString() << ": " << showing
                       << " of " << contrasting
                       << " pixels of the sheet over a much different table differ by a share of "
                          "that; "
                       << names << " pixels of the names in their colour at both places";
    keepScreenShot(QStringLiteral("score sheet dragged"));
}

INSTANTIATE_TEST_SUITE_P(Screens, TranslucentWindows,
                         ::testing::Values(TableScreen{WindowManager::Openbox, {1280, 1024}},
                                           TableScreen{WindowManager::None, {800, 600}}),
                         tableScreenName);

namespace {

// Also on a screen smaller than the small table, where the client draws its window at its own
// pixels and puts it on the screen at a scale under 1.
class TranslucentWindowsWhole : public TranslucentWindows {};

} // namespace

// The exit dialog, opened by 退出 where the screen shows it, is drawn whole over the table: in
// all of its area the screen shows something else than the table did before.
TEST_P(TranslucentWindowsWhole, TheExitDialogIsDrawnWholeOverTheTable)
{
    const QImage table = screenShot();
    const QRect button =
        toScreen(QRect(controlCentre(QStringLiteral("AnNiu"), kExitButton), QSize(1, 1)));
    click(button.topLeft());
    ASSERT_TRUE(waitShown(kExitDialog, true));
    QRect area;
    int same = 0;
    EXPECT_TRUE(waitFor(
        [&] {
            // Inside the dialog's edges, which may take a pixel of the table at a scale.
            area = toScreen(windowRect(kExitDialog)).adjusted(3, 3, -3, -3);
            const QImage shown = grab(area);
            const QImage under = table.copy(area);
            same = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    same += shown.pixel(x, y) == under.pixel(x, y) ? 1 : 0;
            return !area.isEmpty() && same * 100 <= area.width() * area.height();
        },
        kDrawn))
        << same << " pixels of the exit dialog at " << QDebug::toString(area).toStdString()
        << " show the table as it was";
    keepScreenShot(QStringLiteral("exit dialog"));
}

INSTANTIATE_TEST_SUITE_P(Screens, TranslucentWindowsWhole,
                         ::testing::Values(TableScreen{WindowManager::Openbox, {1280, 1024}},
                                           TableScreen{WindowManager::None, {640, 480}}),
                         tableScreenName);
