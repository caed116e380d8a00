// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// How one letter of a typed answer stands against the written word.
enum class LetterMark {
    Right,    // typed as the word has it
    Wrong,    // another letter typed in its place
    Missing,  // left out
    Extra,    // typed where the word has none
};

// One letter of the word (or of the answer, for an extra one), in the order
// the word is written. Each side is one letter with the vowel signs on it,
// as UTF-8; `expected` is empty for an extra letter, `typed` for a missing
// one.
struct LetterResult {
    LetterMark mark = LetterMark::Right;
    std::string expected;
    std::string typed;
};

// A letter heard in the word and written as another, or left out (`typed`
// empty), or written where the word has none (`heard` empty); bare letters,
// without vowel signs.
struct LetterConfusion {
    std::string heard;
    std::string typed;
    bool operator==(const LetterConfusion&) const = default;
};

struct TypedCheck {
    std::vector<LetterResult> letters;
    bool right = false;
    // Every letter not Right, as a confusion.
    std::vector<LetterConfusion> confusions;
};

// Compares what the learner typed with the word as the list writes it,
// letter by letter in writing order, aligned by the fewest edits (a letter
// changed, left out or added). Without `withVowels` the vowel signs (and
// shadda, sukun, tanwin) of both sides are left out; with it a letter whose
// signs differ is wrong. A tatweel and blanks around the word count for
// nothing; a hamza seat, a ta marbuta or an alif maqsura is a letter of its
// own (أ is not ا, ة is not ه), as a teacher marks it.
TypedCheck checkTyped(std::string_view written, std::string_view typed, bool withVowels);

}  // namespace lesson
