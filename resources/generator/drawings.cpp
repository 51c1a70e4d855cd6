#include "drawings.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace drawings {

namespace {

QRectF area(QSize s)
{
    return QRectF(0, 0, s.width(), s.height());
}

art::TextStyle labelStyle(double maxPixels, const QString& family = art::kHei)
{
    return {.family = family,
            .maxPixels = maxPixels,
            .fill = QColor(255, 250, 230),
            .outline = QColor(40, 20, 10, 220),
            .outlineWidth = maxPixels > 14 ? 1.5 : 1,
            .bold = true};
}

} // namespace

QImage button(QSize size, QColor base, State state, const QString& label, const QString& family)
{
    return art::picture(size, [&](QPainter& p) {
        // A lone sign or character may fill the plate; words stay at a readable size.
        const double px =
            label.size() == 1 ? size.height() * 0.85 : std::min(26.0, size.height() * 0.62);
        art::drawButton(p, area(size), base, state, label, labelStyle(px, family));
    });
}

QImage claimButton(QSize size, State state, const QString& label)
{
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size).adjusted(1, 1, -1, -1);
        const QColor base = art::forState(QColor(176, 36, 30), state);
        QRadialGradient g(r.center() - QPointF(0, r.height() * 0.2), r.height() * 0.8);
        g.setColorAt(0, base.lighter(150));
        g.setColorAt(1, base.darker(140));
        p.setBrush(g);
        p.setPen(QPen(QColor(250, 210, 90), state == State::Idle ? 1 : 2));
        p.drawRoundedRect(r, 10, 10);
        if (state == State::Hover) {
            p.setPen(QPen(QColor(255, 255, 200, 200), 3));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 8, 8);
        }
        art::TextStyle t =
            labelStyle(label.size() > 1 ? size.width() * 0.5 : size.width() * 0.78, art::kKai);
        t.fill = state == State::Idle ? QColor(200, 180, 170) : QColor(255, 236, 120);
        t.outline = QColor(90, 10, 10);
        t.outlineWidth = 1.5;
        const QString text = label.size() > 1 ? label.left(1) + u'\n' + label.mid(1) : label;
        art::drawText(p, r.adjusted(2, 4, -2, -4), text, t);
    });
}

QImage compass(QSize size, int ownSeat)
{
    // Seat index 0..3 = North, West, South, East; the own seat's wind sits at the bottom.
    static const QString winds = QStringLiteral("北西南东");
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size).adjusted(1.5, 1.5, -1.5, -1.5);
        QRadialGradient g(r.center(), r.width() / 2);
        g.setColorAt(0, QColor(250, 230, 170));
        g.setColorAt(0.8, QColor(190, 140, 60));
        g.setColorAt(1, QColor(110, 70, 20));
        p.setBrush(g);
        p.setPen(QPen(QColor(80, 40, 10), 1.5));
        p.drawEllipse(r);
        p.setPen(QPen(QColor(120, 70, 20), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(9, 9, -9, -9));
        // The needle points at the own seat.
        QPainterPath needle;
        const QPointF c = r.center();
        needle.moveTo(c + QPointF(0, r.height() * 0.3));
        needle.lineTo(c + QPointF(4, 0));
        needle.lineTo(c + QPointF(0, -r.height() * 0.3));
        needle.lineTo(c + QPointF(-4, 0));
        needle.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 30));
        p.drawPath(needle);
        p.setBrush(QColor(250, 240, 210));
        p.drawEllipse(c, 3, 3);
        for (int seat = 0; seat < 4; ++seat) {
            const int rel = (ownSeat + 4 - seat) & 3; // 0 bottom, 1 left, 2 top, 3 right
            static const QPointF offsets[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
            const QPointF at = c + offsets[rel] * (r.width() * 0.36);
            art::TextStyle t = labelStyle(17, art::kKai);
            t.fill = seat == ownSeat ? QColor(200, 20, 20) : QColor(40, 30, 20);
            t.outline = QColor(255, 245, 220);
            t.outlineWidth = 1.2;
            art::drawText(p, QRectF(at.x() - 11, at.y() - 11, 22, 22), winds.mid(seat, 1), t);
        }
    });
}

namespace {

// Pip positions of a die face, in thirds of the face.
const std::array<std::vector<QPointF>, 7> kPips{{
    {},
    {{1, 1}},
    {{0, 0}, {2, 2}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
}};

void drawDie(QPainter& p, const QRectF& r, int pips)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(215, 210, 200));
    p.setPen(QPen(QColor(120, 110, 100), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, r.width() * 0.18, r.width() * 0.18);
    const double cell = r.width() * 0.27;
    const QPointF origin = r.center() - QPointF(cell, cell);
    // Chinese dice: the one and the four are red, the one large.
    const QColor colour = (pips == 1 || pips == 4) ? QColor(205, 25, 30) : QColor(25, 25, 30);
    const double radius = pips == 1 ? r.width() * 0.17 : r.width() * 0.085;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (const QPointF& at : kPips[std::size_t(pips)]) {
        p.drawEllipse(origin + at * cell, radius, radius);
    }
}

} // namespace

