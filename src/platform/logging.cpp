#include "platform/logging.h"

Q_LOGGING_CATEGORY(lcPlatform, "mj.platform", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStandIn, "mj.standin", QtInfoMsg)

void standIn(const char* subsystem, const QString& call)
{
    qCDebug(lcStandIn, "%s %s", subsystem, qUtf8Printable(call));
}
