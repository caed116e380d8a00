// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/LessonError.h"

#include <gtest/gtest.h>

namespace lesson {
namespace {

TEST(FillPattern, PlaceholdersTakeTheirArgumentsOnce)
{
    struct Case {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* filled;
    };
    const Case cases[] = {
        {"Cannot open file %1", {"/a/b.jpg"}, "Cannot open file /a/b.jpg"},
        {"Cannot decode %1: %2", {"x.jpg", "Not a JPEG file"}, "Cannot decode x.jpg: Not a JPEG file"},
        // Translations may put the arguments in another order.
        {"%2 (%1)", {"x.jpg", "csonka"}, "csonka (x.jpg)"},
        // A file name that holds a placeholder is not filled in again.
        {"Cannot decode %1: %2", {"%2.jpg", "reason"}, "Cannot decode %2.jpg: reason"},
        {"Cannot open file %1", {"100%"}, "Cannot open file 100%"},
        // Missing arguments leave their placeholder visible rather than vanish.
        {"Cannot decode %1: %2", {"x.jpg"}, "Cannot decode x.jpg: %2"},
        {"%", {}, "%"},
        {"", {"unused"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillPattern(c.pattern, c.arguments), c.filled) << c.pattern;
}

TEST(LessonError, OwnWordsKeepTheirPatternAndLibraryWordsHaveNone)
{
    const LessonError own = cannotOpenFile(std::string("/x/a\0b.txt", 10));
    EXPECT_STREQ(own.what(), "Cannot open file /x/a\\0b.txt");
    ASSERT_TRUE(own.message());
    EXPECT_STREQ(own.message()->pattern, ErrorTexts::cannotOpenFile);
    EXPECT_STREQ(own.message()->context, "lesson::ErrorTexts");
    EXPECT_EQ(own.message()->arguments, std::vector<std::string>{"/x/a\\0b.txt"});

    const LessonError outside("Couldn't read first 12 bytes of audio data");
    EXPECT_FALSE(outside.message());
}

}  // namespace
}  // namespace lesson
