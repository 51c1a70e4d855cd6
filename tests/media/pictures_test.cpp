// The picture store: the role tables at both scales, loading by id into controls, the JPEG
// pictures stored under "GIF", and the failures that keep the old picture.

#include "media_fixture.h"
#include "session/session.h"

#include "ui/surface.h"

#include <QBuffer>
#include <QImageReader>

namespace {

QStringList ids(int first, int last)
{
    QStringList list;
    for (int id = first; id <= last; ++id)
        list << QString::number(id);
    return list;
}

template <std::size_t N> QStringList listOf(const std::array<QString, N>& table)
{
    return QStringList(table.begin(), table.end());
}

class PictureTest : public MediaTest {
protected:
    PictureTest() : surface(QStringLiteral("Pic1")), image(surface, QStringLiteral("Img"))
    {
        surface.setPictureSource(&m().pictures);
    }

    ui::Surface surface;
    ui::Image image;
};

TEST_F(MediaTest, RoleTablesAtFullScale)
{
    client.scale.ScaleX = 1.0;
    m().InitImageIdTables(client.scale);
    EXPECT_EQ(listOf(m().GifButtons), ids(101, 120));
    EXPECT_EQ(listOf(m().GifTiles), ids(201, 380));
    EXPECT_EQ(listOf(m().GifOperations),
              (ids(141, 158) + QStringList{"159", "160", "1500", "138", "139", "140"}));
    EXPECT_EQ(listOf(m().GifDice), ids(161, 176));
    EXPECT_EQ(listOf(m().GifAvatars), ids(191, 200) + ids(401, 410));
    EXPECT_EQ(listOf(m().GifDialogButtons), ids(130, 137));
    EXPECT_EQ(listOf(m().GifCompass), ids(126, 129));
    for (int side = 0; side < 4; ++side)
        EXPECT_EQ(listOf(m().GifActionWords[side]), ids(940 + 10 * side, 948 + 10 * side)) << side;
    EXPECT_EQ(m().GifActionWords[3][8], QStringLiteral("978"));
}

TEST_F(MediaTest, BelowFullScaleTheToolBarTakesItsSmallPicturesExceptSend)
{
    for (double scale : {0.78125, 0.999, 1.25}) {
        client.scale.ScaleX = scale;
        m().InitImageIdTables(client.scale);
        EXPECT_EQ(listOf(m().GifButtons), QStringList({"101", "102"}) + ids(381, 398)) << scale;
        EXPECT_EQ(m().GifTiles[0], QStringLiteral("201")) << "the other tables do not change";
        EXPECT_EQ(m().GifTiles[179], QStringLiteral("380"));
    }
}

TEST_F(PictureTest, LoadsByIdOrItsTextIntoAnImageOfThePictureSize)
{
    EXPECT_EQ(m().LoadResGif(141, QStringLiteral("GIF"), image), vb::kTrue);
    EXPECT_EQ(image.PictureId(), 141);
    EXPECT_EQ(image.Width(), 50);
    EXPECT_EQ(image.Height(), 69);

    const QString accepted[] = {QStringLiteral("201"), QStringLiteral(" 201 "),
                                QStringLiteral("0201")};
    for (const QString& id : accepted) {
        image.clearPicture();
        EXPECT_EQ(m().LoadResGif(id, QStringLiteral("gif"), image), vb::kTrue) << id.toStdString();
        EXPECT_EQ(image.PictureId(), 201);
        EXPECT_EQ(image.Width(), 50);
        EXPECT_EQ(image.Height(), 58);
    }
}

TEST_F(PictureTest, AFailedLoadKeepsThePictureItHad)
{
    ASSERT_EQ(m().LoadResGif(153, QStringLiteral("GIF"), image), vb::kTrue);
    image.Move(10, 20);
    const qint64 pixels = image.picture().pixmap.cacheKey();
    struct Case {
        QString id;
        QString type;
    };
    const Case cases[] = {
        {QStringLiteral("1500"), QStringLiteral("GIF")}, // 听's hover picture
        {QStringLiteral("0"), QStringLiteral("GIF")},
        {QStringLiteral("-141"), QStringLiteral("GIF")},
        {QStringLiteral("979"), QStringLiteral("GIF")},
        {QStringLiteral("141"), QStringLiteral("BMP")},
        {QStringLiteral("141"), QStringLiteral("")},
        {QStringLiteral("141"), QStringLiteral("../GIF")},
        {QStringLiteral("801"), QStringLiteral("GIF")},
        {QStringLiteral(""), QStringLiteral("GIF")},
        {QStringLiteral("14a"), QStringLiteral("GIF")},
        {QStringLiteral("141.5"), QStringLiteral("GIF")},
        {QStringLiteral("1E999"), QStringLiteral("GIF")},
        {QStringLiteral("99999999999"), QStringLiteral("GIF")},
    };
    for (const Case& row : cases) {
        const std::string what = (row.type + " " + row.id).toStdString();
        EXPECT_EQ(m().LoadResGif(row.id, row.type, image), vb::kFalse) << what;
        EXPECT_EQ(image.PictureId(), 153) << what;
        EXPECT_EQ(image.picture().pixmap.cacheKey(), pixels) << what;
        EXPECT_EQ(image.paintRect(), QRect(10, 20, 50, 69)) << what;
    }
    EXPECT_TRUE(m().LoadResGifPicture(1500, QStringLiteral("GIF")).isNull());
    EXPECT_TRUE(m().LoadResGifPicture(141, QStringLiteral("BMP")).isNull());
    client.scale.ScaleX = 1.0;
    m().InitImageIdTables(client.scale);
    EXPECT_EQ(m().LoadResGif(m().GifOperations[20], QStringLiteral("GIF"), image), vb::kFalse);
    EXPECT_EQ(image.PictureId(), 153);
}

TEST_F(PictureTest, JpegDataUnderGifLoadsAndNothingIsLeftInTheProgramFolder)
{
    const struct {
        int id;
        QSize size;
    } cases[] = {{501, {93, 29}}, {502, {93, 29}}, {577, {47, 43}},
                 {578, {47, 43}}, {581, {97, 33}}, {582, {97, 33}}};
    for (const auto& row : cases) {
        EXPECT_TRUE(
            media::PictureStore::bytes(QStringLiteral("GIF"), row.id).startsWith("\xFF\xD8"))
            << row.id << " holds JPEG data";
        EXPECT_EQ(m().LoadResGif(row.id, QStringLiteral("GIF"), image), vb::kTrue) << row.id;
        EXPECT_EQ(image.PictureId(), row.id);
        EXPECT_EQ(image.picture().pixmap.size(), row.size) << row.id;
    }
    EXPECT_TRUE(QDir(client.appDir())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}

TEST_F(PictureTest, PicturesHandedBackAndOnSurfaces)
{
    const ui::Picture picture = m().LoadResGifPicture(911, QStringLiteral("gif"));
    EXPECT_EQ(picture.id, 911);
    EXPECT_EQ(picture.pixmap.size(), QSize(38, 31));

    EXPECT_EQ(m().LoadResGif(591, QStringLiteral("GIF"), surface), vb::kTrue);
    EXPECT_EQ(surface.picture().id, 591);
    EXPECT_EQ(m().LoadResGif(1500, QStringLiteral("GIF"), surface), vb::kFalse);
    EXPECT_EQ(surface.picture().id, 591);

    // The surface asks the same store: a control can take a picture by id itself.
    EXPECT_TRUE(image.setPicture(346));
    EXPECT_EQ(image.picture().pixmap.size(), QSize(50, 77));
    EXPECT_FALSE(image.setPicture(1500));
    EXPECT_EQ(image.PictureId(), 346);
}

TEST_F(MediaTest, EachPictureIsDecodedOnce)
{
    const QPixmap first = m().pictures.load(QStringLiteral("GIF"), 230);
    const QPixmap again = m().pictures.load(QStringLiteral("gif"), 230);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.cacheKey(), again.cacheKey());
}

TEST_F(MediaTest, SpriteSheetsAndWindowPictures)
{
    for (int id = 801; id <= 805; ++id) {
        const QPixmap sheet = m().pictures.load(QStringLiteral("CUSTOM"), id);
        EXPECT_FALSE(sheet.isNull()) << id;
        EXPECT_TRUE(sheet.hasAlphaChannel()) << id;
        EXPECT_TRUE(media::PictureStore::bytes(QStringLiteral("custom"), id).startsWith("\x89PNG"));
    }
    EXPECT_EQ(m().pictures.form(QStringLiteral("vosset_back")).size(), QSize(221, 331));
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(m().pictures.form(QStringLiteral("vosset_row%1").arg(row)).size(), QSize(91, 35));
    EXPECT_TRUE(m().pictures.form(QStringLiteral("nothing")).isNull());
}

} // namespace
