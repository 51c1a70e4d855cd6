#include "reward_panels.h"

#include "art.h"

#include <QPainterPath>

namespace reward_panels {

namespace {

using pictures::Format;
using pictures::Job;

const QColor kGold(222, 178, 80);
const QColor kDark(28, 22, 16);
const QColor kField(0, 0, 0);

Job make(const QString& name, std::function<QImage()> draw)
{
    return {
        QStringLiteral("FORM"), name, Format::Png, [draw = std::move(draw)] {
            return QList<gif::Frame>{gif::Frame{draw().convertToFormat(QImage::Format_ARGB32), 0}};
        }};
}

art::TextStyle label(double px, QColor fill = QColor(255, 226, 90))
{
    return {.family = art::kHei, .maxPixels = px, .fill = fill, .bold = true};
}

void frame(QPainter& p, const QRectF& r, QColor ground)
{
    p.setPen(QPen(kGold, 1.5));
    p.setBrush(ground);
    p.drawRoundedRect(r.adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
}

void field(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kGold.darker(140), 1));
    p.setBrush(kField);
    p.drawRect(r);
}

// The strip: three framed fields (prize pool, bet, cigarettes) and the unit after the last one.
// Field places follow the strip's controls (in pixels: the digits 23..143, the bet 226..307,
// the holding 400..473, the purchase button 496).
QImage betStrip()
{
    return art::picture(QSize(526, 34), [](QPainter& p) {
        frame(p, QRectF(0, 0, 526, 34), kDark);
        art::drawText(p, QRectF(3, 2, 22, 30), QStringLiteral("奖\n池"), label(11));
        field(p, QRectF(22, 4, 140, 26));
        art::drawText(p, QRectF(188, 2, 36, 30), QStringLiteral("下注"), label(13));
        field(p, QRectF(252, 6, 28, 18));
        art::drawText(p, QRectF(364, 2, 36, 30), QStringLiteral("香烟"), label(13));
        field(p, QRectF(398, 5, 76, 22));
        art::drawText(p, QRectF(474, 2, 20, 30), QStringLiteral("支"), label(13));
    });
}

QImage buyPanel()
{
    return art::picture(QSize(276, 232), [](QPainter& p) {
        art::drawPanel(p, QRectF(0, 0, 276, 232), QColor(70, 40, 24), kGold, QString());
        // A cigarette beside the count.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 240, 230));
        p.drawRoundedRect(QRectF(18, 36, 58, 9), 2, 2);
        p.setBrush(QColor(200, 120, 50));
        p.drawRoundedRect(QRectF(18, 36, 16, 9), 2, 2);
        p.setBrush(QColor(230, 60, 30));
        p.drawEllipse(QRectF(74, 37, 6, 7));
        art::drawText(p, QRectF(10, 8, 230, 20), QStringLiteral("购买香烟"), label(15));
        art::drawText(p, QRectF(10, 138, 256, 10), QStringLiteral("胜局后可按下注数抽奖"),
                      label(10, QColor(255, 200, 150)));
    });
}

QImage betRules()
{
    return art::picture(QSize(437, 367), [](QPainter& p) {
        art::drawPanel(p, QRectF(0, 0, 437, 367), QColor(40, 30, 24), kGold, QString());
        art::drawText(p, QRectF(20, 30, 397, 36), QStringLiteral("香烟抽奖规则"), label(24));
    });
}

QImage prizeList()
{
    const double centres[] = {60, 180, 310, 415, 555, 675};
    const char* const heads[] = {"时间", "昵称", "奖项", "金币", "物品", "香烟"};
    return art::picture(QSize(717, 293), [&](QPainter& p) {
        art::drawPanel(p, QRectF(0, 0, 717, 293), QColor(40, 30, 24), kGold, QString());
        art::drawText(p, QRectF(20, 8, 677, 32), QStringLiteral("中奖排名"), label(22));
        for (int c = 0; c < 6; ++c) {
            art::drawText(p, QRectF(centres[c] - 50, 50, 100, 24), QString::fromUtf8(heads[c]),
                          label(14, QColor(255, 240, 200)));
        }
        p.setPen(QPen(kGold.darker(130), 1));
        p.drawLine(QPointF(14, 78), QPointF(703, 78));
    });
}

QImage closeMark()
{
    return art::picture(QSize(16, 16), [](QPainter& p) {
        art::drawPlate(p, QRectF(0, 0, 16, 16), QColor(200, 50, 40), art::State::Normal, 3);
        p.setPen(QPen(QColor(255, 245, 225), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
        p.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 4.5));
    });
}

// The exchange window: title and a close mark at the top right (the close area lies at 456, 8).
QImage exchangeBack()
{
    return art::picture(QSize(522, 489), [](QPainter& p) {
        art::drawPanel(p, QRectF(0, 0, 522, 489), QColor(24, 70, 48), kGold, QString());
        art::drawText(p, QRectF(20, 12, 482, 40), QStringLiteral("翡翠兑换"), label(26));
        art::drawPlate(p, QRectF(470, 10, 22, 22), QColor(200, 50, 40), art::State::Normal, 4);
        p.setPen(QPen(QColor(255, 245, 225), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(476, 16), QPointF(486, 26));
        p.drawLine(QPointF(476, 26), QPointF(486, 16));
    });
}

QImage exchangeCell()
{
    return art::picture(QSize(100, 100), [](QPainter& p) {
        p.setPen(QPen(kGold, 2));
        p.setBrush(QColor(250, 246, 232));
        p.drawRoundedRect(QRectF(1, 1, 98, 98), 8, 8);
    });
}

QImage pageBar()
{
    return art::picture(QSize(150, 45), [](QPainter& p) {
        p.setPen(QPen(kGold, 1.5));
        p.setBrush(QColor(14, 40, 28));
        p.drawRoundedRect(QRectF(1, 4, 148, 37), 18, 18);
    });
}

QImage pageArrow(bool right)
{
    return art::picture(QSize(45, 45), [right](QPainter& p) {
        art::drawPlate(p, QRectF(4, 4, 37, 37), QColor(47, 143, 90), art::State::Normal, 18);
        QPolygonF arrow;
        if (right)
            arrow << QPointF(18, 13) << QPointF(31, 22.5) << QPointF(18, 32);
        else
            arrow << QPointF(27, 13) << QPointF(14, 22.5) << QPointF(27, 32);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 245, 225));
        p.drawPolygon(arrow);
    });
}

