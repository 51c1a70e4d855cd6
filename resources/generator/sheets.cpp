#include "sheets.h"

#include "art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

namespace sheets {

namespace {

using pictures::Format;
using pictures::Job;

Job make(const char* type, const QString& name, Format format, std::function<QImage()> draw)
{
    return {
        QString::fromLatin1(type), name, format, [draw = std::move(draw)] {
            return QList<gif::Frame>{gif::Frame{draw().convertToFormat(QImage::Format_ARGB32), 0}};
        }};
}

art::TextStyle goldText(double px, const QString& family = art::kKai)
{
    return {.family = family,
            .maxPixels = px,
            .fill = QColor(255, 226, 90),
            .outline = QColor(110, 30, 0),
            .outlineWidth = 2,
            .bold = true};
}

// A column of cells, each showing one digit.
QImage digitColumn(int cellW, int cellH, QColor colour)
{
    return art::picture(QSize(cellW, cellH * 10), [&](QPainter& p) {
        for (int d = 0; d < 10; ++d) {
            art::TextStyle t = goldText(cellH * 1.1, art::kHei);
            t.fill = colour;
            t.outlineWidth = cellH > 40 ? 2.5 : 1.5;
            art::drawText(p, QRectF(0, cellH * d, cellW, cellH), QString::number(d), t);
        }
    });
}

// 802: the lottery box labelled 奖金 with an empty field for the eleven digit reels; the three
// cells differ in the glow of the border.
QImage lotteryFrames()
{
    const int w = 603;
    const int h = 115;
    return art::picture(QSize(w, h * 3), [&](QPainter& p) {
        for (int k = 0; k < 3; ++k) {
            const QRectF cell(0, h * k, w, h);
            const QRectF box = cell.adjusted(6, 6, -6, -6);
            for (int glow = 0; glow < 3 + 2 * k; ++glow) {
                p.setPen(QPen(QColor(255, 200, 60, 60 - glow * 8), 2));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(box.adjusted(-glow, -glow, glow, glow), 18, 18);
            }
            QLinearGradient g(box.topLeft(), box.bottomLeft());
            g.setColorAt(0, QColor(190, 30, 30));
            g.setColorAt(1, QColor(110, 10, 10));
            p.setBrush(g);
            p.setPen(QPen(QColor(250, 200, 60), 3));
            p.drawRoundedRect(box, 16, 16);
            art::drawText(p, QRectF(box.left() + 10, box.top(), 110, box.height()),
                          QStringLiteral("奖金"), goldText(44));
            // The field behind the reels: x 136..588, y 30..94 of the cell.
            const QRectF field(cell.left() + 134, cell.top() + 30, 452, 64);
            p.setBrush(QColor(30, 5, 5, 220));
            p.setPen(QPen(QColor(200, 150, 40), 2));
            p.drawRoundedRect(field, 8, 8);
        }
    });
}

// 803: a turning jade disc with sparkles, 4 x 4 cells of 350 x 350.
QImage jadeAnimation()
{
    const int cell = 350;
    return art::picture(QSize(cell * 4, cell * 4), [&](QPainter& p) {
        for (int n = 0; n < 16; ++n) {
            const QPointF c((n % 4) * cell + cell / 2.0, (n / 4) * cell + cell / 2.0);
            const double t = n / 16.0;
            const double squeeze = std::abs(std::cos(t * M_PI)); // the disc turns about its axis
            p.save();
            p.translate(c);
            p.scale(std::max(0.12, squeeze), 1);
            QRadialGradient g(QPointF(-30, -30), 150);
            g.setColorAt(0, QColor(170, 240, 190));
            g.setColorAt(0.6, QColor(40, 160, 90));
            g.setColorAt(1, QColor(10, 90, 50));
            QPainterPath disc;
            disc.addEllipse(QPointF(0, 0), 120, 120);
            QPainterPath hole;
            hole.addEllipse(QPointF(0, 0), 38, 38);
            p.setPen(QPen(QColor(10, 70, 40), 3));
            p.setBrush(g);
            p.drawPath(disc.subtracted(hole));
            p.setPen(QPen(QColor(220, 255, 230, 120), 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(0, 0), 80, 80);
            p.restore();
            p.setPen(Qt::NoPen);
            for (int s = 0; s < 8; ++s) {
                const double a = (s * 45 + n * 22.5) * M_PI / 180;
                const double r = 140 + 20 * std::sin((n + s) * 0.8);
                const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * r;
                const double size = 4 + 3 * ((n + s) % 3);
                p.setBrush(QColor(255, 255, 200, 220));
                QPainterPath star;
                for (int k = 0; k < 8; ++k) {
                    const double b = k * M_PI / 4;
                    const QPointF pt =
                        at + QPointF(std::cos(b), std::sin(b)) * (k % 2 ? size / 3 : size);
                    k == 0 ? star.moveTo(pt) : star.lineTo(pt);
                }
                star.closeSubpath();
                p.drawPath(star);
            }
        }
    });
}

// 805: the banner behind the jade reward's digits, 418 x 83.
QImage finishedBanner()
{
    return art::picture(QSize(418, 83), [&](QPainter& p) {
        const QRectF r(2, 2, 414, 79);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(60, 170, 100, 235));
        g.setColorAt(1, QColor(15, 90, 50, 235));
        p.setBrush(g);
        p.setPen(QPen(QColor(250, 210, 80), 3));
        p.drawRoundedRect(r, 30, 30);
        // The digits of the jades won stand between the two words: from 134 at the full scale
        // (109 at the small one) to 290, from 23 to 59 down.
        art::drawText(p, QRectF(14, 8, 92, 66), QStringLiteral("获得"), goldText(40));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 40, 20, 150));
        p.drawRoundedRect(QRectF(106, 18, 190, 47), 10, 10);
        art::drawText(p, QRectF(300, 8, 104, 66), QStringLiteral("翡翠"), goldText(40));
    });
}

