#include "tiles.h"

#include "art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace tiles {

namespace {

// Tiles are drawn at four times their size and scaled down, which gives clean edges at 34 pixels.
constexpr double kSuper = 4;

const QColor kIvory(250, 246, 232);
const QColor kIvoryShade(226, 214, 182);
const QColor kBack(38, 135, 84);
const QColor kBackDark(22, 92, 55);
const QColor kInk(26, 30, 88);
const QColor kRed(196, 30, 36);
const QColor kGreen(22, 128, 62);
const QColor kBlue(30, 78, 168);

enum Suit { Honours, Bamboo, Characters, Dots };

struct ViewLook {
    QSize size;
    QRectF face;     // the face (or, for a back, the top surface) in picture pixels
    QRectF side;     // the near side of a lying tile; empty for the standing own-hand view
    double rotation; // degrees turning the upright face into this view
};

const std::array<ViewLook, 5> kViews{{
    {{50, 58}, {1.5, 1.5, 47, 44}, {0, 46, 50, 12}, 0},
    {{59, 46}, {1.5, 1.5, 56, 33}, {0, 35, 59, 11}, 90},
    {{34, 37}, {1.2, 1.2, 31.6, 26}, {0, 27.5, 34, 9.5}, 180},
    {{59, 46}, {1.5, 1.5, 56, 33}, {0, 35, 59, 11}, -90},
    {{50, 77}, {1.5, 8.5, 47, 67}, {}, 0},
}};

// ---- faces, drawn upright into a face rectangle --------------------------------------------

// Face coordinates: x and y from 0 to 1 across the face; sizes in "units" of the face's shorter
// scale, so that circles stay round on faces of any shape.
struct Face {
    QRectF r;
    double unit; // pixels per unit: a face 60 units wide or 80 tall
    QPointF at(double x, double y) const
    {
        return {r.left() + x * r.width(), r.top() + y * r.height()};
    }
};

void dot(QPainter& p, const Face& f, double x, double y, double radius, QColor colour)
{
    const QPointF c = f.at(x, y);
    const double r = radius * f.unit;
    p.setPen(Qt::NoPen);
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, colour.lighter(140));
    g.setColorAt(1, colour.darker(115));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(kIvory);
    p.drawEllipse(c, r * 0.7, r * 0.7);
    p.setBrush(colour);
    p.drawEllipse(c, r * 0.5, r * 0.5);
    // The little flower in the middle of a classic dot.
    p.setBrush(kIvory);
    for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 2 + M_PI / 4;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.26, r * 0.1, r * 0.1);
    }
    p.drawEllipse(c, r * 0.12, r * 0.12);
}

void bigDot(QPainter& p, const Face& f)
{
    const QPointF c = f.at(0.5, 0.5);
    const double r = 26 * f.unit;
    p.setPen(Qt::NoPen);
    const QColor rings[] = {kBlue, kIvory, kGreen, kIvory, kRed};
    const double sizes[] = {1.0, 0.86, 0.76, 0.56, 0.46};
    for (int i = 0; i < 5; ++i) {
        p.setBrush(rings[i]);
        p.drawEllipse(c, r * sizes[i], r * sizes[i]);
    }
    // Petals around the centre.
    p.setBrush(kIvory);
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.3, r * 0.09, r * 0.09);
    }
    p.setBrush(kGreen);
    p.drawEllipse(c, r * 0.13, r * 0.13);
    // Ring of small marks on the green band.
    p.setBrush(kIvory);
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.66, r * 0.05, r * 0.05);
    }
}

struct DotPlace {
    double x, y, radius;
    char colour; // b, g, r
};

QColor colourOf(char c)
{
    return c == 'r' ? kRed : c == 'g' ? kGreen : kBlue;
}