// The props plug-in's treasure chest, closed (lid down, lock on) and opened (lid up, coins
// showing): wood and gold, drawn at 120 x 104 and shown smaller.
QImage chest(bool open)
{
    return art::picture(QSize(120, 104), [open](QPainter& p) {
        const QColor wood(150, 78, 32);
        const QColor band(240, 196, 70);
        const QRectF body(10, 48, 100, 50);
        QLinearGradient shade(body.topLeft(), body.bottomLeft());
        shade.setColorAt(0, wood.lighter(125));
        shade.setColorAt(1, wood.darker(150));
        p.setPen(QPen(QColor(60, 30, 10), 2));
        p.setBrush(shade);
        p.drawRoundedRect(body, 5, 5);
        if (open) {
            // The inside, heaped with coins, and the lid standing up behind it.
            p.setBrush(QColor(70, 36, 14));
            p.drawRoundedRect(QRectF(12, 6, 96, 40), 8, 8);
            p.setBrush(QColor(40, 20, 8));
            p.drawEllipse(QRectF(14, 38, 92, 22));
            for (const QPointF at :
                 {QPointF(30, 44), QPointF(48, 40), QPointF(66, 42), QPointF(84, 45),
                  QPointF(40, 50), QPointF(58, 49), QPointF(76, 51)}) {
                QRadialGradient gold(at, 10);
                gold.setColorAt(0, QColor(255, 244, 170));
                gold.setColorAt(1, QColor(214, 150, 20));
                p.setPen(QPen(QColor(150, 100, 10), 1));
                p.setBrush(gold);
                p.drawEllipse(at, 10, 7);
            }
        } else {
            QPainterPath lid;
            lid.moveTo(10, 52);
            lid.lineTo(10, 34);
            lid.cubicTo(10, 6, 110, 6, 110, 34);
            lid.lineTo(110, 52);
            lid.closeSubpath();
            QLinearGradient top(QPointF(0, 10), QPointF(0, 52));
            top.setColorAt(0, wood.lighter(140));
            top.setColorAt(1, wood);
            p.setBrush(top);
            p.drawPath(lid);
        }
        // Gold bands and the lock.
        p.setPen(QPen(QColor(120, 80, 10), 1.5));
        p.setBrush(band);
        p.drawRect(QRectF(22, 48, 10, 50));
        p.drawRect(QRectF(88, 48, 10, 50));
        if (!open) {
            p.drawRect(QRectF(22, 16, 10, 32));
            p.drawRect(QRectF(88, 16, 10, 32));
        }
        p.drawRoundedRect(QRectF(50, open ? 56 : 42, 20, 24), 4, 4);
        p.setBrush(QColor(60, 30, 10));
        p.drawEllipse(QPointF(60, open ? 66 : 52), 3, 3);
    });
}

// The jade task panel: a green plate with a gold frame under its three text lines.
QImage jadeTask()
{
    return art::picture(QSize(200, 70), [](QPainter& p) {
        art::drawPanel(p, QRectF(0, 0, 200, 70), QColor(24, 70, 48), kGold, QString());
        p.setPen(QPen(kGold.darker(130), 1));
        p.drawLine(QPointF(8, 25.5), QPointF(192, 25.5));
    });
}

} // namespace

QList<Job> jobs()
{
    return {
        make(QStringLiteral("bet_strip"), betStrip),
        make(QStringLiteral("buy_panel"), buyPanel),
        make(QStringLiteral("bet_rules"), betRules),
        make(QStringLiteral("prize_list"), prizeList),
        make(QStringLiteral("buy_close"), closeMark),
        make(QStringLiteral("exchange_back"), exchangeBack),
        make(QStringLiteral("exchange_cell"), exchangeCell),
        make(QStringLiteral("exchange_scroll"), pageBar),
        make(QStringLiteral("page_down"), [] { return pageArrow(false); }),
        make(QStringLiteral("page_up"), [] { return pageArrow(true); }),
        make(QStringLiteral("chest_closed"), [] { return chest(false); }),
        make(QStringLiteral("chest_open"), [] { return chest(true); }),
        make(QStringLiteral("jade_task"), jadeTask),
    };
}

} // namespace reward_panels
