// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// The code points of UTF-8 text; a byte that starts no well-formed sequence
// is left out.
std::u32string codePointsOf(std::string_view utf8);

// Vowel signs (short vowels and tanwin, U+064B to U+0650), shadda, sukun
// and the dagger alif: marks that ride on a letter and are no letter of
// their own.
constexpr bool isVowelSign(char32_t c)
{
    return (c >= 0x064B && c <= 0x0652) || c == 0x0670;
}

// A letter of the Arabic script (not a vowel sign, a digit or the tatweel).
bool isArabicLetter(char32_t c);

// The letter as the alphabet lists it: hamza carriers and final forms count
// as the letter they are written with (أ إ آ ٱ as alif, ؤ as waw, ئ and ى as
// ya, ة as ha).
char32_t alphabetForm(char32_t c);

// The letters a written word is made of, each once, in the alphabet's forms.
std::vector<char32_t> lettersOf(std::string_view utf8);

bool hasArabicLetter(std::string_view utf8);

// One code point as UTF-8.
std::string utf8Of(char32_t c);

}  // namespace lesson
