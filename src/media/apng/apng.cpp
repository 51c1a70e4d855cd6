#include "media/apng/apng.h"

#include "media/pictures.h"
#include "ui/surface.h"

#include <QPainter>
#include <unordered_map>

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
    std::shared_ptr<Sheet> sheet = storedSheet(ResId);
    if (!sheet)
        return 0;
    const QSize size = sheet->size;
    setSheet(std::move(sheet), size, left, top, CountX, CountY);
    return 0;
}

std::shared_ptr<APNG::Sheet> APNG::storedSheet(int ResId)
{
    // Held weakly: a sheet no player holds any more lets go of its picture.
    static std::unordered_map<int, std::weak_ptr<Sheet>> held;
    std::weak_ptr<Sheet>& entry = held[ResId];
    if (std::shared_ptr<Sheet> sheet = entry.lock())
        return sheet;
    QByteArray encoded = PictureStore::bytes(QStringLiteral("CUSTOM"), ResId);
    const QSize size = PictureStore::imageSize(encoded);
    if (!size.isValid())
        return nullptr;
    auto sheet = std::make_shared<Sheet>(Sheet{std::move(encoded), size, {}});
    entry = sheet;
    return sheet;
}

int APNG::LoadAnimation(const QImage& sheet, int left, int top, int CountX, int CountY)
{
    if (CountX < 1 || CountY < 1 || sheet.isNull())
        return 0;
    setSheet(std::make_shared<Sheet>(Sheet{
                 {}, sheet.size(), sheet.convertToFormat(QImage::Format_ARGB32_Premultiplied)}),
             sheet.size(), left, top, CountX, CountY);
    return 0;
}

void APNG::setSheet(std::shared_ptr<Sheet> sheet, QSize size, int left, int top, int CountX,
                    int CountY)
{
    sheet_ = std::move(sheet);
    countX_ = CountX;
    countY_ = CountY;
    left_ = left;
    top_ = top;
    cellWidth_ = size.width() / CountX;
    cellHeight_ = size.height() / CountY;
    invalidate();
}

const QImage& APNG::Sheet::decoded()
{
    if (image.isNull() && !encoded.isEmpty()) {
        image = PictureStore::decode(encoded).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        encoded.clear(); // a sheet that does not decode draws nothing
    }
    return image;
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
    frame_ = other.frameCounter();
    timer1_.setInterval(other.timer1_.Interval());
    timer1_.setHeld(!Visible());
}

void APNG::takeHiddenFrames()
{
    frame_ += timer1_.takeHeldPeriods();
}

void APNG::visibilityChanged()
{
    takeHiddenFrames();
    timer1_.setHeld(!Visible());
}

void APNG::Start(int FrameIndex, int Interval)
{
    takeHiddenFrames();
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
    takeHiddenFrames();
    timer1_.setEnabled(false);
    if (FrameIndex >= 0) {
        frame_ = FrameIndex;
        Refresh();
    }
}

void APNG::Timer1_Timer()
{
    takeHiddenFrames();
    ++frame_;
    Refresh();
}

QRect APNG::cellRect() const
{
    if (!sheet_ || countX_ < 1 || countY_ < 1)
        return {};
    const int cells = countX_ * countY_;
    frame_ %= cells;
    if (frame_ < 0)
        frame_ += cells; // a counter set below 0 still names a cell
    const int cell = (frame_ + timer1_.heldPeriods() % cells) % cells;
    return QRect(cell % countX_ * cellWidth_, cell / countX_ * cellHeight_, cellWidth_,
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
    painter.drawImage(QPoint(rect.left() + left_, rect.top() + top_), sheet_->decoded(), source);
    painter.restore();
}

} // namespace media
