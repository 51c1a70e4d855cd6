#pragma once
// The marks that the table window carries with it: the ready mark shown at a seat whose player
// has pressed start, the countdown's clock with the window its digits stand in, and the ting mark
// of a seat that has declared ting.

#include "pictures.h"

namespace table_marks {

QList<pictures::Job> jobs();

} // namespace table_marks
