#pragma once
// The hand history file info.KP: one INI section "juNum:<n>" per finished hand at this table,
// holding the score sheet as the score window showed it, so that any earlier hand can be shown
// again.

#include "settlement/score_sheet.h"

#include <QString>
#include <array>

class classIniFile;

// The history file in the program folder.
QString InfoFilePath(const QString& appDir);

// The section of hand n: "juNum:" and the number.
QString HistorySection(int n);

// Writes the sheet and the seats' names and avatars into section n, keys in this order: names and
// avatar indexes, each list's line count and lines, the name colours, the list colours. The file is
// replaced once, so a reader finds the whole hand or none of it. Keys of an older section of the
// same number are overwritten; lines beyond the new counts stay unread.
void SaveRound(classIniFile& ini, int n, const ScoreSheet& sheet,
               const std::array<ScoreAvatar, 4>& avatars);

enum class HistoryLoad {
    NoHand,  // hand 0 is never loaded
    Missing, // the section is not in the file: the sheet is left as it was
    Broken,  // a line count is missing, not a number or out of range: the sheet is left as it was
    Loaded,
};

// Puts section n back into the sheet: names, avatars, lists and colours. Line values come back
// without leading blanks; an empty line comes back as " ". A colour that is not a number keeps the
// colour the sheet had. Only a whole, readable section changes the sheet.
HistoryLoad LoadRound(const classIniFile& ini, int n, ScoreSheet& sheet);

// The most lines a list of a saved sheet may have; a count above it marks the section broken.
inline constexpr int kMaxSheetLines = 4096;