// ---- window pictures -----------------------------------------------------------------------

const QColor kFrameWood(110, 36, 20);
const QColor kFrameGold(222, 178, 80);

// The nine-slice skin of the main window, 46 x 220: corners 8 wide, title bar 20 high, bottom
// edge 8 high; the pieces between x 16 and 38 are never used.
QImage skin()
{
    return art::picture(QSize(46, 220), [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        QLinearGradient title(0, 0, 0, 20);
        title.setColorAt(0, kFrameWood.lighter(150));
        title.setColorAt(0.5, kFrameWood);
        title.setColorAt(1, kFrameWood.darker(140));
        p.fillRect(QRect(0, 0, 46, 20), title);
        QLinearGradient side(0, 0, 8, 0);
        side.setColorAt(0, kFrameWood.darker(150));
        side.setColorAt(1, kFrameWood);
        p.fillRect(QRect(0, 20, 8, 192), side);
        QLinearGradient rside(38, 0, 46, 0);
        rside.setColorAt(0, kFrameWood);
        rside.setColorAt(1, kFrameWood.darker(150));
        p.fillRect(QRect(38, 20, 8, 192), rside);
        QLinearGradient bottom(0, 212, 0, 220);
        bottom.setColorAt(0, kFrameWood);
        bottom.setColorAt(1, kFrameWood.darker(160));
        p.fillRect(QRect(0, 212, 46, 8), bottom);
        // Gold lines along the inner edge of the frame and the title bar.
        p.setPen(kFrameGold);
        p.drawLine(0, 18, 45, 18);
        p.drawLine(6, 19, 6, 213);
        p.drawLine(39, 19, 39, 213);
        p.drawLine(6, 213, 39, 213);
        p.setPen(kFrameGold.darker(150));
        p.drawLine(0, 0, 45, 0);
        p.drawLine(0, 0, 0, 219);
        p.drawLine(45, 0, 45, 219);
        p.drawLine(0, 219, 45, 219);
    });
}

