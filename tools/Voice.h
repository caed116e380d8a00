// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the speech engine (espeak-ng, Arabic voice) is given for a recording.
// The content table stores words as a reader writes them; the engine reads
// some spellings its own way, so the words are respelled for it here, and its
// phoneme transcription gets the stress of the word said on its own.

#include "lessons/LessonTable.h"
#include "lessons/VoiceManifest.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// The vowelled word respelled so that the engine's letter rules read it as
// said on its own:
//  - shadda before the short vowel (the table keeps Unicode's order, vowel
//    first, and the engine then loses the vowel or the doubling);
//  - a doubled ي/و written out as two letters, the engine reading a doubled
//    ي as a long ī;
//  - a tatweel between a short vowel and a consonantal ي/و after it, and
//    between ي and its kasra, so that ay/aw stay one syllable and iya/yi are
//    not read as long vowels;
//  - a final ة dropped: the pause form ends in the vowel before it (-a), where
//    the engine would say a [t].
std::string engineSpelling(std::string_view vowelled);

// Moves the primary stress of one word's phonemes (espeak-ng notation) to the
// syllable Arabic stresses in a word said on its own: the last syllable if it
// is superheavy (long vowel or two consonants after its vowel), otherwise the
// last but one if heavy, otherwise the one before that.
std::string restress(std::string_view phonemes);

// A transcription cut into the engine's phonemes: stress marks, blanks and
// commas, vowels with their '.' (backed) and ':' (long), consonants, and the
// ':' that doubles the consonant before it.
std::vector<std::string> phonemeTokens(std::string_view phonemes);

// ص ض ط ظ as the engine names them (t[ s[ dH Z). The engine has no
// pharyngealised consonant of its own beyond these names: dH sounds as d and
// Z as ð, so what a listener hears as emphatic is the backed vowel beside it.
bool isEmphatic(std::string_view phoneme);

// ق خ غ as the engine names them (q X Q): heavy letters too, whose a is
// backed as beside an emphatic; the engine says the plain a beside them.
bool isBackingUvular(std::string_view phoneme);

// Every a and u right before or after an emphatic, within its word, is
// backed: a -> a., a: -> a.:, u -> u., u: -> u.:; so is an a right beside
// ق خ غ, and the vowel of a diphthong (ay, aw) right before one. The engine
// backs only some of them itself: the vowel after, not the one before
// (عَظْم, وَطْوَاط) and not a long ā two places on. An i stays the plain i
// (the engine's own i. made plain): its backed forms sound as a Hungarian é,
// and a and u carry the contrast.
std::string backedBesideHeavyLetters(std::string_view phonemes);

// What a recording says, each part in the table's vowelled spelling: a word
// recording the word; a letter recording the letter's name, then the letter
// with fatha, kasra and damma (alif with hamza), so that it teaches the sound,
// then the syllables the row shows the letter at work in.
// Rows that share a recording must ask for the same parts or one the start of
// the other's; the recording says the longer (`partsOfRecording`).
std::vector<std::string> spokenParts(const PictureRow& row);
// What the recording `sound` says: the longest of its rows' parts. Throws
// LessonError when two of its rows ask for different words.
std::vector<std::string> partsOfRecording(const LessonTable& table, const std::string& sound);

// One recording the voice makes: its file in voice/ and what it says.
struct SpokenRecording {
    std::string file;
    std::vector<std::string> parts;
};
// Every recording of the lesson, each once: those the table's rows name, in
// table order, then the syllables the Practice page asks about, each letter
// with fatha, kasra and damma on its own ("2-a.mp3" says بَ).
std::vector<SpokenRecording> spokenRecordings(const LessonTable& table);

// Explicit phoneme spellings for words the engine still says wrongly, keyed by
// the vowelled word as the content table writes it. Lines are
// "word<TAB>phonemes"; "#" starts a comment line.
class VoiceOverrides {
public:
    // Throws LessonError naming the line of the first malformed entry.
    static VoiceOverrides parse(std::string_view text);

    // The phonemes for `vowelled`, or nullptr if the engine reads it itself.
    const std::string* find(const std::string& vowelled) const;
    const std::map<std::string, std::string>& entries() const { return m_entries; }

private:
    std::map<std::string, std::string> m_entries;
};

}  // namespace lesson