// The classic arrangements of the dots suit, ranks 2..9.
const std::array<std::vector<DotPlace>, 10> kDotLayouts{{
    {},
    {},
    {{0.5, 0.27, 15, 'g'}, {0.5, 0.73, 15, 'b'}},
    {{0.24, 0.2, 12, 'b'}, {0.5, 0.5, 12, 'r'}, {0.76, 0.8, 12, 'g'}},
    {{0.28, 0.27, 12.5, 'b'},
     {0.72, 0.27, 12.5, 'g'},
     {0.28, 0.73, 12.5, 'g'},
     {0.72, 0.73, 12.5, 'b'}},
    {{0.25, 0.2, 11, 'b'},
     {0.75, 0.2, 11, 'g'},
     {0.5, 0.5, 11, 'r'},
     {0.25, 0.8, 11, 'g'},
     {0.75, 0.8, 11, 'b'}},
    {{0.3, 0.17, 10.5, 'g'},
     {0.7, 0.17, 10.5, 'g'},
     {0.3, 0.53, 10.5, 'r'},
     {0.7, 0.53, 10.5, 'r'},
     {0.3, 0.83, 10.5, 'r'},
     {0.7, 0.83, 10.5, 'r'}},
    {{0.2, 0.12, 9, 'g'},
     {0.5, 0.24, 9, 'g'},
     {0.8, 0.36, 9, 'g'},
     {0.3, 0.6, 9.5, 'r'},
     {0.7, 0.6, 9.5, 'r'},
     {0.3, 0.85, 9.5, 'r'},
     {0.7, 0.85, 9.5, 'r'}},
    {{0.3, 0.12, 9, 'b'},
     {0.7, 0.12, 9, 'b'},
     {0.3, 0.37, 9, 'b'},
     {0.7, 0.37, 9, 'b'},
     {0.3, 0.63, 9, 'b'},
     {0.7, 0.63, 9, 'b'},
     {0.3, 0.88, 9, 'b'},
     {0.7, 0.88, 9, 'b'}},
    {{0.2, 0.17, 9, 'b'},
     {0.5, 0.17, 9, 'b'},
     {0.8, 0.17, 9, 'b'},
     {0.2, 0.5, 9, 'r'},
     {0.5, 0.5, 9, 'r'},
     {0.8, 0.5, 9, 'r'},
     {0.2, 0.83, 9, 'g'},
     {0.5, 0.83, 9, 'g'},
     {0.8, 0.83, 9, 'g'}},
}};

void drawDots(QPainter& p, const Face& f, int rank)
{
    if (rank == 1) {
        bigDot(p, f);
        return;
    }
    for (const DotPlace& d : kDotLayouts[std::size_t(rank)]) {
        dot(p, f, d.x, d.y, d.radius, colourOf(d.colour));
    }
}

