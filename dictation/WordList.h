// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Message.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// The text between the last `open` and the last `close` character of a line;
// empty when either is missing or they are less than two apart. It does not
// pair delimiters: existing word lists rely on the last of each winning.
std::string ExtractBetween(std::string_view text, char open, char close);

// The fields of one word-list line. Three name files: the caption strip
// "[...]", the word picture "(...)" and the recording "{...}"; a fourth,
// "<...>", holds the word as it is written, fully vowelled. The answer runs
// from the line's first "<" to its last ">", so the Arabic may hold any
// bracket; the other three are read from the rest of the line, as from a
// line without an answer. A fifth, "|...|", names the word picture drawn
// without its word, which the check shows while the learner writes the word
// from hearing it: the first two "|" of the line outside the answer. A reader
// that knows only the three names passes over it as other text.
struct EntryFields {
    enum class Answer { None, Written, Empty, Unclosed };

    std::string caption;
    std::string picture;
    std::string recording;
    std::string wordless;  // empty when the line names none
    std::string answer;  // UTF-8, as written; empty unless Written
    Answer answerState = Answer::None;
};
EntryFields fieldsOf(std::string_view line);

// A line holding nothing but blanks and tabs (or nothing at all). Such a line
// is no word: an extra Enter at the end of a teacher's list must not become
// an entry that fails at every step.
bool isBlankLine(std::string_view line);

// The dictation's word list: the lines of "m.txt" that hold something, in
// presentation order, each with its line number in the file.
class WordList {
public:
    // Empties the list, then reads it from `path`. Throws "Cannot open file
    // <path>" and leaves the list empty when the file cannot be read.
    void load(const std::string& path);
    // The entries of these lines, blank ones left out; line numbers count
    // every line, blank or not, from 1.
    void assign(const std::vector<std::string>& lines);

    std::size_t count() const { return m_entries.size(); }
    // Entry `index`, or empty text at or beyond the count.
    const std::string& entry(std::size_t index) const;
    // The line of the file entry `index` came from, counted from 1.
    std::size_t lineNumber(std::size_t index) const { return m_entries.at(index).lineNumber; }

private:
    struct Entry {
        std::string text;
        std::size_t lineNumber = 0;
    };
    std::vector<Entry> m_entries;
};

// "120 Words".
Message wordCountText(std::size_t count);

}  // namespace lesson
