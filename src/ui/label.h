#pragma once
// VB's Label control: windowless text. The caption is drawn from the top, aligned left, right or
// centred, wrapped at the label's width. With AutoSize on, the label fits its caption: without
// WordWrap it takes the width and height of the caption's lines; with WordWrap it keeps its width
// and takes the height of the wrapped text. Left and Top stay where they are. The caption is plain
// text: an "&" is shown as it is, so that names holding one are shown whole. A disabled label draws
// its caption grey.

#include "ui/colors.h"
#include "ui/control.h"
#include "ui/fonts.h"

namespace ui {

class Label final : public Control {
public:
    enum : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
    enum : int { Transparent = 0, Opaque = 1 };

    Label(Surface& surface, const QString& name, int index = -1);
    const char* kind() const override { return "Label"; }

    QString Caption() const override { return caption_; }
    void setCaption(const QString& caption);

    VbColor ForeColor() const { return foreColor_; }
    void setForeColor(VbColor color);
    VbColor BackColor() const { return backColor_; }
    void setBackColor(VbColor color);
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);

    const FontSpec& Font() const { return font_; }
    void setFont(const FontSpec& font);
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool bold);

    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);

    // For a new element of a control array: element 0's properties.
    void copyFrom(const Label& other);

    void paint(QPainter& painter) const override;

protected:
    void sizeChanged() override;

private:
    void fit();
    void fontChanged();
    int textFlags() const;
    QString drawnText() const;

    QString caption_;
    VbColor foreColor_ = kButtonText;
    VbColor backColor_ = kButtonFace;
    int backStyle_ = Opaque;
    FontSpec font_;
    QFont qfont_;
    int alignment_ = AlignLeft;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    bool fitting_ = false;
};

} // namespace ui
