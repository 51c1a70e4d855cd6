#include "mainwindow/main_form.h"

#include "app/client.h"

MainForm::MainForm(Client& c)
    : ui::Form(QStringLiteral("MainForm"), Qt::FramelessWindowHint), c(c),
      Pic1(QStringLiteral("Pic1"), this)
{
    resize(kDesignWidth, kDesignHeight);
    Pic1.setGeometry(0, 0, kDesignWidth, kDesignHeight);
    Pic1.setPictureSource(&c.media.pictures);
}
