#include "media/apng/apng.h"

#include "media/pictures.h"
#include "ui/surface.h"

#include <QPainter>

namespace media {

APNG::APNG(ui::Surface& surface, const QString& name, int index) : Control(surface, name, index)
{
    timer1_.setInterval(100);
    timer1_.onTimer = [this] { Timer1_Timer(); };
}

int APNG::LoadAnimation(int ResId, int left, int top, int CountX, int CountY)
{
    if (CountX < 1 || CountY < 1)
        return 0;
    return LoadAnimation(PictureStore::decode(PictureStore::bytes(QStringLiteral("CUSTOM"), ResId)),
                         left, top, CountX, CountY);
}

int APNG::LoadAnimation(const QImage& sheet, int left, int top, int CountX, int CountY)
{
    if (CountX < 1 || CountY < 1 || sheet.isNull())
        return 0;
    sheet_ = sheet.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    countX_ = CountX;
    countY_ = CountY;
    left_ = left;
    top_ = top;
    cellWidth_ = sheet_.width() / CountX;
    cellHeight_ = sheet_.height() / CountY;
    invalidate();
    return 0;
}

void APNG::copyFrom(const APNG& other)
{
    copyCommonFrom(other);
    sheet_ = other.sheet_;
    countX_ = other.countX_;
    countY_ = other.countY_;
    left_ = other.left_;
    top_ = other.top_;
    cellWidth_ = other.cellWidth_;
    cellHeight_ = other.cellHeight_;
    frame_ = other.frame_;
    timer1_.setInterval(other.timer1_.Interval());
}

void APNG::Start(int FrameIndex, int Interval)
{
    if (FrameIndex >= 0) {
        frame_ = FrameIndex;
        Refresh();
    }
    if (Interval > 0)
        timer1_.setInterval(Interval);
    if (!timer1_.clock() && surface())
        timer1_.setClock(surface()->clock());
    timer1_.setEnabled(true);
}

void APNG::Pause(int FrameIndex)
{
    timer1_.setEnabled(false);
    if (FrameIndex >= 0) {
        frame_ = FrameIndex;
        Refresh();
    }
}

void APNG::Timer1_Timer()
{
    ++frame_;
    Refresh();
}

QRect APNG::cellRect() const
{
    if (sheet_.isNull() || countX_ < 1 || countY_ < 1)
        return {};
    const int cells = countX_ * countY_;
    frame_ %= cells;
    if (frame_ < 0)
        frame_ += cells; // a counter set below 0 still names a cell
    return QRect(frame_ % countX_ * cellWidth_, frame_ / countX_ * cellHeight_, cellWidth_,
                 cellHeight_);
}

void APNG::paint(QPainter& painter) const
{
    const QRect source = cellRect();
    if (source.isEmpty())
        return;
    const QRect rect = paintRect();
    painter.save();
    painter.setClipRect(rect);
    painter.drawImage(QPoint(rect.left() + left_, rect.top() + top_), sheet_, source);
    painter.restore();
}

} // namespace media
