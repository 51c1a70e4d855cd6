#pragma once
// The platform stand-ins' log category, quiet by default
// (QT_LOGGING_RULES="mj.platform.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
