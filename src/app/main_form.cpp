#include "app/main_form.h"

#include "app/client.h"
#include "platform/window_manager.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QToolTip>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr double kTwipsPerPixel = 15;

// Around the table on a screen larger than it: the dark green of the table's own corners.
constexpr ui::VbColor kAroundTable = ui::RGB(6, 34, 20);

double px(double twips)
{
    return twips / kTwipsPerPixel;
}

// The eight pieces of the frame, in twips: where each is cut from the skin picture, and where it
// goes on a window of width w and height h. The skin's middle column (x 240..570) and its centre
// are never used.
struct SkinPiece {
    QRectF source;
    double left, top; // a negative value counts from the right or bottom edge
    double width;     // 0: the window's width minus 240
    double height;    // 0: the window's height minus 420
};

constexpr SkinPiece kSkinPieces[] = {
    {{0, 0, 120, 300}, 0, 0, 120, 300},            // top-left corner
    {{120, 0, 120, 300}, 120, 0, 0, 300},          // title bar
    {{570, 0, 120, 300}, -120, 0, 120, 300},       // top-right corner
    {{0, 300, 120, 2880}, 0, 300, 120, 0},         // left edge
    {{570, 300, 120, 2880}, -120, 300, 120, 0},    // right edge
    {{0, 3180, 120, 120}, 0, -120, 120, 120},      // bottom-left corner
    {{120, 3180, 120, 120}, 120, -120, 0, 120},    // bottom edge
    {{570, 3180, 120, 120}, -120, -120, 120, 120}, // bottom-right corner
};

QRectF destination(const SkinPiece& piece, double w, double h)
{
    const double left = piece.left < 0 ? w + piece.left : piece.left;
    const double top = piece.top < 0 ? h + piece.top : piece.top;
    const double width = piece.width == 0 ? w - 240 : piece.width;
    const double height = piece.height == 0 ? h - 420 : piece.height;
    return {left, top, width, height};
}

QRectF inPixels(const QRectF& twips)
{
    return {px(twips.left()), px(twips.top()), px(twips.width()), px(twips.height())};
}

} // namespace

MainForm::MainForm(Client& c)
    : ui::Form(QStringLiteral("MainForm"), Qt::FramelessWindowHint), c(c),
      FormArea(QStringLiteral("MainForm"), this), Pic1(QStringLiteral("Pic1"), this),
      Skin(FormArea, QStringLiteral("Skin")), ImgIcon(FormArea, QStringLiteral("ImgIcon")),
      ImgClose(FormArea, QStringLiteral("ImgClose")), ImgMin(FormArea, QStringLiteral("ImgMin")),
      LbMove(FormArea, QStringLiteral("LbMove")), lcaption(FormArea, QStringLiteral("lcaption"))
{
    setCaption(QString::fromUtf16(kCaption));
    resize(kDesignWidth, kDesignHeight);
    FormArea.setGeometry(0, 0, kDesignWidth, kDesignHeight);
    FormArea.setPictureSource(&c.media.pictures);
    Pic1.setGeometry(0, 0, kDesignWidth, kDesignHeight);
    Pic1.setPictureSource(&c.media.pictures);
    FormArea.setClock(&c.clock());
    Pic1.setClock(&c.clock());

    media::PictureStore& pictures = c.media.pictures;
    // The table picture is decoded when first drawn, once the window is up.
    Pic1.setPictureWhenNeeded([&pictures] {
        return ui::Picture{0, pictures.form(QStringLiteral("table"))};
    });

    Skin.setVisible(false);
    Skin.setPicture(ui::Picture{0, pictures.form(QStringLiteral("skin"))});
    // Elements 1..3 of each chrome button hold its normal, hover and pressed faces.
    const char* const faces[] = {"normal", "hover", "pressed"};
    for (int k = 1; k <= 3; ++k) {
        const QString face = QString::fromLatin1(faces[k - 1]);
        ImgClose.Load(k).setPicture(ui::Picture{0, pictures.form(QStringLiteral("close_") + face)});
        ImgMin.Load(k).setPicture(ui::Picture{0, pictures.form(QStringLiteral("min_") + face)});
    }
    ImgClose[0].setPicture(ImgClose[1].picture());
    ImgMin[0].setPicture(ImgMin[1].picture());
    ImgClose[0].setToolTipText(QStringLiteral("关闭"));
    ImgMin[0].setToolTipText(QStringLiteral("最小化"));
    LbMove.setBackStyle(ui::Label::Transparent);
    lcaption.setBackStyle(ui::Label::Transparent);
    lcaption.setAutoSize(true);
    lcaption.setCaption(QString::fromUtf16(kCaption));
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &MainForm::holdAbovePanels);
    windowManager_.ActiveWindowChanged = [this] {
        heldAnew_ = false;
        holdAbovePanels();
    };
    windowManager_.StackingChanged = [this] { holdAbovePanels(); };
    qApp->installEventFilter(this);
}

