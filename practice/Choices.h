// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/LetterForms.h"
#include "practice/PracticeContent.h"
#include "practice/Random.h"

#include <cstddef>
#include <string>
#include <vector>

namespace lesson {

inline constexpr std::size_t kChoiceCount = 4;

// One question: what is heard, and the written choices offered for it.
struct Question {
    Drill drill = Drill::Letters;
    std::size_t item = 0;  // the right answer, an index into the drill's items
    ShortVowel vowel = ShortVowel::Fatha;  // the syllable heard, in the letter drill
    // The form the letter drill's choices are drawn in; each choice in the
    // form its letter has nearest to it.
    LetterForm form = LetterForm::Isolated;
    std::vector<std::size_t> choices;  // items, the right one among them; four where the content allows
    std::size_t rightPlace = 0;  // where the right one is in `choices`
};

// A question on `item` with three wrong choices. They are taken first from
// `pool` (the letters or words the learner practises), and within it and
// then outside it:
//  - letters: the right letter's look-alikes and sound-alikes first, then the rest;
//  - words: words that differ from the right one by one look- or sound-alike
//    letter, then words sharing letters with it (most shared first), then
//    the rest.
// Each rank is drawn in random order. A candidate written like a choice
// already taken, or said like one (PracticeContent::saying), is passed over.
// The right answer's place among the choices is drawn from `random`.
Question makeQuestion(const PracticeContent& content, Drill drill, std::size_t item, ShortVowel vowel,
                      const std::vector<std::size_t>& pool, RandomSource& random);

// The choice at `place` as its button shows it: a word fully vowelled; a
// letter in the question's form, or, where the syllable heard writes the
// letter on a seat of its own (أَ إِ أُ for the alif), that seat alone.
std::string writtenChoice(const PracticeContent& content, const Question& question, std::size_t place);

// The letter the syllable heard is written with: the letter itself, or the
// alif with its hamza (أ, or إ under a kasra).
std::string heardSeat(std::string_view letter, ShortVowel vowel);

// Whether two words of the same length differ in exactly one letter, and the
// two letters there are confusable.
bool differByOneAlikeLetter(const PracticeItem& a, const PracticeItem& b, const ConfusableLetters& confusables);
// How many different letters two items have in common.
std::size_t sharedLetters(const PracticeItem& a, const PracticeItem& b);

}  // namespace lesson
