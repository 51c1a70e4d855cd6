#include "app/client.h"
#include "mainwindow/main_form.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Client client(Platform::real());
    client.mainForm().show();
    const int status = app.exec();
    // Closing the last window ends through the one exit, so that its hooks run.
    client.end(status == 0 ? ProgramEnd::kPlanned : ProgramEnd::kError);
}