QImage dieFace(QSize size, int pips)
{
    return art::picture(size, [&](QPainter& p) {
        const double side = std::min(size.width(), size.height()) - 4;
        drawDie(p, QRectF((size.width() - side) / 2, (size.height() - side) / 2, side, side), pips);
    });
}

QImage avatar(QSize size, int number, const QString& name)
{
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size);
        const QColor grounds[] = {QColor(90, 140, 200), QColor(200, 120, 90), QColor(110, 170, 110),
                                  QColor(170, 110, 180), QColor(200, 170, 80)};
        const QColor ground = grounds[number % 5];
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, ground.lighter(140));
        g.setColorAt(1, ground.darker(120));
        p.setBrush(g);
        p.setPen(QPen(ground.darker(200), 1));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

        const bool female = number >= 10;
        const QColor skin = QColor::fromHsv(28, 70 + number * 3 % 40, 235 - number * 5 % 30);
        const QColor hair = QColor::fromHsv((number * 37) % 60, 120, 40 + number * 13 % 80);
        const QColor shirt = QColor::fromHsv((number * 71) % 360, 150, 190);
        const QPointF c(r.center().x(), 38);
        // Shoulders.
        p.setPen(Qt::NoPen);
        p.setBrush(shirt);
        p.drawRoundedRect(QRectF(c.x() - 30, 60, 60, 40), 16, 16);
        // Hair behind the head (long for the second set).
        p.setBrush(hair);
        if (female) {
            p.drawRoundedRect(QRectF(c.x() - 22, 16, 44, 50), 16, 16);
        }
        // Head.
        p.setBrush(skin);
        p.drawEllipse(c, 18, 21);
        // Hair on top.
        p.setBrush(hair);
        QPainterPath top;
        top.moveTo(c + QPointF(-19, -2));
        top.cubicTo(c + QPointF(-20, -30), c + QPointF(20, -30), c + QPointF(19, -2));
        top.cubicTo(c + QPointF(10, -14 + number % 4 * 2), c + QPointF(-8, -12),
                    c + QPointF(-19, -2));
        p.drawPath(top);
        // Eyes, brows, mouth.
        p.setBrush(QColor(30, 20, 20));
        p.drawEllipse(c + QPointF(-7, 2), 2.2, 2.8);
        p.drawEllipse(c + QPointF(7, 2), 2.2, 2.8);
        p.setPen(QPen(hair.darker(150), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-10, -4), c + QPointF(-4, -5));
        p.drawLine(c + QPointF(4, -5), c + QPointF(10, -4));
        p.setPen(QPen(QColor(170, 50, 50), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - 6, c.y() + 4, 12, 8), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 120, 120, 70));
        p.drawEllipse(c + QPointF(-11, 9), 4, 2.5);
        p.drawEllipse(c + QPointF(11, 9), 4, 2.5);
        // Name plate.
        const QRectF plate(4, r.height() - 20, r.width() - 8, 17);
        p.setBrush(QColor(0, 0, 0, 120));
        p.drawRoundedRect(plate, 5, 5);
        art::drawText(p, plate, name, labelStyle(13));
    });
}

QImage baoMarker(QSize size, int side)
{
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size).adjusted(0.5, 0.5, -0.5, -0.5);
        // A lying green back with a gold seal: the wall block that holds the bao tile.
        p.setPen(QPen(QColor(20, 70, 40), 1));
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(60, 160, 100));
        g.setColorAt(1, QColor(22, 92, 55));
        p.setBrush(g);
        p.drawRoundedRect(r, 4, 4);
        const double d = std::min(r.width(), r.height()) * 0.7;
        const QRectF seal(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
        QRadialGradient gold(seal.center(), d / 2);
        gold.setColorAt(0, QColor(255, 235, 140));
        gold.setColorAt(1, QColor(200, 140, 20));
        p.setBrush(gold);
        p.setPen(QPen(QColor(140, 60, 10), 1));
        p.drawEllipse(seal);
        p.save();
        p.translate(seal.center());
        p.rotate(side == 1 ? 90 : side == 2 ? 180 : side == 3 ? -90 : 0);
        art::TextStyle t = labelStyle(d * 0.8, art::kKai);
        t.fill = QColor(190, 20, 20);
        t.outline = QColor(255, 240, 200);
        art::drawText(p, QRectF(-d / 2, -d / 2, d, d), QStringLiteral("宝"), t);
        p.restore();
    });
}

