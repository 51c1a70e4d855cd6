#include "ui/scene_dump.h"

#include "ui/form.h"
#include "ui/surface.h"

#include <QApplication>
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

QJsonObject controlJson(const Surface& surface, const Control& control, int z)
{
    return QJsonObject{
        {"surface", surface.objectName()},
        {"name", control.Name()},
        {"index", control.Index()},
        {"kind", QString::fromLatin1(control.kind())},
        {"left", control.Left()},
        {"top", control.Top()},
        {"width", control.Width()},
        {"height", control.Height()},
        {"visible", control.Visible()},
        {"enabled", control.Enabled()},
        {"picture", control.PictureId()},
        {"caption", control.Caption()},
        {"z", z},
    };
}

int widgetIndex(const QWidget& widget)
{
    const QVariant index = widget.property("Index");
    return index.isValid() ? index.toInt() : -1;
}

// The widgets of type T that belong to this window and not to a window inside it.
template <typename T> QList<T*> ownWidgets(QWidget& window)
{
    QList<T*> found;
    if (auto* self = qobject_cast<T*>(&window))
        found.append(self);
    for (T* child : window.findChildren<T*>()) {
        if (child->window() == &window)
            found.append(child);
    }
    return found;
}

QJsonObject windowJson(QWidget& window, const QList<Surface*>& surfaces)
{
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
        lists.append(QJsonObject{
            {"name", list->objectName()}, {"index", widgetIndex(*list)}, {"items", items}});
    }
    QJsonArray texts;
    const auto addText = [&texts](const QWidget& widget, const QString& text) {
        texts.append(QJsonObject{
            {"name", widget.objectName()}, {"index", widgetIndex(widget)}, {"text", text}});
    };
    for (const QLineEdit* edit : ownWidgets<QLineEdit>(window))
        addText(*edit, edit->text());
    for (const QTextEdit* edit : ownWidgets<QTextEdit>(window))
        addText(*edit, edit->toPlainText());
    for (const QPlainTextEdit* edit : ownWidgets<QPlainTextEdit>(window))
        addText(*edit, edit->toPlainText());
    return QJsonObject{
        {"window", window.objectName()},
        {"visible", window.isVisible()},
        {"caption", window.windowTitle()},
        {"controls", controls},
        {"lists", lists},
        {"texts", texts},
    };
}

} // namespace

QJsonObject sceneJson()
{
    QList<QWidget*> windows = QApplication::topLevelWidgets();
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

bool writeSceneDump(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcSceneDump) << "cannot write the scene dump" << path << file.errorString();
        return false;
    }
    file.write(QJsonDocument(sceneJson()).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        qCWarning(lcSceneDump) << "cannot write the scene dump" << path << file.errorString();
        return false;
    }
    return true;
}

void writeSceneDumpIfRequested()
{
    const QString path = qEnvironmentVariable(kSceneDumpVariable);
    if (!path.isEmpty())
        writeSceneDump(path);
}

} // namespace ui
