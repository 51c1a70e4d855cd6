// The window system the program asks Qt for: X11 unless the user chose a platform, also where the
// session is a Wayland one. A screen smaller than the small table: the scale the program starts
// itself again with, the environment that the programs it starts get back, and a window with child
// widgets drawn at a scale under 1 as it is laid out.
#include "platform/window_system.h"
#include "scaled_window_layout.h"
#include "support/scoped_variable.h"

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QSize>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

struct ChoiceCase {
    const char* name;
    QByteArray platformVariable; // null: unset
    QStringList arguments;
    QStringList expected;
};

TEST(WindowSystem, X11UnlessThePlatformWasChosen)
{
    const std::vector<ChoiceCase> cases{
        {"nothing chosen", {}, {"mjtable", "line$"}, {"mjtable", "-platform", "xcb", "line$"}},
        {"chosen empty", "", {"mjtable"}, {"mjtable", "-platform", "xcb"}},
        // A last Qt option that takes a value must not take "-platform" as it.
        {"a trailing option that takes a value",
         {},
         {"mjtable", "line$", "-qwindowtitle"},
         {"mjtable", "-platform", "xcb", "line$", "-qwindowtitle"}},
        {"a trailing option with two dashes",
         {},
         {"mjtable", "line$", "--style"},
         {"mjtable", "-platform", "xcb", "line$", "--style"}},
        {"chosen in the environment", "wayland", {"mjtable"}, {"mjtable"}},
        {"chosen on the command line",
         {},
         {"mjtable", "-platform", "wayland"},
         {"mjtable", "-platform", "wayland"}},
        {"chosen with two dashes",
         {},
         {"mjtable", "--platform", "offscreen"},
         {"mjtable", "--platform", "offscreen"}},
        {"an argument that only looks like it",
         {},
         {"mjtable", "-platformx"},
         {"mjtable", "-platform", "xcb", "-platformx"}},
    };
    // A Wayland desktop's session, with XWayland's display beside it.
    const ScopedVariable session("XDG_SESSION_TYPE", "wayland");
    const ScopedVariable wayland("WAYLAND_DISPLAY", "wayland-0");
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedVariable platform("QT_QPA_PLATFORM", c.platformVariable);
        std::vector<QByteArray> bytes;
        std::vector<char*> argv;
        for (const QString& a : c.arguments)
            bytes.push_back(a.toUtf8());
        for (QByteArray& b : bytes)
            argv.push_back(b.data());
        const std::vector<char*> chosen =
            windowSystemArguments(static_cast<int>(argv.size()), argv.data());
        ASSERT_FALSE(chosen.empty());
        EXPECT_EQ(chosen.back(), nullptr);
        QStringList got;
        for (std::size_t i = 0; i + 1 < chosen.size(); ++i)
            got << QString::fromUtf8(chosen[i]);
        EXPECT_EQ(got, c.expected);
    }
}

// An environment as its sorted lines, for a readable comparison.
std::string lines(const QProcessEnvironment& environment)
{
    QStringList entries = environment.toStringList();
    entries.sort();
    return entries.join(QLatin1Char('\n')).toStdString();
}

struct ScreenCase {
    const char* name;
    const char* scaleVariable; // null: unset
    QSize screen;              // in the desktop's scaled pixels
    bool startsAgain;
};

TEST(WindowSystem, AScreenSmallerThanTheSmallTableGetsAScaleThatFitsIt)
{
    const QSize least(800, 600);
    const std::vector<ScreenCase> cases{
        {"1366 x 768 at 1.5", "1.5", {911, 512}, true},
        {"1920 x 1080 at 2", "2", {960, 540}, true},
        {"640 x 480", nullptr, {640, 480}, true},
        {"1920 x 1080 at Xft.dpi 192", nullptr, {960, 540}, true},
        {"wide but one pixel too low", "1", {1600, 599}, true},
        {"an empty scale", "", {700, 600}, true},
        {"a scale that is no number", "large", {640, 480}, true},
        {"the small table's own size", "1", {800, 600}, false},
        {"1920 x 1080 at 1.5", "1.5", {1280, 720}, false},
        {"no scale, large", nullptr, {1280, 1024}, false},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment own;
        own.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin"));
        own.insert(QStringLiteral("LANG"), QStringLiteral("zh_CN.UTF-8"));
        if (c.scaleVariable)
            own.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromUtf8(c.scaleVariable));
        // Not started again: the environment it was started with is its own.
        EXPECT_EQ(lines(startedEnvironment(own)), lines(own));

        const std::optional<QProcessEnvironment> fitted = fittingEnvironment(own, c.screen, least);
        ASSERT_EQ(fitted.has_value(), c.startsAgain);
        if (!fitted)
            continue;
        // Qt's reading of the scale: a number, else 1.
        bool ok = false;
        double before = QString::fromUtf8(c.scaleVariable ? c.scaleVariable : "").toDouble(&ok);
        before = ok ? before : 1.0;
        bool isNumber = false;
        const double after = fitted->value(QStringLiteral("QT_SCALE_FACTOR")).toDouble(&isNumber);
        ASSERT_TRUE(isNumber) << fitted->value(QStringLiteral("QT_SCALE_FACTOR")).toStdString();
        // The screen at the new scale, where its size was rounded up by up to half a pixel:
        // the table fits, and the screen is not more than a hair larger on its tighter side.
        const double width = (c.screen.width() - 0.5) * before / after;
        const double height = (c.screen.height() - 0.5) * before / after;
        EXPECT_GE(width, least.width());
        EXPECT_GE(height, least.height());
        EXPECT_LT(std::min(width / least.width(), height / least.height()), 1.01);

        // The programs it starts get the environment it was started with; started again, it
        // never starts again, whatever its screen.
        EXPECT_EQ(lines(startedEnvironment(*fitted)), lines(own));
        EXPECT_FALSE(fittingEnvironment(*fitted, c.screen, least).has_value());
        EXPECT_FALSE(fittingEnvironment(*fitted, {320, 240}, least).has_value());
    }
}

