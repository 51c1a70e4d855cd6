#pragma once
// A client started as the lobby starts it (the startup fixture), with the boss key's and the hover
// reset's steps recorded as they run.

#include "../startup/startup_fixture.h"
#include "chat/chat_windows.h"
#include "mainwindow/exit_dialog.h"
#include "mainwindow/rules_window.h"
#include "media/sound_settings.h"
#include "settlement/score_windows.h"
#include "ui/form.h"

#include <QLineEdit>

class MainWindowTest : public StartupTest {
protected:
    MainWindowTest()
    {
        mw.trace = [this](const QString& step) { steps << step; };
    }
    // Starts the client on a screen of that size (1280 x 1024: scale 1; 800 x 600: small).
    void startOn(QSize screen = {1280, 1024})
    {
        ASSERT_EQ(start(line(), screen), -1);
        static_cast<void>(lobbyMessages());
        steps.clear();
    }
    // The main window restored, and the lobby messages of its restore step taken.
    void restore()
    {
        client.mainForm().showNormal();
        static_cast<void>(lobbyMessages());
    }
    // Whether the keys typed go to that window: the control with the keyboard is in it, not in a
    // window drawn inside it. Waits for it.
    static bool hasKeyboard(const QWidget& window)
    {
        return QTest::qWaitFor(
            [&] {
                QWidget* focus = QApplication::focusWidget();
                while (focus && !focus->isWindow() && !qobject_cast<ui::Form*>(focus))
                    focus = focus->parentWidget();
                return focus == &window;
            },
            10000);
    }
    // The key as the system delivers it: to the focused control of the active window.
    static void press(Qt::Key key)
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : QApplication::activeWindow(), key);
    }
    bool exitShown() { return mw.exitDialogLoaded() && mw.ExitDialog().isVisible(); }
    // The pop-up windows the boss key hides, all shown.
    void showPopUps()
    {
        for (QWidget* w : popUps())
            w->show();
    }
    QList<QWidget*> popUps()
    {
        return {&client.chat.talk(),       &client.chat.phrases(),     &client.vosSet(),
                &client.settlement.Hero(), &client.settlement.Score(), &mw.RulesWindow(),
                &client.chat.emoticons()};
    }

    MainWindow& mw = client.mainwindow;
    QStringList steps;
};
