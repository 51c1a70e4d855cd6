#include "ui/label.h"

#include "ui/surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace ui {

Label::Label(Surface& surface, const QString& name, int index)
    : Control(surface, name, index), qfont_(toQFont(font_))
{
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    invalidate();
    fit();
}

void Label::setForeColor(VbColor color)
{
    if (color == foreColor_)
        return;
    foreColor_ = color;
    invalidate();
}

void Label::setBackColor(VbColor color)
{
    if (color == backColor_)
        return;
    backColor_ = color;
    invalidate();
}

void Label::setBackStyle(int style)
{
    if (style == backStyle_)
        return;
    backStyle_ = style;
    invalidate();
}

void Label::setFont(const FontSpec& font)
{
    if (font == font_)
        return;
    font_ = font;
    fontChanged();
}

void Label::setFontName(const QString& name)
{
    FontSpec f = font_;
    f.name = name;
    setFont(f);
}

void Label::setFontSize(double points)
{
    FontSpec f = font_;
    f.size = points;
    setFont(f);
}

void Label::setFontBold(bool bold)
{
    FontSpec f = font_;
    f.bold = bold;
    setFont(f);
}

void Label::fontChanged()
{
    qfont_ = toQFont(font_);
    invalidate();
    fit();
}

void Label::setAlignment(int alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    invalidate();
}

void Label::setAutoSize(bool autoSize)
{
    if (autoSize == autoSize_)
        return;
    autoSize_ = autoSize;
    fit();
}

void Label::setWordWrap(bool wordWrap)
{
    if (wordWrap == wordWrap_)
        return;
    wordWrap_ = wordWrap;
    fit();
}

void Label::copyFrom(const Label& other)
{
    copyCommonFrom(other);
    caption_ = other.caption_;
    foreColor_ = other.foreColor_;
    backColor_ = other.backColor_;
    backStyle_ = other.backStyle_;
    font_ = other.font_;
    qfont_ = other.qfont_;
    alignment_ = other.alignment_;
    autoSize_ = other.autoSize_;
    wordWrap_ = other.wordWrap_;
}

void Label::sizeChanged()
{
    // A wrapping label that fits its text takes a new height when its width changes.
    if (wordWrap_)
        fit();
}

QString Label::drawnText() const
{
    // Captions break lines with CR LF; Qt breaks them at LF.
    QString text = caption_;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int Label::textFlags() const
{
    int flags = Qt::AlignTop | Qt::TextWordWrap;
    switch (alignment_) {
    case AlignRight:
        return flags | Qt::AlignRight;
    case AlignCenter:
        return flags | Qt::AlignHCenter;
    default:
        return flags | Qt::AlignLeft;
    }
}

void Label::fit()
{
    if (!autoSize_ || fitting_)
        return;
    fitting_ = true;
    const QFontMetrics metrics(qfont_);
    const QString text = drawnText();
    constexpr int kUnbounded = 1 << 20;
    if (wordWrap_) {
        const int wrapWidth = std::max(1, paintRect().width());
        const QRect bounds =
            metrics.boundingRect(QRect(0, 0, wrapWidth, kUnbounded), textFlags(), text);
        setGeometry(Left(), Top(), Width(), text.isEmpty() ? metrics.height() : bounds.height());
    } else {
        const QRect bounds = metrics.boundingRect(QRect(0, 0, kUnbounded, kUnbounded),
                                                  Qt::AlignTop | Qt::AlignLeft, text);
        if (text.isEmpty())
            setGeometry(Left(), Top(), 0, metrics.height());
        else
            setGeometry(Left(), Top(), bounds.width(), bounds.height());
    }
    fitting_ = false;
}

void Label::paint(QPainter& painter) const
{
    const QRect rect = paintRect();
    if (rect.isEmpty())
        return;
    if (backStyle_ == Opaque)
        painter.fillRect(rect, toQColor(backColor_));
    if (caption_.isEmpty())
        return;
    painter.save();
    painter.setClipRect(rect);
    painter.setFont(qfont_);
    painter.setPen(toQColor(Enabled() ? foreColor_ : kGrayText));
    painter.drawText(rect, textFlags(), drawnText());
    painter.restore();
}

} // namespace ui
