// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the program, the generators and the tests share: the Arabic
// script, the content's file names, and the window's page list.
#include "base/FileBytes.h"
#include "base/LessonError.h"
#include "lessons/ArabicScript.h"
#include "lessons/ContentNames.h"
#include "lessons/LessonTable.h"
#include "lessons/PageList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace lesson {
namespace {

// The answer depends on the letter alone: joinsToNext takes one letter as a UTF-8 string and knows
// nothing of its place in a word.
TEST(ArabicScript, LettersJoinTheNextOneUnlessTheyNeverDo)
{
    for (const char* letter : {"ب", "ج", "س", "ع", "ك", "ل", "م", "ه", "ي"})
        EXPECT_TRUE(joinsToNext(letter)) << letter;
    // An alif keeps to the rule whatever hamza or madda it carries, so all four forms are listed.
    // The lone hamza joins on neither side.
    for (const char* letter : {"ا", "أ", "إ", "آ", "د", "ذ", "ر", "ز", "و", "ة", "ى", "ء"})
        EXPECT_FALSE(joinsToNext(letter)) << letter;
}

TEST(ArabicScript, AHamzaOnAnAlifIsASignAndTheAlifStaysAnAlif)
{
    for (const char* alif : {"ا", "أ", "إ", "آ"})
        EXPECT_EQ(bareLetter(alif), "ا") << alif;
    // A hamza standing alone has no alif under it to fall back on, so it comes back unchanged.
    EXPECT_EQ(bareLetter("ء"), "ء");
    EXPECT_EQ(bareLetter("ب"), "ب");
}

TEST(ArabicScript, VowelSignsRideOnLettersAndAreNoLetters)
{
    // سَيَّارَةٌ: fatha, shadda, fatha, tanwin; the dagger alif of هٰذَا.
    EXPECT_EQ(baseLetters("سَيَّارَةٌ"), (std::vector<std::string>{"س", "ي", "ا", "ر", "ة"}));
    // The dagger alif over the first letter is a sign and drops out; the full alif at the end is a
    // letter and stays, which leaves three.
    EXPECT_EQ(baseLetters("هٰذَا"), (std::vector<std::string>{"ه", "ذ", "ا"}));
    // isVowelSign takes one code point, not a UTF-8 string, hence the U literals here.
    EXPECT_FALSE(isVowelSign(U'ا'));
    EXPECT_FALSE(isVowelSign(kTatweel));
    // A broken byte is kept as a letter of its own, not dropped with its neighbours.
    EXPECT_EQ(baseLetters("ب\xD8"), (std::vector<std::string>{"ب", "\xD8"}));
}

// Folding covers capitals outside ASCII too: Ú becomes u and Ő becomes o. A space, or a letter
// with a non-Hungarian accent such as ï, becomes a dash, while digits and dashes pass through.
TEST(ContentNames, DictationNamesAreLowerCaseAsciiWithHungarianAccentsFolded)
{
    const std::pair<const char*, const char*> cases[] = {
        {"oroszlán", "oroszlan"},
        {"Őz", "oz"},
        {"ÚJSÁG", "ujsag"},
        {"tűz", "tuz"},
        {"ice cream", "ice-cream"},
        {"naïve", "na-ve"},  // one character, one dash
        {"t-shirt2", "t-shirt2"},
        {"", ""},
    };
    for (const auto& [word, name] : cases)
        EXPECT_EQ(asciiName(word), name) << word;

    PictureRow row;
    row.role = PictureRole::Word;
    row.hungarian = "oroszlán";
    row.english = "lion";
    // The caption strip is named from the Hungarian word, but both the word picture and its
    // wordless twin from the English one, so a change to either word renames different files.
    const DictationPictureNames names = dictationPictureNames(row);
    EXPECT_EQ(names.word, "lion.jpg");
    EXPECT_EQ(names.strip, "oroszlan.jpg");
    EXPECT_EQ(names.wordless, "lion-noword.jpg");
}

TEST(ContentNames, EachPictureHasATwinAtTwiceItsSize)
{
    // Scale 1 leaves the name as it is; scale 2 puts @2x before the extension, and does so for a
    // bare file name and a resource path alike.
    EXPECT_EQ(atScale("lion.jpg", 1), "lion.jpg");
    EXPECT_EQ(atScale("lion.jpg", 2), "lion@2x.jpg");
    EXPECT_EQ(letterPictureResource("Image3"), ":/letter-pages/Image3.jpg");
    EXPECT_EQ(atScale(letterPictureResource("Image3"), 2), ":/letter-pages/Image3@2x.jpg");
}

TEST(PageList, LetterRowsAreTheTablesPagesInOrder)
{
    // Six lines give four pages, as the heading after # and the blank line are skipped. The bar
    // that ends a row still opens a fourth, empty column.
    const PageList list = PageList::parse(
        "# sheet | kind | caption | hungarian\n"
        "TabSheet3 | letter | Alif 2 |\n"
        "\n"
        "TabSheet30 | dictation | Dictation | Diktálás\n"
        "TabSheet8 | letter | Alif 1 | Alif egy\n"
        "TabSheet31 | practice | Practice |\n");
    ASSERT_EQ(list.pages().size(), 4u);
    EXPECT_EQ(list.letterPageCount(), 2);
    const PageEntry& first = list.pages()[0];
    EXPECT_EQ(first.sheet, "TabSheet3");
    EXPECT_EQ(first.kind, PageKind::Letter);
    EXPECT_EQ(first.letterPage, 1);
    EXPECT_EQ(list.pages()[1].kind, PageKind::Dictation);
    // Zero marks a page that is no letter page. Letter pages are numbered among themselves, so the
    // third row, TabSheet8, is letter page 2.
    EXPECT_EQ(list.pages()[1].letterPage, 0);
    EXPECT_EQ(list.pages()[2].letterPage, 2);
    EXPECT_EQ(list.pages()[3].kind, PageKind::Practice);
    // A Hungarian caption where there is one; the caption where there is not.
    EXPECT_EQ(first.captionIn(true), "Alif 2");
    EXPECT_EQ(list.pages()[2].captionIn(true), "Alif egy");
    EXPECT_EQ(list.pages()[2].captionIn(false), "Alif 1");
}

TEST(PageList, MalformedRowsNameTheirLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"TabSheet3 | letter | Alif 2", "Page list, line 1: expected 4 columns"},
        {"TabSheet3 | button | Alif 2 |", "line 1: unknown kind of page \"button\""},
        {"\nTabSheet3 | letter | |", "line 2: a page needs a sheet name and a caption"},
        {" | letter | Alif 2 |", "a page needs a sheet name and a caption"},
        {"TabSheet3 | letter | Alif 2 |\nTabSheet3 | letter | Alif 1 |", "line 2: the sheet TabSheet3 is listed twice"},
    };
    for (const auto& [text, message] : cases) {
        try {
            PageList::parse(text);
            // Reached only when parse accepts the bad row; without it a missing error would pass
            // unseen.
            ADD_FAILURE() << text;
        } catch (const LessonError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST(PageList, DisagreeingWithTheLetterTableIsAnError)
{
    // The table's size is its highest page number, not its rows: pages 1 and 3 make it 3, with a
    // gap at page 2.
    const LessonTable table = LessonTable::parse(
        "1 | Image1 | letter | 1 | 2 | 3 | 4 | 1.mp3 | أَلِفْ | 1 | | Alif |\n"
        "3 | Image6 | letter | 1 | 2 | 3 | 4 | 2.mp3 | بَاءْ | 1 | | Baa |\n");
    // The first list also lacks pictures for its page 2, yet the count is what gets reported. The
    // gap shows only once the counts agree, as in the last case.
    const std::pair<const char*, const char*> cases[] = {
        {"A | letter | a |\nB | letter | b |", "2 letter pages, but the letter page table has 3"},
        {"A | letter | a |\nB | letter | b |\nC | letter | c |\nD | letter | d |", "4 letter pages, but the letter page table has 3"},
        {"A | letter | a |\nB | letter | b |\nC | letter | c |", "no pictures for page 2"},
    };
    for (const auto& [text, message] : cases) {
        try {
            PageList::parse(text).checkAgainst(table);
            ADD_FAILURE() << text;
        } catch (const LessonError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST(PageList, TheShippedListAgreesWithTheShippedTable)
{
    // Both paths are macros set by the build, so this reads the real content and fails when one of
    // the two files is edited without the other.
    const PageList list = PageList::parse(readFileBytes(PAGE_LIST));
    EXPECT_NO_THROW(list.checkAgainst(LessonTable::parse(readFileBytes(CONTENT_TABLE))));
    EXPECT_EQ(std::count_if(list.pages().begin(), list.pages().end(),
                            [](const PageEntry& page) { return page.kind == PageKind::Dictation; }),
              1);
}

}  // namespace
}  // namespace lesson
