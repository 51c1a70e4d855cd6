#include "media/anigif/uc_ani_gif.h"

#include "core/vb.h"
#include "media/pictures.h"
#include "ui/surface.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace media {

namespace {

int rounded(double value)
{
    return static_cast<int>(vb::RoundHalfEven(std::clamp(value, -1e9, 1e9)));
}

} // namespace

ucAniGIF::ucAniGIF(ui::Surface& surface, const QString& name, int index)
    : Control(surface, name, index), alive_(std::make_shared<ucAniGIF*>(this))
{
}

ucAniGIF::~ucAniGIF()
{
    killTimer();
    alive_.reset();
}

Clock* ucAniGIF::clock() const
{
    return surface() ? surface()->clock() : nullptr;
}

// ---- Loads -------------------------------------------------------------------------------------

bool ucAniGIF::LoadAnimatedGIF_Array(const QByteArray& Bytes)
{
    GifBytes = Bytes;
    const int n = LoadGifBuffer();
    if (n > 0 && (stretch_ == 1 || stretch_ == 3 || stretch_ == 4))
        Resize();
    return n > 0;
}

bool ucAniGIF::LoadAnimatedGIF_File(const QString& FileName)
{
    QFile file(FileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    return LoadAnimatedGIF_Array(bytes);
}

void ucAniGIF::LoadAnimatedGIF_Remote(const QString& RemotePath)
{
    if (RemotePath.isEmpty())
        return;
    const QUrl url(RemotePath);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        if (RemoteLoadFailure)
            RemoteLoadFailure();
        return;
    }
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::PreferNetwork);
    QNetworkReply* reply = network_->get(request);
    QObject::connect(reply, &QNetworkReply::finished, network_.get(), [this, reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            if (RemoteLoadFailure)
                RemoteLoadFailure();
            return;
        }
        remoteArrived(reply->readAll());
    });
}

void ucAniGIF::remoteArrived(const QByteArray& data)
{
    if (data.size() < 15) {
        if (RemoteLoadFailure)
            RemoteLoadFailure();
        return;
    }
    const auto* head = reinterpret_cast<const std::uint8_t*>(data.constData());
    if (!anigif::hasGifSignature(std::span(head, 10))) {
        if (RemoteLoadFailure)
            RemoteLoadFailure();
        return;
    }
    const int width = head[6] | head[7] << 8;
    const int height = head[8] | head[9] << 8;
    bool cancel = false;
    if (RemoteLoadComplete)
        RemoteLoadComplete(width, height, cancel);
    if (!cancel)
        LoadAnimatedGIF_Array(data);
}

GifPicture ucAniGIF::AnimatedGIF() const
{
    if (currentFrame_ == 0)
        return {};
    GifPicture picture;
    picture.gif = anim_.exportFrame(currentFrame_);
    picture.pixmap = QPixmap::fromImage(QImage::fromData(picture.gif, "GIF"));
    if (picture.pixmap.isNull())
        return {};
    return picture;
}

void ucAniGIF::setAnimatedGIF(const GifPicture& aGif)
{
    if (aGif.isNull()) {
        LoadAnimatedGIF_Array(QByteArray());
    } else {
        GifBytes = aGif.gif;
        LoadGifBuffer();
    }
    invalidate();
    announce("AnimatedGIF");
}

void ucAniGIF::setAnimatedGIF(const ui::Picture& aGif)
{
    if (aGif.isNull() || aGif.id == 0) {
        setAnimatedGIF(GifPicture{});
        return;
    }
    setAnimatedGIF(GifPicture{PictureStore::bytes(QStringLiteral("GIF"), aGif.id), aGif.pixmap});
}

int ucAniGIF::LoadGifBuffer()
{
    ClearGif();
    loops_ = 0;
    drawScaleX_ = drawScaleY_ = 0;
    int n = 0;
    if (!GifBytes.isEmpty()) {
        n = anim_.parse(GifBytes);
        loadedFrameCount_ = n;
        loops_ = anim_.loops();
        if (n > 0 && !BuildFrames(true))
            n = 0;
    }
    if (n == 0) {
        GifBytes = QByteArray();
        ClearGif();
        loadedFrameCount_ = 0;
    }
    return n;
}

