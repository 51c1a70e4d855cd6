#include "app/main_form.h"

#include "app/client.h"
#include "platform/window_manager.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QToolTip>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kTwipsPerPixel = 15;
// The title bar's height: the frame's top band.
constexpr double kTitleBarTwips = 300;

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

// The first three are the title bar, the band across the top.
constexpr std::size_t kTitleBarPieces = 3;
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
    // A double click on the title bar of the framed window made larger gives it back its size.
    LbMove.events().DblClick = [this](int) { restoreFramedSize(); };
    lcaption.events().DblClick = [this](int) { restoreFramedSize(); };
    // A click on the form's own surface (the surround, the frame, the title bar) leaves the keys
    // going to the table surface, as does a window over the table that goes and had them.
    FormArea.setFocusProxy(&Pic1);
    setFocusProxy(&Pic1);
    // Message boxes at the table are drawn inside it, as its own windows are.
    c.platform().boxes->showInside(this);
}

MainForm::~MainForm() = default;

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
    // The size the frame is drawn for, and the table's place in it: the framed window's own.
    if (!framedSize_.isValid()) {
        framedSize_ = size();
        framedTableAt_ = Pic1.pos();
        framedBackColor_ = FormArea.BackColor();
    }
    drawFrame(std::size(kSkinPieces));
}

void MainForm::drawFrame(std::size_t pieceCount)
{
    const double w = width() * kTwipsPerPixel;
    const double h = height() * kTwipsPerPixel;
    const double scaleWidth = w; // no border: the inner width is the window's

    // The pieces over what the background already holds; the inner area stays. They are drawn
    // where they show, never as one picture of the whole window: Pic1 covers its middle.
    std::vector<ui::Surface::PicturePiece> pieces;
    const QPixmap& skin = Skin.picture().pixmap;
    if (!skin.isNull()) {
        for (std::size_t i = 0; i < pieceCount && i < std::size(kSkinPieces); ++i)
            pieces.push_back(
                {inPixels(kSkinPieces[i].source), inPixels(destination(kSkinPieces[i], w, h))});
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

void MainForm::placeTable(QSize table)
{
    Pic1.resize(table.boundedTo(size()));
    layOut();
}

bool MainForm::tableInMiddle() const
{
    return fillsScreen_ || !framedSize_.isValid() || size() != framedSize_;
}

bool MainForm::hasTitleBar() const
{
    return !fillsScreen_ && framedSize_.isValid();
}

void MainForm::layOut()
{
    FormArea.setGeometry(rect());
    const QPoint tableWas = Pic1.pos();
    const bool middle = tableInMiddle();
    const bool titleBar = hasTitleBar();
    // The window that fills the screen has no title bar: the surround shows none of its controls,
    // nor drags the window.
    ui::Control* const titleBarControls[] = {&ImgIcon, &ImgClose[0], &ImgMin[0], &LbMove,
                                             &lcaption};
    if (!titleBar && !titleBarHidden_) {
        for (std::size_t i = 0; i < std::size(titleBarControls); ++i)
            titleBarShown_[i] = titleBarControls[i]->Visible();
        for (ui::Control* control : titleBarControls)
            control->setVisible(false);
        titleBarHidden_ = true;
    } else if (titleBar && titleBarHidden_) {
        for (std::size_t i = 0; i < std::size(titleBarControls); ++i)
            titleBarControls[i]->setVisible(titleBarShown_[i]);
        titleBarHidden_ = false;
    }
    if (middle) {
        if (Pic1.size() != size())
            FormArea.setBackColor(kAroundTable);
        Pic1.move(std::max(0, (width() - Pic1.width()) / 2),
                  std::max(0, (height() - Pic1.height()) / 2));
        // The framed window made larger keeps its title bar across its top, with the marks that
        // minimise and close it, and a double click on it that gives it back its framed size.
        if (titleBar)
            drawFrame(kTitleBarPieces);
        else
            FormArea.setPicturePieces(QPixmap(), {});
    } else {
        FormArea.setBackColor(framedBackColor_);
        Pic1.move(framedTableAt_);
        DrawWindowSkin();
    }
    // Where the window leaves the title bar no room above the table, it lies over the table's top.
    const int covered = titleBar ? static_cast<int>(std::lround(px(kTitleBarTwips))) - Pic1.y() : 0;
    if (covered > 0)
        Pic1.setMask(QRegion(Pic1.rect()) - QRect(0, 0, Pic1.width(), covered));
    else if (!Pic1.mask().isEmpty())
        Pic1.clearMask();
    // The windows over the table keep their places against it.
    const QPoint moved = Pic1.pos() - tableWas;
    if (moved.isNull())
        return;
    for (QObject* child : children()) {
        if (auto* form = qobject_cast<ui::Form*>(child))
            form->move(form->pos() + moved);
    }
}

void MainForm::restoreFramedSize()
{
    if (!hasTitleBar() || !tableInMiddle())
        return;
    showNormal();
    resize(framedSize_);
}

QRect MainForm::designArea() const
{
    return tableInMiddle() ? Pic1.geometry() : rect();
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
    layOut();
    ui::Form::resizeEvent(event);
}

void MainForm::changeEvent(QEvent* event)
{
    ui::Form::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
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
