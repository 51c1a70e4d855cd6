#include "ui/scene_dump.h"

#include "ui/form.h"
#include "ui/image.h"
#include "ui/line_list.h"
#include "ui/surface.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextEdit>
#include <algorithm>

Q_LOGGING_CATEGORY(lcSceneDump, "mjtable.ui.scenedump", QtWarningMsg)

namespace ui {

namespace {

// Whether a picture control has no pixels to show.
bool pictureEmpty(const Control& control)
{
    const auto* image = dynamic_cast<const Image*>(&control);
    return image && image->picture().isNull();
}

QJsonObject controlJson(const Surface& surface, const Control& control, int z)
{
    return QJsonObject{
        {"surface", surface.objectName()}, {"name", control.Name()},
        {"index", control.Index()},        {"kind", QString::fromLatin1(control.kind())},
        {"left", control.Left()},          {"top", control.Top()},
        {"width", control.Width()},        {"height", control.Height()},
        {"visible", control.Visible()},    {"enabled", control.Enabled()},
        {"picture", control.PictureId()},  {"pictureEmpty", pictureEmpty(control)},
        {"caption", control.Caption()},    {"z", z},
    };
}

int widgetIndex(const QWidget& widget)
{
    const QVariant index = widget.property("Index");
    return index.isValid() ? index.toInt() : -1;
}

// The widgets of type T that belong to this window and not to a window inside it.
// The program's window that holds the widget: a window drawn inside another, or a window of its
// own.
const QWidget* holdingWindow(const QWidget* widget)
{
    while (!widget->isWindow() && !qobject_cast<const Form*>(widget))
        widget = widget->parentWidget();
    return widget;
}

template <typename T> QList<T*> ownWidgets(QWidget& window)
{
    QList<T*> found;
    if (auto* self = qobject_cast<T*>(&window))
        found.append(self);
    for (T* child : window.findChildren<T*>()) {
        if (child != &window && holdingWindow(child) == &window)
            found.append(child);
    }
    return found;
}

// Name, index, parent and geometry (in the parent's pixels) of a windowed control, and whether it
// shows when its window does.
QJsonObject windowedJson(const QWidget& window, const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    return QJsonObject{
        {"name", widget.objectName()},
        {"index", widgetIndex(widget)},
        {"parent", parent ? parent->objectName() : QString()},
        {"left", widget.x()},
        {"top", widget.y()},
        {"width", widget.width()},
        {"height", widget.height()},
        {"visible", widget.isVisibleTo(&window)},
    };
}

QString className(const QWidget& widget)
{
    const QString name = QString::fromLatin1(widget.metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

bool isTextOrList(const QWidget& widget)
{
    return qobject_cast<const QListWidget*>(&widget) || qobject_cast<const LineList*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QTextEdit*>(&widget) ||
           qobject_cast<const QPlainTextEdit*>(&widget);
}

// A windowed control other than the lists and texts: a surface, a picture box, a panel. Qt's own
// parts of a widget (a list's viewport and scroll bars) are none.
bool isBox(const QWidget& window, const QWidget& widget)
{
    if (&widget == &window || widget.objectName().isEmpty() ||
        widget.objectName().startsWith(QLatin1String("qt_")) || isTextOrList(widget))
        return false;
    for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget()) {
        if (isTextOrList(*up) || qobject_cast<const QAbstractScrollArea*>(up))
            return false;
    }
    return true;
}

QJsonObject windowJson(QWidget& window, const QList<Surface*>& surfaces)
{
    // Where it stands on the screen; whether the keys typed go to it.
    const auto* form = qobject_cast<const Form*>(&window);
    const QPoint screenPos = form ? form->screenPos() : window.pos();
    const QWidget* focus = QApplication::focusWidget();
    const bool keyboard = focus && holdingWindow(focus) == &window;
    QJsonArray controls;
    for (const Surface* surface : surfaces) {
        int z = 0;
        for (const Control* control : surface->controls())
            controls.append(controlJson(*surface, *control, z++));
    }
    QJsonArray lists;
    for (const QListWidget* list : ownWidgets<QListWidget>(window)) {
        QJsonArray items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->item(i)->text());
        QJsonObject entry = windowedJson(window, *list);
        entry.insert("items", items);
        lists.append(entry);
    }
    for (const LineList* list : ownWidgets<LineList>(window)) {
        QJsonArray items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->text(i));
        QJsonObject entry = windowedJson(window, *list);
        entry.insert("items", items);
        lists.append(entry);
    }
    QJsonArray texts;
    const auto addText = [&texts, &window](const QWidget& widget, const QString& text) {
        QJsonObject entry = windowedJson(window, widget);
        entry.insert("text", text);
        texts.append(entry);
    };
    for (const QLineEdit* edit : ownWidgets<QLineEdit>(window))
        addText(*edit, edit->text());
    for (const QTextEdit* edit : ownWidgets<QTextEdit>(window))
        addText(*edit, edit->toPlainText());
    for (const QPlainTextEdit* edit : ownWidgets<QPlainTextEdit>(window))
        addText(*edit, edit->toPlainText());
    QJsonArray boxes;
    for (const QWidget* widget : ownWidgets<QWidget>(window)) {
        if (isBox(window, *widget)) {
            QJsonObject entry = windowedJson(window, *widget);
            entry.insert("kind", className(*widget));
            // Text printed on a picture box is that box's items, one per printed text.
            if (const auto* surface = qobject_cast<const Surface*>(widget);
                surface && !surface->printed().empty()) {
                QJsonArray items;
                for (const Surface::PrintedText& line : surface->printed())
                    items.append(line.text);
                entry.insert("items", items);
            }
            boxes.append(entry);
        }
    }
    return QJsonObject{
        {"window", window.objectName()},
        {"visible", window.isVisible()},
        {"caption", window.windowTitle()},
        {"left", screenPos.x()},
        {"top", screenPos.y()},
        {"width", window.width()},
        {"height", window.height()},
        {"keyboard", keyboard},
        {"controls", controls},
        {"lists", lists},
        {"texts", texts},
        {"boxes", boxes},
    };
}

} // namespace