void ucAniGIF::ClearGif()
{
    killTimer();
    anim_ = anigif::GifAnimation{};
    playState_ = kStopped;
    currentFrame_ = 0;
    deferredPending_ = false;
    mirrored_ &= ~kFirstFrameTurned;
    invalidate();
}

bool ucAniGIF::BuildFrames(bool firstCall)
{
    const int n = anim_.frameCount();
    if (!firstCall) {
        for (int f = 2; f <= n; ++f)
            anim_.decodeFrame(f);
        finishBuild((delayAnimation_ & 2) == 0);
        return true;
    }
    if (!anim_.createSurfaces())
        return false;
    anim_.decodeFrame(1);
    currentFrame_ = 1;
    int w = 0, h = 0;
    ComputeStretch(paintRect().width(), paintRect().height(), w, h);
    if (n > 1 && delayAnimation_ != 0) {
        anim_.mirror(mirrored_ & 3, 1, 1, false);
        mirrored_ |= kFirstFrameTurned;
        showFrame();
        deferredPending_ = StartAnimTimer(2);
        if (!deferredPending_) // no clock to wait on: build the rest now
            BuildFrames(false);
        return true;
    }
    BuildFrames(false);
    showFrame();
    return true;
}

void ucAniGIF::finishBuild(bool startPlaying)
{
    deferredPending_ = false;
    anim_.releaseSource();
    const int n = anim_.frameCount();
    if (mirrored_ & kFirstFrameTurned) {
        mirrored_ &= ~kFirstFrameTurned;
        anim_.mirror(mirrored_ & 3, 2, n, false);
    } else {
        anim_.mirror(mirrored_ & 3, 1, n, false);
    }
    GifBytes = QByteArray();
    if (startPlaying)
        StartAnimTimer(1);
}

void ucAniGIF::OnDeferredBuild()
{
    StartAnimTimer(0);
    BuildFrames(false);
}

// ---- Timer -------------------------------------------------------------------------------------

int ucAniGIF::frameDelay(int f) const
{
    if (f < 1 || f > anim_.frameCount())
        return minFrameDelay_;
    return std::max(anim_.frame(f).DelayMs, minFrameDelay_);
}

bool ucAniGIF::StartAnimTimer(int mode)
{
    if (mode == 0) {
        killTimer();
        playState_ = kStopped;
        return false;
    }
    if (playState_ == kPlaying)
        return false;
    playState_ = kStopped;
    if (currentFrame_ == 0)
        return false;
    if (anim_.frameCount() <= 1 && mode != 2)
        return false;
    Clock* host = clock();
    if (!host)
        return false;
    const std::weak_ptr<ucAniGIF*> alive = alive_;
    const bool build = mode == 2;
    timer_ = host->startTimer(build ? kDeferredBuildMs : frameDelay(currentFrame_), [alive, build] {
        if (const auto self = alive.lock()) {
            (*self)->timer_ = 0;
            if (build)
                (*self)->OnDeferredBuild();
            else
                (*self)->OnAnimTimer();
        }
    });
    playState_ = kPlaying;
    return true;
}

void ucAniGIF::killTimer()
{
    if (timer_ != 0)
        if (Clock* host = clock())
            host->stopTimer(timer_);
    timer_ = 0;
}

void ucAniGIF::OnAnimTimer()
{
    killTimer();
    const int n = anim_.frameCount();
    if (currentFrame_ == 0 || n == 0)
        return;
    bool wrapped = false;
    if (++currentFrame_ > n) {
        currentFrame_ = 1;
        wrapped = true;
    }
    bool rearm = true;
    if (n == 1) {
        loopCounter_ = 1;
        playState_ = kStopped;
        rearm = false;
    } else if (wrapped && loops_ != 0 && ++loopCounter_ >= loops_) {
        playState_ = kStopped;
        setAction(kStop);
        loopCounter_ = 0;
        rearm = false;
    }
    showFrame();
    if (rearm) {
        playState_ = kStopped;
        StartAnimTimer(1);
    } else if (LoopsEnded) {
        LoopsEnded(); // last: the handler may load another animation
    }
}

// ---- Properties --------------------------------------------------------------------------------

int ucAniGIF::FrameCount() const
{
    return currentFrame_ != 0 ? anim_.frameCount() : 0;
}

int ucAniGIF::LoopsRemaining() const
{
    if (currentFrame_ == 0)
        return -1;
    if (loops_ == 0)
        return 0;
    return loops_ - loopCounter_;
}

