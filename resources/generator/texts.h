#pragma once
// Texts of the asset set: the quick-chat phrases (chat.ini and their voices), what every voice
// file says, and GBK output for the data files.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace texts {

// The two phrase lists of chat.ini: section Phrase1 and section Phrase2.
QStringList phrases1();
QStringList phrases2();

// The spoken name of a tile by its suit digit (1 honours, 2 bamboo, 4 characters, 8 dots) and
// rank; empty for a pair that names no tile.
QString tileName(int suitDigit, int rank);

// chat.ini as the program reads it: GBK, CR LF line ends.
QByteArray chatIni();

// UTF-8 text as GBK with CR LF line ends. Throws std::runtime_error when a character has no GBK
// code, so that the build stops instead of shipping a damaged file.
QByteArray toGbkLines(const QString& text);

} // namespace texts
