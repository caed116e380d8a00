// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/LessonError.h"
#include "base/Lines.h"
#include "dictation/WordList.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace lesson {
namespace {

// The field runs from the last opening mark to the last closing mark in the line, with no matching
// of pairs: in "(a (b) c)" the last '(' is at 3 and the last ')' at 8, which leaves "b) c". When
// the closing mark comes first, as in "]x[", the field is empty.
TEST(ExtractBetween, LastOpeningAndLastClosingWin)
{
    struct Case {
        std::string_view line;
        char open;
        char close;
        // Empty both for a missing mark and for "[]", so a caller can't tell the two apart.
        std::string_view field;
    };
    const Case cases[] = {
        {"[a.jpg] (b.jpg) {c.mp3}", '[', ']', "a.jpg"},
        {"[a.jpg] (b.jpg) {c.mp3}", '(', ')', "b.jpg"},
        {"[a.jpg] (b.jpg) {c.mp3}", '{', '}', "c.mp3"},
        {"{c.mp3} (b.jpg) [a.jpg]", '[', ']', "a.jpg"},
        {"{c.mp3} (b.jpg) [a.jpg]", '{', '}', "c.mp3"},
        {"[a] [b]", '[', ']', "b"},
        {"]x[", '[', ']', ""},
        {"[]", '[', ']', ""},
        {"[x]", '[', ']', "x"},
        {"(a (b) c)", '(', ')', "b) c"},
        {"[no closing", '[', ']', ""},
        {"no opening]", '[', ']', ""},
        {"", '[', ']', ""},
        {"[A.JPG]", '[', ']', "A.JPG"},
        {"  [ blank name ] ", '[', ']', " blank name "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtractBetween(c.line, c.open, c.close), c.field) << c.line << " " << c.open << c.close;
}

// A line end closes a line rather than parting two, so "a\n\n" gives "a" and one empty line, and
// empty text gives no line at all. "\r\n" counts as one end, but "\n\r\n" as two.
TEST(SplitLines, EveryLineEndAndTheFinalEmptyLine)
{
    using Lines = std::vector<std::string>;
    // The case with a NUL gives its length, 5, because a view made from the bare literal would
    // stop at the NUL.
    const std::pair<std::string_view, Lines> cases[] = {
        {"a\r\nb\r\nc\r\n", {"a", "b", "c"}},
        {"a\r\nb\r\nc", {"a", "b", "c"}},
        {"a\nb\nc\n", {"a", "b", "c"}},
        {"a\rb\rc\r", {"a", "b", "c"}},
        {"a\r\n\r\nc\r\n", {"a", "", "c"}},
        {"a\n\nc", {"a", "", "c"}},
        {"a\n\r\nc", {"a", "", "c"}},
        {"a\r\rc", {"a", "", "c"}},
        {"a\n\n", {"a", ""}},
        {"\n", {""}},
        {"", {}},
        {std::string_view("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
    };
    // PrintToString escapes the line ends, so a failure shows which ones the text had.
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(splitLines(text), lines) << ::testing::PrintToString(std::string(text));
}

TEST(WordList, LoadsCountsAndAnswersBeyondTheEnd)
{
    testing::TempDir dir;
    WordList list;
    list.load(dir.write("m.txt", "[a.jpg] (b.jpg) {c.mp3}\r\n\r\n \t\r\n[d.jpg] (e.jpg) {f.mp3}\r\n"));
    ASSERT_EQ(list.count(), 2u) << "lines of blanks and tabs are no entries";
    EXPECT_EQ(list.entry(0), "[a.jpg] (b.jpg) {c.mp3}");
    EXPECT_EQ(list.entry(1), "[d.jpg] (e.jpg) {f.mp3}");
    EXPECT_EQ(list.lineNumber(0), 1u);
    EXPECT_EQ(list.lineNumber(1), 4u) << "line numbers still count the blank lines";
    EXPECT_EQ(list.entry(2), "");
    EXPECT_EQ(list.entry(1000), "");
    EXPECT_EQ(wordCountText(list.count()).text(), "2 Words");

    // Loaded into the same list, so the count of 0 also shows that a load replaces the earlier
    // entries.
    list.load(dir.write("empty.txt", ""));
    EXPECT_EQ(list.count(), 0u);
    EXPECT_EQ(wordCountText(list.count()).text(), "0 Words");
}

TEST(WordList, UnreadableFileEmptiesTheListAndNamesThePath)
{
    testing::TempDir dir;
    WordList list;
    list.load(dir.write("m.txt", "one\ntwo\n"));
    // Without entries here, the count of 0 after the failed load would prove nothing.
    ASSERT_EQ(list.count(), 2u);

    const std::string missing = dir.dir() + "nothing-here.txt";
    try {
        list.load(missing);
        FAIL() << "a missing file must not load";
    } catch (const LessonError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + missing);
    }
    EXPECT_EQ(list.count(), 0u);

    // A folder in the file's place is no list either.
    std::filesystem::create_directory(dir.path() / "folder.txt");
    // On Linux a folder can be opened for reading and fails only when read, so checking the open
    // alone is not enough.
    EXPECT_THROW(list.load(dir.dir() + "folder.txt"), LessonError);
}

}  // namespace
}  // namespace lesson
