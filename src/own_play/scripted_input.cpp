#include "own_play/scripted_input.h"

#include "app/client.h"
#include "app/main_form.h"
#include "net/commands.h"
#include "session/session.h"
#include "ui/surface.h"

#include <QApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>

Q_LOGGING_CATEGORY(lcScriptedInput, "mj.own_play.script")

namespace {

constexpr const char* kScriptVariable = "MJTABLE_INPUT_SCRIPT";

std::optional<ScriptedClick> parseLine(const QStringList& w)
{
    // COMMAND N left|right CONTROL [INDEX] | COMMAND N left|right at X Y
    if (w.size() < 4)
        return std::nullopt;
    ScriptedClick step;
    bool ok = false;
    step.command = w[0];
    step.occurrence = w[1].toInt(&ok);
    if (!ok || step.occurrence < 1)
        return std::nullopt;
    if (w[2] == QLatin1String("left"))
        step.button = 1;
    else if (w[2] == QLatin1String("right"))
        step.button = 2;
    else
        return std::nullopt;
    if (w[3] == QLatin1String("at")) {
        bool okX = false, okY = false;
        if (w.size() != 6)
            return std::nullopt;
        step.x = w[4].toDouble(&okX);
        step.y = w[5].toDouble(&okY);
        return okX && okY ? std::optional(step) : std::nullopt;
    }
    step.control = w[3];
    if (w.size() == 5) {
        step.index = w[4].toInt(&ok);
        if (!ok)
            return std::nullopt;
    } else if (w.size() > 5) {
        return std::nullopt;
    }
    return step;
}

// A press and release of a button at a point of the surface.
void click(ui::Surface& surface, int button, QPointF point)
{
    const Qt::MouseButton b = button == 2 ? Qt::RightButton : Qt::LeftButton;
    const QPointF global = surface.mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, point, global, b, b, Qt::NoModifier);
    QApplication::sendEvent(&surface, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, b, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&surface, &release);
}

void play(Client& c, const ScriptedClick& step)
{
    ui::Surface& pic1 = c.mainForm().Pic1;
    QPointF point(step.x, step.y);
    if (!step.control.isEmpty()) {
        const ui::Control* target = nullptr;
        for (const ui::Control* control : pic1.controls())
            if (control->Name() == step.control && control->Index() == step.index)
                target = control;
        if (!target) {
            qCWarning(lcScriptedInput) << "no control" << step.control << step.index << "- skipped";
            return;
        }
        point = QPointF(target->Left() + target->Width() / 2, target->Top() + target->Height() / 2);
    }
    qCInfo(lcScriptedInput) << "click" << step.button << "at" << point << step.control
                            << step.index;
    click(pic1, step.button, point);
}

} // namespace

std::vector<ScriptedClick> ParseInputScript(const QString& text)
{
    std::vector<ScriptedClick> steps;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (const auto step = parseLine(line.split(QLatin1Char(' '), Qt::SkipEmptyParts)))
            steps.push_back(*step);
        else
            qCWarning(lcScriptedInput) << "malformed input step" << line << "- skipped";
    }
    return steps;
}

void InstallScriptedInput(Client& c)
{
    const QString path = qEnvironmentVariable(kScriptVariable);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcScriptedInput) << "input script" << path << "cannot be read";
        return;
    }
    auto steps = std::make_shared<std::vector<ScriptedClick>>(
        ParseInputScript(QString::fromUtf8(file.readAll())));
    auto seen = std::make_shared<std::map<QString, int>>();
    c.session.TraceDispatch([&c, steps, seen](int command, std::string_view) {
        const std::string_view name = cmd::fromServer(command).name;
        const QString key = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        const int n = ++(*seen)[key];
        for (const ScriptedClick& step : *steps) {
            // The click comes once the frame's handler has run and the tick is over.
            if (step.command == key && step.occurrence == n)
                QTimer::singleShot(0, &c.mainForm(), [&c, step] { play(c, step); });
        }
    });
}
