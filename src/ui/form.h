#pragma once
// The base of the program's windows (MainForm, frmExit, Score...): a top-level widget named after
// the window, whose Caption is the window title. Windows are created on first use and owned by the
// Client. Sizes are in pixels.

#include <QWidget>

namespace ui {

class Form : public QWidget {
    Q_OBJECT

public:
    // The name is the window's name ("MainForm"), kept as its objectName.
    explicit Form(const QString& name, Qt::WindowFlags flags = {});

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
};

} // namespace ui