QImage captionPlate(QSize size, QColor base, State state, bool cup)
{
    // The caption is drawn by the control over the plate; the entry button's plate carries a
    // small cup at its left, the match name's plate leaves its whole width to the name.
    return art::picture(size, [&](QPainter& p) {
        art::drawPlate(p, area(size), base, state, size.height() / 3.0);
        if (!cup)
            return;
        // Within the button's left 18 pixels, where its caption does not go.
        const QPointF c(11, size.height() / 2.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 60));
        QPainterPath shape;
        shape.moveTo(c + QPointF(-6, -7));
        shape.lineTo(c + QPointF(6, -7));
        shape.cubicTo(c + QPointF(6, 2), c + QPointF(2, 3), c + QPointF(1, 4));
        shape.lineTo(c + QPointF(3, 8));
        shape.lineTo(c + QPointF(-3, 8));
        shape.lineTo(c + QPointF(-1, 4));
        shape.cubicTo(c + QPointF(-2, 3), c + QPointF(-6, 2), c + QPointF(-6, -7));
        p.drawPath(shape);
    });
}

QImage rowPlate(QSize size, State state)
{
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size).adjusted(1, 1, -1, -1);
        // A dark plate: the yellow name and the white lines of a list row lie on it.
        const QColor base = state == State::Hover ? QColor(140, 64, 36) : QColor(104, 44, 26);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, base.lighter(108));
        g.setColorAt(1, base.darker(108));
        p.setBrush(g);
        p.setPen(QPen(QColor(150, 110, 60), 1));
        p.drawRoundedRect(r, 6, 6);
        p.setPen(QPen(QColor(180, 140, 80, 120), 1, Qt::DotLine));
        p.drawLine(QPointF(r.left() + 8, r.bottom() - 4), QPointF(r.right() - 8, r.bottom() - 4));
        art::drawCloud(p, QPointF(r.right() - 16, r.center().y()), 6, QColor(180, 140, 80));
    });
}

QImage stamp(QSize size, const QString& label, QColor colour)
{
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size);
        const double d = std::min(r.width(), r.height()) - 8;
        const QRectF ring(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
        p.translate(r.center());
        p.rotate(-12);
        p.translate(-r.center());
        p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 30));
        p.setPen(QPen(colour, 4));
        p.drawEllipse(ring);
        p.setPen(QPen(colour, 1.5));
        p.drawEllipse(ring.adjusted(6, 6, -6, -6));
        art::TextStyle t = labelStyle(d * 0.3, art::kKai);
        t.fill = colour;
        t.outline = QColor(255, 255, 255, 180);
        t.outlineWidth = 1;
        art::drawText(p, ring.adjusted(10, 10, -10, -10), label, t);
    });
}

QImage arrow(QSize size, bool right, State state)
{
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size);
        art::drawPlate(p, r, QColor(70, 110, 170), state, 3);
        QPainterPath tri;
        const QPointF c = r.center();
        const double s = r.width() * 0.28;
        tri.moveTo(c + QPointF(right ? s : -s, 0));
        tri.lineTo(c + QPointF(right ? -s : s, -s));
        tri.lineTo(c + QPointF(right ? -s : s, s));
        tri.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(state == State::Disabled ? QColor(200, 200, 200) : QColor(255, 250, 220));
        p.drawPath(tri);
    });
}

QImage toggle(QSize size, bool open, State state, const QString& label)
{
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size);
        art::drawPlate(p, r, QColor(150, 60, 40), state, 5);
        QPainterPath tri;
        const QPointF c(r.center().x(), r.height() * 0.25);
        const double s = 5;
        tri.moveTo(c + QPointF(open ? -s : s, 0));
        tri.lineTo(c + QPointF(open ? s : -s, -s));
        tri.lineTo(c + QPointF(open ? s : -s, s));
        tri.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 120));
        p.drawPath(tri);
        art::drawText(p, QRectF(1, r.height() * 0.42, r.width() - 2, r.height() * 0.55), label,
                      labelStyle(15, art::kKai));
    });
}

QImage closeButton(QSize size, State state)
{
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size).adjusted(0.5, 0.5, -0.5, -0.5);
        const QColor base = art::forState(QColor(190, 40, 30), state);
        QRadialGradient g(r.center() - QPointF(2, 2), r.width() * 0.7);
        g.setColorAt(0, base.lighter(150));
        g.setColorAt(1, base.darker(130));
        p.setBrush(g);
        p.setPen(QPen(base.darker(200), 1));
        p.drawEllipse(r);
        const double s = r.width() * 0.22;
        p.setPen(
            QPen(QColor(255, 245, 230), std::max(1.5, r.width() / 9), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.center() + QPointF(-s, -s), r.center() + QPointF(s, s));
        p.drawLine(r.center() + QPointF(-s, s), r.center() + QPointF(s, -s));
    });
}