// One bamboo stick: a rounded cane with a node in the middle and at both ends.
void stick(QPainter& p, const Face& f, double x, double y, double lengthUnits, double angle,
           char colour)
{
    // Sticks follow the face's own proportions: long on tall faces, short on the low faces of
    // lying tiles.
    const QColor c = colourOf(colour);
    const double len = lengthUnits / 80 * f.r.height();
    const double w = std::min(6.5 / 60 * f.r.width(), len / 3.2);
    p.save();
    p.translate(f.at(x, y));
    p.rotate(angle);
    QRectF cane(-w / 2, -len / 2, w, len);
    QLinearGradient g(cane.topLeft(), cane.topRight());
    g.setColorAt(0, c.darker(130));
    g.setColorAt(0.4, c.lighter(150));
    g.setColorAt(1, c.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(cane, w / 2, w / 2);
    p.setPen(QPen(kIvory, std::max(0.8, w * 0.16)));
    p.drawLine(QPointF(-w / 2, 0), QPointF(w / 2, 0));
    p.setPen(QPen(c.darker(170), std::max(0.6, w * 0.14)));
    p.drawLine(QPointF(-w / 2, -len / 2 + w * 0.45), QPointF(w / 2, -len / 2 + w * 0.45));
    p.drawLine(QPointF(-w / 2, len / 2 - w * 0.45), QPointF(w / 2, len / 2 - w * 0.45));
    p.restore();
}

struct StickPlace {
    double x, y, length, angle;
    char colour;
};

const std::array<std::vector<StickPlace>, 10> kBambooLayouts{{
    {},
    {},
    {{0.5, 0.27, 30, 0, 'g'}, {0.5, 0.73, 30, 0, 'b'}},
    {{0.5, 0.27, 30, 0, 'g'}, {0.3, 0.73, 30, 0, 'b'}, {0.7, 0.73, 30, 0, 'b'}},
    {{0.3, 0.27, 30, 0, 'g'},
     {0.7, 0.27, 30, 0, 'b'},
     {0.3, 0.73, 30, 0, 'b'},
     {0.7, 0.73, 30, 0, 'g'}},
    {{0.22, 0.27, 30, 0, 'g'},
     {0.78, 0.27, 30, 0, 'b'},
     {0.5, 0.5, 30, 0, 'r'},
     {0.22, 0.73, 30, 0, 'b'},
     {0.78, 0.73, 30, 0, 'g'}},
    {{0.22, 0.27, 30, 0, 'g'},
     {0.5, 0.27, 30, 0, 'g'},
     {0.78, 0.27, 30, 0, 'g'},
     {0.22, 0.73, 30, 0, 'b'},
     {0.5, 0.73, 30, 0, 'b'},
     {0.78, 0.73, 30, 0, 'b'}},
    {{0.5, 0.17, 21, 0, 'r'},
     {0.22, 0.5, 21, 0, 'g'},
     {0.5, 0.5, 21, 0, 'b'},
     {0.78, 0.5, 21, 0, 'g'},
     {0.22, 0.83, 21, 0, 'g'},
     {0.5, 0.83, 21, 0, 'b'},
     {0.78, 0.83, 21, 0, 'g'}},
    {{0.16, 0.27, 30, 0, 'g'},
     {0.38, 0.27, 30, 22, 'g'},
     {0.62, 0.27, 30, -22, 'g'},
     {0.84, 0.27, 30, 0, 'g'},
     {0.16, 0.73, 30, 0, 'b'},
     {0.38, 0.73, 30, -22, 'b'},
     {0.62, 0.73, 30, 22, 'b'},
     {0.84, 0.73, 30, 0, 'b'}},
    {{0.22, 0.17, 21, 0, 'g'},
     {0.5, 0.17, 21, 0, 'r'},
     {0.78, 0.17, 21, 0, 'b'},
     {0.22, 0.5, 21, 0, 'g'},
     {0.5, 0.5, 21, 0, 'r'},
     {0.78, 0.5, 21, 0, 'b'},
     {0.22, 0.83, 21, 0, 'g'},
     {0.5, 0.83, 21, 0, 'r'},
     {0.78, 0.83, 21, 0, 'b'}},
}};

// The one of bamboo: a bird on a branch.
void bird(QPainter& p, const Face& f)
{
    const double u = f.unit;
    p.save();
    p.translate(f.at(0.5, 0.5));
    p.scale(u, u);
    // Units from here: the face centre at 0, about 60 x 80.
    p.setPen(QPen(QColor(110, 70, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-24, 30), QPointF(22, 22));
    // Tail feathers fanning down to the left.
    const QColor feathers[] = {kGreen, kBlue, kRed, kGreen};
    for (int k = 0; k < 4; ++k) {
        QPainterPath tail;
        tail.moveTo(-2, 8);
        tail.cubicTo(-14, 12 + 4 * k, -22, 22 + 3 * k, -26 + 2 * k, 34 + 2 * k);
        tail.cubicTo(-18 + k, 24 + 3 * k, -10, 16 + 2 * k, 4, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(feathers[k]);
        p.drawPath(tail);
    }
    // Body.
    QRadialGradient body(QPointF(4, 0), 20);
    body.setColorAt(0, kGreen.lighter(150));
    body.setColorAt(1, kGreen.darker(120));
    p.setBrush(body);
    p.setPen(QPen(kGreen.darker(180), 1));
    p.drawEllipse(QRectF(-8, -10, 26, 24));
    // Wing.
    QPainterPath wing;
    wing.moveTo(-4, -2);
    wing.cubicTo(4, -10, 16, -6, 14, 6);
    wing.cubicTo(8, 2, 2, 4, -4, -2);
    p.setBrush(kBlue);
    p.drawPath(wing);
    // Head, crest, eye and beak.
    p.setBrush(kRed);
    p.setPen(QPen(kRed.darker(160), 1));
    p.drawEllipse(QRectF(8, -24, 15, 15));
    p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, -24), QPointF(10, -31));
    p.drawLine(QPointF(17, -24), QPointF(17, -32));
    p.setPen(Qt::NoPen);
    p.setBrush(kIvory);
    p.drawEllipse(QPointF(18, -18), 2.6, 2.6);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(18.6, -18), 1.3, 1.3);
    QPainterPath beak;
    beak.moveTo(22, -19);
    beak.lineTo(30, -15);
    beak.lineTo(21.5, -13);
    p.setBrush(QColor(235, 150, 30));
    p.drawPath(beak);
    // Legs onto the branch.
    p.setPen(QPen(QColor(110, 70, 30), 1.6));
    p.drawLine(QPointF(2, 13), QPointF(0, 26));
    p.drawLine(QPointF(8, 13), QPointF(8, 25));
    p.restore();
}

