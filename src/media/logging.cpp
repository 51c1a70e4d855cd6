#include "media/logging.h"

Q_LOGGING_CATEGORY(lcMedia, "mj.media", QtWarningMsg)
