#pragma once
// The platform stand-ins' log category, quiet by default
// (QT_LOGGING_RULES="mj.platform.debug=true"), and the log of the procedures not built yet.

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

// A procedure that keeps its place until its subsystem is built logs each call, with its
// arguments, as "<subsystem> <call>" in this category at debug level: quiet by default
// (QT_LOGGING_RULES="mj.standin.debug=true" shows what the table reached that does nothing yet).
Q_DECLARE_LOGGING_CATEGORY(lcStandIn)
void standIn(const char* subsystem, const QString& call);
