#pragma once
// The base of the program's windows (MainForm, frmExit, Score...): a top-level widget named after
// the window, whose Caption is the window title. Windows are created on first use and owned by the
// Client. Sizes are in pixels.
//
// Showing a window brings it to the front and gives it the keyboard, so that the keys pressed next
// reach it and not the window behind; hiding or deleting it while it has the keyboard gives the
// keyboard back to the window that had it before. A window manager does both where one runs, but
// the program may run without one (a bare X server). A window shown without activating (the exit
// dialog, the speech bubbles) leaves the keyboard where it is; if a click gives it the keyboard
// all the same, the keyboard goes back when it goes.
//
// A window over another (the table's pop-ups over the main window) names that window its owner:
// shown, it comes to the front, and a window manager keeps it above its owner (it is transient
// for the owner), also where the owner fills the screen and is stacked above every ordinary
// window, and whether or not it has the keyboard. Brought to the front, the owner takes the
// windows it owns along.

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
    // Raises the window and, above it, the shown windows it owns.
    void bringToFront();

    // Showing the window gives it the keyboard.
    bool takesKeyboard() const;

private:
    // Makes the window transient for its owner before it shows.
    void keepAboveOwner();
    // The window can have the keyboard (it is not minimised and accepts focus).
    bool acceptsKeyboard() const;
    // Called as the window goes, with the window that was active.
    void handBackKeyboard(const QWidget* active);

    QPointer<QWidget> owner_;
    // The window that had the keyboard when this one was shown.
    QPointer<QWidget> activeBefore_;
};

} // namespace ui
