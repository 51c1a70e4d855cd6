// The table on the screens players have, beside the two it is laid out for: where the space that
// the desktop's panels leave cannot hold the framed window (1366 x 768 and 1280 x 800 with a task
// bar or a panel, 1280 x 720 and 1024 x 600, 2560 x 1440 at a desktop scale of 2), and where the
// screen at the desktop's scale is smaller than the small table (1366 x 768 at 1.5, 1920 x 1080 at
// 2), the table's window is the whole screen in the window manager's full-screen state, nothing of
// another program is over it, and the screen shows the table, as the screen's own pixels show it,
// at the size the rule gives (full, small, or the small table as large as the screen holds it) in
// the screen's middle, with the dark green around it and nothing else; the chat box and 退出 lie
// inside it; the member page, opened from a member's badge where the screen shows it, is handed
// to the browser with the environment the client was started with (its scale, not the one the
// client may have taken to fit the screen); and a click on 退出 where the screen shows it opens
// the exit dialog. On a screen smaller than the small table at the desktop's scale (640 x 480,
// 800 x 480, 1024 x 600 at 1.25) every control is drawn where it answers a click: the tool bar,
// the exit dialog with its buttons, the chat box with what is typed into it. The framed window,
// maximised by the window manager, shows the whole table in its middle and no bare light surface,
// keeps its title bar, and is given its framed size back by a double click on it.

#include "golden_scene.h"
#include "real_table.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

const QString kFullScreen = QStringLiteral("_NET_WM_STATE_FULLSCREEN");
const QString kMaximisedAcross = QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ");
const QString kMaximisedDown = QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT");
constexpr int kExitButton = 8;
// The seat whose player is a member in the demo table.
constexpr int kMemberSeat = 2;
// The bare surface of a window that draws nothing.
constexpr QRgb kBareSurface = 0xF0F0F0;
// Around the table on a screen larger than it: red 6, green 34, blue 20.
constexpr QRgb kAroundTable = 0x062214;
// How far an edge of the table as the screen shows it may lie from where the rule puts it, in
// the screen's pixels: an edge at a fraction of a pixel, and the scale that fits a screen smaller
// than the table, which is a little under the largest one, so that rounding never cuts a pixel.
constexpr double kEdge = 4;
// How long the window may take to be placed, stacked and drawn, and a click to be answered.
constexpr int kSettles = 15000;

// The table's felt: green well above its red and blue, also where the felt darkens towards the
// table's edges. It reaches every edge of the table between the controls drawn on it (the table's
// dark corners aside); nothing around the table is so green.
bool isFelt(QRgb pixel)
{
    const int red = qRed(pixel);
    const int green = qGreen(pixel);
    const int blue = qBlue(pixel);
    return green >= 50 && green >= red + 30 && green >= blue + 15;
}

// What an area of the screen shows.
struct Seen {
    bool read = false;
    // The table, from its felt, in the screen's pixels; empty where no felt is seen.
    QRect table;
    // Pixels of the bare surface: of its colour, with the pixels right of it and below it (a text
    // box's rounded corner may have a pixel or two of that colour at a scale).
    int bare = 0;
    // Pixels outside the table, a few pixels' margin left out, that are not the dark green
    // around it.
    int stray = 0;
};

Seen look(const XServer& x, const QRect& area)
{
    const QImage shown = x.grab(area);
    Seen seen;
    if (shown.isNull())
        return seen;
    seen.read = true;
    const auto bare = [&shown](int x, int y) {
        return x < shown.width() && y < shown.height() &&
               (shown.pixel(x, y) & 0xFFFFFF) == kBareSurface;
    };
    int left = shown.width(), top = shown.height(), right = -1, bottom = -1;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            seen.bare += bare(x, y) && bare(x + 1, y) && bare(x, y + 1) && bare(x + 1, y + 1);
            if (isFelt(row[x])) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return seen;
    seen.table = QRect(QPoint(left, top), QPoint(right, bottom)).translated(area.topLeft());
    const QRect margin = seen.table.adjusted(-3, -3, 3, 3).translated(-area.topLeft());
    for (int y = 0; y < shown.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            seen.stray += !margin.contains(x, y) && (row[x] & 0xFFFFFF) != kAroundTable ? 1 : 0;
    }
    return seen;
}

