#include "ui/placement.h"

#include "core/vb.h"
#include "ui/fonts.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/surface.h"

#include <QPalette>
#include <QVariant>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ui {

namespace {

[[noreturn]] void fault(const Placement& row, int index, const char* what)
{
    throw std::logic_error(std::string("placement of ") + row.control + "(" +
                           std::to_string(index) + "): " + what);
}

[[noreturn]] void fault(const Placement& row, const char* what)
{
    fault(row, row.index, what);
}

// The surface's windowless controls by name and index, gathered once for a whole table of rows.
class Windowless {
public:
    explicit Windowless(const Surface& surface)
    {
        const std::vector<Control*>& controls = surface.controls();
        byName_.reserve(controls.size());
        for (Control* control : controls)
            byName_.push_back({control->Name(), control->Index(), control});
        // Stable: of two controls with one name and index, the one at the back is found.
        std::stable_sort(byName_.begin(), byName_.end(), before);
    }

    Control* find(QStringView name, int index) const
    {
        const Entry key{name, index, nullptr};
        const auto it = std::lower_bound(byName_.begin(), byName_.end(), key, before);
        return it != byName_.end() && it->index == index && it->name == name ? it->control
                                                                             : nullptr;
    }

private:
    struct Entry {
        QStringView name; // the control's own name, which outlives this index
        int index;
        Control* control;
    };
    static bool before(const Entry& a, const Entry& b)
    {
        if (a.index != b.index)
            return a.index < b.index;
        return a.name.compare(b.name) < 0;
    }

    std::vector<Entry> byName_;
};

QWidget* windowed(Surface& surface, const QString& name, int index)
{
    for (QWidget* child : surface.findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
        const QVariant element = child->property("Index");
        if ((element.isValid() ? element.toInt() : -1) == index)
            return child;
    }
    return nullptr;
}

QPixmap formPicture(const Control& control, const char* name)
{
    PictureSource* source = control.surface() ? control.surface()->pictureSource() : nullptr;
    return source ? source->form(QString::fromUtf8(name)) : QPixmap();
}

struct Scaled {
    std::optional<double> left, top, width, height;
};

Scaled geometry(const Placement& row, double scaleX, double scaleY)
{
    const bool design = row.units == Units::Design;
    const auto scale = [](std::optional<double> value, double factor) -> std::optional<double> {
        if (!value)
            return std::nullopt;
        return *value * factor;
    };
    return {scale(row.left, design ? scaleX : 1), scale(row.top, design ? scaleY : 1),
            scale(row.width, design ? scaleX : 1), scale(row.height, design ? scaleY : 1)};
}

void place(Control& control, const Placement& row, const Scaled& at)
{
    if (at.left || at.top || at.width || at.height)
        control.Move(at.left.value_or(control.Left()), at.top.value_or(control.Top()),
                     at.width.value_or(control.Width()), at.height.value_or(control.Height()));
    const bool setsText = row.fontName || row.fontSize || row.fontBold || row.foreColor ||
                          row.backStyle || row.backColor;
    if (setsText) {
        auto* label = dynamic_cast<Label*>(&control);
        if (!label)
            fault(row, "font, colour or back style on a control without text");
        if (row.fontName)
            label->setFontName(QString::fromUtf8(row.fontName));
        if (row.fontSize)
            label->setFontSize(*row.fontSize);
        if (row.fontBold)
            label->setFontBold(*row.fontBold);
        if (row.foreColor)
            label->setForeColor(*row.foreColor);
        if (row.backStyle)
            label->setBackStyle(*row.backStyle);
        if (row.backColor)
            label->setBackColor(*row.backColor);
    }
    if (row.stretch || row.picture != 0 || row.form) {
        auto* image = dynamic_cast<Image*>(&control);
        if (!image)
            fault(row, "picture or stretch on a control that shows no picture");
        if (row.stretch)
            image->setStretch(*row.stretch);
        if (row.picture != 0)
            image->setPicture(row.picture);
        if (row.form)
            image->setPicture(Picture{0, formPicture(control, row.form)});
    }
    if (row.enabled)
        control.setEnabled(*row.enabled);
    if (row.visible)
        control.setVisible(*row.visible);
    if (row.toFront)
        control.ZOrder(0);
}

void place(QWidget& widget, const Placement& row, const Scaled& at)
{
    if (at.left || at.top || at.width || at.height) {
        const QRect old = widget.geometry();
        const auto pixels = [](std::optional<double> value, int current) {
            return value ? static_cast<int>(vb::CLng(*value)) : current;
        };
        widget.setGeometry(pixels(at.left, old.x()), pixels(at.top, old.y()),
                           pixels(at.width, old.width()), pixels(at.height, old.height()));
    }
    if (row.fontName || row.fontSize || row.fontBold) {
        QFont font = widget.font();
        if (row.fontName)
            font.setFamily(fontFamily(QString::fromUtf8(row.fontName)));
        if (row.fontSize)
            font.setPixelSize(fontPixelSize(*row.fontSize));
        if (row.fontBold)
            font.setBold(*row.fontBold);
        widget.setFont(font);
    }
    if (row.foreColor)
        setPaletteColor(widget, {QPalette::Text, QPalette::WindowText}, toQColor(*row.foreColor));
    if (row.backColor) {
        setPaletteColor(widget, {QPalette::Base, QPalette::Window}, toQColor(*row.backColor));
        widget.setAutoFillBackground(true);
    }
    if (row.backStyle)
        fault(row, "back style on a windowed control");
    if (row.picture != 0 || row.form || row.stretch)
        fault(row, "picture or stretch on a windowed control");
    if (row.enabled)
        widget.setEnabled(*row.enabled);
    if (row.visible)
        widget.setVisible(*row.visible);
    if (row.toFront)
        widget.raise();
}

void applyOne(const Placement& row, const QString& name, int index, Surface& surface,
              const Windowless& controls, const Scaled& at)
{
    if (Control* control = controls.find(name, index))
        place(*control, row, at);
    else if (QWidget* widget = windowed(surface, name, index))
        place(*widget, row, at);
    else
        fault(row, index, "no such control on the surface");
}

void apply(const Placement& row, Surface& surface, const Windowless& controls, double scaleX,
           double scaleY)
{
    if (!row.control)
        throw std::logic_error("placement row without a control");
    if (row.through != -1 && (row.index < 0 || row.through < row.index))
        fault(row, row.index, "elements through an index before the first");
    const Scaled at = geometry(row, scaleX, scaleY);
    const QString name = QString::fromUtf8(row.control);
    for (int index = row.index; index <= std::max(row.index, row.through); ++index)
        applyOne(row, name, index, surface, controls, at);
}

} // namespace

void applyDefinitions(std::span<const Placement> rows, Surface& surface)
{
    const Windowless controls(surface);
    for (const Placement& row : rows) {
        if (row.at == At::Definition)
            apply(row, surface, controls, 1, 1);
    }
}

void applyPlacements(std::span<const Placement> rows, Surface& surface, double scaleX,
                     double scaleY)
{
    const At scaleRows = scaleX < 1 ? At::SmallScale : At::FullScale;
    const Windowless controls(surface);
    for (const Placement& row : rows) {
        if (row.at == At::AnyScale || row.at == scaleRows)
            apply(row, surface, controls, scaleX, scaleY);
    }
}

} // namespace ui
