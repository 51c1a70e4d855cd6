// The main window as the Client creates it, and the scene dump written on the way out.

#include "app/client.h"
#include "app/main_form.h"
#include "support/test_platform.h"
#include "ui/scene_dump.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