// A prop: its name along the top, an emblem, and a dark band along the bottom where the bag
// prints the number held in white, flush right.
QImage propIcon(QSize size, int number, const QString& name)
{
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size).adjusted(0.5, 0.5, -0.5, -0.5);
        const QColor c = QColor::fromHsv((number * 47) % 360, 150, 210);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, c.lighter(150));
        g.setColorAt(1, c.darker(130));
        p.setBrush(g);
        p.setPen(QPen(c.darker(220), 1));
        p.drawRoundedRect(r, 6, 6);
        const double band = 14;
        QPainterPath bottom;
        bottom.addRoundedRect(r, 6, 6);
        QPainterPath lower;
        lower.addRect(QRectF(r.left(), r.bottom() - band, r.width(), band));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 12, 8, 170));
        p.drawPath(bottom.intersected(lower));
        // An emblem: a gem of as many facets as the prop's number suggests, between the two.
        const int points = 3 + number % 5;
        QPainterPath gem;
        const QPointF centre(r.center().x(), r.top() + (r.height() - band + 12) / 2);
        for (int k = 0; k < points * 2; ++k) {
            const double a = M_PI * k / points - M_PI / 2;
            const double rr = (k % 2 ? 3.5 : 8.0);
            const QPointF pt = centre + QPointF(std::cos(a), std::sin(a)) * rr;
            k == 0 ? gem.moveTo(pt) : gem.lineTo(pt);
        }
        gem.closeSubpath();
        p.setBrush(QColor(255, 240, 160));
        p.setPen(QPen(QColor(140, 90, 20), 1));
        p.drawPath(gem);
        art::drawText(p, QRectF(2, 1, r.width() - 3, 12), name, labelStyle(11));
    });
}

QImage vipPanel(QSize size, int grade)
{
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size);
        const QColor ground = QColor::fromHsv(40 + grade * 8, 120, 90 + grade * 10);
        art::drawPanel(p, r, ground, QColor(220, 170, 60), QStringLiteral("VIP%1会员").arg(grade));
        art::TextStyle t = labelStyle(16, art::kMing);
        t.flags = Qt::AlignLeft | Qt::AlignVCenter;
        const QString lines[] = {
            QStringLiteral("尊贵身份标识 V%1").arg(grade),
            QStringLiteral("每日赠送金币 %1").arg(grade * 500),
            QStringLiteral("翡翠奖励加成 %1%").arg(grade * 5),
            QStringLiteral("专属表情与聊天颜色"),
            QStringLiteral("优先报名比赛"),
        };
        double y = 60;
        for (const QString& line : lines) {
            art::drawText(p, QRectF(30, y, r.width() - 60, 26), line, t);
            y += 34;
        }
    });
}

QImage chatIcon(QSize size, bool phrase, State state, const QString& label)
{
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size).adjusted(0.5, 0.5, -0.5, -0.5);
        art::drawPlate(p, r, QColor(60, 120, 90), state, 4);
        if (phrase) {
            // A speech bubble holding the label.
            QPainterPath bubble;
            const QRectF b = r.adjusted(3, 3, -3, -7);
            bubble.addRoundedRect(b, 4, 4);
            QPainterPath tail;
            tail.moveTo(b.left() + 5, b.bottom() - 1);
            tail.lineTo(b.left() + 4, r.bottom() - 2);
            tail.lineTo(b.left() + 10, b.bottom() - 1);
            bubble = bubble.united(tail);
            p.setPen(QPen(QColor(40, 60, 40), 1));
            p.setBrush(state == State::Disabled ? QColor(210, 210, 210) : QColor(255, 255, 240));
            p.drawPath(bubble);
            art::TextStyle t = labelStyle(10);
            t.fill = QColor(40, 80, 40);
            t.outlineWidth = 0;
            art::drawText(p, b, label, t);
        } else {
            // A smiling face.
            const QRectF face = r.adjusted(3, 3, -3, -3);
            p.setPen(QPen(QColor(120, 80, 10), 1));
            p.setBrush(state == State::Disabled ? QColor(210, 210, 210) : QColor(255, 215, 60));
            p.drawEllipse(face);
            p.setBrush(QColor(60, 40, 10));
            p.setPen(Qt::NoPen);
            p.drawEllipse(face.center() + QPointF(-3, -2), 1.3, 1.6);
            p.drawEllipse(face.center() + QPointF(3, -2), 1.3, 1.6);
            p.setPen(QPen(QColor(60, 40, 10), 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(face.center().x() - 4, face.center().y() - 2, 8, 6), 200 * 16,
                      140 * 16);
        }
    });
}

QImage tab(QSize size, const QString& label, State state, QColor base)
{
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size).adjusted(0.5, 0.5, -0.5, 0);
        const QColor c = art::forState(base, state);
        QPainterPath shape;
        const double slant = std::min(8.0, r.height() * 0.5);
        shape.moveTo(r.bottomLeft());
        shape.lineTo(r.left() + slant, r.top());
        shape.lineTo(r.right() - slant, r.top());
        shape.lineTo(r.bottomRight());
        shape.closeSubpath();
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, c.lighter(140));
        g.setColorAt(1, c.darker(120));
        p.setBrush(g);
        p.setPen(QPen(c.darker(220), 1));
        p.drawPath(shape);
        art::drawText(p, r.adjusted(slant, 0, -slant, 0), label, labelStyle(r.height() * 0.8));
    });
}

