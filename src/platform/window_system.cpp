#include "platform/window_system.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGraphicsEffect>
#include <QLoggingCategory>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QtGlobal>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

Q_LOGGING_CATEGORY(lcWindowSystem, "mjtable.platform.windowsystem", QtWarningMsg)

namespace {

// Qt takes its own options with one dash or two.
bool choosesPlatform(const char* argument)
{
    if (std::strncmp(argument, "--", 2) == 0)
        ++argument;
    return std::strcmp(argument, "-platform") == 0;
}

char platformOption[] = "-platform";
char x11[] = "xcb";

constexpr char kScaleName[] = "QT_SCALE_FACTOR";
const QString kScaleVariable = QString::fromLatin1(kScaleName);
// Set in the program started again at a scale that fits the screen: "=" and the QT_SCALE_FACTOR
// it was started with, or "unset" where it had none.
constexpr char kFitMarkName[] = "MJTABLE_SCREEN_FIT";
const QString kFitMark = QString::fromLatin1(kFitMarkName);
const QString kNoScale = QStringLiteral("unset");

// Qt's own reading of QT_SCALE_FACTOR: 1 unless it is a number.
double scaleOf(const QProcessEnvironment& environment)
{
    bool ok = false;
    const double scale = environment.value(kScaleVariable).toDouble(&ok);
    return ok && scale > 0 ? scale : 1.0;
}

// A region of the screen's pixels, each part grown by `by` pixels on every side.
QRegion grown(const QRegion& region, int by)
{
    QRegion result;
    for (const QRect& part : region)
        result += part.adjusted(-by, -by, by, by);
    return result;
}

// The window's own pixels that a region of the screen's pixels shows, at the scale.
QRegion ownPixels(const QRegion& onScreen, qreal scale)
{
    QRegion own;
    for (const QRect& part : onScreen)
        own +=
            QRectF(part.x() / scale, part.y() / scale, part.width() / scale, part.height() / scale)
                .toAlignedRect();
    return own;
}

// A window drawn whole at its own pixels into a picture, and the picture onto the screen at the
// scale: Qt's painter draws a widget's children one pixel for one at a scale under 1, but draws a
// picture at any scale.
//
// A pixel of the screen takes its colour from the two or three pixels of the window that it
// covers. Qt asks for the pixels of the screen that a change covers, each edge rounded to the
// nearest, so that a pixel along the edge of a change, which shows a part of it, may be left as it
// was: each change is followed by the pixels around it.
class DrawnAtScale final : public QGraphicsEffect {
public:
    explicit DrawnAtScale(QWidget& window) : QGraphicsEffect(&window), window_(window) {}

protected:
    void draw(QPainter* painter) override
    {
        const qreal scale = painter->device()->devicePixelRatio();
        if (scale >= 1) {
            drawSource(painter);
            return;
        }
        const QRect whole = window_.rect();
        QRegion asked = painter->paintEngine()->systemClip();
        if (picture_.size() != whole.size() || asked.isEmpty()) {
            picture_ = QPixmap(whole.size());
            asked = QRectF(QPointF(), QSizeF(whole.size()) * scale).toAlignedRect();
        }
        // The part of the window that the pixels asked for show, and the pixels that their colour
        // comes from beside it.
        const QRegion changed = ownPixels(grown(asked, kAround), scale) & whole;
        if (window_.testAttribute(Qt::WA_TranslucentBackground)) {
            QPainter clear(&picture_);
            clear.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect& part : changed)
                clear.fillRect(part, Qt::transparent);
        }
        window_.render(&picture_, changed.boundingRect().topLeft(), changed,
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
        // The whole picture, each pixel of the screen from the same pixels of the picture however
        // much was asked for; Qt keeps the drawing to what it asked for.
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->scale(scale, scale);
        painter->drawPixmap(QPoint(), picture_);
        painter->restore();
        followUp(asked, scale);
    }

private:
    // Screen pixels around a change that may show a part of it: one pixel of rounding on each
    // edge, and one that takes its colour from the change's edge.
    static constexpr int kAround = 2;

    // Asks for the pixels around what was asked for, unless that was all around an earlier change.
    void followUp(const QRegion& asked, qreal scale)
    {
        const QRegion changes = asked - following_;
        following_ = QRegion();
        if (changes.isEmpty())
            return;
        // Asked for in the window's pixels, rounded again; what that asks for, with its rounding,
        // is not followed up.
        const QRegion around = grown(changes, kAround + 1);
        following_ = grown(around, 1);
        QMetaObject::invokeMethod(
            this, [this, own = ownPixels(around, scale)] { window_.update(own); },
            Qt::QueuedConnection);
    }

    QWidget& window_;
    QPixmap picture_;
    // The screen pixels of the follow-up asked for last.
    QRegion following_;
};

// Gives every window that shows a DrawnAtScale, unless it has an effect of its own.
class WindowsAtScale final : public QObject {
public:
    using QObject::QObject;

