// Every "GIF" picture the program names is stored at its size: GIF data, except for six JPEG
// pictures, and the animated ones with their frames.

#include "media/pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Ids first..last, each between the smallest and largest size given (equal for a fixed size).
struct Sizes {
    int first;
    int last;
    int width;
    int height;
    int maxWidth = 0;
    int maxHeight = 0;
};

const Sizes kVocabulary[] = {
    {101, 102, 50, 30},         {103, 120, 60, 30},   {126, 129, 77, 77},   {130, 133, 70, 29},
    {134, 137, 64, 26},         {138, 139, 50, 69},   {140, 140, 50, 71},   {141, 142, 50, 69},
    {143, 143, 50, 71},         {144, 145, 50, 69},   {146, 146, 50, 71},   {147, 148, 50, 69},
    {149, 149, 50, 71},         {150, 151, 50, 69},   {152, 152, 50, 71},   {153, 154, 50, 69},
    {155, 155, 50, 71},         {156, 158, 70, 28},   {159, 160, 50, 69},   {161, 166, 50, 56},
    {167, 176, 45, 44, 58, 56}, {191, 200, 85, 90},   {401, 410, 85, 90},   {201, 236, 50, 58},
    {237, 272, 59, 46},         {273, 308, 34, 37},   {309, 344, 59, 46},   {345, 380, 50, 77},
    {381, 398, 47, 23},         {411, 411, 38, 56},   {412, 412, 50, 44},   {413, 413, 33, 37},
    {414, 414, 50, 44},         {418, 418, 132, 51},  {419, 419, 150, 143}, {421, 422, 79, 26},
    {423, 424, 223, 32},        {450, 451, 55, 31},   {501, 502, 93, 29},   {510, 511, 94, 36},
    {512, 513, 93, 29},         {514, 515, 25, 25},   {520, 520, 85, 32},   {522, 523, 324, 52},
    {524, 525, 211, 77},        {526, 526, 128, 101}, {527, 528, 113, 33},  {529, 534, 13, 13},
    {535, 540, 46, 24, 47, 24}, {542, 543, 129, 102}, {544, 544, 113, 33},  {550, 551, 16, 16},
    {552, 554, 47, 23},         {560, 561, 93, 29},   {562, 565, 27, 36},   {567, 571, 47, 43},
    {576, 578, 47, 43},         {579, 580, 28, 30},   {581, 582, 97, 33},   {591, 596, 308, 292},
    {640, 643, 43, 17},         {644, 647, 24, 26},   {648, 651, 19, 19},   {652, 655, 47, 25},
    {656, 659, 71, 30},         {660, 663, 21, 22},   {664, 667, 27, 24},   {668, 685, 85, 85},
    {765, 768, 81, 21},         {769, 776, 30, 15},   {780, 785, 78, 49},   {786, 786, 47, 43},
    {806, 827, 19, 26},         {830, 830, 78, 25},   {831, 831, 78, 26},   {832, 835, 83, 17},
    {888, 907, 100, 100},       {910, 925, 38, 31},   {926, 933, 31, 31},   {940, 948, 79, 79},
    {950, 958, 90, 67},         {960, 968, 79, 79},   {970, 978, 90, 67},
};

const int kJpegIds[] = {501, 502, 577, 578, 581, 582};

int frameCount(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return reader.imageCount();
}

TEST(PictureVocabulary, EveryIdIsStoredAtItsSize)
{
    media::PictureStore store;
    for (const Sizes& row : kVocabulary) {
        const int maxWidth = row.maxWidth ? row.maxWidth : row.width;
        const int maxHeight = row.maxHeight ? row.maxHeight : row.height;
        for (int id = row.first; id <= row.last; ++id) {
            const QPixmap picture = store.load(QStringLiteral("GIF"), id);
            ASSERT_FALSE(picture.isNull()) << id;
            EXPECT_GE(picture.width(), row.width) << id;
            EXPECT_LE(picture.width(), maxWidth) << id;
            EXPECT_GE(picture.height(), row.height) << id;
            EXPECT_LE(picture.height(), maxHeight) << id;

            const QByteArray bytes = media::PictureStore::bytes(QStringLiteral("GIF"), id);
            const bool jpeg =
                std::find(std::begin(kJpegIds), std::end(kJpegIds), id) != std::end(kJpegIds);
            EXPECT_TRUE(jpeg ? bytes.startsWith("\xFF\xD8\xFF") : bytes.startsWith("GIF8")) << id;
        }
    }
}

TEST(PictureVocabulary, AnimatedPicturesHaveTheirFrames)
{
    const auto frames = [](int id) {
        return frameCount(media::PictureStore::bytes(QStringLiteral("GIF"), id));
    };
    EXPECT_EQ(frames(418), 4);
    EXPECT_EQ(frames(419), 13);
    for (int id = 668; id <= 685; ++id) {
        EXPECT_GT(frames(id), 1) << id;
        EXPECT_LE(frames(id), 43) << id;
    }
    EXPECT_EQ(frames(201), 1) << "a tile is a still picture";
}

} // namespace
