#pragma once
// Fonts by the names the table code uses ("宋体", "楷体_GB2312", ...), mapped to installed families
// in one table, with sizes in points converted to pixels at 96 dpi so that the layout never depends
// on the screen's dpi.

#include <QFont>
#include <QString>

namespace ui {

struct FontSpec {
    QString name = QStringLiteral("宋体");
    double size = 9; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

// The installed family that stands in for a font name.
QString fontFamily(const QString& name);
// Points to pixels at 96 dpi, rounded to whole pixels as the desktop does.
int fontPixelSize(double points);
QFont toQFont(const FontSpec& spec);
// The largest size in points, not above spec's, at which every line of text (lines break at CR
// LF) is at most width pixels wide: spec's own size when the text fits in it.
double fittingFontSize(const FontSpec& spec, const QString& text, int width);

} // namespace ui