void drawBamboo(QPainter& p, const Face& f, int rank)
{
    if (rank == 1) {
        bird(p, f);
        return;
    }
    for (const StickPlace& s : kBambooLayouts[std::size_t(rank)]) {
        stick(p, f, s.x, s.y, s.length, s.angle, s.colour);
    }
}

void glyph(QPainter& p, const QRectF& rect, const QString& text, QColor colour, double maxPixels)
{
    art::drawText(p, rect, text,
                  {.family = art::kKai,
                   .maxPixels = maxPixels,
                   .fill = colour,
                   .outline = colour.darker(130),
                   .outlineWidth = maxPixels / 40,
                   .bold = true});
}

void drawCharacters(QPainter& p, const Face& f, int rank)
{
    static const QString numerals = QStringLiteral("一二三四五六七八九");
    const QRectF& r = f.r;
    const QRectF upper(r.left(), r.top() + r.height() * 0.02, r.width(), r.height() * 0.44);
    const QRectF lower(r.left(), r.top() + r.height() * 0.44, r.width(), r.height() * 0.54);
    glyph(p, upper, numerals.mid(rank - 1, 1), kInk, upper.height() * 1.05);
    glyph(p, lower, QStringLiteral("萬"), kRed, lower.height() * 1.02);
}

void drawHonour(QPainter& p, const Face& f, int rank)
{
    const QRectF r = f.r.adjusted(f.r.width() * 0.04, f.r.height() * 0.04, -f.r.width() * 0.04,
                                  -f.r.height() * 0.04);
    if (rank == 7) {
        // White: an empty blue frame.
        const QRectF frame = f.r.adjusted(f.r.width() * 0.16, f.r.height() * 0.14,
                                          -f.r.width() * 0.16, -f.r.height() * 0.14);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kBlue, 3.2 * f.unit));
        p.drawRect(frame);
        p.setPen(QPen(kBlue, 1.2 * f.unit));
        p.drawRect(frame.adjusted(4.5 * f.unit, 4.5 * f.unit, -4.5 * f.unit, -4.5 * f.unit));
        return;
    }
    static const QString names = QStringLiteral("東南西北中發");
    const QColor colour = rank == 5 ? kRed : rank == 6 ? kGreen : kInk;
    glyph(p, r, names.mid(rank - 1, 1), colour, std::min(r.width() * 1.15, r.height() * 0.95));
}

void drawFaceContent(QPainter& p, const Face& f, int suit, int rank)
{
    switch (suit) {
    case Honours:
        drawHonour(p, f, rank);
        break;
    case Bamboo:
        drawBamboo(p, f, rank);
        break;
    case Characters:
        drawCharacters(p, f, rank);
        break;
    default:
        drawDots(p, f, rank);
        break;
    }
}

// ---- bodies ----------------------------------------------------------------------------------