// A window's minimise or close button on the 16 x 16 square at `at`; pressed, its mark sinks by
// half a pixel.
void drawWindowButton(QPainter& p, QPointF at, bool close, art::State state)
{
    const QColor base = close ? QColor(200, 50, 40) : QColor(160, 110, 40);
    art::drawPlate(p, QRectF(at, QSizeF(16, 16)), base, state, 3);
    p.setPen(QPen(QColor(255, 245, 225), 1.8, Qt::SolidLine, Qt::RoundCap));
    const QPointF o = at + (state == art::State::Pressed ? QPointF(0.5, 0.5) : QPointF());
    if (close) {
        p.drawLine(o + QPointF(4.5, 4.5), o + QPointF(11.5, 11.5));
        p.drawLine(o + QPointF(4.5, 11.5), o + QPointF(11.5, 4.5));
    } else {
        p.drawLine(o + QPointF(4, 11), o + QPointF(12, 11));
    }
}

QImage chrome(bool close, art::State state)
{
    return art::picture(QSize(16, 16),
                        [&](QPainter& p) { drawWindowButton(p, QPointF(0, 0), close, state); });
}

QImage panel(int w, int h, const QString& title)
{
    return art::picture(QSize(w, h), [&](QPainter& p) {
        art::drawPanel(p, QRectF(0, 0, w, h), QColor(70, 40, 24), kFrameGold, title);
    });
}

// A panel under a title bar of the given height: the window's title label lies on the bar, clear
// of the panel's frame.
QImage panelUnderBar(int w, int h, int bar)
{
    return art::picture(QSize(w, h), [&](QPainter& p) {
        QLinearGradient g(0, 0, 0, bar);
        g.setColorAt(0, QColor(96, 56, 32));
        g.setColorAt(1, QColor(52, 30, 18));
        p.fillRect(QRectF(0, 0, w, bar), g);
        p.setPen(kFrameGold);
        p.drawLine(QPointF(0, bar - 0.5), QPointF(w, bar - 0.5));
        art::drawPanel(p, QRectF(0, bar, w, h - bar), QColor(70, 40, 24), kFrameGold, QString());
    });
}

// A speech bubble of the given size whose tail points toward its seat (0 down, 1 left, 2 up,
// 3 right); everything outside the bubble keeps the colour of the top-left pixel, so that the
// window takes the bubble's shape.
QImage speechBubble(int w, int h, int seat, int scale = 1)
{
    return art::picture(QSize(w, h) * scale, [&](QPainter& p) {
        p.scale(scale, scale);
        const double tail = 18;
        QRectF body(1, 1, w - 2, h - 2);
        QPolygonF point;
        switch (seat) {
        case 0:
            body.setBottom(h - tail);
            point << QPointF(30, body.bottom() - 2) << QPointF(16, h - 1)
                  << QPointF(56, body.bottom() - 2);
            break;
        case 1:
            body.setLeft(tail);
            point << QPointF(body.left() + 2, 30) << QPointF(1, 22) << QPointF(body.left() + 2, 52);
            break;
        case 2:
            body.setTop(tail);
            point << QPointF(40, body.top() + 2) << QPointF(26, 1) << QPointF(66, body.top() + 2);
            break;
        default:
            body.setRight(w - tail);
            point << QPointF(body.right() - 2, 30) << QPointF(w - 1, 22)
                  << QPointF(body.right() - 2, 52);
            break;
        }
        QPainterPath path;
        path.addRoundedRect(body, 14, 14);
        QPainterPath tip;
        tip.addPolygon(point);
        tip.closeSubpath();
        path = path.united(tip);
        p.setPen(QPen(QColor(150, 110, 40), 2));
        p.setBrush(QColor(255, 250, 220));
        p.drawPath(path.simplified());
    });
}

// A background of framed columns, each with a header band, a tall middle and a bottom band, and
// minimise and close marks at the top right.
QImage columns(int w, int h, int count, const QString& title)
{
    return art::picture(QSize(w, h), [&](QPainter& p) {
        art::drawPanel(p, QRectF(0, 0, w, h), QColor(60, 34, 20), kFrameGold, title, false);
        const double left = 18;
        const double gap = 8;
        const double colW = (w - 2 * left - gap * (count - 1)) / count;
        for (int i = 0; i < count; ++i) {
            const QRectF col(left + i * (colW + gap), 44, colW, h - 62);
            p.setPen(QPen(kFrameGold.darker(130), 1));
            p.setBrush(QColor(250, 240, 215));
            p.drawRoundedRect(col, 6, 6);
            p.setBrush(QColor(150, 60, 30));
            p.drawRoundedRect(QRectF(col.left(), col.top(), col.width(), 36), 6, 6);
            p.setBrush(QColor(235, 220, 180));
            p.drawRoundedRect(QRectF(col.left(), col.bottom() - 40, col.width(), 40), 6, 6);
        }
        for (int k = 0; k < 2; ++k) {
            drawWindowButton(p, QPointF(w - 52 + k * 22, 12), k == 1, art::State::Normal);
        }
    });
}

