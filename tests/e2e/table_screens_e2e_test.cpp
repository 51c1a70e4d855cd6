// The table on the screens players have, beside the two it is laid out for: where the space that
// the desktop's panels leave cannot hold the framed window (1366 x 768 and 1280 x 800 with a task
// bar or a panel, 1280 x 720 and 1024 x 600, 2560 x 1440 at a desktop scale of 2), the table's
// window is the whole screen in the window manager's full-screen state, nothing of another program
// is over it, the chat box and 退出 lie inside it, no pixel of it is the bare light surface, and a
// click on 退出 at its place on the screen (in the screen's own pixels) opens the exit dialog.

#include "golden_scene.h"
#include "real_table.h"

#include <QDebug>
#include <QImage>
#include <QJsonObject>

#include <cmath>

namespace {

const QString kFullScreen = QStringLiteral("_NET_WM_STATE_FULLSCREEN");
constexpr int kExitButton = 8;
// The bare surface of a window that draws nothing.
constexpr QRgb kBareSurface = 0xF0F0F0;

class TableScreens : public RealTable {
protected:
    // A point or an area of the table's windows (in the desktop's scaled pixels, as the scene
    // dump has them) in the screen's own pixels.
    QPoint onScreen(QPointF p) const
    {
        const double s = GetParam().scale;
        return {static_cast<int>(std::lround(p.x() * s)), static_cast<int>(std::lround(p.y() * s))};
    }
    QRect onScreen(const QRect& r) const
    {
        return {onScreen(QPointF(r.topLeft())),
                onScreen(QPointF(r.topLeft() + QPoint(r.width(), r.height()))) - QPoint(1, 1)};
    }

    QString describe(quint32 window) const
    {
        return QDebug::toString(x_->geometry(window))
            .append(QLatin1Char(' '))
            .append(x_->netWmState(window).join(QLatin1Char(',')));
    }

    // Pixels of the bare surface colour in the area of the screen.
    int barePixels(const QRect& area) const
    {
        const QImage shown = x_->grab(area);
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                count += (shown.pixel(x, y) & 0xFFFFFF) == kBareSurface ? 1 : 0;
        return shown.isNull() ? -1 : count;
    }
};

} // namespace

TEST_P(TableScreens, TheWholeTableOnTheWholeScreen)
{
    const QRect screen(QPoint(0, 0), GetParam().screen);
    quint32 window = 0;
    EXPECT_TRUE(waitFor(
        [&] {
            window = tableWindow();
            return window != 0 && x_->geometry(window) == screen &&
                   x_->netWmState(window).contains(kFullScreen);
        },
        15000))
        << "the table window: " << describe(tableWindow()).toStdString();
    ASSERT_NE(window, 0U);

    pointAt(onScreen(QPointF(table_.center())));
    EXPECT_TRUE(waitFor([&] { return x_->othersAbove(window, screen).isEmpty(); }, 15000))
        << "windows of other programs over the table: "
        << QDebug::toString(x_->othersAbove(window, screen)).toStdString();

    const QRect chat = windowedControl(QStringLiteral("texts"), QStringLiteral("Chat"))
                           .translated(table_.topLeft());
    ASSERT_FALSE(chat.isEmpty());
    EXPECT_TRUE(screen.contains(onScreen(chat)))
        << "the chat box " << QDebug::toString(chat).toStdString();
    const QPoint exit = onScreen(QPointF(controlCentre(QStringLiteral("AnNiu"), kExitButton)));
    EXPECT_TRUE(screen.contains(exit)) << "退出 at " << QDebug::toString(exit).toStdString();

    EXPECT_TRUE(waitFor([&] { return barePixels(screen) == 0; }, 15000))
        << barePixels(screen) << " pixels of the bare surface on the screen";

    click(exit);
    EXPECT_TRUE(waitShown(QStringLiteral("frmExit"), true)) << "a click on 退出 opened nothing";
}

INSTANTIATE_TEST_SUITE_P(Screens, TableScreens,
                         ::testing::Values(TableScreen{WindowManager::IceWM, {1366, 768}},
                                           TableScreen{WindowManager::Xfwm4, {1366, 768}},
                                           TableScreen{WindowManager::IceWM, {1280, 800}},
                                           TableScreen{WindowManager::Openbox, {1280, 720}},
                                           TableScreen{WindowManager::None, {1024, 600}},
                                           TableScreen{WindowManager::None, {2560, 1440}, 2.0},
                                           TableScreen{WindowManager::IceWM, {1920, 1080}, 1.5}),
                         tableScreenName);
