#include "table_marks.h"

#include "art.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace table_marks {

namespace {

using pictures::Format;
using pictures::Job;

Job make(const QString& name, std::function<QImage()> draw)
{
    return {
        QStringLiteral("FORM"), name, Format::Png, [draw = std::move(draw)] {
            return QList<gif::Frame>{gif::Frame{draw().convertToFormat(QImage::Format_ARGB32), 0}};
        }};
}

// The ready mark, 51 x 55: a green seal with a tick over the word, so that a seat that is ready
// reads at a glance beside its avatar.
QImage readyMark()
{
    return art::picture(QSize(51, 55), [](QPainter& p) {
        const QRectF seal(3, 2, 45, 45);
        QRadialGradient ground(seal.center() - QPointF(8, 10), 40);
        ground.setColorAt(0, QColor(120, 225, 120));
        ground.setColorAt(1, QColor(20, 120, 40));
        p.setPen(QPen(QColor(255, 240, 170), 2.5));
        p.setBrush(ground);
        p.drawEllipse(seal);
        QPainterPath tick;
        tick.moveTo(14, 24);
        tick.lineTo(22, 33);
        tick.lineTo(37, 14);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(20, 60, 20, 160), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick.translated(1, 1.5));
        p.setPen(QPen(QColor(255, 255, 235), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
        art::drawText(p, QRectF(0, 40, 51, 15), QStringLiteral("准备"),
                      {.family = art::kHei,
                       .maxPixels = 13,
                       .fill = QColor(255, 240, 150),
                       .outline = QColor(10, 50, 10, 230),
                       .outlineWidth = 2,
                       .bold = true});
    });
}

// The countdown clock, 80 x 37: an alarm clock at the left and a dark window from x 46 to 76,
// where the seconds label stands (48 to the right of the picture's left, 5 down, 24 x 24).
QImage countdownClock()
{
    return art::picture(QSize(80, 37), [](QPainter& p) {
        // The plate that carries both.
        p.setPen(QPen(QColor(222, 178, 80), 1.5));
        p.setBrush(QColor(60, 34, 18, 230));
        p.drawRoundedRect(QRectF(0.75, 0.75, 78.5, 35.5), 10, 10);
        // Bells and legs of the clock.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 190, 70));
        p.drawEllipse(QRectF(6, 3, 10, 9));
        p.drawEllipse(QRectF(28, 3, 10, 9));
        p.setPen(QPen(QColor(230, 190, 70), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13, 30), QPointF(10, 34));
        p.drawLine(QPointF(31, 30), QPointF(34, 34));
        // The face.
        const QRectF face(8, 5, 28, 28);
        p.setPen(QPen(QColor(200, 40, 30), 3));
        p.setBrush(QColor(255, 250, 235));
        p.drawEllipse(face);
        p.setPen(QPen(QColor(60, 40, 30), 1.2));
        for (int hour = 0; hour < 12; hour += 3) {
            p.save();
            p.translate(face.center());
            p.rotate(30.0 * hour);
            p.drawLine(QPointF(0, -11), QPointF(0, -8.5));
            p.restore();
        }
        p.setPen(QPen(QColor(40, 30, 20), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(face.center(), face.center() + QPointF(0, -8));
        p.drawLine(face.center(), face.center() + QPointF(6, 2));
        // The window of the seconds.
        p.setPen(QPen(QColor(222, 178, 80), 1));
        p.setBrush(QColor(8, 14, 8));
        p.drawRoundedRect(QRectF(45.5, 4.5, 29, 28), 4, 4);
    });
}

// A page of the start countdown, 111 x 133 (drawn stretched to its place in the middle of the
// table): a red medallion with a gold rim and the count in big gold figures, on a ribbon that says
// the hand is about to start. Around the figure, one lit bead for each second that is left.
QImage countdownPage(int count)
{
    return art::picture(QSize(111, 133), [count](QPainter& p) {
        const QRectF medal(4, 3, 103, 103);
        // A soft shadow, so that the medallion stands off the green table.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawEllipse(medal.translated(2, 3));
        QRadialGradient ground(medal.center() - QPointF(18, 22), 80);
        ground.setColorAt(0, QColor(236, 72, 48));
        ground.setColorAt(0.6, QColor(170, 24, 18));
        ground.setColorAt(1, QColor(105, 10, 8));
        p.setPen(QPen(QColor(255, 214, 96), 4));
        p.setBrush(ground);
        p.drawEllipse(medal.adjusted(2, 2, -2, -2));
        p.setPen(QPen(QColor(255, 226, 140, 170), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(medal.adjusted(9, 9, -9, -9));
        // Three beads on the rim's inner ring, at the top; the ones still to count are lit.
        for (int bead = 0; bead < 3; ++bead) {
            const double angle = (90 + (bead - 1) * 28) * M_PI / 180;
            const QPointF at = medal.center() + QPointF(std::cos(angle), -std::sin(angle)) * 42.5;
            p.setPen(QPen(QColor(110, 60, 10), 1));
            p.setBrush(3 - bead <= count ? QColor(255, 236, 130) : QColor(90, 20, 12));
            p.drawEllipse(at, 4, 4);
        }
        art::drawText(p, QRectF(10, 16, 91, 86), QString::number(count),
                      {.family = art::kHei,
                       .maxPixels = 84,
                       .fill = QColor(255, 232, 110),
                       .outline = QColor(70, 8, 4, 240),
                       .outlineWidth = 3,
                       .bold = true});
        // The ribbon across the medallion's foot.
        const QRectF ribbon(3, 99, 105, 30);
        QLinearGradient band(0, ribbon.top(), 0, ribbon.bottom());
        band.setColorAt(0, QColor(255, 222, 110));
        band.setColorAt(1, QColor(196, 132, 30));
        p.setPen(QPen(QColor(110, 50, 10), 1.5));
        p.setBrush(band);
        p.drawRoundedRect(ribbon, 8, 8);
        art::drawText(p, ribbon.adjusted(6, 2, -6, -2), QStringLiteral("即将开始"),
                      {.family = art::kKai,
                       .maxPixels = 20,
                       .fill = QColor(120, 16, 8),
                       .outline = QColor(255, 245, 200, 200),
                       .outlineWidth = 1,
                       .bold = true});
    });
}

// A red tag with a gold rim and its word in gold, at the left of the tag (the rest is the caller's
// to draw on): the ting mark and the dealer mark.
struct RedTag {
    QSizeF size;
    double radius;
    QString word;
    double wordWidth;
    double textPixels;
};

void drawRedTag(QPainter& p, const RedTag& tag)
{
    QLinearGradient ground(0, 0, 0, tag.size.height());
    ground.setColorAt(0, QColor(230, 58, 38));
    ground.setColorAt(1, QColor(145, 20, 15));
    p.setPen(QPen(QColor(255, 215, 100), 1.5));
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(QPointF(0.75, 0.75), tag.size - QSizeF(1.5, 1.5)), tag.radius,
                      tag.radius);
    art::drawText(p, QRectF(3, 1, tag.wordWidth, tag.size.height() - 2), tag.word,
                  {.family = art::kKai,
                   .maxPixels = tag.textPixels,
                   .fill = QColor(255, 228, 120),
                   .outline = QColor(90, 10, 5, 230),
                   .outlineWidth = 1.2,
                   .bold = true});
}

// The ting mark, 40 x 22: a red tag with the word in gold, low enough to stand between a seat's
// hand and the wall or discards beside it.
QImage tingMark()
{
    return art::picture(QSize(40, 22), [](QPainter& p) {
        drawRedTag(p, {.size = {40, 22},
                       .radius = 6,
                       .word = QStringLiteral("听牌"),
                       .wordWidth = 34,
                       .textPixels = 17});
    });
}

// The dealer mark, 70 x 25: a red tag with the word for dealer at its left and a light window
// from x 37 on, where the dealer's wind label stands (39 to the right of the mark's left).
QImage dealerMark()
{
    return art::picture(QSize(70, 25), [](QPainter& p) {
        drawRedTag(p, {.size = {70, 25},
                       .radius = 7,
                       .word = QStringLiteral("庄"),
                       .wordWidth = 32,
                       .textPixels = 20});
        p.setPen(QPen(QColor(255, 215, 100), 1));
        p.setBrush(QColor(255, 246, 220));
        p.drawRoundedRect(QRectF(37.5, 3.5, 29, 18), 4, 4);
    });
}

// A multiplier plate of the dice and wealth panel, 80 x 29: its word at the left and a dark
// window from x 50 on, where the panel's number label stands (52 to the right of the plate).
QImage multiplierPlate(const QString& word, QColor base)
{
    return art::picture(QSize(80, 29), [&](QPainter& p) {
        QLinearGradient ground(0, 0, 0, 29);
        ground.setColorAt(0, base.lighter(135));
        ground.setColorAt(1, base.darker(140));
        p.setPen(QPen(QColor(240, 200, 90), 1.5));
        p.setBrush(ground);
        p.drawRoundedRect(QRectF(0.75, 0.75, 78.5, 27.5), 8, 8);
        art::drawText(p, QRectF(3, 2, 44, 25), word + QStringLiteral("×"),
                      {.family = art::kHei,
                       .maxPixels = 15,
                       .fill = QColor(255, 240, 170),
                       .outline = QColor(30, 10, 0, 220),
                       .outlineWidth = 1.5,
                       .bold = true});
        p.setPen(QPen(QColor(240, 200, 90), 1));
        p.setBrush(QColor(10, 18, 10, 235));
        p.drawRoundedRect(QRectF(49.5, 3.5, 27, 22), 4, 4);
    });
}

// The bao panel, 84 x 146 (drawn stretched to its place): a carved frame with the word for the
// bao tile in its head and a light bed below, where the bao tile's face stands.
QImage baoPanel()
{
    return art::picture(QSize(84, 146), [](QPainter& p) {
        QLinearGradient wood(0, 0, 84, 146);
        wood.setColorAt(0, QColor(150, 70, 35));
        wood.setColorAt(1, QColor(85, 35, 20));
        p.setPen(QPen(QColor(235, 190, 90), 2));
        p.setBrush(wood);
        p.drawRoundedRect(QRectF(1, 1, 82, 144), 10, 10);
        p.setPen(QPen(QColor(235, 190, 90, 150), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(5, 5, 74, 136), 7, 7);
        art::drawText(p, QRectF(6, 12, 72, 36), QStringLiteral("宝牌"),
                      {.family = art::kKai,
                       .maxPixels = 26,
                       .fill = QColor(255, 226, 120),
                       .outline = QColor(60, 15, 5, 230),
                       .outlineWidth = 1.5,
                       .bold = true});
        // The bed of the tile: 20 in and 59 down at the panel's 74 x 130, 36 x 56 wide.
        const QRectF bed(20 * 84.0 / 74 - 3, 59 * 146.0 / 130 - 3, 36 * 84.0 / 74 + 6,
                         56 * 146.0 / 130 + 6);
        p.setPen(QPen(QColor(235, 190, 90), 1.2));
        p.setBrush(QColor(30, 75, 45));
        p.drawRoundedRect(bed, 5, 5);
    });
}

// A chat tool-bar strip: a wooden bar with a well for the emoticon, phrase and bag buttons at
// its left end and a dark inset for the room title, and a cloud on the rest, if any is left.
QImage chatStrip(QSize size, QRectF buttons, QRectF title)
{
    return art::picture(size, [&](QPainter& p) {
        const double w = size.width();
        const double h = size.height();
        QLinearGradient wood(0, 0, 0, h);
        wood.setColorAt(0, QColor(150, 82, 40));
        wood.setColorAt(0.5, QColor(118, 58, 28));
        wood.setColorAt(1, QColor(78, 36, 18));
        p.setPen(QPen(QColor(222, 178, 80), 1.5));
        p.setBrush(wood);
        p.drawRoundedRect(QRectF(0.75, 0.75, w - 1.5, h - 1.5), h / 4.3, h / 4.3);
        p.setPen(QPen(QColor(222, 178, 80, 140), 1));
        p.setBrush(QColor(40, 20, 10, 120));
        p.drawRoundedRect(buttons, 6, 6);
        p.setBrush(QColor(10, 26, 14, 230));
        p.drawRoundedRect(title, 5, 5);
        if (w - title.right() > 40)
            art::drawCloud(p, QPointF((title.right() + w) / 2, h / 2), 14,
                           QColor(222, 178, 80, 150));
    });
}

// The strip at scale 1, 394 x 39 (drawn stretched to its place): the buttons from x 9 to 123
// and the room title from 127 to 292.
QImage chatStripFull()
{
    return chatStrip(QSize(394, 39), QRectF(5.5, 4.5, 119, 30), QRectF(127.5, 8.5, 165, 24));
}

// The strip on a small screen, 190 x 31, at its place's pixels: the buttons from x 6 to 102
// (616 to 712 on the table) and the room title from 106 to the end (716 on).
QImage chatStripSmall()
{
    return chatStrip(QSize(190, 31), QRectF(3.5, 3.5, 100, 24), QRectF(105.5, 4.5, 81, 22));
}

} // namespace

QList<Job> jobs()
{
    return {
        make(QStringLiteral("ready_mark"), readyMark),
        make(QStringLiteral("countdown_clock"), countdownClock),
        make(QStringLiteral("ting_mark"), tingMark),
        make(QStringLiteral("dealer_mark"), dealerMark),
        make(QStringLiteral("countdown_3"), [] { return countdownPage(3); }),
        make(QStringLiteral("countdown_2"), [] { return countdownPage(2); }),
        make(QStringLiteral("countdown_1"), [] { return countdownPage(1); }),
        make(QStringLiteral("bao_panel"), baoPanel),
        make(QStringLiteral("chat_strip"), chatStripFull),
        make(QStringLiteral("chat_strip_small"), chatStripSmall),
        make(QStringLiteral("dice_multiple"),
             [] { return multiplierPlate(QStringLiteral("骰子"), QColor(40, 90, 160)); }),
        make(QStringLiteral("wealth_multiple"),
             [] { return multiplierPlate(QStringLiteral("财富"), QColor(175, 120, 20)); }),
    };
}

} // namespace table_marks
