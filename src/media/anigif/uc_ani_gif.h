#pragma once
// ucAniGIF: a windowless control that plays an animated GIF on its surface. It takes the GIF from
// a byte array (every caller: the bytes of a "GIF" picture resource), a file, an HTTP download or
// a picture; decodes the frames once (GifAnimation); plays them on its own timer with each frame's
// delay (never shorter than MinFrameDelay) and the file's loop count; scales and mirrors them;
// raises its mouse events to the host; and hands back the frame on show as a one-frame GIF.
//
//   bombPlayer.LoadAnimatedGIF_Array(c.media.pictures.bytes("GIF", 418));
//   bombPlayer.setLoops(1);                      // play once
//   bombPlayer.LoopsEnded = [] { ... };
//   bombPlayer.setAction(ucAniGIF::kStop);
//
// After a load only frame 1 is decoded at once; frames 2..n follow 20 ms later (DelayAnimation),
// and then the animation starts. The timers run on the surface's clock; a surface without one
// leaves the control showing its first frame.

#include "media/anigif/gif_animation.h"
#include "platform/clock.h"
#include "ui/control.h"
#include "ui/picture.h"

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace media {

// A picture with the GIF file behind it.
struct GifPicture {
    QByteArray gif;
    QPixmap pixmap;
    bool isNull() const { return gif.isEmpty(); }
};

class ucAniGIF final : public ui::Control {
public:
    enum PlayState { kStopped = 0, kPlaying = 1, kPaused = 2 };
    enum Act { kStop = 0, kPlay = 1, kPause = 2, kStep = 3, kRestart = 4 };
    // Added to Mirrored while frame 1 is turned and frames 2..n wait for their build.
    static constexpr int kFirstFrameTurned = 32;
    static constexpr int kDeferredBuildMs = 20;

    ucAniGIF(ui::Surface& surface, const QString& name, int index = -1);
    ~ucAniGIF() override;
    const char* kind() const override { return "ucAniGIF"; }

    // ---- Loads: true exactly when frames were found; the control is empty otherwise.
    bool LoadAnimatedGIF_Array(const QByteArray& Bytes);
    bool LoadAnimatedGIF_File(const QString& FileName);
    // An http or https address; the outcome arrives as RemoteLoadComplete or RemoteLoadFailure.
    void LoadAnimatedGIF_Remote(const QString& RemotePath);
    // The frame on show as a one-frame GIF; null when nothing shows.
    GifPicture AnimatedGIF() const;
    // Loads the GIF behind the picture; a null picture empties the control.
    void setAnimatedGIF(const GifPicture& aGif);
    // A picture resource: the GIF file of its id.
    void setAnimatedGIF(const ui::Picture& aGif);

    // ---- Properties
    int FrameCount() const;
    int ActualWidth() const { return anim_.CanvasWidth(); }
    int ActualHeight() const { return anim_.CanvasHeight(); }
    int Stretch() const { return stretch_; }
    void setStretch(int newScale);
    int MinFrameDelay() const { return minFrameDelay_; }
    void setMinFrameDelay(int Delay);
    int loops() const { return loops_; }
    void setLoops(int Count);
    int LoopsRemaining() const;
    int Mirrored() const { return mirrored_; }
    void setMirrored(int MirrorStyle);
    int Action() const { return playState_; }
    void setAction(int Act);
    int DelayAnimation() const { return delayAnimation_; }
    void setDelayAnimation(int Mode);
    void setVisible(bool visible);

    int CurrentFrame() const { return currentFrame_; }
    int LoopCounter() const { return loopCounter_; }
    double DrawScaleX() const { return drawScaleX_; }
    double DrawScaleY() const { return drawScaleY_; }
    const anigif::GifAnimation& animation() const { return anim_; }
    // The picture of the frame on show (the composed canvas, or the frame alone).
    const QImage& shownImage() const { return anim_.shown(); }

    // For a new element of a control array: element 0's properties, no animation.
    void copyFrom(const ucAniGIF& other);

    // The property bag the host keeps with its layout.
    void WriteProperties(QVariantMap& bag) const;
    void ReadProperties(const QVariantMap& bag);

    // ---- Events (Click, MouseDown, MouseUp, MouseMove are the control's events())
    std::function<void()> LoopsEnded;
    std::function<void(double gifWidth, double gifHeight, bool& Cancel)> RemoteLoadComplete;
    std::function<void()> RemoteLoadFailure;
    std::function<void(int curFrame)> reportOver;
    // A persisted property changed ("Delay", "Loops", "Stretch", ...).
    std::function<void(const QString& property)> PropertyChanged;

    // The timers' routines (the clock runs them; tests may call them).
    void OnAnimTimer();
    void OnDeferredBuild();

    void paint(QPainter& painter) const override;
    void deliver(MouseHandler which, const ui::MouseEvent& event) override;

protected:
    void sizeChanged() override { Resize(); }

private:
    // Parses GifBytes and builds frame 1 (the others now or after the deferred wait).
    int LoadGifBuffer();
    void ClearGif();
    bool BuildFrames(bool firstCall);
    void finishBuild(bool startPlaying);
    bool StartAnimTimer(int mode);
    void killTimer();
    int frameDelay(int f) const;
    void ComputeStretch(int availableWidth, int availableHeight, int& width, int& height);
    void Resize();
    void showFrame();
    void announce(const char* property);
    void remoteArrived(const QByteArray& data);
    Clock* clock() const;

    QByteArray GifBytes;
    anigif::GifAnimation anim_;
    int currentFrame_ = 0;
    int playState_ = kStopped;
    int loopCounter_ = 0;
    int loadedFrameCount_ = 0;
    double drawScaleX_ = 0;
    double drawScaleY_ = 0;
    int minFrameDelay_ = 50;
    int stretch_ = 1;
    int loops_ = 0;
    int mirrored_ = 0;
    int delayAnimation_ = 1;
    bool resizing_ = false;
    bool deferredPending_ = false;
    Clock::TimerId timer_ = 0;
    // Set while the control exists: a timer that fires after it has gone does nothing.
    std::shared_ptr<ucAniGIF*> alive_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

} // namespace media
