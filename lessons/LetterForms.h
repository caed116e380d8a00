// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// The shapes a letter takes in a word: alone, joined on its left only (at a
// word's start), on both sides, on its right only (at the end).
enum class LetterForm { Isolated, Initial, Medial, Final };

// As the stroke table and the answer store name a form: "isolated",
// "initial", "medial", "final".
std::string_view formName(LetterForm form);
std::optional<LetterForm> formNamed(std::string_view name);

// Whether a letter joins the letter after it. ا د ذ ر ز و do not, and so
// have no initial or medial form of their own.
bool joinsOnLeft(std::string_view letter);

// The twenty-eight letters of the alphabet in its order, each as written
// alone: the letters whose forms the Writing page teaches.
const std::vector<std::string_view>& alphabet();

// The forms a letter has, in the order a learner meets them.
std::vector<LetterForm> formsOf(std::string_view letter);

// The letter written so that a shaping engine gives the form: joined to
// invisible neighbours (U+200D ZERO WIDTH JOINER) on the sides the form joins.
std::string formText(std::string_view letter, LetterForm form);

// The form a letter takes where `form` is asked of it: a letter that never
// joins the next is alone at a word's start, and joined on its right only
// in its middle.
LetterForm formItHas(std::string_view letter, LetterForm form);

// The form as a learner is shown it: with a tatweel (U+0640) on each side it
// joins, the neighbour drawn as a line: ـبـ.
std::string formShown(std::string_view letter, LetterForm form);

// The answer store's item for writing a form: "ب initial".
std::string writingItem(std::string_view letter, LetterForm form);

}  // namespace lesson