void drawBody(QPainter& p, const ViewLook& v, bool faceDown)
{
    const QRectF all(0, 0, v.size.width(), v.size.height());
    const double radius = 4.5;
    QPainterPath body;
    body.addRoundedRect(all.adjusted(0.3, 0.3, -0.3, -0.3), radius, radius);
    p.save();
    p.setClipPath(body);
    p.fillRect(all, kIvoryShade);
    if (!v.side.isEmpty()) {
        // The near side of a lying tile: for a face-up tile the ivory body above the green back
        // layer; for a face-down tile the other way round.
        const QRectF s = v.side;
        const QRectF upper(s.left(), s.top(), s.width(), s.height() * 0.45);
        const QRectF lower(s.left(), s.top() + s.height() * 0.45, s.width(), s.height() * 0.55);
        QLinearGradient gi(upper.topLeft(), upper.bottomLeft());
        gi.setColorAt(0, kIvoryShade);
        gi.setColorAt(1, kIvoryShade.darker(112));
        QLinearGradient gb(lower.topLeft(), lower.bottomLeft());
        gb.setColorAt(0, kBack);
        gb.setColorAt(1, kBackDark);
        p.fillRect(faceDown ? lower : upper, gi);
        QLinearGradient gb2(upper.topLeft(), upper.bottomLeft());
        gb2.setColorAt(0, kBack.lighter(110));
        gb2.setColorAt(1, kBack);
        p.fillRect(faceDown ? upper : lower, faceDown ? QBrush(gb2) : QBrush(gb));
    } else {
        // The standing own-hand tile: its green back shows above the face.
        QLinearGradient gb(0, 0, 0, v.face.top());
        gb.setColorAt(0, kBack.lighter(115));
        gb.setColorAt(1, kBackDark);
        p.fillRect(QRectF(0, 0, all.width(), v.face.top() - 1.5), gb);
    }
    p.restore();
    p.setPen(QPen(QColor(120, 110, 80), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
}

void drawFaceGround(QPainter& p, const QRectF& face)
{
    QLinearGradient g(face.topLeft(), face.bottomRight());
    g.setColorAt(0, QColor(255, 253, 245));
    g.setColorAt(1, kIvory.darker(104));
    p.setPen(QPen(QColor(205, 195, 165), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(face, 3.5, 3.5);
}

void drawGreenSurface(QPainter& p, const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kBack.lighter(125));
    g.setColorAt(1, kBackDark);
    p.setPen(QPen(kBackDark.darker(130), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(r, 3.5, 3.5);
    // A soft sheen.
    QRectF sheen =
        r.adjusted(r.width() * 0.12, r.height() * 0.1, -r.width() * 0.45, -r.height() * 0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(sheen);
}

// The back of a standing tile: green, with the ivory body showing along the edge that lies
// towards the tile's face.
void drawStandingBack(QPainter& p, int view, const ViewLook& v)
{
    const QRectF all(0, 0, v.size.width(), v.size.height());
    QPainterPath body;
    body.addRoundedRect(all.adjusted(0.3, 0.3, -0.3, -0.3), 4.5, 4.5);
    p.save();
    p.setClipPath(body);
    p.fillRect(all, kIvoryShade);
    QRectF green = all;
    if (view == 1) {
        green.setLeft(all.width() * 0.36);
    } else if (view == 3) {
        green.setRight(all.width() * 0.64);
    } else {
        green.setTop(all.height() * 0.16);
    }
    drawGreenSurface(p, green.adjusted(0.8, 0.8, -0.8, -0.8));
    p.restore();
    p.setPen(QPen(QColor(90, 90, 70), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
}

QImage render(int index)
{
    const int view = index / kPerView;
    const int slot = index % kPerView;
    const int suit = slot / 9;
    const int rank = slot % 9 + 1;
    const ViewLook& v = kViews[std::size_t(view)];

    QImage big = art::canvas(int(v.size.width() * kSuper), int(v.size.height() * kSuper));
    QPainter p(&big);
    art::prepare(p);
    p.scale(kSuper, kSuper);

    if (suit == Honours && rank == 8) {
        drawStandingBack(p, view, v);
    } else if (suit == Honours && rank == 9) {
        drawBody(p, v, true);
        drawGreenSurface(p, v.face);
    } else {
        drawBody(p, v, false);
        drawFaceGround(p, v.face);
        // Turn the painter so that the face is drawn upright in its own frame.
        const QPointF centre = v.face.center();
        const bool quarter = std::abs(v.rotation) == 90;
        const QSizeF upright = quarter ? QSizeF(v.face.height(), v.face.width()) : v.face.size();
        p.save();
        p.translate(centre);
        p.rotate(v.rotation);
        const QRectF local(-upright.width() / 2, -upright.height() / 2, upright.width(),
                           upright.height());
        const QRectF inner = local.adjusted(upright.width() * 0.07, upright.height() * 0.06,
                                            -upright.width() * 0.07, -upright.height() * 0.06);
        Face f{inner, std::min(inner.width() / 60, inner.height() / 80)};
        drawFaceContent(p, f, suit, rank);
        p.restore();
    }
    p.end();
    return big.scaled(v.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QSize viewSize(int view)
{
    return kViews.at(std::size_t(view)).size;
}

QImage draw(int index)
{
    if (index < 0 || index >= kPictures) {
        return {};
    }
    return render(index);
}

} // namespace tiles
