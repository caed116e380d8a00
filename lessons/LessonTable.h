// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/ArabicScript.h"

#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// A letter's forms and name; a word with its illustration; the caption strip
// under either; a sign of the script (a vowel sign, shadda, hamza, ...) shown
// at work in one or more examples.
enum class PictureRole { Letter, Word, Strip, Sign };

// One picture of a letter page, as the content table gives it.
struct PictureRow {
    int page = 0;  // 1 to 29 the letter pages, in tab order; then the Signs page
    std::string control;  // object name, e.g. "Image3"
    PictureRole role = PictureRole::Word;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string sound;  // recording in the voice folder; empty for strips
    // The vowelled word; for a letter, its vowelled name, then any syllables
    // its picture and recording show the letter at work in ("أَلِفْ بَ بَا");
    // for a sign, its examples, split by blanks ("بَ بِ بُ").
    std::string arabic;
    int mark = 0;  // 1-based letter of `arabic` that the page teaches
    std::string hungarian;  // for strips: their word's or sign's; for letters: the name as a Hungarian spells it
    std::string english;  // for letters: the Latin name
    std::string art;  // the illustration, an emoji; for a letter, how it sounds, as a short hint

    bool clickable() const { return role != PictureRole::Strip; }
    // "oroszlán (lion)" for a word and its strip, "Szín (Siin)" for a letter.
    std::string caption() const;
    // For a letter: its vowelled name, and the syllables after it.
    std::string letterName() const;
    std::vector<std::string> syllablesAtWork() const;
    // A sign's examples, in the order said.
    std::vector<std::string> examples() const;
    // The page's letter: the `mark`-th letter of `arabic` (UTF-8).
    std::string letter() const;
    // Where the page's letter stands in `arabic`: the 1-based place of every
    // letter that is the marked one. An alif carrying a hamza is an alif.
    std::vector<int> taughtLetters() const;
};

// The content table: a row per picture, columns split by "|", "#" starts a
// comment line. A strip's text is that of the word or sign row right above it.
class LessonTable {
public:
    // Throws LessonError naming the line of the first malformed row.
    static LessonTable parse(std::string_view text);

    const std::vector<PictureRow>& rows() const { return m_rows; }
    std::vector<const PictureRow*> page(int number) const;
    int pageCount() const;

private:
    std::vector<PictureRow> m_rows;
};

}  // namespace lesson
