#include "table_marks.h"

#include "art.h"

#include <QPainterPath>
#include <QRadialGradient>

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

// The ting mark: a red tag with the word in gold, hung by a cord.
QImage tingMark()
{
    return art::picture(QSize(44, 44), [](QPainter& p) {
        p.setPen(QPen(QColor(255, 220, 120), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(22, 1), QPointF(22, 6));
        QLinearGradient ground(0, 6, 0, 43);
        ground.setColorAt(0, QColor(235, 60, 40));
        ground.setColorAt(1, QColor(150, 20, 15));
        p.setPen(QPen(QColor(255, 215, 100), 2));
        p.setBrush(ground);
        p.drawRoundedRect(QRectF(4, 6, 36, 36), 7, 7);
        p.setPen(QPen(QColor(255, 215, 100, 140), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(7.5, 9.5, 29, 29), 5, 5);
        art::drawText(p, QRectF(8, 9, 28, 30), QStringLiteral("听"),
                      {.family = art::kKai,
                       .maxPixels = 26,
                       .fill = QColor(255, 228, 120),
                       .outline = QColor(90, 10, 5, 230),
                       .outlineWidth = 1.5,
                       .bold = true});
    });
}

} // namespace

QList<Job> jobs()
{
    return {
        make(QStringLiteral("ready_mark"), readyMark),
        make(QStringLiteral("countdown_clock"), countdownClock),
        make(QStringLiteral("ting_mark"), tingMark),
    };
}

} // namespace table_marks