QImage digit(QSize size, const QString& text, QColor colour)
{
    return art::picture(size, [&](QPainter& p) {
        art::drawText(p, area(size), text,
                      {.family = art::kHei,
                       .maxPixels = size.height() * 1.15,
                       .fill = colour,
                       .outline = colour.darker(300),
                       .outlineWidth = 1.5,
                       .bold = true});
    });
}

QImage prize(QSize size, int number, const QString& name)
{
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setBrush(QColor(255, 252, 240));
        p.setPen(QPen(QColor(60, 140, 90), 2));
        p.drawRoundedRect(r, 8, 8);
        // A gift box in the colour of the prize.
        const QColor c = QColor::fromHsv((number * 53) % 360, 170, 210);
        const QRectF box(r.center().x() - 24, 14, 48, 40);
        p.setPen(QPen(c.darker(170), 1));
        p.setBrush(c);
        p.drawRoundedRect(box.adjusted(0, 8, 0, 0), 3, 3);
        p.setBrush(c.lighter(120));
        p.drawRoundedRect(QRectF(box.left() - 3, box.top(), box.width() + 6, 11), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 210, 60));
        p.drawRect(QRectF(box.center().x() - 4, box.top(), 8, box.height()));
        p.drawEllipse(QPointF(box.center().x() - 7, box.top() - 3), 7, 4);
        p.drawEllipse(QPointF(box.center().x() + 7, box.top() - 3), 7, 4);
        art::TextStyle t = labelStyle(14);
        t.fill = QColor(30, 80, 50);
        t.outline = QColor(255, 255, 255);
        t.outlineWidth = 1;
        art::drawText(p, QRectF(4, 60, r.width() - 8, 36), name, t);
    });
}

QImage badge(QSize size, int grade, int frame)
{
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size).adjusted(0.5, 0.5, -0.5, -0.5);
        const QColor c = QColor::fromHsv((410 - grade * 8) % 360, 190, 230);
        QPainterPath shield;
        shield.moveTo(r.left() + 3, r.top() + 2);
        shield.lineTo(r.right() - 3, r.top() + 2);
        shield.lineTo(r.right() - 3, r.center().y());
        shield.quadTo(r.right() - 3, r.bottom() - 2, r.center().x(), r.bottom() - 1);
        shield.quadTo(r.left() + 3, r.bottom() - 2, r.left() + 3, r.center().y());
        shield.closeSubpath();
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, c.lighter(140));
        g.setColorAt(1, c.darker(140));
        p.setBrush(g);
        p.setPen(QPen(c.darker(250), 1));
        p.drawPath(shield);
        art::drawText(p, r.adjusted(2, 1, -2, -4), QStringLiteral("V%1").arg(grade),
                      labelStyle(r.height() * 0.55));
        // The glint moves across the badge from frame to frame.
        p.setClipPath(shield);
        const double x = r.left() + r.width() * (0.1 + 0.27 * frame);
        QLinearGradient glint(QPointF(x - 6, 0), QPointF(x + 6, 0));
        glint.setColorAt(0, QColor(255, 255, 255, 0));
        glint.setColorAt(0.5, QColor(255, 255, 255, 170));
        glint.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glint);
        p.drawRect(QRectF(x - 6, r.top(), 12, r.height()));
    });
}

QImage actionWord(QSize size, int side, const QString& word)
{
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size);
        // A bubble whose tail points at the seat: 0 down, 1 left, 2 up, 3 right.
        const double tail = 10;
        QRectF body = r.adjusted(2, 2, -2, -2);
        QPointF tip;
        QPointF baseA;
        QPointF baseB;
        switch (side) {
        case 1:
            body.setLeft(body.left() + tail);
            tip = QPointF(r.left() + 1, r.center().y() + 8);
            baseA = QPointF(body.left() + 1, r.center().y() - 2);
            baseB = QPointF(body.left() + 1, r.center().y() + 10);
            break;
        case 2:
            body.setTop(body.top() + tail);
            tip = QPointF(r.center().x() - 10, r.top() + 1);
            baseA = QPointF(r.center().x() - 14, body.top() + 1);
            baseB = QPointF(r.center().x() - 2, body.top() + 1);
            break;
        case 3:
            body.setRight(body.right() - tail);
            tip = QPointF(r.right() - 1, r.center().y() + 8);
            baseA = QPointF(body.right() - 1, r.center().y() - 2);
            baseB = QPointF(body.right() - 1, r.center().y() + 10);
            break;
        default:
            body.setBottom(body.bottom() - tail);
            tip = QPointF(r.center().x() + 10, r.bottom() - 1);
            baseA = QPointF(r.center().x() + 2, body.bottom() - 1);
            baseB = QPointF(r.center().x() + 14, body.bottom() - 1);
            break;
        }
        QPainterPath bubble;
        bubble.addRoundedRect(body, 14, 14);
        QPainterPath t;
        t.moveTo(baseA);
        t.lineTo(tip);
        t.lineTo(baseB);
        t.closeSubpath();
        bubble = bubble.united(t);
        QRadialGradient g(body.center(), body.width() * 0.7);
        g.setColorAt(0, QColor(255, 250, 220));
        g.setColorAt(1, QColor(250, 205, 90));
        p.setBrush(g);
        p.setPen(QPen(QColor(150, 60, 10), 2));
        p.drawPath(bubble);
        art::TextStyle s =
            labelStyle(word.size() > 2 ? body.height() * 0.42 : body.height() * 0.7, art::kKai);
        s.fill = QColor(210, 25, 20);
        s.outline = QColor(255, 255, 255);
        s.outlineWidth = 2;
        QString text = word;
        if (word.size() == 3) {
            text = word.left(2) + u'\n' + word.mid(2);
        }
        art::drawText(p, body.adjusted(4, 4, -4, -4), text, s);
    });
}

