#pragma once
// Message boxes in the manner of VB's MsgBox: a prompt, a button set and a title, returning the
// button pressed. Every box also writes "title: text" as one line to standard error (line breaks
// in the text become blanks). An empty title stands for the program's name. With
// MJTABLE_AUTOCLOSE_DIALOGS set, a box answers its default button at once.

#include <QPointer>
#include <QString>
#include <QWidget>

namespace vbmsg {
// Button sets and icons (combine with |), and the answers.
enum : int {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};
enum : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
} // namespace vbmsg

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual int show(const QString& prompt, int buttons, const QString& title) = 0;
    // The program's main window: a box shown while it is on the screen (shown, not minimised) is
    // drawn inside it, over everything in it, and not as a window of its own.
    virtual void showInside(QWidget* window) { static_cast<void>(window); }
};

// Real boxes (QMessageBox), logging to standard error, auto-closing when the environment asks.
// A box drawn inside the main window has its title above it; while it is open, the rest of the
// window takes no click, and the box has the keyboard; closed, the keyboard goes back.
class QtMessageBoxes final : public MessageBoxes {
public:
    int show(const QString& prompt, int buttons, const QString& title) override;
    void showInside(QWidget* window) override { window_ = window; }

private:
    QPointer<QWidget> window_;
};

// Writes a box's "title: text" to standard error as one line, whatever line breaks the text holds,
// so that a reader of the log can take one line per box. Every kind of box writes it.
void logBoxLine(const QString& prompt, const QString& title);

// The button a box answers with when nobody presses one.
int defaultAnswer(int buttons);
