// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Voice.h"

#include "base/LessonError.h"
#include "base/Lines.h"
#include "lessons/LessonLetters.h"
#include "lessons/ArabicScript.h"

#include <QString>

#include <algorithm>
#include <array>
#include <set>

namespace lesson {
namespace {

constexpr char16_t kAlef = 0x0627;
constexpr char16_t kHeh = 0x0647;

bool isShortVowel(QChar c)
{
    return c == kFatha || c == kDamma || c == kKasra;
}

bool isGlide(QChar c)
{
    return c == kYeh || c == kWaw;
}

// The engine's vowels: Arabic's a i u, and the e that stands for a backed i.
bool isEngineVowel(char c)
{
    return c == 'a' || c == 'i' || c == 'u' || c == 'e';
}

QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Shadda first, then the vowel: the order the engine's letter rules expect.
QString shaddaFirst(QString word)
{
    for (qsizetype i = 0; i + 1 < word.size(); ++i) {
        if (isShortVowel(word[i]) && word[i + 1] == kShadda)
            std::swap(word[i], word[i + 1]);
    }
    return word;
}

// يّ/وّ -> يْي/وْو: the engine reads a doubled ي as a long ī.
QString doubledGlidesWrittenOut(const QString& word)
{
    QString out;
    for (qsizetype i = 0; i < word.size(); ++i) {
        out += word[i];
        if (isGlide(word[i]) && i + 1 < word.size() && word[i + 1] == kShadda) {
            out += QChar(kSukun);
            out += word[i];
            ++i;
        }
    }
    return out;
}

// A ي/و that carries a vowel or sukun is a consonant: the engine must not
// join it to the vowel before it into a long vowel or a split diphthong; nor
// read ي with kasra as a long ī.
QString glidesKeptConsonants(const QString& word)
{
    QString out;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const bool consonantal = isGlide(word[i]) && i + 1 < word.size()
                                 && (isShortVowel(word[i + 1]) || word[i + 1] == kSukun);
        if (consonantal && i > 0 && isShortVowel(word[i - 1]))
            out += QChar(kTatweel);
        out += word[i];
        if (word[i] == kYeh && i + 1 < word.size() && word[i + 1] == kKasra)
            out += QChar(kTatweel);
    }
    return out;
}

// The pause form of a final ة is the vowel before it (-a); after a long ā
// the ة stays audible as h (سُلَحْفَاة: sulaḥfāh).
QString pauseForm(QString word)
{
    qsizetype end = word.size();
    if (end > 0 && word[end - 1] == kSukun)
        --end;
    if (end > 0 && word[end - 1] == kTehMarbuta) {
        const bool afterLongA = end > 1 && word[end - 2] == kAlef;
        word.truncate(end - 1);
        if (afterLongA)
            word += QChar(kHeh);
    }
    return word;
}

// --- stress on espeak-ng phonemes ---

// One phoneme of a word: a vowel (with its length) or a consonant. A ':'
// after a consonant is its doubling, counted as a second consonant.
struct Phoneme {
    std::string text;
    bool vowel = false;
    bool longVowel = false;
};

std::vector<Phoneme> phonemesOf(std::string_view word)
{
    // espeak-ng names of the Arabic consonants written with two characters.
    static constexpr std::array<std::string_view, 5> kTwoCharacter{"dZ", "dH", "gH", "t[", "s["};
    std::vector<Phoneme> result;
    std::size_t i = 0;
    while (i < word.size()) {
        const char c = word[i];
        if (c == '\'' || c == ',') {
            ++i;
            continue;
        }
        Phoneme p;
        if (c == 'a' || c == 'i' || c == 'u') {
            std::size_t end = i + 1;
            if (end < word.size() && word[end] == '.')
                ++end;
            p.vowel = true;
            if (end < word.size() && word[end] == ':') {
                ++end;
                p.longVowel = true;
            }
            p.text = std::string(word.substr(i, end - i));
            i = end;
        } else {
            std::size_t length = 1;
            for (const std::string_view two : kTwoCharacter) {
                if (word.substr(i, 2) == two)
                    length = 2;
            }
            p.text = std::string(word.substr(i, length));
            i += length;
        }
        result.push_back(std::move(p));
    }
    return result;
}

std::string restressWord(std::string_view word)
{
    const std::vector<Phoneme> phonemes = phonemesOf(word);
    std::vector<std::size_t> vowels;
    for (std::size_t i = 0; i < phonemes.size(); ++i) {
        if (phonemes[i].vowel)
            vowels.push_back(i);
    }
    if (vowels.empty())
        return std::string(word);
    const std::size_t count = vowels.size();
    // Consonants between a vowel and the next one (or the end of the word).
    auto consonantsAfter = [&](std::size_t k) {
        const std::size_t end = k + 1 < count ? vowels[k + 1] : phonemes.size();
        return end - vowels[k] - 1;
    };
    // Inside a word the last consonant before a vowel starts its syllable.
    auto heavy = [&](std::size_t k) {
        const std::size_t coda = consonantsAfter(k) - (k + 1 < count ? 1 : 0);
        return phonemes[vowels[k]].longVowel || coda >= 1;
    };
    const std::size_t last = count - 1;
    const bool superheavyEnd = consonantsAfter(last) >= 2 || (phonemes[vowels[last]].longVowel && consonantsAfter(last) >= 1);
    std::size_t stressed = 0;
    if (count == 1 || superheavyEnd)
        stressed = last;
    else if (heavy(last - 1) || count == 2)
        stressed = last - 1;
    else
        stressed = last - 2;

    std::string out;
    for (std::size_t i = 0; i < phonemes.size(); ++i) {
        if (i == vowels[stressed])
            out += '\'';
        out += phonemes[i].text;
    }
    return out;
}

}  // namespace

