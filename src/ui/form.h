#pragma once
// The base of the program's windows (MainForm, frmExit, Score...), named after the window, whose
// Caption is the window title. Windows are created on first use and owned by the Client. Sizes
// are in pixels.
//
// A window without an owner (the main window) is a window of its own on the desktop. A window
// over another (the table's pop-ups over the main window) names that window its owner and is
// drawn inside it, over everything the owner draws, as a full-screen game draws its dialogs: the
// window manager sees one window, which the boss key, a task bar or Alt+Tab move with all that is
// open inside it. The windows drawn inside are managed here as a window manager manages windows
// of their own, and no window needs to know:
//
// - Place: in its owner's pixels (move(), pos()); screenPos() tells where it stands on the
//   screen. Shown, it stays inside its owner, whatever moves it (a drag, the program, the owner
//   growing smaller).
// - Order: shown or pressed anywhere, it comes in front of the others; one that asks to stay on
//   top (the speech bubbles) stays in front of those that do not.
// - The keyboard: showing a window gives it the keyboard, so that the keys pressed next reach it
//   and not the window behind; a press on it does too, wherever it lands on the window. Tab and
//   Shift+Tab go round the window's own controls. Hiding or deleting it while it has the keyboard
//   gives the keyboard back to where it was before. A window shown without activating (the exit
//   dialog) leaves the keyboard where it is until it is clicked; one that accepts no focus (the
//   speech bubbles) never takes it.
// - Modal (setWindowModality, as Qt's own windows): while it shows, it stays in the middle of its
//   owner and in front of every other window there, also of those shown after it, which go under
//   it; a cover over the whole owner, at every size the owner takes, takes the mouse beside it,
//   and every key goes to it.
// - Opacity (setOpacity), drawn over what lies under it.

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace ui {

class Form : public QWidget {
    Q_OBJECT

public:
    // The name is the window's name ("MainForm"), kept as its objectName.
    explicit Form(const QString& name, Qt::WindowFlags flags = {}, QWidget* owner = nullptr);
    ~Form() override;

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    void setVisible(bool visible) override;
    // Raises the window (and what is drawn inside it).
    void bringToFront();

    // Showing the window gives it the keyboard.
    bool takesKeyboard() const;
    // Whether the window is drawn inside its owner.
    bool drawnInside() const { return !isWindow(); }
    // Where the window's top-left corner stands on the screen.
    QPoint screenPos() const;

    // How opaque the window is drawn, 0 to 1.
    void setOpacity(double opacity);
    double opacity() const { return opacity_; }

    // Every window of the program: the windows of their own and those drawn inside them.
    static QList<QWidget*> programWindows();
    // The modal window shown inside that window, the one in front where there are several, or
    // null.
    static Form* modalInside(const QWidget* window);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class WindowsInside;

    // Drawn inside and modal.
    bool isModalInside() const;
    // The window can have the keyboard (it is not minimised and accepts focus).
    bool acceptsKeyboard() const;
    // Whether the keyboard is in this window.
    bool hasKeyboard() const;
    // Gives the keyboard to the window: to the control in it that had it last, else to its first
    // control that takes it, else to the window itself.
    void takeKeyboard();
    // Called as the window goes while it has the keyboard.
    void handBackKeyboard();
    bool staysOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }
    // Keeps a shown window inside its owner; a modal one in its owner's middle.
    void keepInside();
    // Orders the windows drawn inside the owner: those that stay on top over the others, the
    // modal ones, each over its cover, over all.
    static void restack(QWidget* owner);

    // Where the keyboard was when this window was shown, or clicked while it had none.
    QPointer<QWidget> keyboardBefore_;
    // A modal window's cover over its owner, while it shows.
    QPointer<QWidget> cover_;
    double opacity_ = 1.0;
};

} // namespace ui
