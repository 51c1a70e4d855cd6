#include "platform/window_system.h"

#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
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
