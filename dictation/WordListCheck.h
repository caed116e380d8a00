// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Folders.h"
#include "base/Message.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace lesson {

class RecordingPlayer;

// What the teacher's check says, in one place for translators.
struct WordListCheckTexts {
    static constexpr const char* context = "lesson::WordListCheckTexts";
    static constexpr const char* checking = LESSON_TEXT("Checking %1");
    static constexpr const char* caption = LESSON_TEXT("caption");
    static constexpr const char* picture = LESSON_TEXT("picture");
    static constexpr const char* recording = LESSON_TEXT("recording");
    static constexpr const char* wordless = LESSON_TEXT("picture without the word");
    static constexpr const char* noNames = LESSON_TEXT("no [caption] (picture) {recording} names on this line");
    static constexpr const char* noFileNamed = LESSON_TEXT("%1: no file named between %2 and %3");
    // %1 the field, %2 the name in the list, %3 what is wrong.
    static constexpr const char* problem = LESSON_TEXT("%1 (%2): %3");
    static constexpr const char* noSuchFile = LESSON_TEXT("no such file");
    static constexpr const char* noSuchFileNear = LESSON_TEXT("no such file; did you mean %1?");
    static constexpr const char* cutToPlace = LESSON_TEXT("%1×%2; the page shows the top-left %3×%4");
    static constexpr const char* answerEmpty = LESSON_TEXT("answer: no written word between < and >");
    static constexpr const char* answerUnclosed = LESSON_TEXT("answer: the written word has no closing >");
    // %1 the written word as the list gives it.
    static constexpr const char* answerNoLetter = LESSON_TEXT("answer (<%1>): no Arabic letter in the written word");
    // A list from before the field was there still works; the teacher hears
    // which lines could have it. %1 the list's file name; %2 one line number,
    // or the lines as numbers and ranges ("1–3, 7").
    static constexpr const char* noWordlessLine =
        LESSON_TEXT("%1:%2: no picture without the word between | and |: the check shows only the caption");
    static constexpr const char* noWordlessLines =
        LESSON_TEXT("%1: lines %2: no picture without the word between | and |: the check shows only the caption");
    static constexpr const char* noEntries = LESSON_TEXT("%1: no entries: the dictation would have no word to show");
    static constexpr const char* summaryOne = LESSON_TEXT("%1 entry, %2 with problems");
    static constexpr const char* summaryMany = LESSON_TEXT("%1 entries, %2 with problems");

    static Message make(const char* pattern, std::vector<std::string> arguments = {})
    {
        return Message{context, pattern, std::move(arguments)};
    }
};

// A teacher's check of a word list before a class: the list is read as the
// dictation reads it, and every entry is tried as a step would try it (both
// pictures decoded, the recording opened by the player), but every field of
// every entry, so one run finds all that is wrong. Nothing is shown; the
// player is expected to sit on a silent audio driver. Every line is in the
// interface's language.
class WordListCheck {
public:
    struct Summary {
        std::size_t entries = 0;
        std::size_t withProblems = 0;
        // An empty list does not work either: the dictation would fail at
        // every step for want of a word.
        bool allWork() const { return entries > 0 && withProblems == 0; }
    };

    WordListCheck(ProgramFolders folders, RecordingPlayer& player) : m_folders(std::move(folders)), m_player(player)
    {
    }

    // Writes which list it checks, one line per problem or note ("m.txt:7:
    // picture (kitten.jpg): no such file; did you mean kitten.jpeg?"), then
    // the summary line. A picture that works but is larger than its place on
    // the page is a note, not a problem: the page shows its top-left part.
    // Lines without a picture without the word are a note too, one for the
    // whole list, just before the summary: a list of a hundred old lines
    // would otherwise bury its real problems. Throws the dictation's error
    // when the list itself cannot be read.
    Summary run(const std::string& listPath, std::ostream& out);

    // "113 entries, 2 with problems".
    static Message summaryText(const Summary& summary);

private:
    // What one file gave when tried: the error text, empty when it works,
    // and a picture's size.
    struct Tried {
        std::string problem;
        int width = 0;
        int height = 0;
    };
    // A file named on many lines is tried once: a list of thousands of lines
    // over a hundred words costs a hundred tries, and the answer cannot differ.
    const Tried& tryPicture(const std::string& path);
    const Tried& tryRecording(const std::string& path);
    // "no such file; did you mean …?" for a name found in none of `folders`.
    std::string missingText(const std::string& name, const std::vector<std::string>& folders);

    ProgramFolders m_folders;
    RecordingPlayer& m_player;
    std::unordered_map<std::string, Tried> m_pictures;
    std::unordered_map<std::string, Tried> m_recordings;
    std::unordered_map<std::string, std::vector<std::string>> m_folderNames;
};

}  // namespace lesson
