#pragma once
// Readable failure messages for Qt texts: the text in quotes and its UTF-16 units.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << "\" [";
    for (qsizetype i = 0; i < text.size(); ++i)
        *os << (i ? " " : "") << std::hex << unsigned(text[i].unicode()) << std::dec;
    *os << ']';
}