    static void drawAtScale(QWidget& window)
    {
        if (!window.graphicsEffect())
            window.setGraphicsEffect(new DrawnAtScale(window));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow())
                drawAtScale(*widget);
        }
        return false;
    }
};

} // namespace

std::vector<char*> windowSystemArguments(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    bool chosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    for (int i = 1; i < argc && !chosen; ++i)
        chosen = argv[i] && choosesPlatform(argv[i]);
    // Qt would prefer Wayland where the session says so (XDG_SESSION_TYPE). The option goes right
    // after the program's name: after the program's own arguments, a last Qt option that takes a
    // value (-qwindowtitle, -style...) would take "-platform" as its value and leave "xcb" behind.
    if (!chosen && argc > 0)
        arguments.insert(arguments.begin() + 1, {platformOption, x11});
    arguments.push_back(nullptr);
    return arguments;
}

std::optional<QProcessEnvironment> fittingEnvironment(const QProcessEnvironment& own, QSize screen,
                                                      QSize least)
{
    if (own.contains(kFitMark) || least.isEmpty() ||
        (screen.width() >= least.width() && screen.height() >= least.height()))
        return std::nullopt;
    // The screen's size in scaled pixels is rounded to whole ones: one pixel less is surely there.
    // At the scale times `fit` the screen is that size divided by `fit`: `least` or more.
    const double fit = std::min(double(screen.width() - 1) / least.width(),
                                double(screen.height() - 1) / least.height());
    // Four decimals, rounded down.
    const double scale = std::floor(scaleOf(own) * fit * 1e4) / 1e4;
    if (!(scale > 0))
        return std::nullopt;
    QProcessEnvironment fitted = own;
    fitted.insert(kFitMark, own.contains(kScaleVariable)
                                ? QLatin1Char('=') + own.value(kScaleVariable)
                                : kNoScale);
    fitted.insert(kScaleVariable, QString::number(scale, 'f', 4));
    return fitted;
}

QProcessEnvironment startedEnvironment(const QProcessEnvironment& own)
{
    if (!own.contains(kFitMark))
        return own;
    QProcessEnvironment started = own;
    const QString scale = own.value(kFitMark);
    started.remove(kFitMark);
    if (scale.startsWith(QLatin1Char('=')))
        started.insert(kScaleVariable, scale.mid(1));
    else
        started.remove(kScaleVariable);
    return started;
}

void fitScreen(QSize least, char** argv, const QProcessEnvironment& own)
{
    if (own.contains(kFitMark)) {
        // Qt has read the scale; the programs started from here on inherit the one the program
        // was started with.
        const QProcessEnvironment started = startedEnvironment(own);
        if (started.contains(kScaleVariable))
            qputenv(kScaleName, started.value(kScaleVariable).toLocal8Bit());
        else
            qunsetenv(kScaleName);
        qunsetenv(kFitMarkName);
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const std::optional<QProcessEnvironment> fitted =
        fittingEnvironment(own, screen->size(), least);
    if (!fitted)
        return;
    qCInfo(lcWindowSystem) << "the screen" << screen->size() << "is smaller than" << least
                           << "- starting again at the scale" << fitted->value(kScaleVariable);
    // The environment as the program began, not as it is now (Qt and the program have changed
    // it since), with the scale and the mark. Every descriptor Qt has opened (the X connection)
    // closes on exec.
    const QStringList entries = fitted->toStringList();
    std::vector<QByteArray> bytes;
    bytes.reserve(static_cast<std::size_t>(entries.size()));
    for (const QString& entry : entries)
        bytes.push_back(entry.toLocal8Bit());
    std::vector<char*> environment;
    for (QByteArray& entry : bytes)
        environment.push_back(entry.data());
    environment.push_back(nullptr);
    // By the file's own name, so that the process keeps its name (one started from /proc/self/exe
    // is named "exe"); where that file has gone (a new build over it), the running program's.
    const QByteArray file = QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toLocal8Bit();
    if (!file.isEmpty())
        ::execve(file.constData(), argv, environment.data());
    ::execve("/proc/self/exe", argv, environment.data());
    qCWarning(lcWindowSystem) << "could not start again at a scale that fits the screen:"
                              << std::strerror(errno);
}

void drawWindowsAtScale()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (std::none_of(screens.begin(), screens.end(),
                     [](const QScreen* screen) { return screen->devicePixelRatio() < 1; }))
        return;
    static WindowsAtScale* const watcher = [] {
        auto* windows = new WindowsAtScale(qApp);
        qApp->installEventFilter(windows);
        return windows;
    }();
    static_cast<void>(watcher);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            WindowsAtScale::drawAtScale(*window);
    }
}
