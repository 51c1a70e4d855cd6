#include "platform/logging.h"

Q_LOGGING_CATEGORY(lcPlatform, "mj.platform", QtInfoMsg)
