#pragma once
// The picture store: every picture of the program is compiled in with Qt's resource system,
//   ":/res/GIF/<id>"     still or animated GIF pictures (a few hold JPEG data), loaded by role id
//   ":/res/CUSTOM/<id>"  PNG sprite sheets with alpha
//   ":/res/FORM/<name>"  window backgrounds and labels, by name
// Pictures are decoded from memory on first use (the format is taken from the data, so JPEG
// under "GIF" loads too; an animated GIF gives its first frame) and kept by type and id, misses
// included: the store never changes during a run.

#include "ui/picture.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace media {

class PictureStore final : public ui::PictureSource {
public:
    // The stored bytes of (type, id), type "GIF" or "CUSTOM" in any case; empty when there is no
    // such picture.
    static QByteArray bytes(const QString& type, int id);
    // Decodes stored bytes, the format taken from the data's first bytes, so that only that
    // format's decoder is loaded.
    static QImage decode(const QByteArray& data);
    // The size of the picture in the data, read from its header without decoding it; invalid
    // when the data holds no picture.
    static QSize imageSize(const QByteArray& data);

    // The decoded picture of (type, id); null when there is none or its data cannot be decoded.
    QPixmap load(const QString& type, int id);
    // A window picture by name ("vosset_back"); null when there is none.
    QPixmap form(const QString& name) override;

    // The surfaces ask for "GIF" pictures by id.
    QPixmap picture(int id) override { return load(QStringLiteral("GIF"), id); }

private:
    QPixmap cached(const QString& path);

    QHash<QString, QPixmap> cache_;
};

} // namespace media
