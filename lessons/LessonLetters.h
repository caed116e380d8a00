// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/LessonTable.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// A letter the lesson teaches, as its letter page presents it.
struct LessonLetter {
    std::string letter;  // the bare letter, as its isolated form is written: "ب"; the alif as "ا"
    int number = 0;  // 1 to 28 in the lesson's (the alphabet's) order
    std::string name;  // its vowelled Arabic name
    std::string hungarian;  // its name as a Hungarian spells it: "Szín"
    std::string latin;  // its Latin name: "Siin"
    std::string recording;  // its letter page's recording: the name, then ba, bi, bu
};

// The letters of the letter rows, once each, in page order. Both Alif pages
// teach one letter. Throws LessonError when the table teaches no letter.
std::vector<LessonLetter> lessonLetters(const LessonTable& table);

// The plain letter the lesson's synthetic voice says `letter` as, where it
// has no sound of its own for it (ض as د, ظ as ذ: only the backed vowel
// beside them differs); else empty. A teacher's recording can say it truly.
std::string_view saidByTheVoiceAs(std::string_view letter);

enum class ShortVowel { Fatha, Kasra, Damma };
inline constexpr std::array<ShortVowel, 3> kShortVowels{ShortVowel::Fatha, ShortVowel::Kasra, ShortVowel::Damma};

// The letter with a short vowel, as written: بَ بِ بُ. The alif is sounded
// through its hamza: أَ إِ أُ.
std::string syllable(std::string_view letter, ShortVowel vowel);
// The recording of a syllable: the letter's number and the vowel, "2-a.mp3"
// (ba), "2-i.mp3" (bi), "2-u.mp3" (bu).
std::string syllableRecording(int letterNumber, ShortVowel vowel);

}  // namespace lesson
