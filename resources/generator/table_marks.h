#pragma once
// The marks that the table window carries with it: the ready mark shown at a seat whose player
// has pressed start, the countdown's clock with the window its digits stand in, the ting mark of a
// seat that has declared ting, the dealer mark, the three pages of the count to a hand's start,
// the plates of the dice and wealth multiples, the bao panel and the chat tool-bar strip.

#include "pictures.h"

namespace table_marks {

QList<pictures::Job> jobs();

} // namespace table_marks