QJsonObject sceneJson()
{
    QList<QWidget*> windows = Form::programWindows();
    std::stable_sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        return a->objectName() < b->objectName();
    });
    QJsonArray dumped;
    for (QWidget* window : windows) {
        // Qt's own top-level helpers (tool tips, menus) are no windows of the program.
        const QList<Surface*> surfaces = ownWidgets<Surface>(*window);
        if (!qobject_cast<Form*>(window) && surfaces.isEmpty())
            continue;
        dumped.append(windowJson(*window, surfaces));
    }
    return QJsonObject{{"windows", dumped}};
}

namespace {

QByteArray sceneBytes()
{
    return QJsonDocument(sceneJson()).toJson(QJsonDocument::Indented);
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcSceneDump) << "cannot write the scene dump" << path << file.errorString();
        return false;
    }
    file.write(bytes);
    if (!file.commit()) {
        qCWarning(lcSceneDump) << "cannot write the scene dump" << path << file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool writeSceneDump(const QString& path)
{
    return writeBytes(path, sceneBytes());
}

bool writeSceneDumpIfChanged(const QString& path)
{
    const QByteArray bytes = sceneBytes();
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.size() == bytes.size() && old.readAll() == bytes)
        return false;
    return writeBytes(path, bytes);
}

void writeSceneDumpIfRequested()
{
    const QString path = qEnvironmentVariable(kSceneDumpVariable);
    if (!path.isEmpty())
        writeSceneDump(path);
}

void writeSceneDumpIfChangedAndRequested()
{
    if (!qEnvironmentVariableIsEmpty(kSceneDumpVariable))
        writeSceneDumpIfChanged(qEnvironmentVariable(kSceneDumpVariable));
}

} // namespace ui
