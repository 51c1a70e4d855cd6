#pragma once
// A picture as the controls hold it: the resource id it came from (0 for none or for pixels that
// did not come from a resource) and its pixels. Copying is cheap: QPixmap is implicitly shared.

#include <QPixmap>
#include <QString>

namespace ui {

struct Picture {
    int id = 0;
    QPixmap pixmap;

    bool isNull() const { return pixmap.isNull(); }
};

// Where pictures by resource id come from. The media subsystem provides the real one (decoded once,
// cached by id); tests provide their own. A null pixmap means "no such picture".
class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual QPixmap picture(int id) = 0;
    // A picture that a window carries with it, by name ("ready_mark"); null when there is none.
    virtual QPixmap form(const QString& name)
    {
        (void)name;
        return {};
    }
};

} // namespace ui
