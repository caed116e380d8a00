// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's letters, their syllables and the confusable-letter table.
#include "base/FileBytes.h"
#include "base/LessonError.h"
#include "lessons/ConfusableLetters.h"
#include "lessons/LessonLetters.h"
#include "lessons/LessonTable.h"

#include <gtest/gtest.h>

#include <QString>

#include <map>
#include <set>
#include <tuple>

namespace lesson {
namespace {

// These tests check the lesson's real data files, and small texts written for the purpose, against
// rules the rest of the program relies on. One table, loaded on first use, gives the 28 letters;
// from these come the syllables, their recordings and the names compared by sound. The letters'
// texts are also handed to the confusable-letter parser as the list it may accept, so the shipped
// file is checked against the shipped alphabet. The parser's error messages are tried with a short
// list of three letters instead.
std::vector<std::string> letterTexts(const std::vector<LessonLetter>& letters)
{
    std::vector<std::string> texts;
    for (const LessonLetter& letter : letters)
        texts.push_back(letter.letter);
    return texts;
}

// The static local is parsed on the first call and kept, so the tests share one read-only table
// and the reference stays valid between them.
const LessonTable& table()
{
    static const LessonTable loaded = LessonTable::parse(readFileBytes(CONTENT_TABLE));
    return loaded;
}

TEST(LessonLetters, EachLetterOnceInPageOrderWithItsNames)
{
    const auto letters = lessonLetters(table());
    ASSERT_EQ(letters.size(), 28u);  // the alphabet; both Alif pages teach one letter
    EXPECT_EQ(letters.front().letter, "ا");
    EXPECT_EQ(letters.back().letter, "ي");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const LessonLetter& letter = letters[i];
        SCOPED_TRACE(letter.latin);
        EXPECT_TRUE(seen.insert(letter.letter).second);
        // Numbers count from 1 while the index counts from 0: the letter at index 0 is number 1
        // and its recording is 1.mp3.
        EXPECT_EQ(letter.number, int(i) + 1);
        EXPECT_EQ(baseLetters(letter.letter).size(), 1u);
        EXPECT_FALSE(letter.hungarian.empty());
        EXPECT_FALSE(letter.latin.empty());
        EXPECT_EQ(letter.recording, std::to_string(letter.number) + ".mp3");
    }
    // The whole expression is under test, so an empty table may be refused by the parser or by
    // lessonLetters, as long as it is a LessonError.
    EXPECT_THROW(lessonLetters(LessonTable::parse("")), LessonError);
}

TEST(LessonLetters, SyllablesAreTheLetterWithOneVowelAndHaveARecordingEach)
{
    // Both sets outlive the letter loop, so a syllable or recording shared by two different
    // letters fails as well as one repeated within a letter.
    std::set<std::string> recordings;
    std::set<std::string> written;
    for (const LessonLetter& letter : lessonLetters(table())) {
        for (const ShortVowel vowel : kShortVowels) {
            const std::string said = syllable(letter.letter, vowel);
            const auto letters = baseLetters(said);
            ASSERT_EQ(letters.size(), 1u) << said;
            // Compared through bareLetter because the vowel can change the letter's own form, as
            // Alif with kasra does below.
            EXPECT_EQ(bareLetter(letters[0]), letter.letter);
            // Sizes are in bytes: an Arabic vowel sign takes two in UTF-8, so a two-byte letter
            // gives a four-byte syllable.
            EXPECT_EQ(said.size(), letters[0].size() + 2) << "one vowel sign after the letter: " << said;
            EXPECT_TRUE(written.insert(said).second) << said;
            EXPECT_TRUE(recordings.insert(syllableRecording(letter.number, vowel)).second);
        }
    }
    // 28 letters with three short vowels each make 84.
    EXPECT_EQ(recordings.size(), 84u);
    EXPECT_EQ(syllable("ا", ShortVowel::Kasra), "إِ");
}

// A Hungarian voice (a screen reader, a teacher reading the names out) says
// no scholar's dot or line: with them taken off, every name still sounds
// unlike every other.
TEST(LessonLetters, NoTwoHungarianNamesSoundAlikeAloud)
{
    std::map<QString, std::string> said;
    for (const LessonLetter& letter : lessonLetters(table())) {
        // The acute is Hungarian's own long vowel, said; every other mark is not,
        // nor ʿ; and a q is said as a k.
        QString aloud;
        // Decomposing first splits a marked letter into base and mark, so ḥ becomes h plus a dot
        // that can be dropped, while á keeps its acute.
        for (const QChar c : QString::fromStdString(letter.hungarian).normalized(QString::NormalizationForm_D)) {
            if ((c.category() != QChar::Mark_NonSpacing || c == QChar(0x0301)) && c != QChar(0x02BF))
                aloud += c == QLatin1Char('q') || c == QLatin1Char('Q') ? QChar('k') : c.toLower();
        }
        aloud = aloud.normalized(QString::NormalizationForm_C);
        // emplace leaves an existing entry alone, so on a clash the iterator leads to the earlier
        // name and the message can show both.
        const auto [at, fresh] = said.emplace(aloud, letter.hungarian);
        EXPECT_TRUE(fresh) << letter.hungarian << " sounds as " << at->second << ": " << aloud.toStdString();
    }
    EXPECT_EQ(said.size(), 28u);
}

TEST(ConfusableLetters, TheLessonsTableNamesOnlyLessonLettersAndHoldsTheKnownGroups)
{
    const auto letters = letterTexts(lessonLetters(table()));
    const ConfusableLetters confusables = ConfusableLetters::parse(readFileBytes(CONFUSABLE_LETTERS), letters);
    using Kind = ConfusableLetters::Kind;
    // Same body, other dots: every pair of a family looks alike.
    for (const std::vector<std::string>& family : {std::vector<std::string>{"ب", "ت", "ث", "ن", "ي"}, {"ج", "ح", "خ"}}) {
        // Pairs are tried in both orders and with themselves: five letters give 25 checks, of
        // which the five of a letter with itself must be false.
        for (const std::string& a : family) {
            for (const std::string& b : family)
                EXPECT_EQ(confusables.alike(a, b, Kind::Look), a != b) << a << " " << b;
        }
    }
    // The false rows keep the two kinds apart: a pair listed for sound must not count as alike in
    // look, nor the reverse.
    const std::tuple<const char*, const char*, Kind, bool> pairs[] = {
        {"س", "ص", Kind::Sound, true}, {"ك", "ق", Kind::Sound, true}, {"ك", "ق", Kind::Look, false},
        {"ض", "ظ", Kind::Sound, true}, {"ح", "ع", Kind::Sound, true}, {"خ", "غ", Kind::Sound, true},
        {"د", "ر", Kind::Look, true},  {"د", "ر", Kind::Sound, false},
    };
    for (const auto& [a, b, kind, alike] : pairs)
        EXPECT_EQ(confusables.alike(a, b, kind), alike) << a << " " << b;
    for (const std::string& a : letters) {
        for (const std::string& b : letters)
            EXPECT_EQ(confusables.alike(a, b), confusables.alike(b, a)) << a << " " << b;
    }
}

TEST(ConfusableLetters, FaultsNameTheirLine)
{
    // Kept to three letters so that ج, which the lesson does teach, is unknown here.
    const std::vector<std::string> letters{"ب", "ت", "ث"};
    const std::pair<const char*, const char*> cases[] = {
        {"# comment\nlook ب ت", "line 2: expected \"kind<TAB>letters\""},
        {"shape\tب ت", "line 1: unknown kind \"shape\""},
        {"look\tب ج", "line 1: \"ج\" is not a letter the lesson teaches"},
        {"look\tب ت\nsound\tب\tonly one", "line 2: a group needs two letters"},
        {"look\tب ت ب", "ب is in the group twice"},
        {"look\tبت", "\"بت\" is not a letter"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ConfusableLetters::parse(text, letters);
            ADD_FAILURE() << text;
        } catch (const LessonError& error) {
            // Only a fragment is looked for, so the message may carry more text around it.
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    // Blank lines, comments, doubled spaces and a trailing note are all accepted and leave one
    // group.
    const auto parsed = ConfusableLetters::parse("\n# c\nsound\tب  ث\twhy: they do\n", letters);
    ASSERT_EQ(parsed.groups().size(), 1u);
    EXPECT_TRUE(parsed.alike("ث", "ب"));
    // ت is an allowed letter but in no group, so being known does not make it alike.
    EXPECT_FALSE(parsed.alike("ث", "ت"));
}

}  // namespace
}  // namespace lesson
