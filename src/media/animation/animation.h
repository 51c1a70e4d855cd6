#pragma once
// Animation: a three-picture flip-book over a timer and three image controls. The owner calls
// Render on each timer tick; Render shows the next picture and says whether the sequence has
// ended. The flip-book only holds the controls it is given; it never owns them.

#include <array>
#include <cstdint>

namespace ui {
class Image;
class Timer;
} // namespace ui

namespace media {

class Animation {
public:
    // Render's results.
    enum : std::int16_t { kNothing = 0, kShown = 1, kEnded = 2 };

    // Takes the timer and the three pictures (in showing order); moves each picture to (left, top)
    // with the given size, hides it and sets its stretching; starts again at the first picture.
    // Missing pictures are skipped.
    void SetControl(ui::Timer* timer, const std::array<ui::Image*, 3>& pictures, int top, int left,
                    int width, int height, bool pAuto);
    // Runs (or stops) the timer at interval milliseconds (0 stops it) and sets looping; stopping
    // also hides the three pictures. Does nothing before SetControl.
    void Play(bool p, int interval = 0, bool q = false);
    // Shows the next picture: 1 while the sequence goes on, 2 once a sequence that does not loop
    // has shown its third picture and stays on it, 0 before SetControl.
    std::int16_t Render();

    int frame() const { return frame_; }

private:
    bool held() const;

    ui::Timer* timer_ = nullptr;
    std::array<ui::Image*, 3> pictures_{};
    int frame_ = 0;
    bool loop_ = false;
};

} // namespace media
