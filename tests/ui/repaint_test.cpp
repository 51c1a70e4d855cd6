// A property change repaints only what it changed: the regions the surface is asked to paint are
// the control's old and new rectangles, and nothing at all for a hidden control or a change that
// changes nothing.

#include "ui/image.h"
#include "ui/label.h"
#include "ui_test_support.h"

#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace uitest;

namespace {

class RecordingSurface : public ui::Surface {
public:
    using ui::Surface::Surface;
    QRegion painted;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        painted += event->region();
        ++paints;
        ui::Surface::paintEvent(event);
    }
};

struct Scene {
    TestPictures pictures;
    RecordingSurface s{"Pic1"};
    ui::Image tile{s, "Tile"};
    ui::Image hidden{s, "Hidden"};
    ui::Label text{s, "Text"};
    ui::Image front{s, "Front"};

    Scene()
    {
        pictures.sizes = {{201, QSize(52, 59)}, {202, QSize(36, 50)}};
        s.setPictureSource(&pictures);
        s.resize(400, 300);
        tile.Move(10, 10, 20, 20);
        hidden.Move(200, 200, 20, 20);
        hidden.setVisible(false);
        text.Move(50, 100);
        text.setAutoSize(true);
        text.setCaption("东");
        front.Move(300, 10, 30, 30);
        front.setPicture(201);
    }
};

void flush()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

TEST(Repaint, OnlyTheChangedRectangles)
{
    struct Case {
        const char* what;
        std::function<QRegion(Scene&)> change; // makes the change, returns what must be painted
    };
    const Case cases[] = {
        {"move",
         [](Scene& c) {
             c.tile.Move(100.5, 10);
             return QRegion(10, 10, 20, 20) + QRegion(100, 10, 20, 20);
         }},
        {"resize",
         [](Scene& c) {
             c.tile.setWidth(40);
             return QRegion(10, 10, 40, 20);
         }},
        {"same place again",
         [](Scene& c) {
             c.tile.Move(10, 10, 20, 20);
             c.tile.setVisible(true);
             c.tile.ZOrder(1);
             c.front.ZOrder(0);
             return QRegion();
         }},
        {"hide",
         [](Scene& c) {
             c.tile.setVisible(false);
             return QRegion(10, 10, 20, 20);
         }},
        {"show",
         [](Scene& c) {
             c.hidden.setVisible(true);
             return QRegion(200, 200, 20, 20);
         }},
        {"hidden control changes",
         [](Scene& c) {
             c.hidden.Move(0, 0, 300, 300);
             c.hidden.setPicture(202);
             c.hidden.ZOrder(0);
             return QRegion();
         }},
        {"send to back",
         [](Scene& c) {
             c.front.ZOrder(1);
             return QRegion(300, 10, 52, 59);
         }},
        {"smaller picture",
         [](Scene& c) {
             c.front.setPicture(202);
             return QRegion(300, 10, 52, 59);
         }},
        {"caption fits a wider label",
         [](Scene& c) {
             const QRect before = c.text.paintRect();
             c.text.setCaption("东南西北");
             return QRegion(before) + QRegion(c.text.paintRect());
         }},
        {"colour",
         [](Scene& c) {
             c.text.setForeColor(255);
             return QRegion(c.text.paintRect());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.s.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.s));
        flush();
        scene.s.painted = QRegion();
        scene.s.paints = 0;
        const QRegion expected = c.change(scene);
        flush();
        EXPECT_EQ(scene.s.painted, expected);
        if (expected.isEmpty()) {
            EXPECT_EQ(scene.s.paints, 0);
        }
    }
}