QImage webFrame(QSize size, const QString& label)
{
    return art::picture(size, [&](QPainter& p) {
        const QRectF r = area(size);
        art::drawPanel(p, r, QColor(40, 90, 60), QColor(200, 160, 70), QString());
        art::TextStyle t = labelStyle(18, art::kKai);
        t.fill = QColor(255, 230, 130);
        art::drawText(p, r.adjusted(8, 8, -8, -8), label, t);
    });
}

} // namespace drawings

namespace animations {

namespace {

art::TextStyle bannerStyle(double px)
{
    return {.family = art::kKai,
            .maxPixels = px,
            .fill = QColor(255, 230, 90),
            .outline = QColor(120, 10, 10),
            .outlineWidth = 2,
            .bold = true};
}

} // namespace

QList<gif::Frame> dieRoll(QSize size, int phase)
{
    // A die tumbling through its faces, turning a little further each frame.
    QList<gif::Frame> frames;
    for (int k = 0; k < 4; ++k) {
        const QImage frame = art::picture(size, [&](QPainter& p) {
            const double side = std::min(size.width(), size.height()) * 0.68;
            p.translate(size.width() / 2.0, size.height() / 2.0);
            p.rotate(phase * 36 + k * 22.5);
            const QRectF r(-side / 2, -side / 2, side, side);
            QLinearGradient g(r.topLeft(), r.bottomRight());
            g.setColorAt(0, Qt::white);
            g.setColorAt(1, QColor(200, 195, 185));
            p.setPen(QPen(QColor(120, 110, 100), 1));
            p.setBrush(g);
            p.drawRoundedRect(r, side * 0.18, side * 0.18);
            const int pips = (phase + k) % 6 + 1;
            const double cell = side * 0.27;
            p.setPen(Qt::NoPen);
            p.setBrush((pips == 1 || pips == 4) ? QColor(205, 25, 30) : QColor(25, 25, 30));
            for (const QPointF& at : drawings::kPips[std::size_t(pips)]) {
                p.drawEllipse(QPointF(-cell, -cell) + at * cell, side * 0.08, side * 0.08);
            }
            // Motion streaks.
            p.resetTransform();
            p.setPen(QPen(QColor(255, 255, 255, 150), 1.5, Qt::SolidLine, Qt::RoundCap));
            for (int s = 0; s < 3; ++s) {
                const double y = size.height() * (0.3 + 0.2 * s);
                p.drawLine(QPointF(2, y), QPointF(6 + 2 * ((k + s) % 3), y));
            }
        });
        frames.append({frame, 60});
    }
    return frames;
}

QList<gif::Frame> baoReveal(QSize size, const QString& label)
{
    QList<gif::Frame> frames;
    for (int k = 0; k < 4; ++k) {
        const QImage frame = art::picture(size, [&](QPainter& p) {
            const QRectF r(0, 0, size.width(), size.height());
            const QColor ground = QColor::fromHsv(0, 200, 170 + k * 20);
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, ground.lighter(130));
            g.setColorAt(1, ground.darker(140));
            p.setBrush(g);
            p.setPen(QPen(QColor(255, 210, 60), 2 + k % 2));
            p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 12, 12);
            // Sparks around the banner.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 240, 150));
            for (int s = 0; s < 6; ++s) {
                const double x = 10 + ((s * 37 + k * 19) % 112);
                const double y = 6 + ((s * 23 + k * 11) % 38);
                p.drawEllipse(QPointF(x, y), 1.5 + (s + k) % 2, 1.5 + (s + k) % 2);
            }
            art::drawText(p, r.adjusted(6, 2, -6, -2), label, bannerStyle(38 + k * 2));
        });
        frames.append({frame, 150});
    }
    return frames;
}

