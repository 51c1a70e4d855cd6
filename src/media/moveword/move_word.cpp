#include "media/moveword/move_word.h"

#include "core/vb.h"
#include "media/logging.h"
#include "platform/clock.h"
#include "ui/mask_color.h"
#include "ui/surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace media {

namespace {

constexpr ui::VbColor kRed = ui::RGB(255, 0, 0);

// Blanks at either end removed, as Trim does: spaces only.
QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace

moveWord::moveWord(ui::Surface& surface, const QString& name, int index)
    : Control(surface, name, index)
{
    timer1_.onTimer = [this] { Timer1_Timer(); };
}

void moveWord::setFontSize(int points)
{
    font_.size = std::clamp(points, 8, 24);
}

void moveWord::setBackPic(const ui::Picture& picture)
{
    backPic_ = picture;
    if (!picture.isNull())
        setGeometry(Left(), Top(), picture.pixmap.width(), picture.pixmap.height());
}

QFont moveWord::font() const
{
    QFont f = ui::toQFont(font_);
    // Red is the see-through colour: smoothed edges would leave reddish fringes.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

int moveWord::scaleWidth() const
{
    return paintRect().width();
}

int moveWord::scaleHeight() const
{
    return paintRect().height();
}

double moveWord::Add(const QString& text, ui::VbColor foreColor, ui::VbColor shadeColor, int Pri)
{
    const QString trimmed = trimSpaces(text);
    if (trimmed.isEmpty())
        return 0;
    // A notice never goes into the ring between one notice's leaving and the next tick.
    Clock* clock = timer1_.clock();
    while (justLeft_ && clock && timer1_.Enabled())
        clock->waitSeconds(0.01);
    if (queued() >= kSlots - 1) {
        qCWarning(lcMedia) << "moveWord" << Name()
                           << "refuses a notice: 199 are waiting:" << trimmed;
        return 0;
    }
    keyCounter_ += 1;
    int slot;
    if (Pri == 0 || firstNotice_) {
        slot = write_;
        write_ = (write_ + 1) % kSlots;
    } else if (tickCounter_ > 0) {
        // The slot of the notice on show (already copied out): it is read next once that notice
        // has left.
        slot = read_;
        read_ = (read_ + kSlots - 1) % kSlots;
    } else {
        // Nothing on show: the notice goes in front of those waiting and shows at the next tick.
        read_ = (read_ + kSlots - 1) % kSlots;
        slot = read_;
    }
    ring_[static_cast<std::size_t>(slot)] = Notice{keyCounter_, trimmed, foreColor, shadeColor};
    firstNotice_ = false;
    if (!timer1_.Enabled()) {
        if (!timer1_.clock() && surface())
            timer1_.setClock(surface()->clock());
        timer1_.setInterval(speed_);
        timer1_.setEnabled(true);
        tickCounter_ = 0;
        tickCount_ = 0;
    }
    return keyCounter_;
}

void moveWord::Timer1_Timer()
{
    if (tickCounter_ == 0) {
        if (read_ == write_) {
            justLeft_ = false;
            return;
        }
        current_ = ring_[static_cast<std::size_t>(read_)];
        justLeft_ = false;
        const QFontMetrics metrics(font());
        const double travel = metrics.horizontalAdvance(current_.text + QStringLiteral("  ")) +
                              static_cast<double>(scaleWidth());
        tickCount_ = static_cast<int>(vb::RoundHalfEven(travel)) / kStep + 1;
        PrintText(current_.text, current_.foreColor, current_.shadeColor);
        Refresh();
        tickCounter_ = 1;
        return;
    }
    if (tickCounter_ > tickCount_ && tickCount_ > 0) {
        const double key = current_.key;
        read_ = (read_ + 1) % kSlots;
        justLeft_ = true;
        tickCounter_ = 0;
        current_ = Notice{};
        if (EndShow)
            EndShow(key);
        return;
    }
    PrintText(current_.text, current_.foreColor, current_.shadeColor);
    ++tickCounter_;
}

void moveWord::PrintText(const QString& text, ui::VbColor fColor, ui::VbColor rColor)
{
    const int w = scaleWidth();
    const int h = scaleHeight();
    QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    image.fill(ui::toQColor(kRed));
    {
        QPainter p(&image);
        if (!backPic_.isNull())
            p.drawPixmap(QRect(0, 0, w, h), backPic_.pixmap);
        if (!text.isEmpty()) {
            const int x = static_cast<int>(vb::RoundHalfEven(w - double(kStep) * tickCounter_));
            const int y = 2;
            p.setFont(font());
            // Left and top aligned, clipped to the rectangle from the text's origin to the
            // strip's right and bottom edges.
            auto draw = [&](int left, int top, ui::VbColor color) {
                const QRect box(QPoint(left, top), QPoint(w - 1, h - 1));
                if (box.isEmpty())
                    return;
                p.save();
                p.setClipRect(box);
                p.setPen(ui::toQColor(color));
                p.drawText(QRect(left, top, 1 << 20, h), Qt::AlignLeft | Qt::AlignTop, text);
                p.restore();
            };
            if (isRim_)
                draw(x, y, rColor);
            draw(x - 1, y - 1, fColor);
        }
    }
    // The mask colour: red pixels are see-through.
    QImage shaped = ui::withMaskColor(image, qRgb(255, 0, 0));
    frame_ = std::move(shaped);
    invalidate();
}

void moveWord::paint(QPainter& painter) const
{
    if (frame_.isNull())
        return;
    const QRect rect = paintRect();
    painter.drawImage(rect.topLeft(), frame_, QRect(QPoint(), rect.size()));
}

} // namespace media
