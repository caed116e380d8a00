// SPDX-License-Identifier: GPL-3.0-or-later
// The dictation's pictures as the build made them, against the painter that
// drew them: the picture the check shows before the learner answers holds the
// word's illustration and none of its written word.
#include "base/FileBytes.h"
#include "base/Folders.h"
#include "decoding/PictureLoader.h"
#include "dictation/WordList.h"
#include "lessons/ContentNames.h"
#include "lessons/LessonTable.h"
#include "tools/LessonPictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace lesson {
namespace {

const std::string kLesson = LESSON_DIR;

std::string imagePath(const std::string& name)
{
    return kLesson + "/" + std::string(kImagesFolder) + "/" + name;
}

// How far a pixel is from a colour: the largest difference of a channel.
int distance(QRgb pixel, QRgb colour)
{
    return std::max({std::abs(qRed(pixel) - qRed(colour)), std::abs(qGreen(pixel) - qGreen(colour)),
                     std::abs(qBlue(pixel) - qBlue(colour))});
}

// JPEG leaves plain paper within a few steps of its colour; the thinnest
// antialiased stroke of a letter's core is much further from it.
constexpr int kPaperNoise = 16;
constexpr int kInk = 96;
// An illustration's palest parts (a grey rabbit) are still this far from it.
constexpr int kDrawn = 32;

struct Region {
    int farthest = 0;  // from the paper
    int inked = 0;  // pixels at least kInk from it
    int pixels = 0;
};

Region measure(const QImage& image, const QRect& box, QRgb paper)
{
    Region seen;
    const QRect inside = box.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int d = distance(image.pixel(x, y), paper);
            seen.farthest = std::max(seen.farthest, d);
            seen.inked += d >= kInk;
            ++seen.pixels;
        }
    }
    return seen;
}

class CheckPictures : public ::testing::Test {
protected:
    const LessonTable table = LessonTable::parse(readFileBytes(CONTENT_TABLE));
    const PicturePainter painter;

    // Each word row by its recording, as the list names it.
    std::map<std::string, const PictureRow*> wordsBySound() const
    {
        std::map<std::string, const PictureRow*> words;
        for (const PictureRow& row : table.rows()) {
            if (row.role == PictureRole::Word)
                words[row.sound] = &row;
        }
        return words;
    }

    // Where the word picture puts the ink of its word, in its own pixels.
    QRect wordInk(const PictureRow& row, int scale) const
    {
        const ShapedWord word = painter.shapedWord(row);
        const QPointF topRight = painter.wordTopRight(row, word);
        const QRectF ink = word.ink().translated(topRight.x() - word.width(), topRight.y());
        return QRectF(ink.topLeft() * scale, ink.size() * scale).toAlignedRect();
    }
};

// Every line of the lesson's list names a picture without its word, at once
// and twice its size: the word's ink region is bare paper in it and inked in
// the word picture, and the illustration around it is the word picture's own.
TEST_F(CheckPictures, EveryWordHasItsIllustrationWithoutTheWrittenWord)
{
    const auto words = wordsBySound();
    WordList list;
    list.load(kLesson + "/" + std::string(kFilesFolder) + "/" + std::string(kWordListName));
    ASSERT_EQ(list.count(), words.size());
    for (std::size_t i = 0; i < list.count(); ++i) {
        const EntryFields fields = fieldsOf(list.entry(i));
        SCOPED_TRACE(list.entry(i));
        const auto found = words.find(fields.recording);
        ASSERT_NE(found, words.end());
        const PictureRow& row = *found->second;
        EXPECT_EQ(fields.wordless, dictationPictureNames(row).wordless);
        EXPECT_NE(fields.wordless, fields.picture);
        for (const int scale : kPictureScales) {
            SCOPED_TRACE(std::to_string(scale) + "x");
            const QImage wordless = loadPicture(imagePath(atScale(fields.wordless, scale)));
            const QImage word = loadPicture(imagePath(atScale(fields.picture, scale)));
            ASSERT_EQ(wordless.size(), QSize(row.width * scale, row.height * scale));
            ASSERT_EQ(word.size(), wordless.size());

            // Inside the frame, above and right of where any word reaches.
            const QPoint corner((row.width - 6) * scale, 6 * scale);
            const QRgb paper = wordless.pixel(corner);
            ASSERT_LE(distance(word.pixel(corner), paper), kPaperNoise);

            const QRect ink = wordInk(row, scale);
            const Region bare = measure(wordless, ink, paper);
            const Region written = measure(word, ink, paper);
            EXPECT_LE(bare.farthest, kPaperNoise) << "the word shows in the picture without it";
            EXPECT_GT(written.inked * 50, written.pixels) << "the word picture has no word where the painter puts it";

            // Away from the word, the two pictures are the same drawing; and
            // there is something drawn there, the illustration.
            const QRect nearWord = ink.adjusted(-16 * scale, -16 * scale, 16 * scale, 16 * scale);
            int worst = 0;
            int drawn = 0;
            for (int y = 0; y < wordless.height(); ++y) {
                for (int x = 0; x < wordless.width(); ++x) {
                    if (nearWord.contains(x, y))
                        continue;
                    worst = std::max(worst, distance(wordless.pixel(x, y), word.pixel(x, y)));
                    drawn += distance(wordless.pixel(x, y), paper) >= kDrawn;
                }
            }
            EXPECT_LE(worst, kPaperNoise) << "the illustration differs from the word picture's";
            EXPECT_GT(drawn * 50, wordless.width() * wordless.height()) << "no illustration";
        }
    }
}

}  // namespace
}  // namespace lesson
