#pragma once
// Drawing helpers shared by every picture of the asset set: fonts, fitted text with outline,
// button plates in their states, framed panels.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

namespace art {

// The installed CJK families.
inline const QString kKai = QStringLiteral("AR PL UKai CN");
inline const QString kMing = QStringLiteral("AR PL UMing CN");
inline const QString kHei = QStringLiteral("WenQuanYi Micro Hei");

// Picture states, as letters in the vocabulary table.
enum class State {
    Normal,   // N
    Hover,    // H
    Pressed,  // P
    Disabled, // D
    Idle,     // I: a claim button that is not offered
    Offered,  // O: a claim button on offer
    Selected, // S: the chosen tab
};
State stateFromLetter(char c);

struct TextStyle {
    QString family = kHei;
    double maxPixels = 14; // the text shrinks below this until it fits
    QColor fill = Qt::white;
    QColor outline = QColor(0, 0, 0, 0); // transparent: no outline
    double outlineWidth = 0;
    bool bold = false;
    int flags = Qt::AlignCenter;
    double letterSpacing = 0; // percent extra
};

// A transparent ARGB picture to draw on, with antialiasing.
QImage canvas(int w, int h, QColor fill = Qt::transparent);
void prepare(QPainter& p);
// The picture that `draw` paints on a transparent canvas of `size` with antialiasing, in the
// straight-alpha format that the encoders take.
QImage picture(QSize size, const std::function<void(QPainter&)>& draw);

// The largest font of the style's family not above maxPixels whose text fits the rectangle.
QFont fittedFont(const QString& text, const QRectF& rect, const TextStyle& style);
// Draws text fitted into rect (one line, or several when it holds '\n').
void drawText(QPainter& p, const QRectF& rect, const QString& text, const TextStyle& style);

// Colours shift for a state: hover lighter, pressed darker, disabled grey.
QColor forState(QColor base, State state);

// A rounded, lit button plate of `base` colour in the given state.
void drawPlate(QPainter& p, const QRectF& rect, QColor base, State state, double radius = 5);
// A plate with its label.
void drawButton(QPainter& p, const QRectF& rect, QColor base, State state, const QString& label,
                TextStyle style);

// A panel with a carved double frame, an ornament in each corner and a title band (empty title: no
// band). Without the top right ornament the corner is left for a window's minimise and close marks.
void drawPanel(QPainter& p, const QRectF& rect, QColor ground, QColor frame, const QString& title,
               bool topRightOrnament = true);

// A small ornament: a stylised cloud scroll, used on panels and frames.
void drawCloud(QPainter& p, QPointF centre, double size, QColor colour);

// Deterministic pseudo-random numbers for textures, so that every build draws the same pixels.
class Noise {
public:
    explicit Noise(quint32 seed) : state(seed ? seed : 1) {}
    double next(); // [0, 1)

private:
    quint32 state;
};

} // namespace art
