#include "mainwindow/rules_window.h"

#include "app/client.h"
#include "app/main_form.h"
#include "core/gbk.h"
#include "ui/window_drag.h"

#include <QCursor>
#include <QDir>
#include <QFile>

namespace {

constexpr ui::VbColor kBlack = 0x00000000;

} // namespace

rule::rule(Client& c)
    : ui::Form(QStringLiteral("rule"), Qt::Tool | Qt::FramelessWindowHint, &c.mainForm()), c(c),
      Surface(QStringLiteral("rule"), this), Label1(Surface, QStringLiteral("Label1")),
      Label2(Surface, QStringLiteral("Label2"))
{
    setCaption(QStringLiteral("规则"));
    setFixedSize(kClientWidth, kClientHeight);
    Surface.setGeometry(0, 0, kClientWidth, kClientHeight);
    Surface.setPicture(ui::Picture{0, c.media.pictures.form(QStringLiteral("rule_back"))});
    Surface.setBackAroundPictureOnly(true);
    Label1.Move(16, 32, 305, 17);
    Label1.setBackStyle(ui::Label::Transparent);
    Label1.setAlignment(ui::Label::AlignCenter);
    Label1.setFont({QStringLiteral("宋体"), 14.25});
    Label1.setForeColor(kBlack);
    Label2.Move(16, 56, 302, 460);
    Label2.setBackStyle(ui::Label::Transparent);
    Label2.setWordWrap(true);
    Label2.setFont({QStringLiteral("宋体"), 9});
    // A press on the margins drags the window; presses on the labels do nothing.
    Surface.events().MouseDown = [this](int, const ui::MouseEvent& e) {
        if (e.Button == 1)
            ui::dragWindowOnMotion(*this, QCursor::pos());
    };
    Form_Load();
}

void rule::CentreOnMainForm()
{
    c.mainForm().centreOver(*this);
}

void rule::Form_Load()
{
    setWindowState(Qt::WindowNoState);
    CentreOnMainForm();
    Label1.setCaption(QStringLiteral("规则"));
    // The operator's text, whole; a missing or unreadable file leaves the text empty.
    QFile file(QDir(c.appDir()).filePath(QStringLiteral("rule.ini")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    Label2.setCaption(gbk::decode(file.readAll()));
}