QList<gif::Frame> baoChange(QSize size, const QString& label)
{
    QList<gif::Frame> frames;
    const int count = 13;
    for (int k = 0; k < count; ++k) {
        const QImage frame = art::picture(size, [&](QPainter& p) {
            const QPointF c(size.width() / 2.0, size.height() / 2.0);
            const double radius = std::min(size.width(), size.height()) * 0.45;
            // A ring of gold rays turning round the word.
            for (int ray = 0; ray < 12; ++ray) {
                const double a = (ray * 30 + k * 9) * M_PI / 180;
                QPainterPath wedge;
                wedge.moveTo(c);
                wedge.lineTo(c + QPointF(std::cos(a - 0.1), std::sin(a - 0.1)) * radius);
                wedge.lineTo(c + QPointF(std::cos(a + 0.1), std::sin(a + 0.1)) * radius);
                wedge.closeSubpath();
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 210, 60, 150));
                p.drawPath(wedge);
            }
            const double pulse = 0.55 + 0.1 * std::sin(k * 2 * M_PI / count);
            QRadialGradient g(c, radius * pulse);
            g.setColorAt(0, QColor(255, 250, 210));
            g.setColorAt(1, QColor(220, 60, 30));
            p.setBrush(g);
            p.setPen(QPen(QColor(120, 20, 10), 2));
            p.drawEllipse(c, radius * pulse, radius * pulse);
            art::drawText(p,
                          QRectF(c.x() - radius * 0.5, c.y() - radius * 0.4, radius, radius * 0.8),
                          label, bannerStyle(radius * 0.45));
        });
        frames.append({frame, 80});
    }
    return frames;
}

namespace {

// How each emoticon's face looks and moves.
struct Expression {
    int eyes;   // 0 dots, 1 closed arcs (happy), 2 crosses, 3 tears, 4 wide, 5 angry slants
    int mouth;  // 0 smile, 1 big open laugh, 2 frown, 3 O, 4 flat, 5 grin with teeth
    int extra;  // 0 none, 1 tears, 2 hearts, 3 zzz, 4 sweat drop, 5 stars, 6 steam, 7 hands
    int motion; // 0 bob, 1 shake, 2 pulse, 3 tilt
    int frames;
};

const Expression kExpressions[18] = {
    {0, 0, 0, 0, 10}, {1, 1, 0, 1, 12}, {3, 2, 1, 0, 14}, {5, 2, 6, 1, 12}, {1, 0, 2, 2, 12},
    {4, 3, 0, 2, 10}, {1, 5, 5, 3, 12}, {0, 0, 7, 3, 14}, {1, 1, 7, 0, 12}, {2, 3, 5, 3, 16},
    {1, 4, 3, 0, 16}, {5, 5, 0, 2, 12}, {0, 4, 4, 0, 12}, {1, 0, 0, 1, 12}, {3, 2, 0, 0, 14},
    {5, 5, 6, 1, 12}, {1, 1, 5, 2, 18}, {1, 5, 2, 3, 14},
};

void drawEyes(QPainter& p, int kind, double blink)
{
    p.save();
    for (int side : {-1, 1}) {
        const QPointF e(side * 12, -6);
        switch (kind) {
        case 1:
            p.setPen(QPen(QColor(60, 30, 10), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(e.x() - 6, e.y() - 3, 12, 8), 20 * 16, 140 * 16);
            break;
        case 2:
            p.setPen(QPen(QColor(60, 30, 10), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(e + QPointF(-4, -4), e + QPointF(4, 4));
            p.drawLine(e + QPointF(-4, 4), e + QPointF(4, -4));
            break;
        case 4:
            p.setPen(QPen(QColor(60, 30, 10), 1.5));
            p.setBrush(Qt::white);
            p.drawEllipse(e, 6, 7);
            p.setBrush(QColor(40, 20, 10));
            p.drawEllipse(e, 2.5, 3);
            break;
        case 5:
            p.setPen(QPen(QColor(60, 30, 10), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(e + QPointF(-6, -6 + side * 2), e + QPointF(6, -6 - side * 2));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 20, 10));
            p.drawEllipse(e + QPointF(0, 1), 2.5, 3);
            break;
        default:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 20, 10));
            p.drawEllipse(e, 3, 4 * blink);
            break;
        }
    }
    p.restore();
}

void drawMouth(QPainter& p, int kind, double open)
{
    p.save();
    const QColor ink(90, 30, 10);
    switch (kind) {
    case 1: {
        QPainterPath m;
        m.moveTo(-12, 6);
        m.quadTo(0, 6 + 18 * open, 12, 6);
        m.closeSubpath();
        p.setPen(QPen(ink, 1.5));
        p.setBrush(QColor(200, 50, 50));
        p.drawPath(m);
        break;
    }
    case 2:
        p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-9, 10, 18, 12), 30 * 16, 120 * 16);
        break;
    case 3:
        p.setPen(QPen(ink, 1.5));
        p.setBrush(QColor(150, 40, 40));
        p.drawEllipse(QPointF(0, 12), 4 + 2 * open, 5 + 3 * open);
        break;
    case 4:
        p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-8, 12), QPointF(8, 12));
        break;
    case 5:
        p.setPen(QPen(ink, 1.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(-11, 6, 22, 8 + 3 * open), 3, 3);
        p.drawLine(QPointF(-11, 10 + 1.5 * open), QPointF(11, 10 + 1.5 * open));
        break;
    default:
        p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-10, 0, 20, 14), 200 * 16, 140 * 16);
        break;
    }
    p.restore();
}

