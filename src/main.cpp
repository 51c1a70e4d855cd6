#include "app/client.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Client client(Platform::real());
    return app.exec();
}
