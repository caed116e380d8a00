// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Message.h"

namespace lesson {

// What the Dictation page says, in one place for translators.
struct DictationTexts {
    // make() stores this beside the pattern in each Message. It spells the struct's qualified name
    // as a plain string, so a rename of the struct does not change it.
    static constexpr const char* context = "lesson::DictationTexts";
    static constexpr const char* wordCount = LESSON_TEXT("%1 Words");
    static constexpr const char* timeToFinish = LESSON_TEXT("Time to Finish : %1 secondes");
    static constexpr const char* sliderSetting = LESSON_TEXT("%1 s");
    static constexpr const char* noWords = LESSON_TEXT("No words in the list");
    // Argument order carries the meaning: the word's position first, then the total.
    static constexpr const char* wordShown = LESSON_TEXT("Word %1 of %2");
    static constexpr const char* wordNext = LESSON_TEXT("Next: word %1 of %2");
    static constexpr const char* begin = LESSON_TEXT("Begin");
    static constexpr const char* stop = LESSON_TEXT("Stop");
    static constexpr const char* goOn = LESSON_TEXT("Go on");
    static constexpr const char* nextWord = LESSON_TEXT("Next word");
    // Quotes the caption in nextWord, so a change to one needs the same change in the other.
    static constexpr const char* byHand =
        LESSON_TEXT("By hand: each press of Next word (or Enter) shows the next word");
    static constexpr const char* endOfList = LESSON_TEXT("End of the list: starting again");
    static constexpr const char* summary = LESSON_TEXT("%1 of %2 right");
    static constexpr const char* noTeacherWords = LESSON_TEXT("The list has no words of the teacher's own");
    static constexpr const char* noLearntWords =
        LESSON_TEXT("No word of the list is written with only the letters met so far");
    static constexpr const char* noAnswer = LESSON_TEXT("No written answer in the list for this word");

    // Arguments are strings, so callers turn numbers into text first. They are moved into the
    // Message, and their count is not checked against the pattern's placeholders.
    static Message make(const char* pattern, std::vector<std::string> arguments = {})
    {
        return Message{context, pattern, std::move(arguments)};
    }
};

}  // namespace lesson
