#include "media/pictures.h"

#include "media/media.h"
#include "ui/surface.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <cmath>
#include <limits>
#include <optional>

namespace media {

namespace {

// The resource folder of a picture type, or an empty text for a type the store does not have.
QString typeFolder(const QString& type)
{
    const QString upper = type.toUpper();
    if (upper == QLatin1String("GIF") || upper == QLatin1String("CUSTOM"))
        return upper;
    return {};
}

QString resourcePath(const QString& folder, const QString& name)
{
    const QLatin1StringView root(":/res/");
    QString path;
    path.reserve(root.size() + folder.size() + 1 + name.size());
    path.append(root).append(folder).append(u'/').append(name);
    return path;
}

QByteArray resourceBytes(const QString& path)
{
    QResource resource(path);
    if (!resource.isValid())
        return {};
    return resource.uncompressedData();
}

// The image format by the data's first bytes; null for anything else.
const char* imageFormat(const QByteArray& data)
{
    if (data.startsWith("GIF8"))
        return "GIF";
    if (data.startsWith("\x89PNG"))
        return "PNG";
    if (data.startsWith("\xFF\xD8\xFF"))
        return "JPEG";
    return nullptr;
}

} // namespace

QByteArray PictureStore::bytes(const QString& type, int id)
{
    const QString folder = typeFolder(type);
    if (folder.isEmpty())
        return {};
    return resourceBytes(resourcePath(folder, QString::number(id)));
}

namespace {

// Reads the picture in the data with the reader given. A format that is known asks its own
// decoder only; Qt's guessing would load every decoder it has (and their libraries) to ask each
// of them.
template <typename Read> auto readPicture(const QByteArray& data, Read read)
{
    const char* format = imageFormat(data);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(format == nullptr);
    return read(reader);
}

} // namespace

QImage PictureStore::decode(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    return readPicture(data, [](QImageReader& reader) { return reader.read(); });
}

QSize PictureStore::imageSize(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    return readPicture(data, [](QImageReader& reader) {
        const QSize size = reader.size();
        return size.isValid() && !size.isEmpty() ? size : QSize();
    });
}

QPixmap PictureStore::load(const QString& type, int id)
{
    const QString folder = typeFolder(type);
    if (folder.isEmpty())
        return {};
    return cached(resourcePath(folder, QString::number(id)));
}

QPixmap PictureStore::form(const QString& name)
{
    return cached(resourcePath(QStringLiteral("FORM"), name));
}

QPixmap PictureStore::cached(const QString& path)
{
    const auto found = cache_.constFind(path);
    if (found != cache_.constEnd())
        return *found;
    const QByteArray data = resourceBytes(path);
    QPixmap pixmap;
    if (!data.isEmpty())
        pixmap = QPixmap::fromImage(decode(data));
    cache_.insert(path, pixmap);
    return pixmap;
}

} // namespace media

// ---- The loaders of the media subsystem

namespace {

// A role table's element (or any id text) as a resource id: the whole text must be a whole
// number that fits an int.
std::optional<int> idFromText(const QString& text)
{
    std::optional<double> number;
    try {
        number = vb::ParseNumber(text);
    } catch (const vb::Error&) {
        return std::nullopt; // beyond a Double
    }
    if (!number || *number != std::trunc(*number) || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

} // namespace

ui::Picture Media::LoadResGifPicture(int id, const QString& type)
{
    QPixmap pixmap = pictures.load(type, id);
    if (pixmap.isNull())
        return {};
    return ui::Picture{id, std::move(pixmap)};
}

int Media::LoadResGif(int id, const QString& type, ui::Image& target)
{
    const ui::Picture picture = LoadResGifPicture(id, type);
    if (picture.isNull())
        return vb::kFalse;
    target.setPicture(picture);
    return vb::kTrue;
}

int Media::LoadResGif(const QString& id, const QString& type, ui::Image& target)
{
    const std::optional<int> number = idFromText(id);
    return number ? LoadResGif(*number, type, target) : vb::kFalse;
}

int Media::LoadResGif(int id, const QString& type, ui::Surface& target)
{
    const ui::Picture picture = LoadResGifPicture(id, type);
    if (picture.isNull())
        return vb::kFalse;
    target.setPicture(picture);
    return vb::kTrue;
}
