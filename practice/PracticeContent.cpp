// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/PracticeContent.h"

#include "base/FileBytes.h"
#include "lessons/VoiceManifest.h"

#include <filesystem>

#include <algorithm>
#include <set>

namespace lesson {
namespace {

// Keeps the number and order of the letters baseLetters() finds; only the form of each one
// changes.
std::vector<std::string> foldedLetters(const std::string& vowelled)
{
    std::vector<std::string> letters = baseLetters(vowelled);
    for (std::string& letter : letters)
        letter = bareLetter(letter);
    return letters;
}

std::string withoutStress(const std::string& input)
{
    // Only the apostrophe and the comma go, so "a'b,c" becomes "abc".
    std::string key;
    std::copy_if(input.begin(), input.end(), std::back_inserter(key), [](char c) { return c != '\'' && c != ','; });
    return key;
}

}  // namespace

RecordingSayings readRecordingSayings(const std::string& voiceDir)
{
    // The name is appended as it stands, so voiceDir must end with a separator.
    const std::string path = voiceDir + "voice.tsv";
    std::error_code missing;
    if (!std::filesystem::exists(path, missing))
        return {};
    RecordingSayings sayings;
    // A file listed twice keeps the input of its later line.
    for (VoiceLine& line : parseManifest(readFileBytes(path)))
        sayings[line.file] = std::move(line.input);
    return sayings;
}

PracticeContent::PracticeContent(const LessonTable& table, ConfusableLetters confusables, RecordingSayings sayings)
    : m_letters(lessonLetters(table)), m_confusables(std::move(confusables)), m_sayings(std::move(sayings))
{
    // Letter numbers count from 1 and indexes from 0, so letter 3 gets index 2. recording() looks
    // the letter up in m_letters by this index, so the list must be in number order.
    for (const LessonLetter& letter : m_letters)
        m_letterItems.push_back({letter.letter, letter.letter, std::size_t(letter.number - 1), {letter.letter}});

    std::set<std::string> recordings;
    for (const PictureRow& row : table.rows()) {
        // The role is tested first, so rows of other roles never claim a recording. The first word
        // row with a given recording is the one considered, and later ones are skipped.
        if (row.role != PictureRole::Word || !recordings.insert(row.sound).second)
            continue;
        const std::string taught = bareLetter(row.letter());
        const auto letter = std::find_if(m_letters.begin(), m_letters.end(),
                                         [&](const LessonLetter& l) { return l.letter == taught; });
        if (letter == m_letters.end())
            continue;  // a word on no letter's page is not one the drill can place
        // The index is the place found in m_letters, not a letter number.
        m_words.push_back({row.sound, row.arabic, std::size_t(letter - m_letters.begin()), foldedLetters(row.arabic)});
    }
}

std::string PracticeContent::recording(Drill drill, std::size_t item, ShortVowel vowel) const
{
    // A word's id is its recording, so the id serves both as store key and as file name. An index
    // out of range throws std::out_of_range.
    if (drill == Drill::Words)
        return m_words.at(item).id;
    return syllableRecording(m_letters.at(m_letterItems.at(item).letter).number, vowel);
}

std::string PracticeContent::saying(Drill drill, std::size_t item, ShortVowel vowel) const
{
    const auto listed = m_sayings.find(recording(drill, item, vowel));
    // The prefixes "input " and "written " keep the two kinds of key apart: an engine input never
    // equals a spelling, even where the text after the prefix is the same.
    if (listed != m_sayings.end())
        return "input " + withoutStress(listed->second);
    return "written " + (drill == Drill::Words ? m_words.at(item).written : syllable(m_letterItems.at(item).written, vowel));
}

}  // namespace lesson