void ucAniGIF::setMinFrameDelay(int Delay)
{
    const int clamped = std::clamp(Delay, 10, 32700);
    if (clamped == minFrameDelay_)
        return;
    minFrameDelay_ = clamped;
    announce("Delay");
}

void ucAniGIF::setLoops(int Count)
{
    if (Count == loops_)
        return;
    loops_ = static_cast<int>(std::min<std::int64_t>(std::llabs(std::int64_t{Count}), INT32_MAX));
    announce("Loops");
}

void ucAniGIF::setDelayAnimation(int Mode)
{
    if (Mode < 0 || Mode > 3 || Mode == delayAnimation_)
        return;
    delayAnimation_ = Mode;
    announce("DelayAnimation");
}

void ucAniGIF::setStretch(int newScale)
{
    if (newScale < 0 || newScale > 4 || newScale == stretch_)
        return;
    stretch_ = newScale;
    const int before = playState_;
    setAction(kPause);
    Resize();
    setAction(before);
    if (before != kPlaying)
        invalidate();
    announce("Stretch");
}

void ucAniGIF::setMirrored(int MirrorStyle)
{
    if (MirrorStyle < 0 || MirrorStyle > 3)
        return;
    if (currentFrame_ == 0) {
        mirrored_ = MirrorStyle;
        announce("Mirrored");
        return;
    }
    if (MirrorStyle == (mirrored_ & 3))
        return;
    const int before = playState_;
    setAction(kPause); // also finishes a build still waiting
    anim_.mirror(MirrorStyle ^ (mirrored_ & 3), 1, anim_.frameCount(), true);
    mirrored_ = MirrorStyle;
    showFrame();
    if (before == kPlaying)
        StartAnimTimer(1);
    announce("Mirrored");
}

void ucAniGIF::setAction(int Act)
{
    if (currentFrame_ == 0 || Act < kStop || Act > kRestart)
        return;
    if (Act != kPlay && deferredPending_) {
        // Frames 2..n are built before the animation is stopped, paused or stepped, so that
        // they never play as empty areas.
        killTimer();
        playState_ = kStopped;
        BuildFrames(false);
        killTimer();
        playState_ = kStopped;
    }
    switch (Act) {
    case kStop:
        killTimer();
        playState_ = kStopped;
        loopCounter_ = 0;
        currentFrame_ = 0;
        showFrame();
        break;
    case kPlay:
        StartAnimTimer(1);
        break;
    case kPause:
        if (playState_ != kStopped) {
            killTimer();
            playState_ = kPaused;
        }
        break;
    case kStep:
        killTimer();
        currentFrame_ = currentFrame_ % anim_.frameCount() + 1;
        playState_ = kPaused;
        showFrame();
        break;
    case kRestart:
        killTimer();
        playState_ = kStopped; // a killed timer no longer plays: start it again below
        loopCounter_ = 0;
        currentFrame_ = 1;
        showFrame();
        StartAnimTimer(1);
        break;
    }
}

void ucAniGIF::setVisible(bool visible)
{
    const bool was = Visible();
    Control::setVisible(visible);
    if (visible && !was)
        StartAnimTimer(1);
    else if (!visible && was)
        setAction(kPause);
}

void ucAniGIF::announce(const char* property)
{
    if (PropertyChanged)
        PropertyChanged(QString::fromLatin1(property));
}

// ---- Size and drawing --------------------------------------------------------------------------

void ucAniGIF::ComputeStretch(int availableWidth, int availableHeight, int& width, int& height)
{
    width = availableWidth;
    height = availableHeight;
    if (currentFrame_ == 0)
        return;
    const int cw = std::max(anim_.CanvasWidth(), 1);
    const int ch = std::max(anim_.CanvasHeight(), 1);
    const double rx = double(availableWidth) / cw;
    const double ry = double(availableHeight) / ch;
    switch (stretch_) {
    case 0:
        width = std::min(availableWidth, cw);
        height = std::min(availableHeight, ch);
        drawScaleX_ = drawScaleY_ = 1.0;
        break;
    case 1:
    case 3: {
        double s = std::min(rx, ry);
        if (stretch_ == 3 && rx > 1.0 && ry > 1.0)
            s = 1.0;
        width = rounded(cw * s);
        height = rounded(ch * s);
        drawScaleX_ = drawScaleY_ = s;
        break;
    }
    case 2:
        drawScaleX_ = rx;
        drawScaleY_ = ry;
        break;
    default:
        width = cw;
        height = ch;
        drawScaleX_ = drawScaleY_ = 1.0;
        break;
    }
}

