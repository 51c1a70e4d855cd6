#include "real_table.h"

#include "golden_scene.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QPointF>
#include <QRectF>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString kExitDialog = QStringLiteral("frmExit");
// How long a window shown may take to be drawn.
constexpr int kDrawn = 15000;

const char* managerName(WindowManager manager)
{
    switch (manager) {
    case WindowManager::Openbox:
        return "Openbox";
    case WindowManager::IceWM:
        return "IceWM";
    case WindowManager::JWM:
        return "JWM";
    case WindowManager::Mutter:
        return "Mutter";
    case WindowManager::Metacity:
        return "Metacity";
    case WindowManager::KWin:
        return "KWin";
    case WindowManager::Xfwm4:
        return "Xfwm4";
    case WindowManager::XfceDesktop:
        return "XfceDesktop";
    case WindowManager::None:
        break;
    }
    return "Bare";
}

} // namespace

std::vector<TableScreen> tableScreens()
{
    const QSize large{1280, 1024};
    const QSize small{800, 600};
    return {{WindowManager::None, large},
            {WindowManager::None, small},
            {WindowManager::Openbox, large},
            {WindowManager::Openbox, small}};
}

std::string tableScreenName(const ::testing::TestParamInfo<TableScreen>& info)
{
    std::string name = std::string(managerName(info.param.windowManager)) +
                       std::to_string(info.param.screen.width()) + "x" +
                       std::to_string(info.param.screen.height());
    if (info.param.scale != 1.0)
        name += "Scale" + std::to_string(static_cast<int>(info.param.scale * 100));
    return name;
}

void PrintTo(const TableScreen& table, std::ostream* out)
{
    if (table.managed())
        *out << "under " << managerName(table.windowManager);
    else
        *out << "without a window manager";
    *out << " at " << table.screen.width() << " x " << table.screen.height();
    if (table.scale != 1.0)
        *out << " scaled by " << table.scale;
}

QString demoScenario()
{
    QFile file(QStringLiteral(MJ_TOOLS_DIR "/scenarios/demo.scn"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString demoScenarioThen(const QString& steps)
{
    QString text = demoScenario();
    text.replace(QStringLiteral("pause 86400000\n"), steps);
    return text;
}

void RealTable::SetUp()
{
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool_.isEmpty() || !XServer::installed()) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    const WindowManager manager = GetParam().windowManager;
    if (GetParam().managed() && !XServer::windowManagerInstalled(manager)) {
        GTEST_SKIP() << "needs " << managerName(manager);
    }
    x_ = std::make_unique<XServer>(GetParam().screen);
    ASSERT_FALSE(x_->display().isEmpty());
    if (GetParam().managed()) {
        ASSERT_TRUE(x_->startWindowManager(manager));
    }
    loop_ = std::make_unique<LoopbackRun>(QStringLiteral("table"));
    x_->hostClient(loop_->environment);
    if (GetParam().scale != 1.0)
        loop_->environment.insert(QStringLiteral("QT_SCALE_FACTOR"),
                                  QString::number(GetParam().scale));
    prepareClient();
    ASSERT_TRUE(loop_->startServer(scenario()));
    loop_->startLobby({QStringLiteral("--account"), QStringLiteral("demo")});
    // The four seats are taken (the table raises itself then) and their winds drawn.
    ASSERT_TRUE(waitFor([&] {
        return loop_->control(QStringLiteral("ZhiNan"))[QStringLiteral("visible")].toBool() &&
               loop_->control(QStringLiteral("Nid"), 3)[QStringLiteral("caption")].toString() ==
                   QStringLiteral("[东城] 张三丰");
    })) << loop_->clientErrors().toStdString();
    // The table surface lies inside the window's frame on a large screen, and fills the window on
    // a small one.
    const QJsonObject main = sceneWindow(loop_->sceneDump(), QStringLiteral("MainForm"));
    table_ =
        windowedControl(QStringLiteral("boxes"), QStringLiteral("Pic1"))
            .translated(main[QStringLiteral("left")].toInt(), main[QStringLiteral("top")].toInt());
    ASSERT_FALSE(table_.isEmpty());
}

QString RealTable::xdo(const QStringList& arguments) const
{
    return x_->run(xdotool_, arguments);
}

bool RealTable::hasKeyboard(const QString& name) const
{
    return sceneWindow(loop_->sceneDump(), name)[QStringLiteral("keyboard")].toBool();
}

bool RealTable::waitForKeyboard(const QString& name) const
{
    return waitFor([&] { return hasKeyboard(name); });
}

bool RealTable::otherHasKeyboard(const QString& caption) const
{
    const QString focused = xdo({QStringLiteral("getwindowfocus"), QStringLiteral("-f")});
    return !focused.trimmed().isEmpty() && windowsNamed(caption, false).contains(focused.trimmed());
}

QStringList RealTable::windowsNamed(const QString& caption, bool viewable) const
{
    QStringList windows;
    for (const quint32 window : x_->windowsNamed(caption, viewable))
        windows << QString::number(window);
    return windows;
}

quint32 RealTable::tableWindow() const
{
    const QStringList windows = windowsNamed(loop_->ownCaption, true);
    return windows.size() == 1 ? windows[0].toUInt() : 0;
}

QImage RealTable::screenShot() const
{
    return grab(QRect(QPoint(0, 0), GetParam().screen));
}

QImage RealTable::grab(const QRect& area) const
{
    if (!readsTableWindow_)
        return x_->grab(area);
    // The full-screen window's pixels are the screen's.
    const quint32 window = tableWindow();
    return window ? x_->grabWindow(window, area & QRect(QPoint(0, 0), GetParam().screen))
                  : QImage();
}

QPoint RealTable::onScreen(const QPoint& p) const
{
    return (QPointF(p) * GetParam().scale).toPoint();
}

QRect RealTable::onScreen(const QRect& area) const
{
    const double scale = GetParam().scale;
    return QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale).toRect();
}

bool RealTable::seen(const QString& name, const QImage& before, const QList<QRect>& over) const
{
    if (!shown(name) || !differs(windowRect(name), before, over))
        return false;
    keepScreenShot(name);
    return true;
}

bool RealTable::differs(const QRect& dumpArea, const QImage& before,
                        const QList<QRect>& dumpOver) const
{
    if (before.isNull())
        return false;
    QList<QRect> over;
    for (const QRect& r : dumpOver)
        over << onScreen(r);
    const QRect area = onScreen(dumpArea) & before.rect();
    const QImage now = grab(area);
    if (now.isNull() || now.size() != area.size())
        return false;
    int looked = 0;
    int differ = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QPoint p = area.topLeft() + QPoint(x, y);
            if (std::any_of(over.begin(), over.end(),
                            [&](const QRect& r) { return r.contains(p); }))
                continue;
            ++looked;
            differ += (now.pixel(x, y) & 0xFFFFFF) != (before.pixel(p) & 0xFFFFFF) ? 1 : 0;
        }
    }
    return looked > 0 && differ * 2 > looked;
}