std::string describe(const Seen& seen)
{
    if (!seen.read)
        return "the screen could not be read";
    return "the table seen at " + QDebug::toString(seen.table).toStdString() + ", " +
           std::to_string(seen.bare) + " pixels of the bare surface, " +
           std::to_string(seen.stray) + " pixels around the table not dark green";
}

// Whether each edge of the table as seen lies within kEdge of where it is expected.
bool sameEdges(const QRect& seen, const QRectF& expected)
{
    const QRectF edges(seen.topLeft(), seen.size());
    return std::abs(edges.left() - expected.left()) <= kEdge &&
           std::abs(edges.top() - expected.top()) <= kEdge &&
           std::abs(edges.right() - expected.right()) <= kEdge &&
           std::abs(edges.bottom() - expected.bottom()) <= kEdge;
}

class TableScreens : public RealTable {
protected:
    // The desktop's opener, first in the client's PATH, writes down the environment it was started
    // with, renaming it into place last; the web links open on a server named in the program
    // folder's configuration.
    void prepareClient() override
    {
        ASSERT_TRUE(opener_.isValid());
        QFile opener(opener_.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        const QByteArray folder = opener_.path().toUtf8();
        opener.write("#!/bin/sh\nenv -0 > '" + folder + "/environment.part'\nmv '" + folder +
                     "/environment.part' '" + folder + "/environment'\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        loop_->environment.insert(QStringLiteral("PATH"),
                                  opener_.path() + QLatin1Char(':') + qEnvironmentVariable("PATH"));
        QFile config(QDir(loop_->programDir()).filePath(QStringLiteral("config.ini")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("[web]\nbase=http://127.0.0.1:9\n");
    }

    // The environment the opener was started with, once it has written it down.
    std::optional<QProcessEnvironment> openersEnvironment() const
    {
        const QString path = opener_.filePath(QStringLiteral("environment"));
        QFile file(path);
        if (!waitFor([&] { return QFile::exists(path); }, kSettles) ||
            !file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QProcessEnvironment environment;
        for (const QByteArray& entry : file.readAll().split('\0')) {
            const qsizetype equals = entry.indexOf('=');
            if (equals > 0)
                environment.insert(QString::fromLocal8Bit(entry.left(equals)),
                                   QString::fromLocal8Bit(entry.mid(equals + 1)));
        }
        return environment;
    }

    // The table on the whole screen as the rule places it, in the screen's pixels: at full size
    // (1024 x 768 times the desktop's scale) where the screen at that scale holds it, otherwise at
    // the small scale (800 x 600 times the desktop's scale) where the screen holds that, otherwise
    // the small table as large as the screen holds it; in the screen's middle.
    QRectF expectedTable() const
    {
        const QSizeF screen(GetParam().screen);
        const double scale = GetParam().scale;
        const QSizeF scaled = screen / scale;
        QSizeF table(800, 600);
        if (scaled.width() >= 1024 && scaled.height() >= 768)
            table = QSizeF(1024, 768) * scale;
        else if (scaled.width() >= 800 && scaled.height() >= 600)
            table *= scale;
        else
            table *= std::min(screen.width() / 800, screen.height() / 600);
        return {
            QPointF((screen.width() - table.width()) / 2, (screen.height() - table.height()) / 2),
            table};
    }

    // A point of the table surface (in its own pixels, as the scene dump has them) where the
    // screen shows it, the table seen at `seen`.
    QPoint onScreen(QPointF p, const QRect& seen) const
    {
        return seen.topLeft() +
               QPoint(static_cast<int>(std::lround(p.x() * seen.width() / table_.width())),
                      static_cast<int>(std::lround(p.y() * seen.height() / table_.height())));
    }
    // The middle of a control of the table surface where the screen shows it.
    QPoint controlOnScreen(const QString& name, int index, const QRect& seen) const
    {
        return onScreen(QPointF(controlCentre(name, index) - table_.topLeft()), seen);
    }

    QString describeWindow(quint32 window) const
    {
        return QDebug::toString(x_->geometry(window))
            .append(QLatin1Char(' '))
            .append(x_->netWmState(window).join(QLatin1Char(',')));
    }

    QTemporaryDir opener_;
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
        kSettles))
        << "the table window: " << describeWindow(tableWindow()).toStdString();
    ASSERT_NE(window, 0U);

    pointAt(screen.center());
    EXPECT_TRUE(waitFor([&] { return x_->othersAbove(window, screen).isEmpty(); }, kSettles))
        << "windows of other programs over the table: "
        << QDebug::toString(x_->othersAbove(window, screen)).toStdString();

    const QRectF expected = expectedTable();
    Seen seen;
    EXPECT_TRUE(waitFor(
        [&] {
            seen = look(*x_, screen);
            return seen.read && sameEdges(seen.table, expected) && seen.bare == 0 &&
                   seen.stray == 0;
        },
        kSettles))
        << describe(seen) << "; expected the table at " << QDebug::toString(expected).toStdString();
    ASSERT_FALSE(seen.table.isEmpty()) << describe(seen);

    const QRect chat = windowedControl(QStringLiteral("texts"), QStringLiteral("Chat"));
    ASSERT_FALSE(chat.isEmpty());
    const QRect chatSeen(onScreen(QPointF(chat.topLeft()), seen.table),
                         onScreen(QPointF(chat.bottomRight()), seen.table));
    EXPECT_TRUE(screen.contains(chatSeen))
        << "the chat box at " << QDebug::toString(chatSeen).toStdString();
    const QPoint exit = controlOnScreen(QStringLiteral("AnNiu"), kExitButton, seen.table);
    EXPECT_TRUE(screen.contains(exit)) << "退出 at " << QDebug::toString(exit).toStdString();

    // The member page, from the member's badge: the browser gets the scale the client was started
    // with, or none, and no mark of the client's own.
    click(controlOnScreen(QStringLiteral("img_vip"), kMemberSeat, seen.table));
    ASSERT_TRUE(waitFor([&] {
        return loop_->control(QStringLiteral("img_buyvip"))[QStringLiteral("visible")].toBool();
    })) << "a click on the member's badge opened nothing";
    click(controlOnScreen(QStringLiteral("img_buyvip"), -1, seen.table));
    const std::optional<QProcessEnvironment> browser = openersEnvironment();
    ASSERT_TRUE(browser.has_value()) << "the member page was not handed to the browser";
    const QString scale = QStringLiteral("QT_SCALE_FACTOR");
    const QProcessEnvironment test = QProcessEnvironment::systemEnvironment();
    const std::string given = loop_->environment.contains(scale)
                                  ? loop_->environment[scale].toStdString()
                              : test.contains(scale) ? test.value(scale).toStdString()
                                                     : "none";
    EXPECT_EQ(browser->contains(scale) ? browser->value(scale).toStdString() : "none", given);
    EXPECT_FALSE(browser->contains(QStringLiteral("MJTABLE_SCREEN_FIT")));
    click(controlOnScreen(QStringLiteral("img_vipclose"), -1, seen.table));
    EXPECT_TRUE(waitFor([&] {
        return !loop_->control(QStringLiteral("img_buyvip"))[QStringLiteral("visible")].toBool();
    }));

    click(exit);
    EXPECT_TRUE(waitShown(QStringLiteral("frmExit"), true))
        << "a click on 退出 at " << QDebug::toString(exit).toStdString() << " opened nothing";
}

INSTANTIATE_TEST_SUITE_P(Screens, TableScreens,
                         ::testing::Values(TableScreen{WindowManager::IceWM, {1366, 768}},
                                           TableScreen{WindowManager::Xfwm4, {1366, 768}},
                                           TableScreen{WindowManager::IceWM, {1280, 800}},
                                           TableScreen{WindowManager::Openbox, {1280, 720}},
                                           TableScreen{WindowManager::None, {1024, 600}},
                                           TableScreen{WindowManager::None, {2560, 1440}, 2.0},
                                           TableScreen{WindowManager::IceWM, {1920, 1080}, 1.5},
                                           TableScreen{WindowManager::None, {1366, 768}, 1.5},
                                           TableScreen{WindowManager::Xfwm4, {1920, 1080}, 2.0},
                                           TableScreen{WindowManager::None, {640, 480}}),
                         tableScreenName);

namespace {

// A screen smaller than the small table at the desktop's scale, where the client runs at a scale
// of its own under 1.
class TableScreensSmallerThanTheTable : public TableScreens {
protected:
    // The client's own scale: the screen's pixels for one of its window's.
    double clientScale() const
    {
        return double(GetParam().screen.width()) /
               sceneWindow(loop_->sceneDump(), QStringLiteral("MainForm"))[QStringLiteral("width")]
                   .toDouble();
    }
    // An area of the table surface (in its own pixels) where the screen shows it.
    QRect areaOnScreen(const QRect& area, const QRect& seen) const
    {
        return {onScreen(QPointF(area.topLeft()), seen),
                onScreen(QPointF(area.topLeft() + QPoint(area.width(), area.height())), seen) -
                    QPoint(1, 1)};
    }
    // A control of the exit dialog (in the dialog's pixels), where the screen shows it.
    QRect exitDialogControl(const QString& name) const
    {
        const QRect dialog = windowRect(QStringLiteral("frmExit"));
        for (const QJsonValue& c :
             sceneWindow(loop_->sceneDump(), QStringLiteral("frmExit"))[QStringLiteral("controls")]
                 .toArray()) {
            if (c[QStringLiteral("name")].toString() != name)
                continue;
            const QRectF area(dialog.left() + c[QStringLiteral("left")].toDouble(),
                              dialog.top() + c[QStringLiteral("top")].toDouble(),
                              c[QStringLiteral("width")].toDouble(),
                              c[QStringLiteral("height")].toDouble());
            const double scale = clientScale();
            return QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect();
        }
        return {};
    }
};

// How much of an area of the screen is of a kind of colour, from 0 to 1.
double share(const XServer& x, const QRect& area, const std::function<bool(QRgb)>& kind)
{
    const QImage shown = x.grab(area);
    if (shown.isNull() || shown.width() * shown.height() == 0)
        return 0;
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            count += kind(shown.pixel(x, y)) ? 1 : 0;
    return double(count) / (shown.width() * shown.height());
}

// The tool bar's red buttons, the exit dialog's blue ones, a text box's white, text's dark grey.
bool isRedFace(QRgb p)
{
    return qRed(p) >= 90 && qRed(p) >= qGreen(p) + 40 && qRed(p) >= qBlue(p) + 40;
}
bool isBlueFace(QRgb p)
{
    return qBlue(p) >= 100 && qBlue(p) >= qRed(p) + 50;
}
bool isBlack(QRgb p)
{
    return qRed(p) < 24 && qGreen(p) < 24 && qBlue(p) < 24;
}
bool isWhite(QRgb p)
{
    return qGray(p) >= 230;
}
bool isText(QRgb p)
{
    return qGray(p) < 128;
}
// The exit dialog's question: red 255, green 255, blue 192, a little mixed at the scale.
bool isQuestion(QRgb p)
{
    return qRed(p) >= 235 && qGreen(p) >= 235 && std::abs(qBlue(p) - 192) <= 24;
}

std::string describeArea(const char* what, const QRect& area, double found)
{
    return std::string(what) + " at " + QDebug::toString(area).toStdString() + ": " +
           std::to_string(found);
}

} // namespace

// The small table as large as the screen holds it, and every control of it drawn where it answers
// a click, as the screen's pixels show it: the tool bar's buttons where the scene dump puts them,
// the exit dialog opened by a click on 退出 where the screen shows it, whole with its question and
// both buttons, its stay button closing it, and the chat box taking typed text where it shows.
TEST_P(TableScreensSmallerThanTheTable, EveryControlIsDrawnWhereItAnswersAClick)
{
    const QRect screen(QPoint(0, 0), GetParam().screen);
    const QRectF expected = expectedTable();
    Seen seen;
    EXPECT_TRUE(waitFor(
        [&] {
            seen = look(*x_, screen);
            return seen.read && sameEdges(seen.table, expected) && seen.bare == 0;
        },
        kSettles))
        << describe(seen) << "; expected the table at " << QDebug::toString(expected).toStdString();
    ASSERT_FALSE(seen.table.isEmpty()) << describe(seen);
    keepScreenShot(QStringLiteral("table"));

    // Each button shows its red face, not black.
    for (int i = 0; i <= kExitButton; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject c = loop_->control(QStringLiteral("AnNiu"), i);
        ASSERT_TRUE(c[QStringLiteral("visible")].toBool());
        const QRect button = areaOnScreen(
            QRectF(c[QStringLiteral("left")].toDouble(), c[QStringLiteral("top")].toDouble(),
                   c[QStringLiteral("width")].toDouble(), c[QStringLiteral("height")].toDouble())
                .toAlignedRect(),
            seen.table);
        ASSERT_TRUE(screen.contains(button)) << QDebug::toString(button).toStdString();
        double red = 0;
        EXPECT_TRUE(waitFor([&] { return (red = share(*x_, button, isRedFace)) > 0.3; }, kSettles))
            << describeArea("the red of the tool-bar button", button, red);
        EXPECT_LT(share(*x_, button, isBlack), 0.1);
    }

    const QPoint exit = controlOnScreen(QStringLiteral("AnNiu"), kExitButton, seen.table);
    click(exit);
    ASSERT_TRUE(waitShown(QStringLiteral("frmExit"), true))
        << "a click on 退出 at " << QDebug::toString(exit).toStdString() << " opened nothing";
    const double scale = clientScale();
    const QRect dialog = QRectF(QPointF(windowRect(QStringLiteral("frmExit")).topLeft()) * scale,
                                QSizeF(windowRect(QStringLiteral("frmExit")).size()) * scale)
                             .toAlignedRect();
    EXPECT_TRUE(screen.contains(dialog))
        << "the exit dialog at " << QDebug::toString(dialog).toStdString();
    const QRect question = exitDialogControl(QStringLiteral("Label1"));
    double questionShare = 0;
    EXPECT_TRUE(waitFor([&] { return (questionShare = share(*x_, question, isQuestion)) > 0.01; },
                        kSettles))
        << describeArea("the question's colour", question, questionShare);
    for (const QString& name : {QStringLiteral("pbCloseMe"), QStringLiteral("pbCancel")}) {
        SCOPED_TRACE(name.toStdString());
        const QRect button = exitDialogControl(name);
        ASSERT_FALSE(button.isEmpty());
        EXPECT_TRUE(screen.contains(button)) << QDebug::toString(button).toStdString();
        double blue = 0;
        EXPECT_TRUE(
            waitFor([&] { return (blue = share(*x_, button, isBlueFace)) > 0.4; }, kSettles))
            << describeArea("the blue of the exit dialog's button", button, blue);
    }
    keepScreenShot(QStringLiteral("frmExit"));
    click(exitDialogControl(QStringLiteral("pbCancel")).center());
    EXPECT_TRUE(waitShown(QStringLiteral("frmExit"), false))
        << "a click on the stay button where the screen shows it left the exit dialog open";

    const QRect chat =
        areaOnScreen(windowedControl(QStringLiteral("texts"), QStringLiteral("Chat")), seen.table)
            .adjusted(2, 2, -2, -2);
    ASSERT_TRUE(screen.contains(chat)) << QDebug::toString(chat).toStdString();
    double white = 0;
    EXPECT_TRUE(waitFor([&] { return (white = share(*x_, chat, isWhite)) > 0.8; }, kSettles))
        << describeArea("the white of the empty chat box", chat, white);
    const double textBefore = share(*x_, chat, isText);
    click(chat.center());
    xdo({QStringLiteral("type"), QStringLiteral("hello mahjong")});
    EXPECT_TRUE(waitFor([&] {
        return boxText(QStringLiteral("Chat")) == QStringLiteral("hello mahjong");
    })) << "the chat box holds \""
        << boxText(QStringLiteral("Chat")).toStdString() << "\"";
    // The text takes a little of the box.
    double text = 0;
    EXPECT_TRUE(
        waitFor([&] { return (text = share(*x_, chat, isText)) > textBefore + 0.008; }, kSettles))
        << describeArea("the typed text in the chat box", chat, text) << ", before " << textBefore;
    EXPECT_GT(share(*x_, chat, isWhite), 0.5);
    keepScreenShot(QStringLiteral("Chat"));
}

INSTANTIATE_TEST_SUITE_P(Screens, TableScreensSmallerThanTheTable,
                         ::testing::Values(TableScreen{WindowManager::IceWM, {640, 480}},
                                           TableScreen{WindowManager::None, {800, 480}},
                                           TableScreen{WindowManager::None, {1024, 600}, 1.25}),
                         tableScreenName);

namespace {

// The framed window, grown by the window manager.
class TableScreensMaximised : public TableScreens {
protected:
    // A control of the main window's own surface (its title bar), where the screen shows it in
    // the window at `window`.
    QRect titleBarControl(const QString& name, int index, const QRect& window) const
    {
        const QJsonObject c = loop_->control(name, index);
        const double scale = GetParam().scale;
        const QRectF rect(c[QStringLiteral("left")].toDouble(), c[QStringLiteral("top")].toDouble(),
                          c[QStringLiteral("width")].toDouble(),
                          c[QStringLiteral("height")].toDouble());
        return QRectF(rect.topLeft() * scale, rect.size() * scale)
            .toAlignedRect()
            .translated(window.topLeft());
    }
};

// Whether two pictures of a mark look the same: nearly all of their pixels of nearly the same
// colour (the title bar under a mark's rounded corners is stretched over another width).
bool sameMark(const QImage& a, const QImage& b)
{
    if (a.isNull() || a.size() != b.size())
        return false;
    int same = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            same += std::abs(qRed(p) - qRed(q)) <= 8 && std::abs(qGreen(p) - qGreen(q)) <= 8 &&
                            std::abs(qBlue(p) - qBlue(q)) <= 8
                        ? 1
                        : 0;
        }
    return same * 10 >= a.width() * a.height() * 9;
}

} // namespace

// Maximised, the window shows the whole table in its middle, no bare surface, and its title bar
// at its top with the minimise and close marks as the framed window shows them; 退出 where the
// screen shows it opens the exit dialog; a double click on the title bar gives the window its
// framed size back, with the table in its frame.
TEST_P(TableScreensMaximised, TheGrownWindowShowsTheWholeTableAndNoBareSurface)
{
    const QString wmctrl = QStandardPaths::findExecutable(QStringLiteral("wmctrl"));
    if (wmctrl.isEmpty())
        GTEST_SKIP() << "needs wmctrl";
    const double scale = GetParam().scale;
    const QSize framed(static_cast<int>(std::lround(1040 * scale)),
                       static_cast<int>(std::lround(796 * scale)));
    quint32 window = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            window = tableWindow();
            return window != 0 && x_->geometry(window).size() == framed;
        },
        kSettles))
        << "the framed window: " << describeWindow(tableWindow()).toStdString();

    // The marks as the framed window shows them.
    const QStringList marks = {QStringLiteral("ImgMin"), QStringLiteral("ImgClose")};
    QList<QImage> framedMarks;
    for (const QString& mark : marks)
        framedMarks << x_->grab(titleBarControl(mark, 0, x_->geometry(window)));

    // What the window has not drawn yet shows as the bare surface too.
    x_->paintBackground(kBareSurface);
    x_->run(wmctrl, {QStringLiteral("-F"), QStringLiteral("-r"), loop_->ownCaption,
                     QStringLiteral("-b"), QStringLiteral("add,maximized_vert,maximized_horz")});
    ASSERT_TRUE(waitFor(
        [&] {
            const QStringList state = x_->netWmState(window);
            const QSize size = x_->geometry(window).size();
            return state.contains(kMaximisedAcross) && state.contains(kMaximisedDown) &&
                   size.width() > framed.width() && size.height() > framed.height();
        },
        kSettles))
        << "the maximised window: " << describeWindow(window).toStdString();

    // The table at full size in the window's middle.
    const QSizeF full = QSizeF(1024, 768) * scale;
    Seen seen;
    QRect area;
    QRectF middle;
    EXPECT_TRUE(waitFor(
        [&] {
            area = x_->geometry(window);
            middle = QRectF(QPointF(area.x() + (area.width() - full.width()) / 2,
                                    area.y() + (area.height() - full.height()) / 2),
                            full);
            seen = look(*x_, area);
            return seen.read && seen.bare == 0 && sameEdges(seen.table, middle);
        },
        kSettles))
        << "in the window at " << QDebug::toString(area).toStdString() << ": " << describe(seen)
        << "; expected the table at " << QDebug::toString(middle).toStdString();
    ASSERT_FALSE(seen.table.isEmpty()) << describe(seen);

    // The title bar's marks at the window's top right, as the framed window shows them.
    for (int i = 0; i < marks.size(); ++i) {
        QRect at;
        EXPECT_TRUE(waitFor(
            [&] {
                at = titleBarControl(marks[i], 0, area);
                return loop_->control(marks[i], 0)[QStringLiteral("visible")].toBool() &&
                       at.top() < area.top() + 20 * scale &&
                       at.right() > area.right() - 60 * scale &&
                       sameMark(x_->grab(at), framedMarks[i]);
            },
            kSettles))
            << marks[i].toStdString() << " at " << QDebug::toString(at).toStdString()
            << " in the window at " << QDebug::toString(area).toStdString();
    }
    keepScreenShot(QStringLiteral("maximised"));

    const QPoint exit = controlOnScreen(QStringLiteral("AnNiu"), kExitButton, seen.table);
    click(exit);
    EXPECT_TRUE(waitShown(QStringLiteral("frmExit"), true))
        << "a click on 退出 at " << QDebug::toString(exit).toStdString() << " opened nothing";

    // A double click on the title bar, beside its caption.
    const QPoint bar = titleBarControl(QStringLiteral("LbMove"), -1, area).center();
    pointAt(bar);
    xdo({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
         QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    QRectF inFrame;
    EXPECT_TRUE(waitFor(
        [&] {
            area = x_->geometry(window);
            inFrame = QRectF(QPointF(area.topLeft()) + QPointF(8, 20) * scale, full);
            seen = look(*x_, area);
            return area.size() == framed && !x_->netWmState(window).contains(kMaximisedDown) &&
                   seen.read && seen.bare == 0 && sameEdges(seen.table, inFrame);
        },
        kSettles))
        << "after a double click on the title bar at " << QDebug::toString(bar).toStdString()
        << ": the window " << describeWindow(window).toStdString() << ", " << describe(seen)
        << "; expected the table at " << QDebug::toString(inFrame).toStdString();
    keepScreenShot(QStringLiteral("restored"));
}

INSTANTIATE_TEST_SUITE_P(Framed, TableScreensMaximised,
                         ::testing::Values(TableScreen{WindowManager::Openbox, {1440, 900}}),
                         tableScreenName);
