#include "settlement/score_sheet.h"

#include "core/vb.h"

#include <algorithm>

int AvatarIndex(const QString& text)
{
    std::optional<double> n;
    try {
        n = vb::ParseNumber(text);
    } catch (const vb::Error&) {
        return 0; // a number beyond a Double's range
    }
    if (!n || *n != static_cast<int>(*n) || *n < 0 || *n >= kAvatarCount)
        return 0;
    return static_cast<int>(*n);
}

void LevelLists(std::span<QStringList> lists)
{
    qsizetype longest = 0;
    for (const QStringList& list : lists)
        longest = std::max(longest, list.size());
    for (QStringList& list : lists) {
        const qsizetype before = std::max<qsizetype>(0, list.size() - 1);
        for (qsizetype i = list.size(); i <= longest; ++i)
            list.insert(before, QString());
    }
}
