// The scene dump: what it records of each window, surface, control, list box and text box, and
// how it writes the file.

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/scene_dump.h"
#include "ui_test_support.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace uitest;

namespace {

class DumpScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        pictures.sizes = {{201, QSize(52, 59)}};
        pic1.setPictureSource(&pictures);
        table.setCaption("沃岚麻将");
        tiles[0].setStretch(true);
        tiles[0].Move(442.5, 120, 41, 57);
        tiles[0].setPicture(201);
        tiles.Load(1).Move(10, 20);
        name.setCaption("玩家一");
        name.setEnabled(false);
        table.setGeometry(30, 40, 1040, 796);
        pic1.setGeometry(8, 20, 1024, 768);
        auto* notices = new QListWidget(&pic1);
        notices->setObjectName("Sysmsg");
        notices->setProperty("Index", 1);
        notices->setGeometry(312, 709, 281, 13);
        notices->addItems({"系统消息", "second"});
        auto* chat = new QLineEdit(&pic1);
        chat->setObjectName("Chat");
        chat->setGeometry(312, 732, 250, 33);
        chat->hide();
        chat->setText("你好");
        auto* panel = new QWidget(&pic1);
        panel->setObjectName("Pic_matchDetail");
        panel->setGeometry(100, 110, 120, 130);
        auto* history = new QTextEdit(&other);
        history->setObjectName("TalkText");
        history->setPlainText("line 1\nline 2");
    }

    QJsonObject window(const QJsonObject& scene, const QString& name)
    {
        for (const QJsonValue& w : scene["windows"].toArray()) {
            if (w["window"].toString() == name)
                return w.toObject();
        }
        ADD_FAILURE() << "no window " << name.toStdString();
        return {};
    }

    TestPictures pictures;
    ui::Form table{"MainForm"};
    ui::Surface pic1{"Pic1", &table};
    ui::ControlArray<ui::Image> tiles{pic1, "MJ_Image"};
    ui::Label name{pic1, "Nid"};
    ui::Form other{"Talk"};
};

} // namespace

TEST_F(DumpScene, RecordsEveryControl)
{
    const QJsonObject w = window(ui::sceneJson(), "MainForm");
    EXPECT_EQ(w["caption"].toString(), "沃岚麻将");
    EXPECT_FALSE(w["visible"].toBool());
    const QJsonArray controls = w["controls"].toArray();
    ASSERT_EQ(controls.size(), 3);
    const QJsonObject tile0 = controls[0].toObject();
    EXPECT_EQ(tile0, (QJsonObject{{"surface", "Pic1"},
                                  {"name", "MJ_Image"},
                                  {"index", 0},
                                  {"kind", "Image"},
                                  {"left", 442.5},
                                  {"top", 120},
                                  {"width", 41},
                                  {"height", 57},
                                  {"visible", true},
                                  {"enabled", true},
                                  {"picture", 201},
                                  {"pictureEmpty", false},
                                  {"caption", ""},
                                  {"z", 0}}));
    const QJsonObject label = controls[1].toObject();
    EXPECT_EQ(label["name"].toString(), "Nid");
    EXPECT_EQ(label["index"].toInt(), -1);
    EXPECT_EQ(label["caption"].toString(), "玩家一");
    EXPECT_FALSE(label["enabled"].toBool());
    EXPECT_EQ(label["z"].toInt(), 1);
    EXPECT_FALSE(label["pictureEmpty"].toBool()) << "a label shows no picture";
    const QJsonObject tile1 = controls[2].toObject();
    EXPECT_EQ(tile1["index"].toInt(), 1);
    EXPECT_FALSE(tile1["visible"].toBool());
    EXPECT_EQ(tile1["left"].toDouble(), 10);
    EXPECT_EQ(tile1["picture"].toInt(), 201);
    EXPECT_EQ(tile1["z"].toInt(), 2);
}

TEST_F(DumpScene, ZFollowsTheDrawingOrder)
{
    tiles[1].ZOrder(1);
    const QJsonArray controls = window(ui::sceneJson(), "MainForm")["controls"].toArray();
    EXPECT_EQ(controls[0]["index"].toInt(), 1);
    EXPECT_EQ(controls[0]["z"].toInt(), 0);
}

