// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/ConfusableLetters.h"
#include "lessons/LessonLetters.h"
#include "lessons/LessonTable.h"

#include <map>
#include <string>
#include <vector>

namespace lesson {

// The two drills of the Practice page.
enum class Drill {
    Letters,  // a syllable is heard, its letter is picked
    Words,  // a lesson word is heard, its written form is picked
};

// One thing the learner is asked about: a letter or a lesson word.
struct PracticeItem {
    std::string id;  // what the answer store keys it by: the letter, or the word's recording
    std::string written;  // what its choice shows: the letter alone, or the word fully vowelled
    std::size_t letter = 0;  // index into letters(): the letter itself, or the one the word's page teaches
    std::vector<std::string> letters;  // the word's letters without vowel signs, the alif with hamza as ا
};

// What each recording says, as the build's manifest of the recordings
// (voice/voice.tsv) lists it: the file and the engine's exact input.
using RecordingSayings = std::map<std::string, std::string>;
// The manifest in `voiceDir`; nothing when there is none (the drills then
// tell recordings apart by their spelling). Throws LessonError when it
// cannot be read or is malformed.
RecordingSayings readRecordingSayings(const std::string& voiceDir);

// Everything the drills ask about, built from the letter page table, the
// confusable letters and what the recordings say.
class PracticeContent {
public:
    PracticeContent(const LessonTable& table, ConfusableLetters confusables, RecordingSayings sayings);

    const std::vector<LessonLetter>& letters() const { return m_letters; }
    const ConfusableLetters& confusables() const { return m_confusables; }
    const std::vector<PracticeItem>& items(Drill drill) const { return drill == Drill::Letters ? m_letterItems : m_words; }

    // The recording a question on `item` plays: the letter's syllable with
    // `vowel`, or the word (whose recording ignores the vowel).
    std::string recording(Drill drill, std::size_t item, ShortVowel vowel) const;

    // How the lesson's recording of `item` sounds, as a key: two items whose
    // keys are equal are said the same way and never both offered. The key is
    // the engine's input for the recording with its stress marks left out
    // (the engine's sound follows from its input, and a learner hearing a
    // word alone cannot tell stress apart); a recording the manifest does
    // not list is keyed by what it says, as written, so only identical
    // spellings count as said alike.
    std::string saying(Drill drill, std::size_t item, ShortVowel vowel) const;

private:
    std::vector<LessonLetter> m_letters;
    ConfusableLetters m_confusables;
    RecordingSayings m_sayings;
    std::vector<PracticeItem> m_letterItems;
    std::vector<PracticeItem> m_words;
};

}  // namespace lesson
