// The main window as the Client creates it, and the scene dump written on the way out.

#include "app/client.h"
#include "app/main_form.h"
#include "support/test_platform.h"
#include "ui/scene_dump.h"
#include "ui_test_support.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

TEST(MainForm, CreatedOnFirstUseWithItsTableSurface)
{
    QTemporaryDir dir;
    Client client(testPlatform(dir.path()));
    MainForm& form = client.mainForm();
    EXPECT_EQ(&form, &client.mainForm());
    EXPECT_EQ(form.objectName(), "MainForm");
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.isWindow());
    EXPECT_EQ(form.size(), QSize(1024, 768));
    EXPECT_EQ(form.Pic1.objectName(), "Pic1");
    EXPECT_EQ(form.Pic1.geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(form.Pic1.parentWidget(), &form);
}

TEST(MainForm, ProgramEndWritesTheSceneDump)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("scene.json");
    Client client(testPlatform(dir.path()));
    client.mainForm();
    qputenv(ui::kSceneDumpVariable, path.toLocal8Bit());
    EXPECT_THROW(client.end(0), ProgramExit);
    qunsetenv(ui::kSceneDumpVariable);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject scene = QJsonDocument::fromJson(file.readAll()).object();
    ASSERT_FALSE(scene["windows"].toArray().isEmpty());
    EXPECT_EQ(scene["windows"].toArray()[0].toObject()["window"].toString(), "MainForm");
}

namespace {

// The title bar's controls: the close and minimise marks, the drag area, the caption.
std::vector<const ui::Control*> titleBar(const MainForm& form)
{
    return {&form.ImgClose[0], &form.ImgMin[0], &form.LbMove, &form.lcaption};
}

} // namespace

// The framed window made larger by the window manager (maximised, or grown) keeps its title bar
// across its top: the band, the minimise and close marks at its top right, shown and reached by
// the mouse also where the window leaves no room above the table, whose top it then covers. The
// table lies in the middle. A double click on the title bar gives the window its framed size
// back, with the table in its frame.
TEST(MainForm, TheFramedWindowMadeLargerKeepsItsTitleBar)
{
    QTemporaryDir dir;
    Client client(testPlatform(dir.path()));
    MainForm& form = client.mainForm();
    // As the start-up frames the window on a screen that holds it.
    const QSize framed(1040, 796);
    const QRect framedTable(8, 20, 1024, 768);
    form.setGeometry(QRect(QPoint(0, 0), framed));
    form.Pic1.setGeometry(framedTable);
    form.DrawWindowSkin();
    form.show();
    const QImage skin = form.Skin.picture().pixmap.toImage();
    ASSERT_FALSE(skin.isNull());
    const QImage mark = form.ImgClose[0].picture().pixmap.toImage();
    ASSERT_FALSE(mark.isNull());
    // The close mark's lowest opaque pixel, which lies over the table's top where the window
    // leaves no room above it.
    QPoint markPixel(-1, -1);
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x)
            if (qAlpha(mark.pixel(x, y)) == 255)
                markPixel = {x, y};
    ASSERT_GE(markPixel.y(), 0);

    const struct {
        const char* how;
        QSize size;
        QPoint table;
    } rows[] = {
        {"maximised", {1440, 900}, {208, 66}},
        {"grown with no room above the table", {1040, 800}, {8, 16}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        form.resize(row.size);
        ASSERT_EQ(form.size(), row.size);
        EXPECT_EQ(form.Pic1.pos(), row.table) << "the table in the middle";

        for (const ui::Control* control : titleBar(form))
            EXPECT_TRUE(control->Visible()) << control->Name().toStdString();
        const ui::Image& close = form.ImgClose[0];
        EXPECT_DOUBLE_EQ(close.Left(), row.size.width() - close.Width() - 70 / 15.0)
            << "at the window's top right";
        EXPECT_DOUBLE_EQ(close.Top(), 25 / 15.0);

        // What the window shows: the title bar's band and the close mark, also over the table.
        const QImage shown = form.grab().toImage();
        for (int y : {2, 19})
            EXPECT_EQ(shown.pixel(row.size.width() / 2, y), skin.pixel(12, y)) << "the band";
        const QPoint markAt = close.paintRect().topLeft() + markPixel;
        EXPECT_EQ(shown.pixel(markAt), mark.pixel(markPixel)) << "the close mark";
        EXPECT_EQ(form.childAt(markAt), &form.FormArea) << "the mouse reaches the close mark";

        // A double click on the title bar, beside its caption.
        const QPoint bar(static_cast<int>(form.LbMove.Left() + form.LbMove.Width() / 2),
                         static_cast<int>(form.LbMove.Height() / 2));
        ASSERT_EQ(form.childAt(bar), &form.FormArea);
        uitest::press(form.FormArea, bar);
        uitest::release(form.FormArea, bar);
        uitest::mouse(form.FormArea, QEvent::MouseButtonDblClick, bar, Qt::LeftButton,
                      Qt::LeftButton);
        uitest::release(form.FormArea, bar);
        EXPECT_EQ(form.size(), framed) << "the framed size back";
        EXPECT_EQ(form.Pic1.geometry(), framedTable) << "the table back in its frame";
        EXPECT_TRUE(form.Pic1.mask().isEmpty());
    }
}

// The window that fills the screen has no title bar.
TEST(MainForm, TheWindowThatFillsTheScreenHasNoTitleBar)
{
    QTemporaryDir dir;
    Client client(testPlatform(dir.path()));
    MainForm& form = client.mainForm();
    form.setGeometry(0, 0, 1280, 1024);
    form.placeTable({1024, 768});
    form.setFillsScreen(true);
    form.show();
    form.resize(1280, 1000);
    EXPECT_EQ(form.Pic1.pos(), QPoint(128, 116));
    for (const ui::Control* control : titleBar(form))
        EXPECT_FALSE(control->Visible()) << control->Name().toStdString();
}
