#include "media/animation/animation.h"

#include "ui/image.h"
#include "ui/timer.h"

#include <algorithm>

namespace media {

bool Animation::held() const
{
    return std::any_of(pictures_.begin(), pictures_.end(), [](ui::Image* p) { return p; });
}

void Animation::SetControl(ui::Timer* timer, const std::array<ui::Image*, 3>& pictures, int top,
                           int left, int width, int height, bool pAuto)
{
    timer_ = timer;
    pictures_ = pictures;
    for (ui::Image* picture : pictures_) {
        if (!picture)
            continue;
        picture->Move(left, top, width, height);
        picture->setVisible(false);
        picture->setStretch(pAuto);
    }
    frame_ = 0;
}

void Animation::Play(bool p, int interval, bool q)
{
    if (!held())
        return;
    if (timer_) {
        timer_->setInterval(std::max(0, interval));
        timer_->setEnabled(p && interval > 0);
    }
    loop_ = q;
    if (!p) {
        for (ui::Image* picture : pictures_) {
            if (picture)
                picture->setVisible(false);
        }
    }
}

std::int16_t Animation::Render()
{
    if (!held())
        return kNothing;
    if (frame_ < 3) {
        for (ui::Image* picture : pictures_) {
            if (picture)
                picture->setVisible(false);
        }
        if (ui::Image* next = pictures_[static_cast<std::size_t>(frame_)])
            next->setVisible(true);
    }
    ++frame_;
    if (loop_) {
        frame_ %= 3;
        return kShown;
    }
    if (frame_ > 3) {
        frame_ = 4; // stays past the end however many ticks follow
        return kEnded;
    }
    return kShown;
}

} // namespace media
