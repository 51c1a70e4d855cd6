#include "art.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace art {

State stateFromLetter(char c)
{
    switch (c) {
    case 'H':
        return State::Hover;
    case 'P':
        return State::Pressed;
    case 'D':
        return State::Disabled;
    case 'I':
        return State::Idle;
    case 'O':
        return State::Offered;
    case 'S':
        return State::Selected;
    default:
        return State::Normal;
    }
}

QImage canvas(int w, int h, QColor fill)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QImage picture(QSize size, const std::function<void(QPainter&)>& draw)
{
    QImage image = canvas(size.width(), size.height());
    QPainter p(&image);
    prepare(p);
    draw(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

static QFont makeFont(const TextStyle& style, double pixels)
{
    QFont font(style.family);
    font.setPixelSize(std::max(1, int(pixels)));
    font.setBold(style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    if (style.letterSpacing != 0) {
        font.setLetterSpacing(QFont::PercentageSpacing, 100 + style.letterSpacing);
    }
    return font;
}

QFont fittedFont(const QString& text, const QRectF& rect, const TextStyle& style)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (double px = style.maxPixels; px > 6; px -= 0.5) {
        const QFont font = makeFont(style, px);
        const QFontMetricsF m(font);
        double width = 0;
        for (const QString& line : lines) {
            width = std::max(width, m.horizontalAdvance(line));
        }
        const double height = m.height() * double(lines.size());
        if (width + 2 * style.outlineWidth <= rect.width() && height * 0.86 <= rect.height() + 1) {
            return font;
        }
    }
    return makeFont(style, 6);
}

void drawText(QPainter& p, const QRectF& rect, const QString& text, const TextStyle& style)
{
    if (text.isEmpty()) {
        return;
    }
    const QFont font = fittedFont(text, rect, style);
    const QFontMetricsF m(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const double lineHeight = m.height() * 0.95;
    const double total = lineHeight * double(lines.size());
    // Vertical placement: the visual middle of CJK glyphs sits a little below the ascent centre.
    double top = rect.top();
    if (style.flags & Qt::AlignVCenter) {
        top = rect.center().y() - total / 2;
    } else if (style.flags & Qt::AlignBottom) {
        top = rect.bottom() - total;
    }
    QPainterPath path;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double w = m.horizontalAdvance(lines[i]);
        double x = rect.left() + style.outlineWidth;
        if (style.flags & Qt::AlignHCenter) {
            x = rect.center().x() - w / 2;
        } else if (style.flags & Qt::AlignRight) {
            x = rect.right() - w - style.outlineWidth;
        }
        const double baseline =
            top + lineHeight * double(i) + (lineHeight + m.ascent() - m.descent()) / 2;
        path.addText(QPointF(x, baseline), font, lines[i]);
    }
    p.save();
    if (style.outlineWidth > 0 && style.outline.alpha() > 0) {
        p.setPen(QPen(style.outline, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(style.fill);
    p.drawPath(path);
    p.restore();
}

QColor forState(QColor base, State state)
{
    switch (state) {
    case State::Hover:
    case State::Offered:
        return base.lighter(130);
    case State::Pressed:
        return base.darker(130);
    case State::Disabled: {
        const int grey = qGray(base.rgb());
        return QColor(grey, grey, grey).lighter(110);
    }
    case State::Idle:
        return QColor::fromHsv(base.hsvHue(), base.hsvSaturation() / 3, base.value() * 2 / 3);
    case State::Selected:
        return base.lighter(145);
    case State::Normal:
        break;
    }
    return base;
}

void drawPlate(QPainter& p, const QRectF& rect, QColor base, State state, double radius)
{
    const QColor c = forState(base, state);
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(0.45, c);
    g.setColorAt(1, c.darker(150));
    p.setBrush(g);
    p.setPen(QPen(c.darker(250), 1));
    p.drawRoundedRect(r, radius, radius);
    // A glossy upper half.
    QRectF gloss = r.adjusted(2, 1.5, -2, -r.height() / 2);
    QLinearGradient gg(gloss.topLeft(), gloss.bottomLeft());
    gg.setColorAt(0, QColor(255, 255, 255, 110));
    gg.setColorAt(1, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(gg);
    p.drawRoundedRect(gloss, radius - 1, radius - 1);
    if (state == State::Hover || state == State::Offered || state == State::Selected) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 230, 120), 1.5));
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }
    p.restore();
}

void drawButton(QPainter& p, const QRectF& rect, QColor base, State state, const QString& label,
                TextStyle style)
{
    drawPlate(p, rect, base, state, std::min(6.0, rect.height() / 3));
    QRectF inner = rect.adjusted(3, 1, -3, -1);
    if (state == State::Pressed) {
        inner.translate(1, 1);
    }
    if (state == State::Disabled || state == State::Idle) {
        style.fill = QColor(220, 220, 220);
        style.outline = QColor(90, 90, 90);
    }
    drawText(p, inner, label, style);
}

void drawCloud(QPainter& p, QPointF c, double s, QColor colour)
{
    p.save();
    p.setPen(QPen(colour, std::max(1.0, s / 8), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(c + QPointF(-s, 0));
    path.arcTo(QRectF(c.x() - s, c.y() - s / 2, s, s), 180, -180);
    path.arcTo(QRectF(c.x(), c.y() - s / 2, s, s), 180, -270);
    p.drawPath(path);
    p.drawEllipse(c + QPointF(-s / 2, 0), s / 6, s / 6);
    p.restore();
}

void drawPanel(QPainter& p, const QRectF& rect, QColor ground, QColor frame, const QString& title,
               bool topRightOrnament)
{
    p.save();
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, ground.lighter(115));
    g.setColorAt(1, ground.darker(115));
    p.setBrush(g);
    p.setPen(QPen(frame.darker(160), 1));
    p.drawRoundedRect(r, 8, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(frame, 3));
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 6, 6);
    p.setPen(QPen(frame.lighter(140), 1));
    p.drawRoundedRect(r.adjusted(8, 8, -8, -8), 4, 4);
    const double corner = std::min(r.width(), r.height()) / 14;
    std::vector<QPointF> ornaments{r.topLeft() + QPointF(16, 16), r.bottomLeft() + QPointF(16, -16),
                                   r.bottomRight() + QPointF(-16, -16)};
    if (topRightOrnament)
        ornaments.push_back(r.topRight() + QPointF(-16, 16));
    for (QPointF c : ornaments)
        drawCloud(p, c, std::clamp(corner, 4.0, 10.0), frame.lighter(130));
    if (!title.isEmpty()) {
        const double bandHeight = std::clamp(r.height() * 0.1, 18.0, 34.0);
        QRectF band(r.left() + r.width() * 0.25, r.top() + 2, r.width() * 0.5, bandHeight);
        drawPlate(p, band, frame, State::Normal, bandHeight / 2);
        drawText(p, band, title,
                 {.family = kKai,
                  .maxPixels = bandHeight * 0.75,
                  .fill = QColor(255, 245, 200),
                  .outline = frame.darker(250),
                  .outlineWidth = 1,
                  .bold = true});
    }
    p.restore();
}

double Noise::next()
{
    // xorshift32
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return double(state) / 4294967296.0;
}

} // namespace art
