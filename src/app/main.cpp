#include "app/client.h"
#include "app/main_form.h"
#include "own_play/scripted_input.h"
#include "platform/termination.h"
#include "platform/web_panel.h"
#include "platform/window_system.h"
#include "session/session.h"

#include <QApplication>
#include <QProcessEnvironment>

#include <vector>

int main(int argc, char** argv)
{
    // Before anything changes the program's own environment: the programs it starts get the one
    // it was started with (where it started itself again to fit the screen, without that change).
    const QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
    const QProcessEnvironment started = startedEnvironment(own);
    // The web panels' engine, loaded on the first page, shares the application's GL contexts;
    // the shared one is made with the first page, not while the table starts.
    deferWebEngineGraphics();
    std::vector<char*> arguments = windowSystemArguments(argc, argv);
    int count = static_cast<int>(arguments.size()) - 1;
    QApplication app(count, arguments.data());
    // A screen smaller than the small table: the program starts again at a scale that fits it,
    // before it takes its lock, connects or shows a window; Qt draws a scale under 1 only with
    // the program's help.
    fitScreen(QSize(MainForm::kSmallWidth, MainForm::kSmallHeight), argv, own);
    drawWindowsAtScale();
    Client client(Platform::real(started));
    // Asked to end from outside: as closing the window, after the leave frame.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::requested, &termination,
                     [&client](int) { client.session.Form_Terminate(); });
    InstallScriptedInput(client);
    // Loading the main window is the whole start-up: it shows the window or ends the program.
    client.session.Form_Load();
    const int status = app.exec();
    // Closing the last window ends through the one exit, so that its hooks run.
    client.end(status == 0 ? ProgramEnd::kPlanned : ProgramEnd::kError);
}
