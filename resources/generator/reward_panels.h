#pragma once
// The window pictures of the bet strip, its purchase and rules panels, the prize-winner list and
// the jade exchange window.

#include "pictures.h"

namespace reward_panels {

QList<pictures::Job> jobs();

} // namespace reward_panels