void ucAniGIF::Resize()
{
    if (currentFrame_ == 0 || resizing_)
        return;
    const QRect rect = paintRect();
    int w = 0, h = 0;
    ComputeStretch(rect.width(), rect.height(), w, h);
    resizing_ = true;
    setGeometry(Left(), Top(), w, h);
    resizing_ = false;
}

void ucAniGIF::showFrame()
{
    if (currentFrame_ == 0)
        anim_.clearShown();
    else
        anim_.compose(currentFrame_);
    invalidate();
}

void ucAniGIF::paint(QPainter& painter) const
{
    const QImage& shown = anim_.shown();
    if (!shown.isNull()) {
        const QRect rect = paintRect();
        const QPoint origin = anim_.shownOrigin();
        const QRect target(rect.left() + rounded(drawScaleX_ * origin.x()),
                           rect.top() + rounded(drawScaleY_ * origin.y()),
                           rounded(drawScaleX_ * shown.width()),
                           rounded(drawScaleY_ * shown.height()));
        if (target.width() >= 1 && target.height() >= 1) {
            painter.save();
            painter.setClipRect(rect);
            if (drawScaleX_ != 1.0 || drawScaleY_ != 1.0) {
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(target, shown);
            } else {
                painter.drawImage(target.topLeft(), shown);
            }
            painter.restore();
        }
    }
    if (currentFrame_ != 0 && currentFrame_ == loadedFrameCount_ && reportOver)
        reportOver(currentFrame_);
}

void ucAniGIF::deliver(MouseHandler which, const ui::MouseEvent& event)
{
    ui::MouseEvent host = event;
    host.X = std::floor(event.X);
    host.Y = std::floor(event.Y);
    Control::deliver(which, host);
}

void ucAniGIF::copyFrom(const ucAniGIF& other)
{
    copyCommonFrom(other);
    minFrameDelay_ = other.minFrameDelay_;
    stretch_ = other.stretch_;
    mirrored_ = other.mirrored_ & 3;
    delayAnimation_ = other.delayAnimation_;
}

// ---- Property bag ------------------------------------------------------------------------------

void ucAniGIF::WriteProperties(QVariantMap& bag) const
{
    bag.insert(QStringLiteral("GIF"), GifBytes);
    if (minFrameDelay_ != 50)
        bag.insert(QStringLiteral("Delay"), minFrameDelay_);
    if (stretch_ != 1)
        bag.insert(QStringLiteral("Stretch"), stretch_);
    if (loops_ != 0)
        bag.insert(QStringLiteral("Loops"), loops_);
    if (delayAnimation_ != 1)
        bag.insert(QStringLiteral("DelayLoad"), delayAnimation_);
    if ((mirrored_ & 3) != 0)
        bag.insert(QStringLiteral("Mirror"), mirrored_ & 3);
    if (MousePointer() != 0)
        bag.insert(QStringLiteral("MousePointer"), MousePointer());
    if (!Enabled())
        bag.insert(QStringLiteral("Enabled"), false);
}

void ucAniGIF::ReadProperties(const QVariantMap& bag)
{
    GifBytes = bag.value(QStringLiteral("GIF"), GifBytes).toByteArray();
    minFrameDelay_ = bag.value(QStringLiteral("Delay"), minFrameDelay_).toInt();
    stretch_ = bag.value(QStringLiteral("Stretch"), 1).toInt();
    delayAnimation_ = bag.value(QStringLiteral("DelayLoad"), 1).toInt();
    if (delayAnimation_ == -1)
        delayAnimation_ = 1;
    mirrored_ = bag.value(QStringLiteral("Mirror"), 0).toInt();
    Control::setEnabled(bag.value(QStringLiteral("Enabled"), true).toBool());
    setMousePointer(bag.value(QStringLiteral("MousePointer"), 0).toInt());
    if (LoadGifBuffer() > 0)
        loops_ = bag.value(QStringLiteral("Loops"), loops_).toInt();
}

} // namespace media
