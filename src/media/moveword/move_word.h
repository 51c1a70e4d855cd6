#pragma once
// moveWord: a one-line strip in which queued notices scroll from right to left, one after the
// other, each with an optional one-pixel shade. Callers queue text with Add; the strip paces itself
// with its own Timer1 (step pixels every speed milliseconds) and raises EndShow(key) when a notice
// has left it. Red is the strip's back and mask colour: red pixels are see-through.
//
// The queue is a ring of 200 slots; the slot at the read index is the notice on show (or the next
// one), the slots up to the write index wait. A notice asked for with Pri goes in front of every
// waiting one. With 199 notices queued a new one is refused (key 0, logged), so that the write
// index never catches up with the read index and nothing queued is lost.

#include "ui/colors.h"
#include "ui/control.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/timer.h"

#include <QImage>
#include <QString>
#include <array>
#include <functional>

namespace media {

class moveWord final : public ui::Control {
public:
    static constexpr int kSlots = 200;
    static constexpr int kStep = 6;

    moveWord(ui::Surface& surface, const QString& name, int index = -1);
    const char* kind() const override { return "moveWord"; }

    // Clamped to 8..24 points.
    void setFontSize(int points);
    int FontSize() const { return static_cast<int>(font_.size); }
    // The timer interval in milliseconds, taken when the timer starts with the first notice.
    void setSpeed(int ms) { speed_ = ms; }
    // The shade switch (isRim), not the font's weight.
    void setFontBold(bool shade) { isRim_ = shade; }
    // The background picture, drawn stretched under the text; the strip takes its size.
    const ui::Picture& BackPic() const { return backPic_; }
    void setBackPic(const ui::Picture& picture);

    // Queues a notice; returns its key (1, 2, ...), or 0 for a blank text or a full queue.
    // Colours are VB longs; Pri asks for the notice to be shown next.
    double Add(const QString& text, ui::VbColor foreColor = 0, ui::VbColor shadeColor = 0,
               int Pri = 0);
    // Draws one frame of the text at the current tick counter.
    void PrintText(const QString& text, ui::VbColor fColor, ui::VbColor rColor);

    // Raised when the notice with that key has scrolled out of the strip.
    std::function<void(double key)> EndShow;

    // One tick of Timer1 (the timer runs it; tests may too).
    void Timer1_Timer();
    ui::Timer& Timer1() { return timer1_; }
    // Notices queued, the one on show included.
    int queued() const { return (write_ - read_ + kSlots) % kSlots; }
    // The notice on show, or empty.
    QString Caption() const override { return tickCounter_ > 0 ? current_.text : QString(); }
    // The strip as last drawn (see-through where it is red).
    const QImage& frame() const { return frame_; }

    void paint(QPainter& painter) const override;

private:
    struct Notice {
        double key = 0;
        QString text;
        ui::VbColor foreColor = 0;
        ui::VbColor shadeColor = 0;
    };

    QFont font() const;
    int scaleWidth() const;
    int scaleHeight() const;

    ui::FontSpec font_{QStringLiteral("宋体"), 18};
    int speed_ = 100;
    bool isRim_ = false;
    ui::Picture backPic_;
    ui::Timer timer1_;

    std::array<Notice, kSlots> ring_{};
    int write_ = 0;
    int read_ = 0;
    Notice current_;
    int tickCounter_ = 0;
    int tickCount_ = 0;
    double keyCounter_ = 0;
    bool firstNotice_ = true;
    bool justLeft_ = false;

    QImage frame_;
};

} // namespace media