TEST_F(DumpScene, RecordsListsAndTexts)
{
    const QJsonObject scene = ui::sceneJson();
    const QJsonObject main = window(scene, "MainForm");
    EXPECT_EQ(main["lists"].toArray(), (QJsonArray{QJsonObject{
                                           {"name", "Sysmsg"},
                                           {"index", 1},
                                           {"parent", "Pic1"},
                                           {"left", 312},
                                           {"top", 709},
                                           {"width", 281},
                                           {"height", 13},
                                           {"visible", true},
                                           {"items", QJsonArray{"系统消息", "second"}},
                                       }}));
    EXPECT_EQ(main["texts"].toArray(), (QJsonArray{QJsonObject{
                                           {"name", "Chat"},
                                           {"index", -1},
                                           {"parent", "Pic1"},
                                           {"left", 312},
                                           {"top", 732},
                                           {"width", 250},
                                           {"height", 33},
                                           {"visible", false},
                                           {"text", "你好"},
                                       }}));
    const QJsonObject talk = window(scene, "Talk");
    EXPECT_TRUE(talk["controls"].toArray().isEmpty());
    EXPECT_EQ(talk["texts"].toArray()[0].toObject()["text"].toString(), "line 1\nline 2");
}

TEST_F(DumpScene, RecordsWindowsAndBoxesWithTheirGeometry)
{
    const QJsonObject main = window(ui::sceneJson(), "MainForm");
    EXPECT_EQ(main["left"].toInt(), 30);
    EXPECT_EQ(main["top"].toInt(), 40);
    EXPECT_EQ(main["width"].toInt(), 1040);
    EXPECT_EQ(main["height"].toInt(), 796);
    // The surface and the panel, not the list's own viewport and scroll bars.
    EXPECT_EQ(main["boxes"].toArray(), (QJsonArray{
                                           QJsonObject{{"name", "Pic1"},
                                                       {"index", -1},
                                                       {"parent", "MainForm"},
                                                       {"left", 8},
                                                       {"top", 20},
                                                       {"width", 1024},
                                                       {"height", 768},
                                                       {"visible", true},
                                                       {"kind", "Surface"}},
                                           QJsonObject{{"name", "Pic_matchDetail"},
                                                       {"index", -1},
                                                       {"parent", "Pic1"},
                                                       {"left", 100},
                                                       {"top", 110},
                                                       {"width", 120},
                                                       {"height", 130},
                                                       {"visible", true},
                                                       {"kind", "QWidget"}},
                                       }));
    // A hidden parent hides what lies in it.
    pic1.hide();
    const QJsonObject hidden = window(ui::sceneJson(), "MainForm");
    EXPECT_FALSE(hidden["boxes"][1]["visible"].toBool());
    EXPECT_FALSE(hidden["lists"][0]["visible"].toBool());
}

TEST_F(DumpScene, TextPrintedOnASurfaceIsItsItemsUntilCleared)
{
    pic1.Print({25, 70}, "名次", {"宋体", 12}, 0xFFFE00);
    pic1.Print({80, 70}, "昵称", {"宋体", 12}, 0xFFFE00);
    EXPECT_EQ(window(ui::sceneJson(), "MainForm")["boxes"][0]["items"].toArray(),
              (QJsonArray{"名次", "昵称"}));
    pic1.Cls();
    EXPECT_FALSE(window(ui::sceneJson(), "MainForm")["boxes"][0].toObject().contains("items"))
        << "a box without printed text has no items";
}

TEST_F(DumpScene, WindowsAreSortedAndOnlyTheProgramsOwn)
{
    QWidget stray; // a top-level widget that is no window of the program
    stray.setObjectName("AAA");
    QStringList names;
    for (const QJsonValue& w : ui::sceneJson()["windows"].toArray())
        names << w["window"].toString();
    EXPECT_EQ(names, (QStringList{"MainForm", "Talk"}));
}

TEST_F(DumpScene, WritesTheFileAndReplacesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("scene.json");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old content that is longer than nothing");
    }
    ASSERT_TRUE(ui::writeSceneDump(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(doc.object(), ui::sceneJson());
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"scene.json"});
}

TEST_F(DumpScene, UnwritablePathFails)
{
    QTemporaryDir dir;
    EXPECT_FALSE(ui::writeSceneDump(dir.filePath("missing/folder/scene.json")));
}

TEST_F(DumpScene, WrittenOnlyWhenTheEnvironmentAsks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("scene.json");
    qunsetenv(ui::kSceneDumpVariable);
    ui::writeSceneDumpIfRequested();
    EXPECT_FALSE(QFile::exists(path));
    qputenv(ui::kSceneDumpVariable, path.toLocal8Bit());
    ui::writeSceneDumpIfRequested();
    qunsetenv(ui::kSceneDumpVariable);
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(DumpScene, RewrittenOnlyWhenTheSceneChanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("scene.json");
    EXPECT_TRUE(ui::writeSceneDumpIfChanged(path)) << "no file yet";
    EXPECT_FALSE(ui::writeSceneDumpIfChanged(path)) << "the same scene";
    tiles[1].setVisible(true);
    EXPECT_TRUE(ui::writeSceneDumpIfChanged(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(file.readAll()).object(), ui::sceneJson());
    file.close();
    {
        QFile broken(path);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a dump");
    }
    EXPECT_TRUE(ui::writeSceneDumpIfChanged(path)) << "a file that holds something else";
}
