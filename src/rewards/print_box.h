#pragma once
// A picture box that text is printed onto: a surface that keeps every printed text with its place
// and colour, paints them over its picture, and names them, one per printed text in the order
// printed, in its "items" property, which the scene dump shows.

#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/surface.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace rewards {

class PrintBox final : public ui::Surface {
    Q_OBJECT

public:
    explicit PrintBox(QWidget* parent);

    struct Printed {
        QString text;
        QPointF at; // top left, in box pixels
        ui::VbColor color = 0;
    };

    // Cls: every printed text goes.
    void Cls();
    // Prints the text with its top left at the point, in the current font and the colour.
    void Print(const QString& text, QPointF at, ui::VbColor color);
    // The width of the text in the current font, in pixels.
    double TextWidth(const QString& text) const;

    ui::FontSpec Font;
    const std::vector<Printed>& printed() const { return printed_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont qfont() const;
    void publish();

    std::vector<Printed> printed_;
};

} // namespace rewards
