#include "mainwindow/main_form.h"

MainForm::MainForm(Client& c)
    : ui::Form(QStringLiteral("MainForm"), Qt::FramelessWindowHint), c(c),
      Pic1(QStringLiteral("Pic1"), this)
{
    resize(kDesignWidth, kDesignHeight);
    Pic1.setGeometry(0, 0, kDesignWidth, kDesignHeight);
}
