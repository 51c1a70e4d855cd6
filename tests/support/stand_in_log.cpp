#include "support/stand_in_log.h"

#include "platform/logging.h"

#include <QLoggingCategory>

namespace {

QStringList* currentLines = nullptr;
QtMessageHandler previous = nullptr;
bool wasEnabled = false;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (currentLines && context.category && qstrcmp(context.category, "mj.standin") == 0) {
        currentLines->append(message);
        return;
    }
    if (previous)
        previous(type, context, message);
}

} // namespace

StandInLog::StandInLog()
{
    Q_ASSERT(!currentLines); // one at a time
    currentLines = &lines_;
    auto& category = const_cast<QLoggingCategory&>(lcStandIn());
    wasEnabled = category.isDebugEnabled();
    category.setEnabled(QtDebugMsg, true);
    previous = qInstallMessageHandler(&handle);
}

StandInLog::~StandInLog()
{
    qInstallMessageHandler(previous);
    const_cast<QLoggingCategory&>(lcStandIn()).setEnabled(QtDebugMsg, wasEnabled);
    currentLines = nullptr;
}

QStringList StandInLog::of(const QString& subsystem) const
{
    const QString prefix = subsystem + QLatin1Char(' ');
    QStringList calls;
    for (const QString& line : lines_)
        if (line.startsWith(prefix))
            calls << line.mid(prefix.size());
    return calls;
}

QStringList StandInLog::take(const QString& subsystem)
{
    const QStringList calls = of(subsystem);
    const QString prefix = subsystem + QLatin1Char(' ');
    lines_.removeIf([&](const QString& line) { return line.startsWith(prefix); });
    return calls;
}