MainForm::~MainForm()
{
    c.clock().stopTimer(panelCheck_);
}

const ui::Picture& MainForm::Pic2()
{
    if (pic2_.isNull()) {
        const QPixmap table = c.media.pictures.form(QStringLiteral("table"));
        if (!table.isNull())
            pic2_ = ui::Picture{
                0, table.scaled(800, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
    }
    return pic2_;
}

void MainForm::DrawWindowSkin()
{
    const double w = width() * kTwipsPerPixel;
    const double h = height() * kTwipsPerPixel;
    const double scaleWidth = w; // no border: the inner width is the window's

    // The eight pieces over what the background already holds; the inner area stays. They are
    // drawn where they show, never as one picture of the whole window: Pic1 covers its middle.
    std::vector<ui::Surface::PicturePiece> pieces;
    const QPixmap& skin = Skin.picture().pixmap;
    if (!skin.isNull()) {
        for (const SkinPiece& piece : kSkinPieces)
            pieces.push_back({inPixels(piece.source), inPixels(destination(piece, w, h))});
    }
    FormArea.setPicturePieces(skin, std::move(pieces));

    // The window's icon, when it has one.
    if (!windowIcon().isNull()) {
        ImgIcon.setStretch(true);
        ImgIcon.setPicture(ui::Picture{0, windowIcon().pixmap(16, 16)});
        ImgIcon.Move(px(50), px(50), px(240), px(240));
    }
    // The title bar: close and minimise buttons, the drag area, the caption.
    ui::Image& close = ImgClose[0];
    close.Move(px(scaleWidth) - close.Width() - px(70), px(25));
    close.setPicture(ImgClose[1].picture());
    close.ZOrder(0);
    ui::Image& minimise = ImgMin[0];
    minimise.Move(close.Left() - minimise.Width() - px(30), px(25));
    minimise.setPicture(ImgMin[1].picture());
    minimise.ZOrder(0);
    LbMove.Move(px(290), 0, minimise.Left() - px(290), close.Height() + px(50));
    lcaption.Move(px(300), px(25));
    lcaption.setForeColor(0xFFFFFF);
}

void MainForm::showRestored()
{
    if (fillsScreen_)
        showFullScreen();
    else
        showNormal();
}

void MainForm::minimise()
{
    if (!fillsScreen_) {
        showMinimized();
        return;
    }
    // The window manager minimises the window and reports it; Qt follows.
    if (windowHandle() && window_manager::iconify(*windowHandle()))
        return;
    // Without a window manager there is nothing to minimise to, and a platform other than X11
    // minimises a window as Qt asks: out of full screen, so that restoring it makes it so again.
    setWindowState((windowState() & ~(Qt::WindowFullScreen | Qt::WindowActive)) |
                   Qt::WindowMinimized);
    setVisible(true);
}

bool MainForm::isNormalState() const
{
    if (isMinimized())
        return false;
    // A window manager may also note the full-screen table as maximised.
    return fillsScreen_ ? isFullScreen() : !isMaximized() && !isFullScreen();
}

bool MainForm::showsTable() const
{
    if (isMinimized())
        return false;
    return fillsScreen_ || (!isMaximized() && !isFullScreen());
}

void MainForm::holdAbovePanels()
{
    if (!windowHandle())
        return;
    // Which window is in front: as the window manager names it where it does, otherwise as the
    // window system gives the keyboard.
    const std::optional<quint32> active = window_manager::activeWindow();
    const bool ownActive = active ? window_manager::isOwn(*active)
                                  : QGuiApplication::applicationState() == Qt::ApplicationActive;
    const bool inFront = fillsScreen_ && isFullScreen() && !isMinimized() && ownActive;
    if (takingKeyboard_ && (!ownActive || !takingKeyboard_->windowHandle() ||
                            (active && *active == takingKeyboard_->windowHandle()->winId())))
        takingKeyboard_ = nullptr;
    const bool tableActive = !active || *active == windowHandle()->winId();
    const InFront front = tableActive && !takingKeyboard_ ? InFront::Table : InFront::OwnWindow;
    // The window manager keeps the full-screen table above its panels while the program is in
    // front, or does not: some let a panel over it while one of its own windows is the active
    // one. Once the stacking has settled with a panel over the table, the table holds itself
    // above the panels from then on whenever that window (the table, or one of its own) is in
    // front, and only then. Otherwise it is a full-screen window like any other, and the window
    // manager alone judges other programs' windows over it. Held, it looks again once the
    // stacking has settled.
    c.clock().stopTimer(panelCheck_);
    panelCheck_ = 0;
    if (active && inFront && (heldAbove_ || !panelsComeOver_[static_cast<int>(front)]))
        panelCheck_ = c.clock().startTimer(kStackingSettles, [this, front] {
            panelCheck_ = 0;
            panelsSettled(front);
        });
    else if (active && *active == goneUnder_ && goneUnder_ != 0)
        panelCheck_ = c.clock().startTimer(kStackingSettles, [this] {
            panelCheck_ = 0;
            wentUnder();
        });
    const bool hold = inFront && panelsComeOver_[static_cast<int>(front)];
    const bool tookKeyboard = tableActive && inFront && !tableHadKeyboard_;
    tableHadKeyboard_ = tableActive && inFront;
    if (hold == heldAbove_) {
        // xfwm4 (a window manager that takes no restacking) puts a full-screen window back on
        // the layer it had when it was last asked to be above the others whenever one of its own
        // windows takes the keyboard. So each time the table takes the keyboard while held, it
        // asks again, from the layer it has then.
        if (hold && tookKeyboard && !window_manager::takesRestacking()) {
            window_manager::keepAbove(*windowHandle(), false);
            window_manager::keepAbove(*windowHandle(), true);
        }
        goUnderActive(active, ownActive);
        return;
    }
    heldAbove_ = hold;
    // The table's own windows shown over it (the rules, the exit dialog...), from the bottom of
    // the stack up: they keep their order among themselves.
    const QList<QWindow*> over = ownWindowsShown();
    // A window manager that takes no restacking (xfwm4) moves the table to another layer without
    // moving its windows in the stack: they are held and let go with it, and lowered, which puts
    // them just over the table. Otherwise they stayed over another program's window that has the
    // keyboard, and under the panels with the table held once one of them had it again. Each is
    // lowered under those lowered before it: the top one first.
    const bool restacks = !active || window_manager::takesRestacking();
    keepAbove(hold, restacks ? QList<QWindow*>{} : over);
    if (hold) {
        // Lowering the window that has the keyboard would give it to the table.
        if (!restacks) {
            for (auto own = over.crbegin(); own != over.crend(); ++own) {
                if ((*own)->winId() != *active)
                    (*own)->lower();
            }
        }
        return;
    }
    if (ownActive && inFront) {
        // The table was let go while the program stays in front (the player clicked it while
        // one of its windows was): some window managers put it back on its layer above its own
        // windows; they come over it again, in their order.
        for (QWindow* own : std::as_const(over))
            own->raise();
        return;
    }
    goesUnder_ = true;
    goUnderActive(active, ownActive);
}

void MainForm::goUnderActive(std::optional<quint32> active, bool ownActive)
{
    if (!goesUnder_)
        return;
    if (ownActive || !isVisible() || isMinimized()) {
        goesUnder_ = false;
        return;
    }
    // The window manager names none active while the keyboard goes from one window to another
    // (xfwm4 as it maps a new window): the table waits for it to name the next.
    if (!active || *active == 0)
        return;
    goesUnder_ = false;
    // Another program's window is the active one while the table was held above it (the player
    // turned to it, or the window manager gave a new window the keyboard): it goes over the table
    // and the table's own windows, where the window manager would have put it had the table not
    // been held. Each of the table's windows goes just under it, over those that went before.
    // Once the stacking has settled, it looks again: xfwm4 now and then puts one of the table's
    // windows back over it as it lets the window go.
    goUnder(*active, ownWindowsShown());
    goneUnder_ = *active;
    c.clock().stopTimer(panelCheck_);
    panelCheck_ = c.clock().startTimer(kStackingSettles, [this] {
        panelCheck_ = 0;
        wentUnder();
    });
}

void MainForm::keepAbove(bool above, const QList<QWindow*>& withIt)
{
    for (QWindow* own : withIt)
        window_manager::keepAbove(*own, above);
    window_manager::keepAbove(*windowHandle(), above);
}

void MainForm::goUnder(quint32 active, const QList<QWindow*>& over)
{
    if (window_manager::takesRestacking()) {
        window_manager::restackBelow(*windowHandle(), active);
        for (QWindow* own : over)
            window_manager::restackBelow(*own, active);
    } else {
        for (auto own = over.crbegin(); own != over.crend(); ++own)
            (*own)->lower();
    }
}

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    // A window of the table's that takes the keyboard when shown: where the table holds itself
    // above the panels while one of its windows is in front, it does so before the window maps,
    // while the table still has the keyboard; some window managers give the keyboard back to a
    // window asked to be above the others.
    if (event->type() == QEvent::Show && watched != this) {
        auto* form = qobject_cast<ui::Form*>(watched);
        if (form && form->isWindow() && form->takesKeyboard()) {
            takingKeyboard_ = form;
            holdAbovePanels();
        }
    } else if (event->type() == QEvent::Hide && watched == takingKeyboard_) {
        takingKeyboard_ = nullptr;
        holdAbovePanels();
    }
    return ui::Form::eventFilter(watched, event);
}

void MainForm::wentUnder()
{
    const quint32 over = std::exchange(goneUnder_, 0);
    if (window_manager::activeWindow() != over || !windowHandle())
        return;
    const QList<QWindow*> own = ownWindowsShown();
    if (window_manager::stackedOver(*windowHandle(), over) ||
        std::any_of(own.begin(), own.end(),
                    [over](QWindow* w) { return window_manager::stackedOver(*w, over); }))
        goUnder(over, own);
}

QList<QWindow*> MainForm::ownWindowsShown() const
{
    QList<QWindow*> shown;
    for (QWindow* own : QGuiApplication::topLevelWindows()) {
        if (own != windowHandle() && own->isVisible() && own->handle() &&
            own->type() != Qt::ToolTip && own->type() != Qt::Popup)
            shown << own;
    }
    return window_manager::inStackingOrder(shown);
}

void MainForm::panelsSettled(InFront front)
{
    const std::optional<quint32> active = window_manager::activeWindow();
    if (!active || !windowHandle())
        return;
    const bool tableInFront = *active == windowHandle()->winId() && !takingKeyboard_;
    const bool inFront =
        fillsScreen_ && isFullScreen() && !isMinimized() && window_manager::isOwn(*active);
    if (!inFront || (!heldAbove_ && tableInFront != (front == InFront::Table)) ||
        !window_manager::panelOver(*windowHandle()))
        return;
    // A panel over the held table: the window manager put it back on another layer meanwhile
    // (xfwm4 does when the keyboard goes from one of the program's windows to another); it is
    // held anew, once until another window is the active one. A window manager takes no second
    // ask to keep a window above while it holds it so: the table, and the windows held with it,
    // are let go first.
    if (heldAbove_) {
        if (heldAnew_)
            return;
        heldAnew_ = true;
        heldAbove_ = false;
        keepAbove(false, window_manager::takesRestacking() ? QList<QWindow*>{} : ownWindowsShown());
    } else {
        panelsComeOver_[static_cast<int>(front)] = true;
    }
    holdAbovePanels();
}

void MainForm::placeTable(QSize table)
{
    // No title bar: the screen around the table shows none of its controls, nor drags the window.
    for (ui::Control* titleBar : std::initializer_list<ui::Control*>{
             &ImgIcon, &ImgClose[0], &ImgMin[0], &LbMove, &lcaption})
        titleBar->setVisible(false);
    Pic1.resize(table.boundedTo(size()));
    if (Pic1.size() != size())
        FormArea.setBackColor(kAroundTable);
    centreTable();
}

void MainForm::centreTable()
{
    Pic1.move(std::max(0, (width() - Pic1.width()) / 2),
              std::max(0, (height() - Pic1.height()) / 2));
}

QRect MainForm::designArea() const
{
    if (!fillsScreen_)
        return geometry();
    return {geometry().topLeft() + Pic1.pos(), Pic1.size()};
}

void MainForm::centreOver(QWidget& window) const
{
    const QRect area = designArea();
    window.move(area.x() + (area.width() - window.width()) / 2,
                area.y() + (area.height() - window.height()) / 2);
}

void MainForm::keepFormAreaAtBack()
{
    FormArea.lower();
}

void MainForm::resizeEvent(QResizeEvent* event)
{
    FormArea.setGeometry(rect());
    if (fillsScreen_)
        centreTable();
    ui::Form::resizeEvent(event);
}

void MainForm::changeEvent(QEvent* event)
{
    ui::Form::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    holdAbovePanels();
    // Only minimising and restoring count; the platform may report a state more than once.
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (change->oldState().testFlag(Qt::WindowMinimized) == isMinimized())
        return;
    // A tool tip is a window of its own: it goes with the table.
    if (isMinimized())
        QToolTip::hideText();
    else if (fillsScreen_ && !isFullScreen())
        showFullScreen();
    if (Resized)
        Resized();
}

void MainForm::closeEvent(QCloseEvent* event)
{
    if (Unloading)
        Unloading();
    event->accept();
}