// What the peer's window shows at a point of its own pixels: the colour of the topmost block there,
// or nothing in the text box.
struct Shown {
    bool text = false;
    QRgb colour = scaledwindow::kBack;
    bool operator==(const Shown&) const = default;
};

Shown shownAt(QPointF p, QPoint moving)
{
    using namespace scaledwindow;
    Shown shown;
    const QRectF inner(QRectF(kInner.place).translated(kOuter.place.topLeft()));
    for (const auto& [area, colour] :
         {std::pair{QRectF(QRect(moving, kMoving.place.size())), kMoving.colour},
          std::pair{QRectF(kOuter.place), kOuter.colour}, std::pair{inner, kInner.colour}}) {
        if (area.contains(p))
            shown.colour = colour;
    }
    shown.text = QRectF(kText).contains(p);
    return shown;
}

// Every pixel of the screen that shows a single block's colour, well inside it, shows that colour;
// the pixels along the edges of the blocks, which mix two, and the text box are left out. Returns
// the pixels that differ, with the first few described.
int wrongPixels(const QImage& screen, double scale, QPoint moving, std::string& described)
{
    // How far from an edge a pixel of the screen takes nothing of the other side, in the window's
    // pixels.
    constexpr double kMargin = 2;
    int wrong = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QPointF p((x + 0.5) / scale, (y + 0.5) / scale);
            const Shown middle = shownAt(p, moving);
            bool single = !middle.text;
            for (const QPointF corner : {QPointF(-kMargin, -kMargin), QPointF(kMargin, -kMargin),
                                         QPointF(-kMargin, kMargin), QPointF(kMargin, kMargin)})
                single = single && shownAt(p + corner, moving) == middle;
            if (!single)
                continue;
            const QRgb seen = screen.pixel(x, y);
            const bool same = std::abs(qRed(seen) - qRed(middle.colour)) <= 4 &&
                              std::abs(qGreen(seen) - qGreen(middle.colour)) <= 4 &&
                              std::abs(qBlue(seen) - qBlue(middle.colour)) <= 4;
            if (!same && ++wrong <= 3)
                described += QStringLiteral(" (%1, %2) shows %3 for %4;")
                                 .arg(x)
                                 .arg(y)
                                 .arg(seen & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                 .arg(middle.colour & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                 .toStdString();
        }
    }
    return wrong;
}

// The text box on the screen, a little inside its edges.
QRect textOnScreen(double scale)
{
    const QRectF box(scaledwindow::kText);
    return QRectF(box.topLeft() * scale, box.size() * scale).toRect().adjusted(3, 3, -3, -3);
}

// Dark pixels of the text in the text box.
int textPixels(const QImage& screen, double scale)
{
    const QRect box = textOnScreen(scale) & screen.rect();
    int dark = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            dark += qGray(screen.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

TEST(WindowSystem, AWindowAtAScaleUnderOneShowsEachChildWidgetWhereItLies)
{
    // Qt's scale, as the program that fits a screen smaller than the small table takes it; and 1,
    // where the program draws nothing itself.
    for (const double scale : {0.7983, 0.625, 1.0}) {
        SCOPED_TRACE(scale);
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QProcess peer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        peer.setProcessEnvironment(environment);
        peer.start(QStringLiteral(SCALED_WINDOW_PEER_PATH),
                   {folder.path(), QStringLiteral("draw")});
        ASSERT_TRUE(peer.waitForFinished(60000));
        ASSERT_EQ(peer.exitCode(), 0) << peer.readAll().toStdString();

        const QImage first(folder.filePath(QStringLiteral("first.png")));
        const QImage changed(folder.filePath(QStringLiteral("changed.png")));
        const QSize onScreen = (QSizeF(scaledwindow::kWindow) * scale).toSize();
        ASSERT_LE(std::abs(first.width() - onScreen.width()), 1);
        ASSERT_LE(std::abs(first.height() - onScreen.height()), 1);
        ASSERT_EQ(changed.size(), first.size());

        for (const auto& [what, screen, moving] :
             {std::tuple{"first drawn", &first, scaledwindow::kMoving.place.topLeft()},
              std::tuple{"a block moved and a text changed", &changed, scaledwindow::kMoved}}) {
            SCOPED_TRACE(what);
            std::string described;
            EXPECT_EQ(wrongPixels(*screen, scale, moving, described), 0) << described;
            EXPECT_GT(textPixels(*screen, scale), 20) << "no text in the text box";
        }
        const QRect text = textOnScreen(scale);
        EXPECT_NE(first.copy(text), changed.copy(text)) << "the text box shows its first text";
    }
}

} // namespace