// The score sheet: a column under each seat's lists (the avatar and the yellow name on a dark band,
// the fan lines in the middle, the totals at the foot), and minimise and close marks under the
// sheet's close areas.
QImage scoreSheet()
{
    constexpr int w = 647;
    constexpr int h = 471;
    constexpr double columnEdges[4][2] = {{4, 158}, {162, 322}, {326, 482}, {486, 643}};
    return art::picture(QSize(w, h), [&](QPainter& p) {
        art::drawPanel(p, QRectF(0, 0, w, h), QColor(60, 34, 20), kFrameGold, QString(), false);
        for (const auto& edge : columnEdges) {
            const QRectF col(edge[0], 24, edge[1] - edge[0], h - 28);
            p.setPen(QPen(kFrameGold.darker(130), 1));
            p.setBrush(QColor(250, 240, 215));
            p.drawRoundedRect(col, 6, 6);
            // The name band: dark, so that the winner's red name reads as well as the green.
            p.setBrush(QColor(40, 26, 18));
            p.drawRoundedRect(QRectF(col.left(), col.top(), col.width(), 50), 6, 6);
            p.setBrush(QColor(245, 228, 200));
            p.drawRoundedRect(QRectF(col.left(), 410, col.width(), col.bottom() - 410), 6, 6);
        }
        for (int k = 0; k < 2; ++k) {
            drawWindowButton(p, QPointF(602 + k * 20, 5), k == 1, art::State::Normal);
        }
    });
}

// The match list panel, 620 x 400: the list on the left (rows from y 55, 65 apart), the detail on
// the right, divided by a gold rule; the title plate sits at the top left.
QImage matchListPanel()
{
    return art::picture(QSize(620, 400), [&](QPainter& p) {
        art::drawPanel(p, QRectF(0, 0, 620, 400), QColor(70, 26, 18), kFrameGold, QString());
        p.setPen(QPen(kFrameGold.darker(120), 1));
        p.setBrush(QColor(40, 14, 10, 200));
        p.drawRoundedRect(QRectF(10, 48, 334, 320), 8, 8);
        p.drawRoundedRect(QRectF(352, 48, 258, 272), 8, 8);
        p.setBrush(QColor(30, 10, 8, 160));
        p.drawRoundedRect(QRectF(352, 324, 258, 32), 6, 6);
    });
}

// The ranking panel, 620 x 400: the table's frame on the left (from 68 down, rows 28 high), the
// own standing with its three captions and the rules box on the right.
QImage matchRankingPanel()
{
    return art::picture(QSize(620, 400), [&](QPainter& p) {
        art::drawPanel(p, QRectF(0, 0, 620, 400), QColor(70, 26, 18), kFrameGold, QString());
        p.setPen(QPen(kFrameGold.darker(120), 1));
        p.setBrush(QColor(26, 12, 0, 220));
        // Narrow enough that the page buttons and label right of it (from x 305) lie outside.
        p.drawRoundedRect(QRectF(18, 62, 282, 326), 8, 8);
        p.setPen(QPen(kFrameGold.darker(160), 1));
        for (int k = 1; k <= 10; ++k)
            p.drawLine(QPointF(24, 68 + 28.0 * k), QPointF(294, 68 + 28.0 * k));
        p.setPen(QPen(kFrameGold.darker(120), 1));
        p.setBrush(QColor(40, 14, 10, 200));
        p.drawRoundedRect(QRectF(348, 56, 256, 176), 8, 8);
        p.drawRoundedRect(QRectF(348, 238, 256, 108), 8, 8);
        const char* captions[] = {"我的名次", "我的积分", "与第一名相差"};
        const double tops[] = {80, 130, 185};
        for (int i = 0; i < 3; ++i) {
            art::TextStyle t{.family = art::kHei, .maxPixels = 15, .fill = QColor(255, 226, 150)};
            t.flags = Qt::AlignLeft | Qt::AlignVCenter;
            art::drawText(p, QRectF(360, tops[i], 120, 20), QString::fromUtf8(captions[i]), t);
        }
        art::TextStyle title{.family = art::kKai,
                             .maxPixels = 22,
                             .fill = QColor(255, 226, 90),
                             .outline = QColor(110, 30, 0),
                             .outlineWidth = 2,
                             .bold = true};
        art::drawText(p, QRectF(20, 10, 300, 40), QStringLiteral("比赛排名"), title);
    });
}