std::vector<std::string> phonemeTokens(std::string_view phonemes)
{
    static constexpr std::array<std::string_view, 5> kTwoCharacter{"dZ", "dH", "gH", "t[", "s["};
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < phonemes.size()) {
        std::size_t length = 1;
        if (isEngineVowel(phonemes[i])) {
            while (i + length < phonemes.size() && (phonemes[i + length] == '.' || phonemes[i + length] == ':'))
                ++length;
        } else {
            for (const std::string_view two : kTwoCharacter) {
                if (phonemes.substr(i, 2) == two)
                    length = 2;
            }
        }
        tokens.emplace_back(phonemes.substr(i, length));
        i += length;
    }
    return tokens;
}

bool isEmphatic(std::string_view phoneme)
{
    return phoneme == "t[" || phoneme == "s[" || phoneme == "dH" || phoneme == "Z";
}

bool isBackingUvular(std::string_view phoneme)
{
    return phoneme == "q" || phoneme == "X" || phoneme == "Q";
}

std::string backedBesideHeavyLetters(std::string_view phonemes)
{
    std::vector<std::string> tokens = phonemeTokens(phonemes);
    auto marks = [](const std::string& t) { return t == "'" || t == "," || t == ":"; };
    // The consonant next to token i in direction `step`, within the word.
    auto at = [&](std::ptrdiff_t k) { return k >= 0 && k < std::ptrdiff_t(tokens.size()) ? tokens[std::size_t(k)] : std::string(); };
    auto next = [&](std::ptrdiff_t k, int step) {
        k += step;
        while (marks(at(k)))
            k += step;
        return k;
    };
    // The consonant next to token i in direction `step`, within the word; after
    // a vowel, a glide that closes its syllable (the y of ay, the w of aw) is
    // passed over: the whole diphthong is backed (بَيْضَة, خَيْط).
    auto neighbour = [&](std::size_t i, int step) -> std::string {
        const std::ptrdiff_t k = next(std::ptrdiff_t(i), step);
        const bool glide = at(k) == "j" || at(k) == "w";
        if (step > 0 && glide && !isEngineVowel(at(next(k, step)).c_str()[0]))
            return at(next(k, step));
        return at(k);
    };
    std::string out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        std::string& t = tokens[i];
        const bool arabicVowel = t[0] == 'a' || t[0] == 'i' || t[0] == 'u' || t[0] == 'e';
        const std::string before = neighbour(i, -1);
        const std::string after = neighbour(i, +1);
        const bool emphatic = isEmphatic(before) || isEmphatic(after);
        const bool uvular = isBackingUvular(before) || isBackingUvular(after);
        const bool backed = t.size() > 1 && t[1] == '.';
        if (arabicVowel && (emphatic || uvular)) {
            if (t[0] == 'i' || t[0] == 'e')
                t = "i" + t.substr(backed ? 2 : 1);
            else if ((emphatic || t[0] == 'a') && !backed)
                t.insert(1, ".");
        }
        out += t;
    }
    return out;
}

