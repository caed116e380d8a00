// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/TypedAnswer.h"

#include <gtest/gtest.h>

namespace lesson {
namespace {

// The check letter by letter, in writing order: "=ب" right, "ص>س" the
// typed ص where س is right, "-ر" left out, "+ا" typed in excess.
std::string marks(const TypedCheck& check)
{
    // Results are joined by single spaces in the order checkTyped gives them, with the typed
    // letter before the expected one. For قَلْبْ typed as لقب the text is "ل>ق ق>ل =ب".
    std::string out;
    for (const LetterResult& letter : check.letters) {
        if (!out.empty())
            out += ' ';
        switch (letter.mark) {
        case LetterMark::Right:
            out += "=" + letter.typed;
            break;
        case LetterMark::Wrong:
            out += letter.typed + ">" + letter.expected;
            break;
        case LetterMark::Missing:
            out += "-" + letter.expected;
            break;
        case LetterMark::Extra:
            out += "+" + letter.typed;
            break;
        }
    }
    return out;
}

// Where several alignments need equally few edits, the table settles which one is wanted: in بااب
// the second ا is the extra one, and in أصدد the second د. Swapped letters count as two wrong
// letters, as there is no mark for a swap.
TEST(TypedAnswer, LettersAlignedByTheFewestEdits)
{
    const struct {
        const char* name;
        const char* written;
        const char* typed;
        // When false, the marks show letters stripped of their signs; when true, each letter is
        // compared and shown with the signs it carries, as in "سِ>سَ".
        bool withVowels;
        bool right;
        const char* marks;
    } cases[] = {
        {"right, vowel signs left out", "أَسَدْ", "أسد", false, true, "=أ =س =د"},
        {"right, typed with its signs", "أَسَدْ", "أَسَدْ", false, true, "=أ =س =د"},
        {"one wrong letter", "أَسَدْ", "أصد", false, false, "=أ ص>س =د"},
        {"a letter left out", "أَرْنَبْ", "أنب", false, false, "=أ -ر =ن =ب"},
        {"a letter typed in excess", "بَابْ", "بااب", false, false, "=ب =ا +ا =ب"},
        {"a letter typed twice, another misheard", "أَسَدْ", "أصدد", false, false, "=أ ص>س =د +د"},
        {"two letters swapped", "قَلْبْ", "لقب", false, false, "ل>ق ق>ل =ب"},
        {"the hamza's seat is a letter of its own", "أَسَدْ", "اسد", false, false, "ا>أ =س =د"},
        {"ta marbuta is not ha", "سَاعَةْ", "ساعه", false, false, "=س =ا =ع ه>ة"},
        {"alif maqsura is not ya", "كُمَّثْرَى", "كمثري", false, false, "=ك =م =ث =ر ي>ى"},
        {"nothing typed: every letter left out", "تَاجْ", "", false, false, "-ت -ا -ج"},
        {"blanks, a tatweel and Latin letters count for nothing", "تَاجْ", " تـاج x ", false, true, "=ت =ا =ج"},
        {"with vowel signs: a wrong vowel is a wrong letter", "أَسَدْ", "أَسِدْ", true, false, "=أَ سِ>سَ =دْ"},
        {"with vowel signs: a sign left out is a wrong letter", "أَسَدْ", "أَسَد", true, false, "=أَ =سَ د>دْ"},
        {"without vowel signs: a wrong vowel passes", "أَسَدْ", "أُسِد", false, true, "=أ =س =د"},
        {"a sign typed before any letter rides on nothing", "بَابْ", "َباب", false, true, "=ب =ا =ب"},
    };
    for (const auto& c : cases) {
        // Adds the row's name to a failure in this pass of the loop, since the rows share the same
        // two checks.
        SCOPED_TRACE(c.name);
        const TypedCheck check = checkTyped(c.written, c.typed, c.withVowels);
        EXPECT_EQ(check.right, c.right);
        EXPECT_EQ(marks(check), c.marks);
    }
}

TEST(TypedAnswer, ShaddaTypedInTheOtherOrderIsTheSameLetter)
{
    // Keyboards put fatha and shadda in either order; the word is the same.
    const std::string fathaFirst = "\u0628\u064E\u0637\u064E\u0651";
    const std::string shaddaFirst = "\u0628\u064E\u0637\u0651\u064E";
    // Makes sure that the two strings really differ, or the check that follows would compare a
    // text with itself.
    ASSERT_NE(fathaFirst, shaddaFirst);
    EXPECT_TRUE(checkTyped(fathaFirst, shaddaFirst, true).right);
    EXPECT_FALSE(checkTyped(fathaFirst, "\u0628\u064E\u0637\u064E", true).right) << "without its shadda";
}

TEST(TypedAnswer, ConfusionsNameTheBareLetterHeardAndTyped)
{
    const TypedCheck check = checkTyped("ثَعْلَبْ", "تعلبب", true);
    // With vowel signs asked for and none typed, every letter is wrong by
    // its signs; the confusions still name letters, without signs.
    EXPECT_FALSE(check.right);
    const TypedCheck bare = checkTyped("ثَعْلَبْ", "تعلبب", false);
    // Each pair is the letter heard, then the one typed. An empty first side tells of an extra
    // letter, here ب, and an empty second side of one left out, as with ر below; letters that are
    // right add no pair.
    EXPECT_EQ(bare.confusions, (std::vector<LetterConfusion>{{"ث", "ت"}, {"", "ب"}}));
    EXPECT_EQ(checkTyped("أَرْنَبْ", "أنب", false).confusions, (std::vector<LetterConfusion>{{"ر", ""}}));
    EXPECT_TRUE(checkTyped("أَسَدْ", "أسد", false).confusions.empty());
}

TEST(TypedAnswer, AWordWithoutLettersIsNeverRight)
{
    // With nothing expected there is nothing to get wrong, so an absence of mistakes can't be
    // enough to be right. Blanks count as no letters, with vowel signs asked for or not.
    EXPECT_FALSE(checkTyped("", "", false).right);
    EXPECT_FALSE(checkTyped("  ", "", true).right);
}

}  // namespace
}  // namespace lesson