// The row pop-up over a finished run, 324 x 166: the row's own band at the top, then the four
// captions of the result beside their values (from x 96).
QImage matchRowPopup()
{
    return art::picture(QSize(324, 166), [&](QPainter& p) {
        art::drawPanel(p, QRectF(0, 0, 324, 166), QColor(58, 30, 18), kFrameGold, QString());
        const char* captions[] = {"我的名次：", "我的奖励：", "冠军：", "冠军奖励："};
        for (int k = 0; k < 4; ++k) {
            art::TextStyle t{.family = art::kMing, .maxPixels = 16, .fill = QColor(250, 220, 170)};
            t.flags = Qt::AlignRight | Qt::AlignVCenter;
            art::drawText(p, QRectF(8, 58 + 27.0 * k, 86, 22), QString::fromUtf8(captions[k]), t);
        }
    });
}

// The bag window, 296 x 220: its title and eight empty slot frames in two rows of four.
QImage bagWindow()
{
    return art::picture(QSize(296, 220), [&](QPainter& p) {
        art::drawPanel(p, QRectF(0, 0, 296, 220), QColor(70, 40, 24), kFrameGold, QString());
        art::drawText(p, QRectF(20, 16, 256, 36), QStringLiteral("我的背包"), goldText(24));
        p.setPen(QPen(kFrameGold.darker(110), 1.5));
        p.setBrush(QColor(30, 16, 10, 200));
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 4; ++c)
                p.drawRoundedRect(QRectF(27 + 64.0 * c, 65 + 56.0 * r, 53, 49), 5, 5);
        }
    });
}

QImage rowLabel(const QString& text)
{
    return art::picture(QSize(91, 35), [&](QPainter& p) {
        art::drawPlate(p, QRectF(0, 0, 91, 35), QColor(120, 50, 25), art::State::Normal, 8);
        art::drawText(p, QRectF(4, 2, 83, 31), text, goldText(20));
    });
}

// The table: green felt with a faint weave and an emblem in the middle.
QImage table()
{
    QImage image(1024, 768, QImage::Format_RGB32);
    art::Noise noise(1234);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x - 512) / 512.0;
            const double dy = (y - 384) / 384.0;
            const double vignette = 1 - 0.35 * (dx * dx + dy * dy);
            const double weave = ((x + y) % 4 == 0 ? 6 : 0) + noise.next() * 8;
            row[x] = qRgb(int(18 * vignette + weave / 3), int(104 * vignette + weave),
                          int(62 * vignette + weave / 2));
        }
    }
    QPainter p(&image);
    art::prepare(p);
    p.setPen(QPen(QColor(255, 255, 255, 28), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(512, 360), 150, 110);
    art::TextStyle t = goldText(64);
    t.fill = QColor(255, 255, 255, 36);
    t.outline = QColor(0, 0, 0, 0);
    art::drawText(p, QRectF(362, 300, 300, 120), QStringLiteral("沃岚麻将"), t);
    p.end();
    return image;
}

} // namespace

