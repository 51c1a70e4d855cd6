#pragma once
// The media subsystem's log category, quiet by default (QT_LOGGING_RULES="mj.media.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMedia)
