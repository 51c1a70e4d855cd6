#pragma once
// Text laid out by display columns, as the list boxes and the fixed-width captions show it: a
// character that takes one GBK byte is one column wide, any other two.

#include <QString>
#include <QStringList>

namespace ui {

class LineList;

// Whether the first character of s takes one GBK byte; an empty text throws
// kSubscriptOutOfRange.
bool IsSingleByteChar(const QString& s);
// The text up to its first NUL cut into lines of `width` columns or just past them, each line
// led by a blank.
QStringList WrapByColumns(const QString& text, int width);
// Appends the lines of WrapByColumns to a list box.
void AddWrappedText(LineList& list, const QString& text, int width);
// The text right-aligned in n characters (blanks before it); a longer text stays whole.
QString PadRight(const QString& s, int n);

} // namespace ui
