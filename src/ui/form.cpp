#include "ui/form.h"

namespace ui {

Form::Form(const QString& name, Qt::WindowFlags flags) : QWidget(nullptr, flags | Qt::Window)
{
    setObjectName(name);
}

} // namespace ui