std::string engineSpelling(std::string_view vowelled)
{
    return pauseForm(glidesKeptConsonants(doubledGlidesWrittenOut(shaddaFirst(q(vowelled))))).toStdString();
}

std::string restress(std::string_view phonemes)
{
    std::string out;
    std::size_t start = 0;
    while (start <= phonemes.size()) {
        const std::size_t space = std::min(phonemes.find(' ', start), phonemes.size());
        if (space > start)
            out += restressWord(phonemes.substr(start, space - start));
        if (space < phonemes.size())
            out += ' ';
        start = space + 1;
    }
    return out;
}

std::vector<std::string> spokenParts(const PictureRow& row)
{
    if (row.role == PictureRole::Sign)
        return row.examples();
    if (row.role != PictureRole::Letter)
        return {row.arabic};
    std::vector<std::string> parts{row.letterName()};
    for (const ShortVowel vowel : kShortVowels)
        parts.push_back(syllable(row.letter(), vowel));
    for (const std::string& syllable : row.syllablesAtWork())
        parts.push_back(syllable);
    return parts;
}

std::vector<std::string> partsOfRecording(const LessonTable& table, const std::string& sound)
{
    std::vector<std::string> longest;
    for (const PictureRow& row : table.rows()) {
        if (row.sound != sound)
            continue;
        std::vector<std::string> parts = spokenParts(row);
        const std::vector<std::string>& shorter = parts.size() < longest.size() ? parts : longest;
        const std::vector<std::string>& longer = parts.size() < longest.size() ? longest : parts;
        if (!std::equal(shorter.begin(), shorter.end(), longer.begin()))
            throw LessonError(row.control + " and another picture share " + sound + " but ask it to say different words");
        if (parts.size() > longest.size())
            longest = std::move(parts);
    }
    return longest;
}

std::vector<SpokenRecording> spokenRecordings(const LessonTable& table)
{
    std::vector<SpokenRecording> recordings;
    std::set<std::string> named;
    for (const PictureRow& row : table.rows()) {
        if (!row.sound.empty() && named.insert(row.sound).second)
            recordings.push_back({row.sound, partsOfRecording(table, row.sound)});
    }
    for (const LessonLetter& letter : lessonLetters(table)) {
        for (const ShortVowel vowel : kShortVowels)
            recordings.push_back({syllableRecording(letter.number, vowel), {syllable(letter.letter, vowel)}});
    }
    return recordings;
}

VoiceOverrides VoiceOverrides::parse(std::string_view text)
{
    VoiceOverrides overrides;
    std::size_t lineNumber = 0;
    for (const std::string& line : splitLines(text)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        const auto tab = line.find('\t');
        const auto fail = [&](const std::string& why) {
            return LessonError("Voice overrides, line " + std::to_string(lineNumber) + ": " + why);
        };
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size())
            throw fail("expected \"word<TAB>phonemes\"");
        const std::string word = line.substr(0, tab);
        if (!overrides.m_entries.emplace(word, line.substr(tab + 1)).second)
            throw fail(word + " is given twice");
    }
    return overrides;
}

const std::string* VoiceOverrides::find(const std::string& vowelled) const
{
    const auto it = m_entries.find(vowelled);
    return it == m_entries.end() ? nullptr : &it->second;
}

}  // namespace lesson