QList<Job> jobs()
{
    QList<Job> list;
    list.append(make("CUSTOM", QStringLiteral("801"), Format::Png,
                     [=] { return digitColumn(38, 53, QColor(255, 220, 80)); }));
    list.append(
        make("CUSTOM", QStringLiteral("802"), Format::Png, [=] { return lotteryFrames(); }));
    list.append(
        make("CUSTOM", QStringLiteral("803"), Format::Png, [=] { return jadeAnimation(); }));
    list.append(make("CUSTOM", QStringLiteral("804"), Format::Png,
                     [=] { return digitColumn(22, 29, QColor(120, 255, 160)); }));
    list.append(
        make("CUSTOM", QStringLiteral("805"), Format::Png, [=] { return finishedBanner(); }));

    list.append(make("FORM", QStringLiteral("skin"), Format::Png, [=] { return skin(); }));
    const struct {
        const char* name;
        bool close;
        art::State state;
    } chromes[] = {
        {"close_normal", true, art::State::Normal},   {"close_hover", true, art::State::Hover},
        {"close_pressed", true, art::State::Pressed}, {"min_normal", false, art::State::Normal},
        {"min_hover", false, art::State::Hover},      {"min_pressed", false, art::State::Pressed},
    };
    for (const auto& c : chromes) {
        list.append(make("FORM", QString::fromLatin1(c.name), Format::Png,
                         [=] { return chrome(c.close, c.state); }));
    }
    list.append(make("FORM", QStringLiteral("vosset_back"), Format::Png,
                     [=] { return panel(221, 331, QStringLiteral("音效设置")); }));
    const char* rows[] = {"背景音乐", "系统声音", "功能声音", "方言选择"};
    for (int i = 0; i < 4; ++i) {
        list.append(make("FORM", QStringLiteral("vosset_row%1").arg(i), Format::Png,
                         [=] { return rowLabel(QString::fromUtf8(rows[i])); }));
    }
    // The rules are black text: a light page in the frame.
    list.append(make("FORM", QStringLiteral("rule_back"), Format::Png, [=] {
        return art::picture(QSize(337, 534), [&](QPainter& p) {
            art::drawPanel(p, QRectF(0, 0, 337, 534), QColor(246, 236, 212), kFrameGold, QString());
        });
    }));
    list.append(make("FORM", QStringLiteral("exit_back"), Format::Png,
                     [=] { return panel(320, 180, QString()); }));
    list.append(make("FORM", QStringLiteral("huifu_back"), Format::Png,
                     [=] { return panel(320, 180, QString()); }));
    // The chat history's title label takes the top 16 pixels, above its list.
    list.append(make("FORM", QStringLiteral("talk_back"), Format::Png,
                     [=] { return panelUnderBar(320, 180, 16); }));
    const QSize bubbles[] = {{174, 92}, {198, 92}, {208, 104}, {208, 104}};
    for (int seat = 0; seat < 4; ++seat) {
        list.append(make("FORM", QStringLiteral("speak%1").arg(seat), Format::Png, [=] {
            return speechBubble(bubbles[seat].width(), bubbles[seat].height(), seat);
        }));
        // The same at twice the pixels, for a desktop that scales the table up.
        list.append(make("FORM", QStringLiteral("speak%1_2x").arg(seat), Format::Png, [=] {
            return speechBubble(bubbles[seat].width(), bubbles[seat].height(), seat, 2);
        }));
    }
    list.append(make("FORM", QStringLiteral("biaoqing_back"), Format::Png,
                     [=] { return panel(320, 180, QString()); }));
    list.append(make("FORM", QStringLiteral("info_back"), Format::Png,
                     [=] { return panel(220, 330, QString()); }));
    list.append(
        make("FORM", QStringLiteral("score_back"), Format::Png, [=] { return scoreSheet(); }));
    list.append(make("FORM", QStringLiteral("hero_back"), Format::Jpeg,
                     [=] { return columns(655, 454, 5, QStringLiteral("战绩")); }));
    list.append(make("FORM", QStringLiteral("table"), Format::Jpeg, [=] { return table(); }));
    list.append(make("FORM", QStringLiteral("match_list_back"), Format::Png,
                     [=] { return matchListPanel(); }));
    list.append(make("FORM", QStringLiteral("match_ranking_back"), Format::Png,
                     [=] { return matchRankingPanel(); }));
    list.append(make("FORM", QStringLiteral("match_popup_back"), Format::Png,
                     [=] { return matchRowPopup(); }));
    list.append(make("FORM", QStringLiteral("bag_back"), Format::Png, [=] { return bagWindow(); }));
    return list;
}

} // namespace sheets
