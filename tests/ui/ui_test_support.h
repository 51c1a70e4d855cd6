#pragma once
// Helpers of the ui tests: mouse events sent straight to a surface, a recording of the events the
// controls raise, and a picture source of plain coloured pictures.

#include "ui/control.h"
#include "ui/picture.h"
#include "ui/surface.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <map>
#include <string>
#include <vector>

namespace uitest {

inline void mouse(ui::Surface& surface, QEvent::Type type, QPointF point, Qt::MouseButton button,
                  Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, point, surface.mapToGlobal(point), button, held, modifiers);
    QCoreApplication::sendEvent(&surface, &event);
}

inline void press(ui::Surface& s, QPointF p, Qt::MouseButton b = Qt::LeftButton,
                  Qt::KeyboardModifiers m = Qt::NoModifier)
{
    mouse(s, QEvent::MouseButtonPress, p, b, b, m);
}

inline void release(ui::Surface& s, QPointF p, Qt::MouseButton b = Qt::LeftButton,
                    Qt::KeyboardModifiers m = Qt::NoModifier)
{
    mouse(s, QEvent::MouseButtonRelease, p, b, Qt::NoButton, m);
}

inline void move(ui::Surface& s, QPointF p, Qt::MouseButtons held = Qt::NoButton,
                 Qt::KeyboardModifiers m = Qt::NoModifier)
{
    mouse(s, QEvent::MouseMove, p, Qt::NoButton, held, m);
}

inline void click(ui::Surface& s, QPointF p, Qt::MouseButton b = Qt::LeftButton)
{
    press(s, p, b);
    release(s, p, b);
}

// Every event raised on the hooked controls and on the surface, one line each:
// "Down A(-1) b1 s0 x=3 y=4", "Click A(2)", "Up Pic1(-1) ...".
class EventLog {
public:
    void hook(const QString& who, ui::ControlEvents& events)
    {
        const std::string name = who.toStdString();
        events.Click = [this, name](int i) { add("Click", name, i); };
        events.DblClick = [this, name](int i) { add("DblClick", name, i); };
        events.MouseDown = [this, name](int i, const ui::MouseEvent& e) {
            add("Down", name, i, &e);
        };
        events.MouseUp = [this, name](int i, const ui::MouseEvent& e) { add("Up", name, i, &e); };
        events.MouseMove = [this, name](int i, const ui::MouseEvent& e) {
            add("Move", name, i, &e);
        };
    }
    void hook(ui::Control& control) { hook(control.Name(), control.events()); }
    void hook(ui::Surface& surface) { hook(surface.objectName(), surface.events()); }

    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
    std::vector<std::string> lines;
    // The arguments of the last mouse event.
    ui::MouseEvent last;

private:
    void add(const char* what, const std::string& name, int index,
             const ui::MouseEvent* e = nullptr)
    {
        std::string line = std::string(what) + " " + name + "(" + std::to_string(index) + ")";
        if (e) {
            last = *e;
            line += " b" + std::to_string(e->Button) + " s" + std::to_string(e->Shift);
        }
        lines.push_back(line);
    }
};

// Pictures of known sizes, each filled with a colour that tells the id.
class TestPictures : public ui::PictureSource {
public:
    std::map<int, QSize> sizes;
    int asked = 0;

    QPixmap picture(int id) override
    {
        ++asked;
        const auto it = sizes.find(id);
        if (it == sizes.end())
            return {};
        QPixmap pixmap(it->second);
        pixmap.fill(QColor::fromHsv((id * 37) % 360, 200, 200));
        return pixmap;
    }
};

} // namespace uitest
