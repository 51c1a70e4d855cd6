// Translucent windows over the table: the window's ground lets what lies under it show, while its
// text stays as opaque as it is drawn; and the table's seven pop-up windows are drawn so alike.

#include "app/client.h"
#include "app/main_form.h"
#include "chat/chat.h"
#include "chat/chat_windows.h"
#include "mainwindow/exit_dialog.h"
#include "mainwindow/mainwindow.h"
#include "settlement/score_windows.h"
#include "settlement/settlement.h"
#include "support/test_platform.h"
#include "ui/label.h"
#include "ui/surface.h"
#include "ui/translucent.h"

#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// A colour drawn at alpha 200 of 255 over another, as the screen shows it.
QColor over(QColor top, QColor under)
{
    const auto mix = [](int a, int b) { return (a * 200 + b * 55 + 127) / 255; };
    return QColor(mix(top.red(), under.red()), mix(top.green(), under.green()),
                  mix(top.blue(), under.blue()));
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

// The darkest pixel in an area.
int darkest(const QImage& image, const QRect& area)
{
    int value = 255 * 3;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            value = std::min(value, c.red() + c.green() + c.blue());
        }
    return value;
}

} // namespace

TEST(TranslucentGround, WhatLiesUnderShowsThroughTheGroundAndNotThroughTheText)
{
    // A window over a table: a surface with a back colour, a picture over part of it, a black
    // caption and a printed black text; a list box with its own background and a black line.
    ui::Surface table(QStringLiteral("Pic1"));
    table.resize(300, 200);
    QWidget window(&table);
    window.setGeometry(0, 0, 300, 200);
    ui::Surface body(QStringLiteral("Body"), &window);
    body.setGeometry(0, 0, 300, 200);
    body.setBackColor(ui::RGB(0, 0, 255));
    QPixmap green(100, 40);
    green.fill(Qt::green);
    body.setPicture(ui::Picture{0, green});
    ui::Label caption(body, QStringLiteral("Label1"));
    caption.Move(10, 60, 120, 40);
    caption.setBackStyle(ui::Label::Transparent);
    caption.setFont({QStringLiteral("宋体"), 24, true});
    caption.setForeColor(0);
    caption.setCaption(QStringLiteral("国国国"));
    body.Print({10, 110}, QStringLiteral("国国国"), {QStringLiteral("宋体"), 24, true}, 0);
    QListWidget list(&body);
    list.setGeometry(150, 60, 140, 130);
    list.setFrameShape(QFrame::NoFrame);
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, Qt::yellow);
    palette.setColor(QPalette::Text, Qt::black);
    list.setPalette(palette);
    list.setFont(ui::toQFont({QStringLiteral("宋体"), 24, true}));
    list.addItem(QStringLiteral("国国国"));
    ui::setGroundAlpha(window, ui::kPopupAlpha);

    const QRect captionArea(10, 60, 120, 40);
    const QRect printedArea(10, 110, 120, 40);
    const QRect lineArea = list.visualItemRect(list.item(0)).translated(list.pos());
    for (const QColor under : {QColor(Qt::red), QColor(Qt::white)}) {
        SCOPED_TRACE(under.name().toStdString());
        table.setBackColor(ui::RGB(under.red(), under.green(), under.blue()));
        const QImage shown = table.grab().toImage();
        const auto at = [&shown](int x, int y) { return shown.pixelColor(x, y); };
        EXPECT_TRUE(near(at(200, 5), over(Qt::blue, under)))
            << "the back colour: " << at(200, 5).name().toStdString();
        EXPECT_TRUE(near(at(50, 20), over(Qt::green, under)))
            << "the picture, over what lies under and not over its back colour: "
            << at(50, 20).name().toStdString();
        EXPECT_TRUE(near(at(200, 180), over(Qt::yellow, under)))
            << "the list's background: " << at(200, 180).name().toStdString();
        EXPECT_EQ(darkest(shown, captionArea), 0) << "the caption as black as it is drawn";
        EXPECT_EQ(darkest(shown, printedArea), 0) << "the printed text";
        EXPECT_EQ(darkest(shown, lineArea), 0) << "the list's line";
    }
}

// The score sheet, the hand history, the player card, the chat history, the quick phrases, the
// emoticons and the exit dialog, each shown over the table: most of the window changes with what
// lies under it (its ground), while its text, buttons and pictures do not.
TEST(TranslucentGround, TheSevenPopUpsAreDrawnAlike)
{
    QTemporaryDir dir;
    Client client(testPlatform(dir.path()));
    MainForm& main = client.mainForm();
    main.setGeometry(0, 0, 1040, 796);
    main.Pic1.setGeometry(8, 20, 1024, 768);
    main.Pic1.clearPicture();
    for (ui::Control* control : main.Pic1.controls())
        control->setVisible(false);
    for (QWidget* child : main.Pic1.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->hide();

    const std::pair<const char*, std::function<QWidget&()>> windows[] = {
        {"Score", [&]() -> QWidget& { return client.settlement.Score(); }},
        {"Hero", [&]() -> QWidget& { return client.settlement.Hero(); }},
        {"Information", [&]() -> QWidget& { return client.settlement.Information(); }},
        {"Talk", [&]() -> QWidget& { return client.chat.talk(); }},
        {"huifu", [&]() -> QWidget& { return client.chat.phrases(); }},
        {"frmBiaoqing", [&]() -> QWidget& { return client.chat.emoticons(); }},
        {"frmExit", [&]() -> QWidget& { return client.mainwindow.ExitDialog(); }},
    };
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        QWidget& window = make();
        window.move(100, 100);
        window.show();
        const QRect area = window.geometry();
        const auto shownOver = [&](ui::VbColor colour) {
            main.Pic1.setBackColor(colour);
            return main.grab(area).toImage();
        };
        const QImage overRed = shownOver(ui::RGB(255, 0, 0));
        const QImage overBlue = shownOver(ui::RGB(0, 0, 255));
        // A pixel of the ground changes by 55 of 255 in red (what alpha 200 leaves), a pixel of
        // a text or button drawn opaque by less than half that; a window faded whole changes
        // everywhere by 55.
        int changed = 0, kept = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const int change = qRed(overRed.pixel(x, y)) - qRed(overBlue.pixel(x, y));
                changed += change >= 50 ? 1 : 0;
                kept += change < 27 ? 1 : 0;
            }
        const int all = area.width() * area.height();
        EXPECT_GT(changed, all / 2)
            << "the ground lets the table show: " << changed << " of " << all << " pixels change";
        EXPECT_GT(kept, 50) << "the text, buttons and pictures are drawn opaque";
        window.hide();
    }
}
