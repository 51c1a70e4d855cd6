#pragma once
// The window pictures of the bet strip, its purchase and rules panels, the prize-winner list and
// the jade exchange window, and the treasure chests of the project's props plug-in.

#include "pictures.h"

namespace reward_panels {

QList<pictures::Job> jobs();

} // namespace reward_panels
