#pragma once
// The sprite sheets ("CUSTOM" 801..805) and the pictures that windows carry themselves ("FORM":
// the skin, the chrome buttons, window backgrounds, the settings window's row labels).

#include "pictures.h"

namespace sheets {

QList<pictures::Job> jobs();

} // namespace sheets
