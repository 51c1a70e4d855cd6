#include "mainwindow/mainwindow.h"

#include "app/client.h"
#include "mainwindow/main_form.h"
#include "mainwindow/table_controls.h"
#include "platform/logging.h"

MainWindow::MainWindow(Client& c) : c(c)
{
    TimerShuffle.setObjectName(QStringLiteral("TimerShuffle"));
    TimerShuffle.setInterval(1000);
    QObject::connect(&TimerShuffle, &QTimer::timeout, &TimerShuffle,
                     [this] { TimerShuffle_Timer(); });
}

MainWindow::~MainWindow() = default;

TableControls& MainWindow::controls()
{
    if (!controls_) {
        controls_ = std::make_unique<TableControls>(c.mainForm().Pic1);
        WireTileInput(*controls_);
    }
    return *controls_;
}

void MainWindow::TimeoutAutoPlay()
{
    standIn("mainwindow", QStringLiteral("TimeoutAutoPlay"));
}

void MainWindow::Pic1_KeyDown(int keyCode, int shift)
{
    standIn("mainwindow", QStringLiteral("Pic1_KeyDown(%1,%2)").arg(keyCode).arg(shift));
}

void MainWindow::Tou_Click(int index)
{
    standIn("mainwindow", QStringLiteral("Tou_Click(%1)").arg(index));
}

void MainWindow::Tou_MouseMove(int index, int button, int shift, double x, double y)
{
    standIn("mainwindow", QStringLiteral("Tou_MouseMove(%1,%2,%3,%4,%5)")
                              .arg(index)
                              .arg(button)
                              .arg(shift)
                              .arg(x)
                              .arg(y));
}

void MainWindow::TimerShuffle_Timer()
{
    standIn("mainwindow", QStringLiteral("TimerShuffle_Timer"));
}
