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
// against the table (designArea). The window is held in the window manager's full-screen state: a
// panel or task bar does not cover it, and a window manager that takes a frameless window of the
// screen's size for a maximised one does not shrink it when it is restored. That is the window's
// normal state there. The full-screen table is a full-screen window like any other: the window
// manager alone judges the windows of other programs over it. Only where the window manager lets
// its panels over the table while the program is in front (some do while one of the table's own
// windows is the active one) is the table held above them in that case; a program the player turns
// to still comes over it, and the table then goes under it.

#include "platform/clock.h"
#include "platform/window_manager.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/surface.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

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
    // Keeps the form's own surface under everything else (after a windowed control was sent to the
    // back).
    void keepFormAreaAtBack();

    // Lays the full-screen window out for a table of that size: the table in the middle of the
    // window (at its top left where the window is smaller), and dark around it. The table stays
    // there as the window's size changes.
    void placeTable(QSize table);
    // Where the windows over the table are placed against, on the screen: the whole window where it
    // is framed, the table where the window fills the screen.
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
    // Whether the table can be seen as it is laid out: not minimised, and where it is framed,
    // neither maximised nor full screen. The table that fills the screen is seen whole whatever
    // the window manager did to its size.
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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Keeps the full-screen table above the panels while the program is in front (the table or
    // one of its windows is the active window) where the window manager would let a panel over
    // it, and puts it back among the other windows, under the program the player turned to, when
    // another program is.
    void holdAbovePanels();

    // Keeps the table in the middle of the full-screen window.
    void centreTable();

    ui::Picture pic2_;
    bool fillsScreen_ = false;
    bool heldAbove_ = false;
    bool tableHadKeyboard_ = false;
    // Whether a panel stayed over the table with the table itself, or one of its own windows, the
    // active one; looked at once the stacking has settled, this long after its last change.
    enum class InFront { Table, OwnWindow };
    void panelsSettled(InFront front);
    // The table's windows shown over it (the rules, the exit dialog...), from the bottom of the
    // stack up.
    QList<QWindow*> ownWindowsShown() const;
    // Asks the window manager to keep the table above the others, or no longer, and with it the
    // windows given (those it moves to another layer without the table's windows).
    void keepAbove(bool above, const QList<QWindow*>& withIt);
    // Puts the table and its windows under another program's window in front, in their order.
    void goUnder(quint32 active, const QList<QWindow*>& over);
    // Let go while another program is in front: the table and its windows go under the window
    // the window manager names active, once it names one.
    void goUnderActive(std::optional<quint32> active, bool ownActive);
    bool goesUnder_ = false;
    // Looks again, once the stacking has settled, whether they went under it.
    void wentUnder();
    // The window they went under when the table was let go; 0 once looked at again.
    quint32 goneUnder_ = 0;
    static constexpr std::int64_t kStackingSettles = 1000;
    std::array<bool, 2> panelsComeOver_{};
    // A window of the table's that was shown to take the keyboard, until the window manager names
    // it the active one: it is in front from the moment it shows.
    QPointer<ui::Form> takingKeyboard_;
    Clock::TimerId panelCheck_ = 0;
    // Held anew since the active window last changed.
    bool heldAnew_ = false;
    window_manager::Watch windowManager_;
};
