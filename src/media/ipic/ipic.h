#pragma once
// iPic: one picture, shaped by it (red pixels are see-through), with a short caption printed in
// bold white flush with its bottom right corner (the bag's slots: a prop and the number held). It
// raises MouseMove so that its owner can show a tooltip.

#include "ui/control.h"
#include "ui/fonts.h"
#include "ui/picture.h"

#include <QImage>
#include <QString>

namespace media {

class iPic final : public ui::Control {
public:
    iPic(ui::Surface& surface, const QString& name, int index = -1);
    const char* kind() const override { return "iPic"; }

    // Clamped to 8..12 points.
    int FontSize() const;
    void setFontSize(int points);
    const QString& text() const { return text_; }
    void setText(const QString& text);
    const ui::Picture& BackPic() const { return backPic_; }
    // Both setters alike: the control takes the picture's size and draws it.
    void setBackPic(const ui::Picture& picture);
    void Refresh();

    QString Caption() const override { return text_; }
    int PictureId() const override { return backPic_.id; }
    const QImage& drawing() const { return drawing_; }
    void paint(QPainter& painter) const override;
    bool hitTest(QPoint local) const override;
    void deliver(MouseHandler which, const ui::MouseEvent& event) override;
    void deliver(ClickHandler) override {}

private:
    ui::FontSpec font_;
    QString text_;
    ui::Picture backPic_;
    QImage drawing_;
};

} // namespace media
