#include "ui/fonts.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

struct FontMapping {
    const char16_t* name;
    const char* family;
};

// The font names of the program and the installed families that show them.
constexpr FontMapping kFontTable[] = {
    {u"宋体", "AR PL UMing CN"},
    {u"SimSun", "AR PL UMing CN"},
    {u"楷体_GB2312", "AR PL UKai CN"},
    {u"KaiTi_GB2312", "AR PL UKai CN"},
};
constexpr const char* kOtherFamily = "WenQuanYi Micro Hei";

} // namespace

QString fontFamily(const QString& name)
{
    for (const FontMapping& m : kFontTable) {
        if (name.compare(QStringView(m.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(m.family);
    }
    return QString::fromLatin1(kOtherFamily);
}

int fontPixelSize(double points)
{
    if (!std::isfinite(points) || points <= 0)
        return 1;
    return std::max(1, static_cast<int>(std::lround(std::min(points, 4096.0) * 96.0 / 72.0)));
}

QFont toQFont(const FontSpec& spec)
{
    QFont font(fontFamily(spec.name));
    font.setPixelSize(fontPixelSize(spec.size));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

double fittingFontSize(const FontSpec& spec, const QString& text, int width)
{
    QFont font = toQFont(spec);
    const QStringList lines =
        QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        return std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
            return metrics.horizontalAdvance(line) <= width;
        });
    };
    if (fits())
        return spec.size;
    while (font.pixelSize() > 1) {
        font.setPixelSize(font.pixelSize() - 1);
        if (fits())
            break;
    }
    return font.pixelSize() * 72.0 / 96.0;
}

} // namespace ui
