// SPDX-License-Identifier: GPL-3.0-or-later
// What the voice is given for each recording, checked by what the speech
// engine itself makes of it.
#include "base/LessonError.h"
#include "base/FileBytes.h"
#include "lessons/ArabicScript.h"
#include "lessons/LessonLetters.h"
#include "lessons/LessonTable.h"
#include "tools/Voice.h"

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace lesson {
namespace {

// --- what a vowelled spelling says must be heard ---

struct Expected {
    int vowels = 0;  // one per vowel sign, short or long
    int doubled = 0;  // one per shadda
    int longVowels = 0;  // ā, ī, ū
    int diphthongs = 0;  // ay, aw (also the ay of ayy)
    bool endsInTaMarbuta = false;
    bool endsInLongAAndTaMarbuta = false;  // سُلَحْفَاة: said -āh in pause
};

Expected expectedFrom(const std::string& vowelled)
{
    const std::u32string w = QString::fromStdString(vowelled).toStdU32String();
    Expected e;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const char32_t c = w[i];
        // The vowel on the letter before; the table writes it before any shadda.
        const std::size_t back = i > 1 && w[i - 1] == kShadda ? 2 : 1;
        const char32_t before = i >= back ? w[i - back] : 0;
        const char32_t after = i + 1 < w.size() ? w[i + 1] : 0;
        // A tanwīn is its vowel and an n.
        if (c == kFatha || c == kKasra || c == kDamma || (c >= kFathatan && c <= kFathatan + 2))
            ++e.vowels;
        if (c == kShadda)
            ++e.doubled;
        else if (c == U'آ' || c == kDaggerAlif || ((c == U'ا' || c == U'ى') && before == kFatha))
            ++e.longVowels;
        else if ((c == U'و' && before == kDamma) || (c == U'ي' && before == kKasra))
            e.longVowels += isVowelSign(after) ? 0 : 1;  // with a sign of its own it is a consonant
        // A glide closing a fatha's syllable: بَيْت, and the first half of سَيَّارَة.
        bool closes = false;
        for (std::size_t k = i + 1; k < w.size() && isVowelSign(w[k]); ++k)
            closes = closes || w[k] == kSukun || w[k] == kShadda;
        if ((c == U'ي' || c == U'و') && before == kFatha && closes)
            ++e.diphthongs;
    }
    std::u32string end = w;
    if (!end.empty() && end.back() == kSukun)
        end.pop_back();
    e.endsInTaMarbuta = !end.empty() && end.back() == U'ة';
    e.endsInLongAAndTaMarbuta = e.endsInTaMarbuta && end.size() > 1 && end[end.size() - 2] == U'ا';
    return e;
}

// --- what the engine's transcription shows ---

struct Heard {
    std::vector<std::string> phonemes;  // stress marks left out
    std::vector<bool> vowel;
    int vowels = 0;
    int doubled = 0;
    int longVowels = 0;
    int diphthongs = 0;
    int stresses = 0;
    bool splitVowels = false;  // two vowels side by side: a syllable too many
    bool finalShortStressed = false;  // stress on a final open short syllable
};

Heard heardFrom(const std::string& transcription)
{
    Heard h;
    int stressedVowel = -1;
    int vowels = 0;
    std::size_t i = 0;
    while (i < transcription.size()) {
        const char c = transcription[i];
        if (c == '\'') {
            ++h.stresses;
            stressedVowel = vowels;
            ++i;
            continue;
        }
        if (c == ',') {
            ++i;
            continue;
        }
        if (c == ':' && !h.phonemes.empty() && !h.vowel.back()) {
            ++h.doubled;
            ++i;
            continue;
        }
        std::string p;
        // e is the i an emphatic backs.
        bool isVowel = c == 'a' || c == 'i' || c == 'u' || c == 'e';
        if (isVowel) {
            std::size_t end = i + 1;
            if (end < transcription.size() && transcription[end] == '.')
                ++end;
            if (end < transcription.size() && transcription[end] == ':') {
                ++end;
                ++h.longVowels;
            }
            p = transcription.substr(i, end - i);
            ++vowels;
        } else {
            const std::string two = transcription.substr(i, 2);
            p = (two == "dZ" || two == "dH" || two == "gH" || two == "t[" || two == "s[") ? two : std::string(1, c);
        }
        i += p.size();
        if (!h.phonemes.empty()) {
            if (isVowel && h.vowel.back())
                h.splitVowels = true;
            if (!isVowel && !h.vowel.back() && p == h.phonemes.back())
                ++h.doubled;
            if ((p == "j" || p == "w") && h.vowel.back() && h.phonemes.back()[0] == 'a'
                && h.phonemes.back().back() != ':')
                ++h.diphthongs;
        }
        h.phonemes.push_back(p);
        h.vowel.push_back(isVowel);
    }
    h.vowels = vowels;
    const bool endsInShortVowel = !h.vowel.empty() && h.vowel.back() && h.phonemes.back().back() != ':';
    h.finalShortStressed = vowels > 1 && stressedVowel == vowels - 1 && endsInShortVowel;
    return h;
}

// One transcription line per clause: the parts of a letter recording are
// said with pauses between them.
std::vector<std::string> transcribe(const std::string& input)
{
    QProcess espeak;
    espeak.start(QStringLiteral(ESPEAK_NG), {"-v", "ar", "-q", "-x", QString::fromStdString(input)});
    if (!espeak.waitForFinished(20000) || espeak.exitCode() != 0)
        throw LessonError("espeak-ng failed on " + input);
    std::vector<std::string> lines;
    for (const QString& line : QString::fromUtf8(espeak.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        if (!line.trimmed().isEmpty())
            lines.push_back(line.trimmed().toStdString());
    }
    return lines;
}

std::vector<std::string> partsOf(const std::string& written)
{
    std::vector<std::string> parts;
    for (const QString& part : QString::fromStdString(written).split(QStringLiteral("، ")))
        parts.push_back(part.toStdString());
    return parts;
}

// The engine's sound for `input`, as the generator asks it.
QByteArray sound(const std::string& input)
{
    QProcess espeak;
    espeak.start(QStringLiteral(ESPEAK_NG), {"-v", "ar", "-s", "120", "--stdout", QString::fromStdString(input)});
    if (!espeak.waitForFinished(20000) || espeak.exitCode() != 0)
        throw LessonError("espeak-ng failed on " + input);
    return espeak.readAllStandardOutput();
}

// The letters the lesson tells the learner the voice cannot say are exactly
// those the engine says as their plain partner, sound for sound: if a newer
// engine gives them a sound of their own, the note on their pages goes.
TEST(Voice, SaysAsPlainExactlyTheLettersTheLessonSaysItDoes)
{
    const std::pair<const char*, std::pair<std::string, std::string>> emphatics[] = {
        {"ص", {"s[", "s"}}, {"ض", {"dH", "d"}}, {"ط", {"t[", "t"}}, {"ظ", {"Z", "D"}}};
    for (const auto& [letter, phonemes] : emphatics) {
        const QByteArray heavy = sound("[[" + phonemes.first + "a]]");
        EXPECT_GT(heavy.size(), 1000) << letter;
        EXPECT_EQ(heavy == sound("[[" + phonemes.second + "a]]"), !saidByTheVoiceAs(letter).empty()) << letter;
    }
}

TEST(VoiceManifest, NamesEveryRecordingWithWhatTheTableSays)
{
    const LessonTable table = LessonTable::parse(readFileBytes(CONTENT_TABLE));
    std::map<std::string, std::string> written;
    for (const VoiceLine& line : parseManifest(readFileBytes(LESSON_DIR "/voice/voice.tsv")))
        EXPECT_TRUE(written.emplace(line.file, line.written).second) << line.file << " is in the manifest twice";
    for (const PictureRow& row : table.rows()) {
        if (row.sound.empty())
            continue;
        const auto it = written.find(row.sound);
        ASSERT_NE(it, written.end()) << row.sound << " (" << row.arabic << ") is not in the manifest";
        // A word says itself; a letter its name, its three vowels and any
        // syllables its row shows it at work in; a recording two rows share
        // says what the longer asks.
        const std::vector<std::string> said = partsOf(it->second);
        std::vector<std::string> asked = spokenParts(row);
        ASSERT_GE(said.size(), asked.size()) << row.sound << " " << it->second;
        EXPECT_TRUE(std::equal(asked.begin(), asked.end(), said.begin())) << row.control << ": " << it->second;
        EXPECT_EQ(said, partsOfRecording(table, row.sound)) << row.sound;
    }
    // The Practice page's syllables, each a recording of its own.
    for (const LessonLetter& letter : lessonLetters(table)) {
        for (const ShortVowel vowel : kShortVowels) {
            const auto it = written.find(syllableRecording(letter.number, vowel));
            ASSERT_NE(it, written.end()) << syllable(letter.letter, vowel) << " has no recording";
            EXPECT_EQ(it->second, syllable(letter.letter, vowel));
        }
    }
}

// Every word and letter sound, as the engine transcribes the manifest's
// input, against what its vowelled spelling requires.
TEST(VoiceManifest, EngineSaysEveryWordAsItsSpellingRequires)
{
    const std::vector<VoiceLine> manifest = parseManifest(readFileBytes(LESSON_DIR "/voice/voice.tsv"));
    ASSERT_FALSE(manifest.empty());
    for (const VoiceLine& line : manifest) {
        const std::vector<std::string> parts = partsOf(line.written);
        const std::vector<std::string> heard = transcribe(line.input);
        ASSERT_EQ(heard.size(), parts.size()) << line.file << " " << line.written << ": engine heard " << line.input;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const Expected e = expectedFrom(parts[k]);
            const Heard h = heardFrom(heard[k]);
            const std::string says = line.file + " " + parts[k] + " is said [" + heard[k] + "]";
            EXPECT_EQ(h.vowels, e.vowels) << says << ": a vowel for every vowel sign";
            EXPECT_EQ(h.doubled, e.doubled) << says << ": a doubled consonant for every shadda";
            EXPECT_EQ(h.longVowels, e.longVowels) << says << ": a long vowel for every ā, ī, ū";
            EXPECT_EQ(h.diphthongs, e.diphthongs) << says << ": ay/aw in one syllable";
            EXPECT_FALSE(h.splitVowels) << says << ": two vowels side by side";
            if (e.endsInTaMarbuta) {
                EXPECT_NE(h.phonemes.back(), "t") << says << ": a final ة is said -a(h) on its own";
            }
            if (e.endsInLongAAndTaMarbuta) {
                EXPECT_EQ(h.phonemes.back(), "h") << says << ": -āh in pause";
            }
            EXPECT_EQ(h.stresses, 1) << says << ": one stressed syllable";
            EXPECT_FALSE(h.finalShortStressed) << says << ": stress on a final short open syllable";
        }
    }
}

// Both alif pages play 1.mp3: it says the hamza's vowels for the first and
// the long ā of the second, which shows it in بَا.
TEST(VoiceManifest, TheAlifRecordingTeachesBothAlifPages)
{
    const LessonTable table = LessonTable::parse(readFileBytes(CONTENT_TABLE));
    const std::vector<std::string> parts = partsOfRecording(table, "1.mp3");
    EXPECT_EQ(parts, (std::vector<std::string>{"أَلِفْ", "أَ", "إِ", "أُ", "بَ", "بَا"}));

    const LessonTable clash = LessonTable::parse("1 | Image1 | letter | 0 | 0 | 9 | 9 | 1.mp3 | أَلِفْ بَ | 1 | | |\n"
                                           "2 | Image73 | letter | 0 | 0 | 9 | 9 | 1.mp3 | أَلِفْ سَا | 1 | | |\n");
    try {
        partsOfRecording(clash, "1.mp3");
        ADD_FAILURE() << "two rows asked one recording for different syllables";
    } catch (const LessonError& error) {
        EXPECT_NE(std::string(error.what()).find("1.mp3"), std::string::npos) << error.what();
    }
}

TEST(VoiceManifest, OverriddenWordsAreSaidAsTheOverrideSpellsThem)
{
    const VoiceOverrides overrides =
        VoiceOverrides::parse(readFileBytes(LESSON_SOURCE_DIR "/lessons/voice-overrides.tsv"));
    std::multimap<std::string, std::string> inputs;  // part -> its input
    for (const VoiceLine& line : parseManifest(readFileBytes(LESSON_DIR "/voice/voice.tsv"))) {
        const std::vector<std::string> parts = partsOf(line.written);
        const QStringList pieces = QString::fromStdString(line.input).split(QStringLiteral(", "));
        ASSERT_EQ(std::size_t(pieces.size()), parts.size()) << line.file;
        for (std::size_t k = 0; k < parts.size(); ++k)
            inputs.emplace(parts[k], pieces[qsizetype(k)].toStdString());
    }
    for (const auto& [word, phonemes] : overrides.entries()) {
        const auto [from, to] = inputs.equal_range(word);
        for (auto it = from; it != to; ++it)
            EXPECT_EQ(it->second, "[[" + phonemes + "]]") << word;
    }
}

// --- the stress rule on the engine's phonemes ---

TEST(Restress, PutsTheStressWhereArabicDoesOnAWordSaidAlone)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"bat[:'a.", "b'at[:a."},  // penult closed by the doubling
        {"sa:A'a", "s'a:Aa"},  // penult long
        {"baq'aRa", "b'aqaRa"},  // all light: antepenult
        {"kuR'a", "k'uRa"},  // two light syllables: the first
        {"H'is[a.:n", "His['a.:n"},  // final long vowel and consonant
        {"zaR'a:fa", "zaR'a:fa"},  // already right
        {"dH'i.fdaA", "dH'i.fdaA"},  // final short closed syllable is not stressed
        {"T'aldZ", "T'aldZ"},  // one syllable, two-letter phoneme
        {"buRt'uqa:l", "buRtuq'a:l"},
        {"?'alif ?'a", "?'alif ?'a"},  // words keep their own stress
    };
    for (const auto& [engine, arabic] : cases)
        EXPECT_EQ(restress(engine), arabic) << engine;
}

TEST(VoiceOverrides, ReadsWordsAndPhonemesAndNamesTheBadLine)
{
    const VoiceOverrides overrides = VoiceOverrides::parse("# comment\n\nتَ\tt'a\n");
    ASSERT_NE(overrides.find("تَ"), nullptr);
    EXPECT_EQ(*overrides.find("تَ"), "t'a");
    EXPECT_EQ(overrides.find("بَ"), nullptr);

    const std::vector<std::pair<std::string, std::string>> bad{
        {"تَ t'a\n", "line 1"},  // no tab
        {"# c\nتَ\t\n", "line 2"},  // no phonemes
        {"تَ\tt'a\nتَ\tta\n", "line 2"},  // twice
    };
    for (const auto& [text, where] : bad) {
        try {
            VoiceOverrides::parse(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const LessonError& error) {
            EXPECT_NE(std::string(error.what()).find(where), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace lesson
