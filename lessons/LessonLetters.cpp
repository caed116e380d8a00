// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/LessonLetters.h"

#include "base/LessonError.h"
#include "lessons/ArabicScript.h"

#include <algorithm>

namespace lesson {

// Lists the letters the lesson teaches, taken from the table's letter rows, and spells their
// syllables and names the recordings. Letters are compared in their bare form, so the first row of
// a letter supplies its names and recording and later rows of it are dropped.
std::vector<LessonLetter> lessonLetters(const LessonTable& table)
{
    std::vector<LessonLetter> letters;
    for (const PictureRow& row : table.rows()) {
        if (row.role != PictureRole::Letter)
            continue;
        const std::string letter = bareLetter(row.letter());
        if (std::any_of(letters.begin(), letters.end(), [&](const LessonLetter& l) { return l.letter == letter; }))
            continue;
        // The size is read before the row is added, so numbers run from 1 without gaps, dropped
        // rows not counted.
        letters.push_back({letter, int(letters.size()) + 1, row.letterName(), row.hungarian, row.english, row.sound});
    }
    if (letters.empty())
        throw LessonError("The letter page table teaches no letter");
    return letters;
}

std::string_view saidByTheVoiceAs(std::string_view letter)
{
    if (letter == "ض")
        return "د";
    if (letter == "ظ")
        return "ذ";
    return {};
}

std::string syllable(std::string_view letter, ShortVowel vowel)
{
    // Any alif is respelled with the hamza its vowel calls for, whatever it carried before: آ with
    // a kasra gives إِ.
    const bool alif = bareLetter(letter) == "ا";
    switch (vowel) {
    case ShortVowel::Fatha:
        return (alif ? std::string("أ") : std::string(letter)) + "\u064E";
    case ShortVowel::Kasra:
        return (alif ? std::string("إ") : std::string(letter)) + "\u0650";
    case ShortVowel::Damma:
        break;
    }
    return (alif ? std::string("أ") : std::string(letter)) + "\u064F";
}

std::string syllableRecording(int letterNumber, ShortVowel vowel)
{
    const char* suffix = vowel == ShortVowel::Fatha ? "-a.mp3" : vowel == ShortVowel::Kasra ? "-i.mp3" : "-u.mp3";
    return std::to_string(letterNumber) + suffix;
}

}  // namespace lesson
