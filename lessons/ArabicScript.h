// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How Arabic script is written, as far as the lesson needs it: which marks
// ride on a letter, which letters join the one after them, and what a hamza
// on an alif is. The letter pages, the pictures and the voice all read words
// through these rules.

#include "base/ArabicLetters.h"

#include <string>
#include <string_view>
#include <vector>

namespace lesson {

inline constexpr char16_t kFathatan = 0x064B;
inline constexpr char16_t kFatha = 0x064E;
inline constexpr char16_t kDamma = 0x064F;
inline constexpr char16_t kKasra = 0x0650;
inline constexpr char16_t kShadda = 0x0651;
inline constexpr char16_t kSukun = 0x0652;
inline constexpr char16_t kDaggerAlif = 0x0670;
inline constexpr char16_t kTatweel = 0x0640;
inline constexpr char16_t kYeh = 0x064A;
inline constexpr char16_t kWaw = 0x0648;
inline constexpr char16_t kTehMarbuta = 0x0629;


// The letters of a vowelled word, without its vowel signs, each as UTF-8.
std::vector<std::string> baseLetters(std::string_view arabic);

// The letter itself, a hamza on or under an alif being a sign the alif
// carries: أ, إ and آ are ا; any other letter is itself.
std::string bareLetter(std::string_view letter);

// Whether `letter` (UTF-8) joins the letter after it, and so has an initial
// and a medial form. The alif, dal, dhal, ra, zay and waw (with or without a
// hamza), the ta marbuta, the alif maqsura and the lone hamza never do.
bool joinsToNext(std::string_view letter);
// Whether `letter` joins the letter before it: all but the lone hamza.
bool joinsToPrevious(std::string_view letter);

// The shape the `index`-th of a word's letters takes (0-based).
enum class LetterShape { Isolated, Initial, Medial, Final };
LetterShape shapeAt(const std::vector<std::string>& letters, std::size_t index);

}  // namespace lesson
