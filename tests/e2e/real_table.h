#pragma once
// The demo table in a real window: the client on an X server of its own (Xvfb) at a given screen
// size, without a window manager, where nothing but the program itself places its window and
// gives it the keyboard, or under one (Openbox, IceWM, JWM, Mutter, Metacity, KWin, xfwm4). The
// test's parameter picks both. The mouse and the keys come from xdotool; where the client's windows
// stand and which of them has the keyboard come from the scene dump (they are drawn inside the
// table window), how the X windows are stacked and what the screen shows from the X server. Skipped
// where Xvfb or xdotool (or, for the runs under a window manager, that window manager) is not
// installed.

#include "loopback_run.h"
#include "x_server.h"

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

struct TableScreen {
    WindowManager windowManager;
    QSize screen;
    // The desktop's scale (QT_SCALE_FACTOR): the client's windows are laid out on a screen of
    // screen / scale pixels. The scene dump, and so the points that the fixture works out from it,
    // are in those pixels.
    double scale = 1.0;

    bool managed() const { return windowManager != WindowManager::None; }
};
// How a failing test names its parameter.
void PrintTo(const TableScreen& table, std::ostream* out);

// Both screens the table is laid out for (full size, and the small one that the table fills
// without a frame), each without and with a window manager.
std::vector<TableScreen> tableScreens();
// "Bare800x600", "Openbox1280x1024", "IceWM800x600".
std::string tableScreenName(const ::testing::TestParamInfo<TableScreen>& info);

// The demo scenario (the table seated, then a day-long pause).
QString demoScenario();
// The demo scenario with these steps in place of its pause.
QString demoScenarioThen(const QString& steps);

class RealTable : public ::testing::TestWithParam<TableScreen> {
protected:
    void SetUp() override;

    // Reads what the full-screen table window itself holds in place of the screen (seen(),
    // differs(), screenShot()): what the client drew, whenever a compositing window manager shows
    // it.
    bool readsTableWindow_ = false;

    // The scenario the stand-in server plays; the demo table unless a test gives its own.
    virtual QString scenario() const { return demoScenario(); }
    // A test's own preparation of the client's run (its environment), before it starts.
    virtual void prepareClient() {}

    QString xdo(const QStringList& arguments) const;

    // The seen table window's X id; 0 while there is none.
    quint32 tableWindow() const;
    // Whether the keys typed now go to the client's window of that name ("MainForm", "rule"), as
    // the scene dump tells: the program is the active one and the control with the keyboard lies
    // in that window, not in a window drawn inside it.
    bool hasKeyboard(const QString& name) const;
    bool waitForKeyboard(const QString& name) const;
    // Whether a window of another program, of that caption, has the X server's keyboard focus.
    bool otherHasKeyboard(const QString& caption) const;
    // The X windows of that caption (the whole name, as plain text), those that can be seen only if
    // asked; by their ids, as xdotool prints them.
    QStringList windowsNamed(const QString& caption, bool viewable) const;

    // The whole screen as it shows now, in the screen's pixels.
    QImage screenShot() const;
    // What the screen shows in that area (in the screen's pixels), or, where the test reads the
    // table window's own pixels, what the full-screen table window holds there.
    QImage grab(const QRect& area) const;
    // A point or an area of the scene dump (at the desktop's scale) in the screen's pixels.
    QPoint onScreen(const QPoint& p) const;
    QRect onScreen(const QRect& area) const;
    // Keeps the screen as it is now where MJ_E2E_SHOTS names a folder (nothing otherwise).
    void keepScreenShot(const QString& what) const;
    // The client's window of that name is shown and seen on the screen: in most of its area, the
    // parts under the areas of `over` left out, the screen differs from what `before` (a
    // screenShot()) shows. The areas are the scene dump's.
    bool seen(const QString& name, const QImage& before, const QList<QRect>& over = {}) const;
    // In most of the area (the scene dump's), the parts under the areas of `over` left out, the
    // screen differs from what `before` shows.
    bool differs(const QRect& area, const QImage& before, const QList<QRect>& over = {}) const;

    void pointAt(const QPoint& p) const;
    void click(const QPoint& p) const;
    // Presses and lets go of each key in turn ("Escape", "alt", "c", "F1").
    void press(const QStringList& keys) const;

    // A window of the client, by name, as the scene dump has it.
    bool shown(const QString& name) const;
    bool waitShown(const QString& name, bool visible) const;
    QRect windowRect(const QString& name) const;
    // A windowed control of the main window, in its parent, from the dump's list "boxes" (surfaces,
    // panels) or "texts" (text boxes); empty when there is none.
    QRect windowedControl(const QString& list, const QString& name) const;
    // The text of a text box of the main window ("Chat"), as the scene dump has it.
    QString boxText(const QString& name) const;
    // The middle of a control of the table surface, on the screen.
    QPoint controlCentre(const QString& name, int index) const;

    // A click on the bare table, between the tool bar and the own hand, where nothing is drawn:
    // the table surface has the keyboard then.
    void clickTheTable() const;

    // The exit dialog is shown, with its question on the screen; `how` names what opened it.
    void expectExitDialogSeen(const char* how) const;
    // A click on the exit dialog's leave button.
    void clickLeave() const;

    QString xdotool_;
    std::unique_ptr<XServer> x_;
    std::unique_ptr<LoopbackRun> loop_;
    // The table surface Pic1, on the screen.
    QRect table_;
};
