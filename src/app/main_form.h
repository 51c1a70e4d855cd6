#pragma once
// The main window: borderless, laid out for 1024 x 768 design pixels, with the table surface Pic1
// covering it. Every table control lies on Pic1.
//
// On a screen larger than the table the window is 1040 x 796 pixels and framed by its skin: the
// form's own surface (named "MainForm", always at the back) carries the painted frame and the
// title-bar controls, and Pic1 lies inside the frame at (8, 20).
//
// Where the space the desktop's panels leave cannot hold that, the window is the screen's size,
// without a frame, with the table (at full size, or at the small scale on a screen smaller than
// the table) in its middle and the rest of the screen dark; the windows over the table are placed
// against the table (designArea). The window is in the window manager's full-screen state: a
// full-screen window like any other, which the window manager keeps above its panels while it is
// in front, and a window manager that takes a frameless window of the screen's size for a
// maximised one does not shrink it when it is restored. That is the window's normal state there.
// The framed window made larger by the window manager (maximised) lays the table out the same way,
// and keeps its title bar across its top (over the table's top where there is no room above it):
// its marks minimise and close it, and a double click on it gives the window its framed size back.
//
// The table's own windows (the rules, the exit dialog, the score sheet...) are drawn inside this
// window (ui::Form), so that the desktop sees one window. A click anywhere on it that lands on no
// control of its own (the dark surround, the frame, the title bar) leaves the keys going to the
// table surface.

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/surface.h"

#include <array>
#include <functional>

class Client;

class MainForm : public ui::Form {
    Q_OBJECT

public:
    static constexpr int kDesignWidth = 1024;
    static constexpr int kDesignHeight = 768;
    // The table at the smaller scale, for a screen smaller than the design size.
    static constexpr int kSmallWidth = 800;
    static constexpr int kSmallHeight = 600;
    // The caption the window has unless the lobby gives it one.
    static constexpr const char16_t* kCaption = u"沃岚麻将";

    explicit MainForm(Client& c);
    ~MainForm() override;
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    Client& c;
    // The form's own surface: background, frame and title bar. Declared before Pic1, so that it
    // lies beneath it.
    ui::Surface FormArea;
    ui::Surface Pic1;
    // The small-screen table picture, painted onto Pic1 below 1024 x 768; scaled from the table
    // picture when first asked for.
    const ui::Picture& Pic2();

    // Title-bar controls on the form. Skin holds the frame picture (hidden); elements 1, 2 and 3
    // of ImgClose and ImgMin hold the button's normal, hover and pressed faces.
    ui::Image Skin;
    ui::Image ImgIcon;
    ui::ControlArray<ui::Image> ImgClose;
    ui::ControlArray<ui::Image> ImgMin;
    ui::Label LbMove;
    ui::Label lcaption;

    // Paints the nine-slice frame for the window's current size from Skin's picture and places
    // the title-bar controls.
    void DrawWindowSkin();
    // Gives the framed window made larger (maximised) its framed size back, the table in its
    // frame; the title bar's double click.
    void restoreFramedSize();
    // Keeps the form's own surface under everything else (after a windowed control was sent to the
    // back).
    void keepFormAreaAtBack();

    // Lays the full-screen window out for a table of that size: the table in the middle of the
    // window (at its top left where the window is smaller), and dark around it. The table stays
    // there as the window's size changes.
    void placeTable(QSize table);
    // Where the windows over the table are placed against, in the window's pixels (where the
    // windows drawn inside it are placed): the whole window where it is framed, the table where it
    // lies in the middle.
    QRect designArea() const;
    // Moves a window to the middle of the design area.
    void centreOver(QWidget& window) const;

    // Set once the window's size is settled at start-up: the window is the screen's size, without
    // a frame.
    void setFillsScreen(bool fills) { fillsScreen_ = fills; }
    bool fillsScreen() const { return fillsScreen_; }
    // Shows the window in its normal state: full screen where it fills the screen, otherwise
    // neither minimised nor maximised.
    void showRestored();
    // Minimises the window. Where it fills the screen, the window manager is asked to minimise it
    // as it is (a window manager may refuse to minimise a full-screen window that Qt asks, or
    // show it again at once); restored, also by the window manager (a click on a task bar), it
    // is full screen again.
    void minimise();
    // Whether the window is in its normal state (shown or not).
    bool isNormalState() const;
    // Whether the table shows as it is laid out: not minimised, and where it is framed, neither
    // maximised nor full screen. The table that fills the screen is laid out for the screen
    // whatever the window manager did to its size.
    bool showsTable() const;

    // Key preview: the table's keys go to Form_KeyDown first (on while the props plug-in runs, so
    // that its function keys reach it).
    bool KeyPreview = false;

    // The window events of the start-up code: minimised or restored, and closing. Closing never
    // returns to Qt when the handler ends the program.
    std::function<void()> Resized;
    std::function<void()> Unloading;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Lays the window out for its size: the framed window at the size its frame was drawn for
    // shows the frame and its title bar; otherwise the table lies in the middle, dark around it.
    // The windows drawn inside keep their places against the table.
    void layOut();
    // Whether the table lies in the middle of a dark window (no frame).
    bool tableInMiddle() const;
    // Whether the window has the title bar: it is the framed window, at its size or made larger.
    bool hasTitleBar() const;
    // Paints the first pieces of the frame (all, or the title bar's) for the window's current size
    // and places the title-bar controls.
    void drawFrame(std::size_t pieceCount);

    ui::Picture pic2_;
    bool fillsScreen_ = false;
    // The framed window's size and the table's place in it, as the frame was drawn.
    QSize framedSize_;
    QPoint framedTableAt_;
    ui::VbColor framedBackColor_ = 0;
    // The title bar's controls hidden while the window fills the screen, and which showed before.
    bool titleBarHidden_ = false;
    std::array<bool, 5> titleBarShown_{};
};
