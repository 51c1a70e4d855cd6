#include "ui/text_columns.h"

#include "core/gbk.h"
#include "core/vb.h"
#include "ui/line_list.h"

namespace ui {

bool IsSingleByteChar(const QString& s)
{
    if (s.isEmpty())
        throw vb::Error(vb::kSubscriptOutOfRange, "empty text");
    const QChar first = s.front();
    return gbk::byteWidth(first.unicode()) == 1;
}

QStringList WrapByColumns(const QString& text, int width)
{
    QStringList lines;
    const qsizetype n = text.indexOf(QChar(0)) < 0 ? text.size() : text.indexOf(QChar(0));
    int columns = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        columns += IsSingleByteChar(QString(text[i])) ? 1 : 2;
        if (i == n - 1 || columns >= width) {
            lines << QStringLiteral(" ") + text.mid(start, i - start + 1);
            start = i + 1;
            columns = 0;
        }
    }
    return lines;
}

void AddWrappedText(LineList& list, const QString& text, int width)
{
    list.addItems(WrapByColumns(text, width));
}

QString PadRight(const QString& s, int n)
{
    if (s.size() >= n)
        return s;
    return QString(n - s.size(), QLatin1Char(' ')) + s;
}

} // namespace ui