void heart(QPainter& p, QPointF at, double s)
{
    QPainterPath h;
    h.moveTo(at + QPointF(0, s * 0.3));
    h.cubicTo(at + QPointF(-s, -s * 0.4), at + QPointF(-s * 0.4, -s), at + QPointF(0, -s * 0.35));
    h.cubicTo(at + QPointF(s * 0.4, -s), at + QPointF(s, -s * 0.4), at + QPointF(0, s * 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 40, 80));
    p.drawPath(h);
}

void drawExtra(QPainter& p, int kind, double t)
{
    p.save();
    switch (kind) {
    case 1: // tears running down
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 160, 255, 220));
        for (int side : {-1, 1}) {
            const double y = 2 + std::fmod(t * 40, 24);
            p.drawEllipse(QPointF(side * 13, y), 2.5, 4);
        }
        break;
    case 2:
        heart(p, QPointF(-24, -24 - 6 * t), 8);
        heart(p, QPointF(22, -18 - 10 * std::fmod(t + 0.5, 1.0)), 6);
        break;
    case 3: {
        art::drawText(p, QRectF(14, -34 - 4 * t, 22, 16), QStringLiteral("Z"),
                      {.family = art::kHei,
                       .maxPixels = 10 + 6 * t,
                       .fill = QColor(80, 110, 220),
                       .outline = Qt::white,
                       .outlineWidth = 1});
        break;
    }
    case 4:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 190, 255));
        p.drawEllipse(QPointF(20, -16 + 8 * t), 3, 5);
        break;
    case 5:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 60));
        for (int k = 0; k < 5; ++k) {
            const double a = t * 2 * M_PI + k * 2 * M_PI / 5;
            p.drawEllipse(QPointF(std::cos(a) * 30, std::sin(a) * 8 - 28), 2.5, 2.5);
        }
        break;
    case 6:
        p.setPen(QPen(QColor(255, 255, 255, 200), 2, Qt::SolidLine, Qt::RoundCap));
        for (int side : {-1, 1}) {
            const double y = -30 - 4 * t;
            p.drawArc(QRectF(side * 22 - 4, y, 8, 8), 0, 180 * 16);
        }
        break;
    case 7: // waving or clapping hands
        p.setPen(QPen(QColor(150, 100, 20), 1));
        p.setBrush(QColor(255, 205, 70));
        p.drawEllipse(QPointF(-22 + 6 * t, 22), 7, 6);
        p.drawEllipse(QPointF(22 - 6 * t, 22), 7, 6);
        break;
    default:
        break;
    }
    p.restore();
}

} // namespace

QList<gif::Frame> emoticon(QSize size, int number, const QString& label)
{
    const Expression& e = kExpressions[(number - 1) % 18];
    QList<gif::Frame> frames;
    for (int k = 0; k < e.frames; ++k) {
        const double t = double(k) / e.frames;
        const double wave = std::sin(t * 2 * M_PI);
        const QImage frame = art::picture(size, [&](QPainter& p) {
            p.translate(size.width() / 2.0, size.height() / 2.0 - 5);
            switch (e.motion) {
            case 1:
                p.translate(3 * wave, 0);
                break;
            case 2:
                p.scale(1 + 0.06 * wave, 1 + 0.06 * wave);
                break;
            case 3:
                p.rotate(10 * wave);
                break;
            default:
                p.translate(0, 3 * wave);
                break;
            }
            QRadialGradient g(QPointF(-8, -10), 40);
            g.setColorAt(0, QColor(255, 245, 150));
            g.setColorAt(1, QColor(245, 180, 30));
            p.setBrush(g);
            p.setPen(QPen(QColor(170, 100, 10), 1.5));
            p.drawEllipse(QPointF(0, 0), 28, 28);
            if (e.eyes == 5 || e.extra == 6) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(240, 80, 40, 70));
                p.drawEllipse(QPointF(0, 0), 27, 27);
            }
            const double blink = (k == e.frames / 2) ? 0.2 : 1.0;
            drawEyes(p, e.eyes == 3 ? 0 : e.eyes, blink);
            drawMouth(p, e.mouth, 0.5 + 0.5 * std::abs(wave));
            drawExtra(p, e.eyes == 3 ? 1 : e.extra, t);
            p.resetTransform();
            art::drawText(p, QRectF(2, size.height() - 19, size.width() - 4, 17), label,
                          {.family = art::kHei,
                           .maxPixels = 14,
                           .fill = QColor(255, 255, 255),
                           .outline = QColor(120, 40, 0),
                           .outlineWidth = 1.5,
                           .bold = true});
        });
        frames.append({frame, 100});
    }
    return frames;
}

} // namespace animations