void RealTable::keepScreenShot(const QString& what) const
{
    // For a look at what the tests saw: MJ_E2E_SHOTS names a folder for the screen at each window
    // seen, one picture per test and window.
    const QString folder = qEnvironmentVariable("MJ_E2E_SHOTS");
    if (folder.isEmpty())
        return;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QString file = QStringLiteral("%1.%2-%3.png")
                       .arg(QString::fromLatin1(test->test_suite_name()),
                            QString::fromLatin1(test->name()), what);
    file.replace(QLatin1Char('/'), QLatin1Char('_'));
    screenShot().save(folder + QLatin1Char('/') + file);
}

void RealTable::pointAt(const QPoint& p) const
{
    xdo({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
}

void RealTable::click(const QPoint& p) const
{
    pointAt(p);
    xdo({QStringLiteral("click"), QStringLiteral("1")});
}

void RealTable::press(const QStringList& keys) const
{
    for (const QString& key : keys)
        xdo({QStringLiteral("key"), key});
}

bool RealTable::shown(const QString& name) const
{
    return sceneWindow(loop_->sceneDump(), name)[QStringLiteral("visible")].toBool();
}

bool RealTable::waitShown(const QString& name, bool visible) const
{
    return waitFor([&] { return shown(name) == visible; });
}

QRect RealTable::windowRect(const QString& name) const
{
    const QJsonObject w = sceneWindow(loop_->sceneDump(), name);
    return {w[QStringLiteral("left")].toInt(), w[QStringLiteral("top")].toInt(),
            w[QStringLiteral("width")].toInt(), w[QStringLiteral("height")].toInt()};
}

QRect RealTable::windowedControl(const QString& list, const QString& name) const
{
    const QJsonObject main = sceneWindow(loop_->sceneDump(), QStringLiteral("MainForm"));
    for (const QJsonValue& c : main[list].toArray())
        if (c[QStringLiteral("name")].toString() == name)
            return {c[QStringLiteral("left")].toInt(), c[QStringLiteral("top")].toInt(),
                    c[QStringLiteral("width")].toInt(), c[QStringLiteral("height")].toInt()};
    return {};
}

QString RealTable::boxText(const QString& name) const
{
    const QJsonObject main = sceneWindow(loop_->sceneDump(), QStringLiteral("MainForm"));
    for (const QJsonValue& box : main[QStringLiteral("texts")].toArray()) {
        if (box[QStringLiteral("name")].toString() == name)
            return box[QStringLiteral("text")].toString();
    }
    return {};
}

QPoint RealTable::controlCentre(const QString& name, int index) const
{
    const QJsonObject c = loop_->control(name, index);
    return table_.topLeft() + QPoint(static_cast<int>(c[QStringLiteral("left")].toDouble() +
                                                      c[QStringLiteral("width")].toDouble() / 2),
                                     static_cast<int>(c[QStringLiteral("top")].toDouble() +
                                                      c[QStringLiteral("height")].toDouble() / 2));
}

void RealTable::clickTheTable() const
{
    // At (640, 560) of the table's 1024 x 768 design, scaled to the table's size.
    click(onScreen(table_.topLeft() +
                   QPoint(table_.width() * 640 / 1024, table_.height() * 560 / 768)));
}

void RealTable::expectExitDialogSeen(const char* how) const
{
    // Pixels of the question's colour (red 255, green 255, blue 192) where the dialog stands; the
    // question takes a few hundred, and none of the table has that colour.
    const auto questionPixels = [this] {
        const QImage screen = x_->grab(onScreen(windowRect(kExitDialog)));
        const QRgb question = qRgb(255, 255, 192) & 0xFFFFFF;
        int count = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                count += (screen.pixel(x, y) & 0xFFFFFF) == question ? 1 : 0;
        return count;
    };
    ASSERT_TRUE(waitShown(kExitDialog, true)) << how;
    EXPECT_TRUE(waitFor([&] { return questionPixels() > 100; }, kDrawn))
        << how << ": the exit dialog's question is not on the screen";
}

void RealTable::clickLeave() const
{
    const QRect dialog = windowRect(kExitDialog);
    click(dialog.topLeft() + QPoint(48 + 65 / 2, 112 + 30 / 2));
}
