#pragma once
// The base of the program's windows (MainForm, frmExit, Score...), named after the window, whose
// Caption is the window title. Windows are created on first use and owned by the Client. Sizes
// are in pixels.
//
// A window without an owner (the main window) is a window of its own on the desktop. A window
// over another (the table's pop-ups over the main window) names that window its owner and is
// drawn inside it, over everything the owner draws, as a full-screen game draws its dialogs: the
// window manager sees one window, which the boss key, a task bar or Alt+Tab move with all that is
// open inside it. A window drawn inside keeps what a window of its own has:
//
// - Its place, in its owner's pixels (move(), pos()); screenPos() tells where it stands on the
//   screen. Dragged, it stays inside its owner.
// - Order: shown or clicked, it comes in front of the others; one that asks to stay on top (the
//   speech bubbles) stays in front of those that do not.
// - The keyboard: showing a window gives it the keyboard, so that the keys pressed next reach it
//   and not the window behind; a click on it does too, wherever it lands on the window. Hiding or
//   deleting it while it has the keyboard gives the keyboard back to where it was before. A
//   window shown without activating (the exit dialog) leaves the keyboard where it is until it is
//   clicked; one that accepts no focus (the speech bubbles) never takes it.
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

protected:
    bool event(QEvent* event) override;

private:
    friend class WindowsInside;

    // The window can have the keyboard (it is not minimised and accepts focus).
    bool acceptsKeyboard() const;
    // Whether the keyboard is in this window.
    bool hasKeyboard() const;
    // Gives the keyboard to the window: to the control in it that had it last, else to its first
    // control that takes it, else to the window itself.
    void takeKeyboard();
    // Called as the window goes while it has the keyboard.
    void handBackKeyboard();
    // Comes in front of the windows drawn beside it, under those that stay on top.
    void comeToFront();
    bool staysOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

    // Where the keyboard was when this window was shown, or clicked while it had none.
    QPointer<QWidget> keyboardBefore_;
    double opacity_ = 1.0;
};

} // namespace ui
