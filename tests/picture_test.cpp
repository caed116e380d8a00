// SPDX-License-Identifier: GPL-3.0-or-later
// The word pictures as the generator draws them: the taught letter stands
// in print form beside its neighbours, and every letter like it is blue.
#include "base/FileBytes.h"
#include "lessons/LessonTable.h"
#include "tools/LessonPictures.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace lesson {
namespace {

// Joined letters share the stroke that joins them, a few hundredths of an
// em; a letter stacked on another or merged with it shares far more.
constexpr double kSideBySide = 0.1;

class WordPictures : public ::testing::Test {
protected:
    const LessonTable table = LessonTable::parse(readFileBytes(CONTENT_TABLE));
    const PicturePainter painter;
};

TEST_F(WordPictures, TaughtLettersStandBesideTheirNeighbours)
{
    int words = 0;
    for (const PictureRow& row : table.rows()) {
        if (row.role != PictureRole::Word)
            continue;
        ++words;
        const ShapedWord word = painter.shapedWord(row);
        ASSERT_EQ(std::size_t(word.letterCount()), baseLetters(row.arabic).size()) << row.arabic;
        for (const int letter : row.taughtLetters())
            EXPECT_LT(word.overlap(letter), kSideBySide) << row.control << " " << row.arabic << " letter " << letter;
    }
    EXPECT_GT(words, 0) << "the table has no word pictures to check";
}

// Pixels of the picture under the middle of a letter's own ink.
struct Coverage {
    int blue = 0;
    int black = 0;
};

// Within the letter's own ink box, left and right edges inset by 30 %: a
// neighbour's tail reaching under it (the bowl of a final غ under the ل of
// مَبْلَغ) lies below the box.
Coverage coverage(const QImage& image, const QRectF& box)
{
    Coverage seen;
    const qreal inset = box.width() * 0.3;
    const int top = std::max(3, int(std::floor(box.top())));
    const int bottom = std::min(image.height() - 4, int(std::ceil(box.bottom())));
    for (int x = int(std::ceil(box.left() + inset)); x <= int(std::floor(box.right() - inset)); ++x) {
        for (int y = top; y <= bottom; ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() - c.red() > 80 && c.blue() > 140)
                ++seen.blue;
            else if (std::max({c.red(), c.green(), c.blue()}) < 110 && std::abs(c.blue() - c.red()) < 40)
                ++seen.black;
        }
    }
    return seen;
}

TEST_F(WordPictures, EveryLetterLikeTheTaughtOneIsBlueAndNoOtherIs)
{
    int repeated = 0;
    for (const PictureRow& row : table.rows()) {
        if (row.role != PictureRole::Word)
            continue;
        SCOPED_TRACE(row.control + " " + row.arabic);
        const QImage picture = painter.render(row, 1);
        const ShapedWord word = painter.shapedWord(row);
        const QPointF lineTopLeft = painter.wordTopRight(row, word) - QPointF(word.width(), 0);
        const std::vector<int> taught = row.taughtLetters();
        repeated += taught.size() > 1;
        for (int letter = 1; letter <= word.letterCount(); ++letter) {
            const Coverage seen = coverage(picture, word.letterInkBox(letter).translated(lineTopLeft));
            if (std::find(taught.begin(), taught.end(), letter) != taught.end()) {
                EXPECT_GT(seen.blue, 0) << "letter " << letter << " is not blue";
                EXPECT_EQ(seen.black, 0) << "letter " << letter << " is partly black";
            } else {
                EXPECT_EQ(seen.blue, 0) << "letter " << letter << " is blue";
            }
        }
    }
    // Words such as بَاب and طَمَاطِم, where the letter comes twice.
    EXPECT_GE(repeated, 5);
}

// The measure itself: a ligature and a calligraphic face that stacks
// letters count as stacked; print letters side by side do not.
TEST(ShapedWord, MergedLettersMeasureAsStacked)
{
    QFont naskh(QStringLiteral("Noto Naskh Arabic"));
    naskh.setPixelSize(48);
    const ShapedWord print(QStringLiteral("نَجْمَةْ"), naskh);
    EXPECT_LT(print.overlap(1), kSideBySide);
    EXPECT_LT(print.overlap(2), kSideBySide);

    const ShapedWord ligature(QStringLiteral("هِلَالْ"), naskh);  // lam and alif drawn as one glyph
    EXPECT_GT(ligature.overlap(2), 0.9);
    EXPECT_GT(ligature.overlap(3), 0.9);
    EXPECT_LT(ligature.overlap(1), kSideBySide);
}

TEST(ShapedWord, CalligraphicStackingMeasuresAsStacked)
{
    QFont amiri(QStringLiteral("Amiri"));
    amiri.setPixelSize(48);
    if (QFontInfo(amiri).family() != QStringLiteral("Amiri"))
        GTEST_SKIP() << "the Amiri face is not installed";
    const ShapedWord stacked(QStringLiteral("نَجْمَةْ"), amiri);  // nun sits on top of jim
    EXPECT_GT(stacked.overlap(1), 3 * kSideBySide);
}

}  // namespace
}  // namespace lesson
