// SPDX-License-Identifier: GPL-3.0-or-later
// The practice drills without a screen: the wrong choices, over every letter
// and word; the spaced schedule; a round's course and what it stores.
#include "base/FileBytes.h"
#include "lessons/LessonLetters.h"
#include "practice/Choices.h"
#include "practice/MissedLetters.h"
#include "practice/PracticeSession.h"
#include "practice/Schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace lesson {
namespace {

// Tests questions, scheduling and whole rounds against the real lesson files, loaded by the
// helpers at the top and shared between tests. checkQuestion and expectedTaken state the rules a
// second time, apart from the code under test, so that random questions and plans can be judged by
// property instead of against fixed lists. Session tests play a round by calling question, answer
// and next in that order, with a MemoryPracticeStore behind it. Days are plain numbers passed in
// and every random source has a fixed seed or a script, so no outcome hangs on the clock.
const LessonTable& lessonTable()
{
    // Parsed on the first call and kept until the program ends, so the reference handed out stays
    // valid for all the tests and the file is read once.
    static const LessonTable table = LessonTable::parse(readFileBytes(CONTENT_TABLE));
    return table;
}

ConfusableLetters lessonConfusables(const LessonTable& table)
{
    // The parser is given the lesson's own letters, in lesson order, along with the file's bytes.
    std::vector<std::string> letters;
    for (const LessonLetter& letter : lessonLetters(table))
        letters.push_back(letter.letter);
    return ConfusableLetters::parse(readFileBytes(CONFUSABLE_LETTERS), letters);
}

// What the built lesson's recordings say, from the build's manifest.
RecordingSayings lessonSayings()
{
    // LESSON_DIR has to be a string literal macro: it is joined to "/voice/" by the compiler, not
    // at run time.
    RecordingSayings sayings = readRecordingSayings(LESSON_DIR "/voice/");
    // One known entry shows that the manifest was read and that its notation is the one the tests
    // below write by hand. It is an EXPECT because an ASSERT returns without a value, which a
    // function returning sayings cannot do.
    EXPECT_EQ(sayings.at("2-a.mp3"), "[[b'a]]");
    return sayings;
}

const PracticeContent& lessonContent()
{
    // Built once from the unaltered recordings. A test that needs other sayings must build its own
    // PracticeContent, as the one on choices said alike does, and leave this one as it is for the
    // rest.
    static const PracticeContent content(lessonTable(), lessonConfusables(lessonTable()), lessonSayings());
    return content;
}

// The widest pool there is: every item's index, 0 to size - 1. With it, being inside or outside
// the pool no longer affects a candidate's rank.
std::vector<std::size_t> allOf(const PracticeContent& content, Drill drill)
{
    std::vector<std::size_t> all(content.items(drill).size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    return all;
}

// How close a wrong choice ought to be, lower first: in the pool before
// outside it, then look/sound-alikes (letters) or a one-alike-letter
// difference, then shared letters (words), then the rest.
int expectedRank(const PracticeContent& content, Drill drill, std::size_t right, std::size_t other,
                 const std::set<std::size_t>& pool)
{
    // Pools and questions hold indices into the drill's item list, so both items are looked up
    // there before they are compared.
    const PracticeItem& a = content.items(drill)[right];
    const PracticeItem& b = content.items(drill)[other];
    int tier = 0;
    if (drill == Drill::Letters)
        tier = content.confusables().alike(a.written, b.written) ? 0 : 1;
    else
        tier = differByOneAlikeLetter(a, b, content.confusables()) ? 0 : sharedLetters(a, b) > 0 ? 1 : 2;
    // The 10 is larger than any tier, so the pool decides first and likeness second: a word in the
    // pool with nothing in common ranks 2, still ahead of a one-alike-letter word outside it at
    // 10. A further tier must stay below 10 to keep that order.
    return (pool.count(other) ? 0 : 10) + tier;
}

// Every property a question must have, whatever chance decided.
void checkQuestion(const PracticeContent& content, const Question& question, const std::set<std::size_t>& pool)
{
    // The ASSERTs below come before any indexing by rightPlace. When one fails it leaves only this
    // helper, and the calling test carries on with its next question.
    const auto& items = content.items(question.drill);
    const auto& choices = question.choices;
    ASSERT_EQ(choices.size(), kChoiceCount);
    ASSERT_LT(question.rightPlace, choices.size());
    EXPECT_EQ(choices[question.rightPlace], question.item);
    // Both sets start empty and take in all the choices, the right answer among them. They serve
    // twice: insert reports a repeat at once, and the passed-over check further down looks
    // candidates up in them.
    std::set<std::string> written;
    std::set<std::string> said;
    for (const std::size_t choice : choices) {
        EXPECT_TRUE(written.insert(items[choice].written).second) << "two choices written alike";
        // The saying depends on the vowel, so two letters may clash with one vowel and be fine
        // together with another.
        EXPECT_TRUE(said.insert(content.saying(question.drill, choice, question.vowel)).second)
            << "two choices said alike: " << items[choice].written;
    }
    // No better candidate was passed over unless it clashes with a choice.
    int worstTaken = -1;
    // Finds the rank of the least alike wrong choice; a higher number is worse. The right answer
    // is skipped, since it was not picked for its likeness.
    for (const std::size_t choice : choices) {
        if (choice != question.item)
            worstTaken = std::max(worstTaken, expectedRank(content, question.drill, question.item, choice, pool));
    }
    for (std::size_t other = 0; other < items.size(); ++other) {
        if (other == question.item || std::count(choices.begin(), choices.end(), other))
            continue;
        // Only a strictly better rank needs explaining. Among candidates of equal rank chance
        // decides: if the worst choice taken ranks 1, an unused letter of rank 1 is passed by,
        // while an unused one of rank 0 must be shown to clash.
        if (expectedRank(content, question.drill, question.item, other, pool) >= worstTaken)
            continue;
        // A candidate may be left out for clashing with any of the choices, not just with the
        // right answer, in spelling or in sound.
        const bool clashes = written.count(items[other].written)
                             || said.count(content.saying(question.drill, other, question.vowel));
        EXPECT_TRUE(clashes) << items[other].written << " was passed over for a less alike choice, asking "
                             << items[question.item].written;
    }
}

TEST(Choices, EveryLetterAndWordGetsFourDistinctChoicesAlikeOnesFirst)
{
    const PracticeContent& content = lessonContent();
    SeededRandom random(7);
    for (const Drill drill : {Drill::Letters, Drill::Words}) {
        // The pools run from the whole drill down to a few items, so that some fill all the wrong
        // choices and others force the question to look outside the pool.
        const std::vector<std::vector<std::size_t>> pools{
            allOf(content, drill), itemsUpTo(content, drill, 1), itemsUpTo(content, drill, 3),
            itemsUpTo(content, drill, 10), letterAndAlikes(content, 1)};
        std::map<std::size_t, int> places;
        for (const auto& pool : pools) {
            const std::set<std::size_t> inPool(pool.begin(), pool.end());
            // Runs over the whole drill, not just the pool, so an item is also asked about when it
            // lies outside the pool its wrong choices should come from.
            for (std::size_t item = 0; item < content.items(drill).size(); ++item) {
                for (const ShortVowel vowel : kShortVowels) {
                    SCOPED_TRACE(content.items(drill)[item].written);
                    const Question question = makeQuestion(content, drill, item, vowel, pool, random);
                    checkQuestion(content, question, inPool);
                    // Counted over all pools, items and vowels of one drill, which gives the share
                    // below enough questions to settle near a quarter.
                    ++places[question.rightPlace];
                }
            }
        }
        // The right answer's place is drawn: each place about a quarter of the time.
        int total = 0;
        for (const auto& [place, count] : places)
            total += count;
        // Indexing the map gives 0 for a place that never came up, so such a place fails the check
        // instead of being skipped. The tolerance lets each share lie between 0.20 and 0.30.
        for (std::size_t place = 0; place < kChoiceCount; ++place)
            EXPECT_NEAR(double(places[place]) / total, 0.25, 0.05) << "place " << place;
    }
}

TEST(Choices, ALettersLookAlikesAndSoundAlikesAreItsWrongChoicesWhereItHasThree)
{
    const PracticeContent& content = lessonContent();
    SeededRandom random(3);
    // With every letter in the pool, likeness alone ranks the candidates, so alike letters have to
    // come before all others.
    const auto all = allOf(content, Drill::Letters);
    const auto& letters = content.items(Drill::Letters);
    for (std::size_t item = 0; item < letters.size(); ++item) {
        // letterAndAlikes includes the letter itself, hence the minus one.
        const std::size_t alike = letterAndAlikes(content, item).size() - 1;
        const Question question = makeQuestion(content, Drill::Letters, item, ShortVowel::Kasra, all, random);
        // The count goes over all four choices, so it relies on alike() being false for a letter
        // and itself.
        const auto wrongAlike = std::count_if(question.choices.begin(), question.choices.end(), [&](std::size_t c) {
            return content.confusables().alike(letters[item].written, letters[c].written);
        });
        // A question has three wrong places: a letter with five alikes shows three of them, and
        // one with a single alike shows that one beside two unlike letters.
        EXPECT_EQ(std::size_t(wrongAlike), std::min<std::size_t>(alike, 3)) << letters[item].written;
    }
}

// A scripted source: the numbers given, then zeros.
class ScriptedRandom final : public RandomSource {
public:
    // Takes the list over by value, so the caller's script can be changed or dropped afterwards.
    explicit ScriptedRandom(std::vector<std::size_t> numbers) : m_numbers(std::move(numbers)) {}
    std::size_t below(std::size_t bound) override
    {
        // Each call uses up one number of the script, whatever its bound, so a script must list
        // its numbers in the exact order in which the code under test draws them.
        const std::size_t n = m_next < m_numbers.size() ? m_numbers[m_next++] : 0;
        // Keeps a scripted number under the bound, as callers expect: a 9 asked for below 4 comes
        // back as 3. The bound must be at least 1, because 0 - 1 wraps round in an unsigned type.
        return std::min(n, bound - 1);
    }

private:
    std::vector<std::size_t> m_numbers;
    std::size_t m_next = 0;
};

TEST(Choices, TheRightAnswersPlaceComesFromTheRandomSource)
{
    const PracticeContent& content = lessonContent();
    const auto all = allOf(content, Drill::Letters);
    for (std::size_t place = 0; place < kChoiceCount; ++place) {
        // The shuffle of 27 candidates takes 26 draws; the place is the next.
        std::vector<std::size_t> script(26, 0);
        // The 27th number, read by the draw for the place. If makeQuestion came to draw more or
        // fewer numbers before that, place would be read by another draw and this test would fail,
        // so the 26 must follow any change to its shuffle.
        script.push_back(place);
        ScriptedRandom random(script);
        EXPECT_EQ(makeQuestion(content, Drill::Letters, 5, ShortVowel::Fatha, all, random).rightPlace, place);
    }
}

// Content whose recordings say two letters, and two words, the same way.
TEST(Choices, TwoChoicesTheRecordingsSayAlikeAreNeverOfferedTogether)
{
    const LessonTable& table = lessonTable();
    const auto letters = lessonLetters(table);
    // The letter must be one the lesson teaches: the search result is dereferenced without a
    // check. The number counts from 1.
    const auto numberOf = [&](const std::string& letter) {
        return std::find_if(letters.begin(), letters.end(), [&](const LessonLetter& l) { return l.letter == letter; })->number;
    };
    RecordingSayings sayings = lessonSayings();
    // ta and ṭa said alike with fatha only; stress does not tell two apart.
    sayings[syllableRecording(numberOf("ت"), ShortVowel::Fatha)] = "[[t'a]]";
    // Differs from the other entry only in the ' mark, so the two are equal only once that mark is
    // disregarded. The kasra recordings of both letters keep their real sayings.
    sayings[syllableRecording(numberOf("ط"), ShortVowel::Fatha)] = "[[ta]]";
    // The same trap for words: one pair of sayings that differ in nothing but the ' mark.
    sayings["a9.mp3"] = "[[b'a:b]]";
    sayings["a10.mp3"] = "[[ba:b]]";
    // Built after the entries are overwritten, from a private copy of the sayings, so the shared
    // content is not touched.
    const PracticeContent content(table, lessonConfusables(table), sayings);
    // Letter numbers count from 1 and item indices from 0.
    const auto letterIndex = [&](const std::string& letter) { return std::size_t(numberOf(letter) - 1); };
    const auto& words = content.items(Drill::Words);
    // A word's id is the file name of its recording, which is how a word is found here. A name
    // that is not there gives the list's size, not an error.
    const auto wordIndex = [&](const std::string& recording) {
        return std::size_t(std::find_if(words.begin(), words.end(), [&](const PracticeItem& w) { return w.id == recording; })
                           - words.begin());
    };
    SeededRandom random(11);
    // Gathered over all the repeats, because with kasra it is enough that the pair turns up
    // together once. With fatha it must be absent every time.
    bool kasraOfferedBoth = false;
    for (int i = 0; i < 50; ++i) {
        for (const ShortVowel vowel : {ShortVowel::Fatha, ShortVowel::Kasra}) {
            const auto pool = letterAndAlikes(content, letterIndex("ت"));
            // The same letter and pool for both vowels, so the saying is what separates the two
            // cases: a ban on the letter pair as a whole would pass for fatha and fail the last
            // check.
            const Question question = makeQuestion(content, Drill::Letters, letterIndex("ت"), vowel, pool, random);
            const bool both = std::count(question.choices.begin(), question.choices.end(), letterIndex("ط")) > 0;
            if (vowel == ShortVowel::Fatha)
                EXPECT_FALSE(both);
            else
                kasraOfferedBoth = kasraOfferedBoth || both;
        }
        // This question hides the item list of the same name inside the loop, but wordIndex
        // captured the outer one and still searches the items.
        const Question words = makeQuestion(content, Drill::Words, wordIndex("a9.mp3"), ShortVowel::Fatha,
                                            itemsUpTo(content, Drill::Words, 3), random);
        EXPECT_EQ(std::count(words.choices.begin(), words.choices.end(), wordIndex("a10.mp3")), 0);
    }
    EXPECT_TRUE(kasraOfferedBoth) << "ṭi is not said like ti, so ṭ stays a choice for ti";
}

// A letter choice is drawn as the learner will meet it: in the question's
// form (a letter that never joins the next in the nearest form it has), and
// the alif on the seat its syllable is heard with.
TEST(Choices, LettersAreDrawnInTheQuestionsFormAndOnTheSeatHeard)
{
    const PracticeContent& content = lessonContent();
    const auto& letters = content.items(Drill::Letters);
    // The check does not stop the function: for a letter that is missing, the index returned is
    // one past the end.
    const auto indexOf = [&](std::string_view letter) {
        const auto found = std::find_if(letters.begin(), letters.end(), [&](const PracticeItem& i) { return i.written == letter; });
        EXPECT_NE(found, letters.end()) << letter;
        return std::size_t(found - letters.begin());
    };
    struct Case {
        LetterForm form;
        ShortVowel vowel;
        std::array<const char*, 4> shown;  // for ب ا د ج
    };
    // Two rules show in the columns. The third letter has no initial or medial form, so it falls
    // back to isolated and final. The alif stays unjoined in all four forms and only its seat
    // changes: hamza below for kasra, above for fatha and damma.
    const Case cases[] = {
        {LetterForm::Isolated, ShortVowel::Fatha, {"ب", "أ", "د", "ج"}},
        {LetterForm::Initial, ShortVowel::Fatha, {"بـ", "أ", "د", "جـ"}},
        {LetterForm::Medial, ShortVowel::Kasra, {"ـبـ", "إ", "ـد", "ـجـ"}},
        {LetterForm::Final, ShortVowel::Damma, {"ـب", "أ", "ـد", "ـج"}},
    };
    for (const Case& c : cases) {
        // The choices stand in the same order as the shown column, so one place number indexes
        // both.
        Question question{Drill::Letters, indexOf("ب"), c.vowel, c.form, {indexOf("ب"), indexOf("ا"), indexOf("د"), indexOf("ج")}, 0};
        for (std::size_t place = 0; place < 4; ++place)
            EXPECT_EQ(writtenChoice(content, question, place), c.shown[place]) << formName(c.form) << " " << place;
    }
    // A word is its fully vowelled spelling, whatever the form says.
    const Question word{Drill::Words, 0, ShortVowel::Fatha, LetterForm::Medial, {0}, 0};
    // The question asks for the medial form, yet the spelling must come back unchanged.
    EXPECT_EQ(writtenChoice(content, word, 0), content.items(Drill::Words)[0].written);
}

// Letters seen on their pages come in every form they have; the others, and
// the alif heard on its hamza, alone.
TEST(PracticeSession, LettersSeenAreAskedInTheirFormsTheOthersAlone)
{
    const PracticeContent& content = lessonContent();
    MemoryPracticeStore store;
    SeededRandom random(7);
    PracticeSession session(content, store, random);
    // Set before the first round starts, so that all six rounds draw their forms with these
    // letters known as seen.
    session.setLettersSeen({"ا", "ب", "د"});
    // The first ten letters hold the three seen ones as well as the three unseen ones checked at
    // the end.
    const auto pool = itemsUpTo(content, Drill::Letters, 10);
    std::map<std::string, std::set<LetterForm>> asked;
    // One round need not bring up every form of a letter, so the forms are gathered over several
    // rounds of the same session.
    for (int round = 0; round < 6; ++round) {
        session.start(Drill::Letters, pool, pool, 0);
        while (session.active()) {
            // A reference to the session's current question, so everything needed from it is read
            // before next() moves on.
            const Question& q = session.question();
            asked[content.items(Drill::Letters)[q.item].written].insert(q.form);
            session.answer(q.rightPlace, std::chrono::milliseconds(900), 0);
            session.next();
        }
    }
    const std::set<LetterForm> all{LetterForm::Isolated, LetterForm::Initial, LetterForm::Medial, LetterForm::Final};
    EXPECT_EQ(asked["ب"], all);
    EXPECT_EQ(asked["د"], (std::set<LetterForm>{LetterForm::Isolated, LetterForm::Final}));
    // The alif was marked as seen too, and still comes in the isolated form only.
    EXPECT_EQ(asked["ا"], std::set<LetterForm>{LetterForm::Isolated});
    for (const char* unseen : {"ت", "ج", "ذ"}) {
        // Checked before the indexing below, which would add an empty set for a letter never asked
        // and hide the real cause of the failure.
        ASSERT_TRUE(asked.count(unseen)) << unseen << " was never asked";
        EXPECT_EQ(asked[unseen], std::set<LetterForm>{LetterForm::Isolated}) << unseen;
    }
}

TEST(Choices, WordSimilarity)
{
    // The comparisons look at the letters alone, so the other fields are left empty or zero.
    const auto word = [](std::vector<std::string> letters) { return PracticeItem{"", "", 0, std::move(letters)}; };
    const ConfusableLetters confusables = lessonConfusables(lessonTable());
    struct Case {
        PracticeItem a, b;
        bool oneAlikeLetter;
        std::size_t shared;
    };
    // The two results are separate questions. The third and fifth pairs share two letters just as
    // the first does, yet do not count as one alike letter apart, so expectedRank puts them in
    // tier 1 and not in tier 0.
    const Case cases[] = {
        {word({"ب", "ا", "ب"}), word({"ب", "ا", "ت"}), true, 2},  // ت looks like ب
        {word({"س", "ي", "ف"}), word({"ص", "ي", "ف"}), true, 2},  // ص sounds like س
        {word({"ب", "ا", "ب"}), word({"ب", "ا", "م"}), false, 2},  // م is like neither
        {word({"ب", "ا", "ب"}), word({"ت", "ا", "ت"}), false, 1},  // two letters differ
        {word({"ب", "ا"}), word({"ب", "ا", "ت"}), false, 2},  // lengths differ
        {word({"ك", "ل"}), word({"م", "ن"}), false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(differByOneAlikeLetter(c.a, c.b, confusables), c.oneAlikeLetter) << c.b.letters.back();
        EXPECT_EQ(sharedLetters(c.a, c.b), c.shared);
    }
}

// --- the schedule ---

TEST(Leitner, BoxesAreDueAfterTheirDaysAndMoveByTheAnswer)
{
    // Answered right whenever due, an item climbs the boxes, due after 1, 2,
    // 4, 8 and 16 days, and stays in the last; a miss sends it back to the
    // first, due the same day.
    Day today = 100;
    // An empty box stands for an item never answered. A first right answer takes it straight to
    // box 2, past the first.
    std::optional<ReviewBox> box;
    const std::pair<int, int> climb[] = {{2, 1}, {3, 2}, {4, 4}, {5, 8}, {6, 16}, {6, 16}};
    for (const auto& [expectedBox, days] : climb) {
        // Each answer is given on the very day the item falls due. From day 100 the due days are
        // 101, 103, 107, 115, 131 and 147, the last step staying in box 6 with another 16 days.
        box = afterAnswer(box, true, today);
        EXPECT_EQ(*box, (ReviewBox{expectedBox, today + days}));
        today = box->due;
    }
    // A miss counts from the day it happens: the item was due on day 147, is missed on day 150,
    // and is due again on day 150.
    EXPECT_EQ(afterAnswer(box, false, today + 3), (ReviewBox{1, today + 3}));
    // Box n waits for the entry at n - 1, so the first box waits 0 days. Changing an interval
    // moves the due days expected above as well.
    EXPECT_EQ((std::array<int, 6>{0, 1, 2, 4, 8, 16}), kBoxIntervals);

    struct Case {
        std::optional<ReviewBox> before;
        bool right;
        Day today;
        ReviewBox after;
    };
    // Right answers climb only when the item is due; otherwise repeating an item on one day would
    // carry it to the last box. In the third case the new due day is 49 + 4 = 53, counted from the
    // answer and not from the missed due day 40.
    const Case cases[] = {
        {std::nullopt, false, 50, {1, 50}},  // new, wrong: first box, due the same day
        {ReviewBox{1, 50}, true, 50, {2, 51}},  // the first box is due on its day
        {ReviewBox{3, 40}, true, 49, {4, 53}},  // overdue, right: up a box, counted from today
        {ReviewBox{3, 45}, true, 41, {3, 45}},  // not yet due: stays, due day kept
        {ReviewBox{5, 60}, false, 41, {1, 41}},  // wrong, due or not: back to the first box
    };
    for (const Case& c : cases)
        EXPECT_EQ(afterAnswer(c.before, c.right, c.today), c.after) << "box " << (c.before ? c.before->box : 0);
}

// What a round must take from a pool, by the rules: due (most overdue
// first), then new in letter order, then the soonest due.
std::vector<std::size_t> expectedTaken(const std::vector<Scheduled>& pool, Day today, std::size_t length)
{
    std::vector<Scheduled> sorted = pool;
    // Group 0 is due, 1 is new, 2 is not due yet. On day 1000 a box due on 1000 already belongs to
    // group 0.
    const auto group = [&](const Scheduled& s) { return !s.box ? 1 : s.box->due <= today ? 0 : 2; };
    // The sort must be stable: new items compare as equal, and only that keeps them in the pool's
    // letter order.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Scheduled& a, const Scheduled& b) {
        if (group(a) != group(b))
            return group(a) < group(b);
        // Reached only when both items are in the same group, so ruling out group 1 makes sure
        // that both have a box to read. Within a group the earlier due day wins, which puts the
        // most overdue first.
        return group(a) != 1 && a.box->due < b.box->due;
    });
    std::vector<std::size_t> taken;
    // A pool smaller than the round is taken whole, each item once; how planRound repeats them is
    // checked apart from this.
    for (std::size_t i = 0; i < std::min(length, sorted.size()); ++i)
        taken.push_back(sorted[i].item);
    return taken;
}

TEST(Schedule, ARoundTakesDueThenNewThenSoonestAndMixesThem)
{
    SeededRandom random(5);
    const Day today = 1000;
    for (int trial = 0; trial < 300; ++trial) {
        // Pools of every size around a round's, items in letter order, each
        // new or in a box due some days before or after today (distinct days: no ties).
        const std::size_t size = 1 + random.below(40);
        std::vector<Scheduled> pool;
        for (std::size_t i = 0; i < size; ++i) {
            std::optional<ReviewBox> box;
            // About a third of the items are new. For the others 3 and 41 have no common factor,
            // so i * 3 % 41 gives a different number for each i below 41, and due days fall from
            // 980 to 1020 without a tie.
            if (random.below(3) != 0)
                box = ReviewBox{1 + int(random.below(6)), today - 20 + Day(i * 3 % 41)};
            pool.push_back({i, box});
        }
        const auto plan = planRound(pool, today, random);
        // The plan is always full length, even for a pool of one item, which then fills every
        // question.
        ASSERT_EQ(plan.size(), kRoundLength);
        const auto taken = expectedTaken(pool, today, kRoundLength);
        // Compared as sets, since the plan mixes the order and repeats items from a small pool.
        EXPECT_EQ(std::set<std::size_t>(plan.begin(), plan.end()), std::set<std::size_t>(taken.begin(), taken.end()));
        std::map<std::size_t, int> times;
        for (std::size_t i = 0; i < plan.size(); ++i) {
            ++times[plan[i]];
            // A single item cannot help following itself, so the rule holds from two items up.
            if (i > 0 && taken.size() > 1) {
                EXPECT_NE(plan[i], plan[i - 1]) << "the same item twice in a row";
            }
        }
        // Items may differ by one appearance at most: three items in a plan of ten would come
        // three, three and four times.
        const auto [fewest, most] = std::minmax_element(times.begin(), times.end(),
                                                        [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_LE(most->second - fewest->second, 1) << "a small pool is gone through evenly";
    }
    // With nothing to ask the plan is empty, not padded to the round's length.
    EXPECT_TRUE(planRound({}, today, random).empty());
}

TEST(Schedule, PracticeIsLimitedToTheLettersUpToTheChosenOne)
{
    const PracticeContent& content = lessonContent();
    for (const Drill drill : {Drill::Letters, Drill::Words}) {
        const auto& items = content.items(drill);
        for (std::size_t count = 1; count <= content.letters().size(); ++count) {
            const auto limited = itemsUpTo(content, drill, count);
            // An item's letter counts from 0, so a limit of 3 lets through the items with letter
            // 0, 1 or 2.
            const auto expected = std::count_if(items.begin(), items.end(), [&](const PracticeItem& i) { return i.letter < count; });
            EXPECT_EQ(limited.size(), std::size_t(expected));
            for (std::size_t i = 0; i < limited.size(); ++i) {
                EXPECT_LT(items[limited[i]].letter, count);
                if (i > 0) {
                    EXPECT_LE(items[limited[i - 1]].letter, items[limited[i]].letter) << "letter order";
                }
            }
            // A fresh store and session for each limit, so no boxes carry over from the one
            // before.
            MemoryPracticeStore store;
            SeededRandom random{std::uint32_t(count)};
            PracticeSession session(content, store, random);
            session.start(drill, limited, limited, 0);
            // Two answers in three are wrong, so the round also brings back missed items, and
            // these too have to stay within the limit.
            for (int answered = 0; session.active(); ++answered) {
                EXPECT_TRUE(std::count(limited.begin(), limited.end(), session.question().item));
                // One place past the right one, wrapping round from 3 to 0, is sure to be a wrong
                // choice.
                session.answer(answered % 3 == 0 ? session.question().rightPlace : (session.question().rightPlace + 1) % 4,
                               std::chrono::milliseconds(900), 0);
                session.next();
            }
        }
    }
}

TEST(Schedule, AWrongAnswerComesBackWithinTheNextThreeQuestions)
{
    SeededRandom random(9);
    for (int trial = 0; trial < 500; ++trial) {
        const std::size_t poolSize = 1 + random.below(25);
        std::vector<std::size_t> plan;
        // The pool is gone through in turn: with three items the plan runs 0, 1, 2, 0 and so on. A
        // pool of one tests a miss with nothing else to put in between.
        for (std::size_t i = 0; i < kRoundLength; ++i)
            plan.push_back(i % poolSize);
        PracticeRound round(plan);
        std::vector<std::pair<std::size_t, bool>> asked;
        while (!round.finished()) {
            // Stops a round that never finishes, which would otherwise loop for ever.
            ASSERT_LT(asked.size(), 200u);
            const bool right = random.below(3) != 0;
            // The item is noted before the answer, as answering moves the round on to its next
            // question.
            asked.push_back({round.current(), right});
            round.answer(right, random);
        }
        for (std::size_t i = 0; i < asked.size(); ++i) {
            if (asked[i].second)
                continue;
            bool back = false;
            // The window is cut off at the end of the round. A miss on the very last question
            // would find nothing after it and fail, so this also proves that a round cannot end on
            // a miss.
            for (std::size_t k = i + 1; k <= i + 3 && k < asked.size(); ++k)
                back = back || asked[k].first == asked[i].first;
            EXPECT_TRUE(back) << "question " << i + 1 << " of " << asked.size();
        }
        const auto misses = std::count_if(asked.begin(), asked.end(), [](const auto& a) { return !a.second; });
        EXPECT_EQ(round.result().asked, asked.size());
        EXPECT_EQ(round.result().right, asked.size() - std::size_t(misses));
        // A miss can lengthen the round by one question at most, and by none when its return
        // replaces a planned one.
        EXPECT_GE(asked.size(), kRoundLength);
        EXPECT_LE(asked.size(), kRoundLength + std::size_t(misses));
    }

    // A miss early on takes the place of the last planned question; a miss
    // at the end makes the round one longer.
    std::vector<std::size_t> plan(kRoundLength);
    for (std::size_t i = 0; i < plan.size(); ++i)
        plan[i] = i;
    PracticeRound early(plan);
    // The first item is missed and comes back later, yet the total stays the same because a
    // planned question makes room for it.
    early.answer(false, random);
    while (!early.finished())
        early.answer(true, random);
    EXPECT_EQ(early.result().asked, kRoundLength);
    PracticeRound late(plan);
    // number() counts from 1, so the loop stops with the last planned question still unanswered.
    while (late.number() < kRoundLength)
        late.answer(true, random);
    late.answer(false, random);
    ASSERT_FALSE(late.finished());
    // Nothing else is left to ask, so the missed item returns at once.
    EXPECT_EQ(late.current(), plan.back());
    late.answer(true, random);
    EXPECT_TRUE(late.finished());
    EXPECT_EQ(late.result().asked, kRoundLength + 1);
    // Being right the second time does not take an item off the missed list.
    EXPECT_EQ(late.result().missed, std::vector<std::size_t>{plan.back()});
}

TEST(Schedule, StandingFromTheBoxAndTheRecentAnswers)
{
    // Three more attempts are claimed than the recent list holds, so a standing worked out from
    // the totals would come out differently. With three of four recent answers right the totals
    // say 3 of 7, yet the standing is mostly right.
    const auto history = [](std::optional<ReviewBox> box, std::vector<bool> recent) {
        const auto right = std::size_t(std::count(recent.begin(), recent.end(), true));
        return ItemHistory{box, recent.size() + 3, right, recent};
    };
    EXPECT_EQ(standingOf(ItemHistory{}), Standing::NotPractised);
    EXPECT_EQ(standingOf(history(ReviewBox{1, 0}, {false, false, true})), Standing::MostlyWrong);
    EXPECT_EQ(standingOf(history(ReviewBox{2, 0}, {false, true})), Standing::Mixed);
    EXPECT_EQ(standingOf(history(ReviewBox{3, 0}, {true, true, true, false})), Standing::MostlyRight);
    // The box outweighs the answers: one of two recent ones is wrong, and the item is still
    // mastered.
    EXPECT_EQ(standingOf(history(ReviewBox{kMasteredBox, 0}, {false, true})), Standing::Mastered);
}

// A letter's forms counted from the writing page's items: right once is
// written, a form only missed is tried, another letter's forms and the
// hearing drill's answers on the letter count for nothing.
TEST(Schedule, WritingStandingCountsTheLettersFormsWrittenRight)
{
    // Here the attempts match the list of answers exactly, and the due day plays no part.
    const auto writingHistory = [](std::vector<bool> answers, int box) {
        const auto right = std::size_t(std::count(answers.begin(), answers.end(), true));
        return ItemHistory{ReviewBox{box, 0}, answers.size(), right, answers};
    };
    MemoryPracticeStore store;
    // Writing histories are kept under the letter, a space and the form's name, so each form of a
    // letter has its own entry.
    store.restoreWriting("ب isolated", writingHistory({false, true, false}, 1));  // right once, missed since
    store.restoreWriting("ب initial", writingHistory({false, false}, 1));
    store.restoreWriting("ب final", writingHistory({true}, 2));
    store.restoreWriting("ت medial", writingHistory({true}, 2));
    store.restoreWriting("د final", writingHistory({true, true}, 3));
    store.restoreWriting("د initial", writingHistory({true}, 2));  // no form of د
    // Saved through the hearing drill, in a high box, to show that it leaves the letter's writing
    // count at zero.
    store.save(PracticeAnswer{Drill::Letters, "ج", "ج", true, {}}, ReviewBox{5, 0});
    // The numbers are forms, tried and written. For the first letter two forms were right at least
    // once and one was only missed, while the medial was never attempted: 4, 3, 2. A written form
    // counts as tried too.
    const struct {
        const char* letter;
        WritingStanding standing;
    } cases[] = {
        {"ب", {4, 3, 2}},
        {"ت", {4, 1, 1}},
        {"د", {2, 1, 1}},  // joins on its right only: isolated and final
        {"ج", {4, 0, 0}},
        {"ء", {1, 0, 0}},
    };
    for (const auto& c : cases) {
        const WritingStanding standing = writingStandingOf(c.letter, store);
        EXPECT_EQ(standing.forms, c.standing.forms) << c.letter;
        EXPECT_EQ(standing.tried, c.standing.tried) << c.letter;
        EXPECT_EQ(standing.written, c.standing.written) << c.letter;
    }
}

// --- a round through the session ---

TEST(PracticeSession, ARoundStoresEachAnswerWithItsBoxAndSaysWhatWasMissed)
{
    const PracticeContent& content = lessonContent();
    MemoryPracticeStore store;
    SeededRandom random(2);
    PracticeSession session(content, store, random);
    // Six letters, all new to the empty store, so every box seen below comes from this round's own
    // answers.
    const auto pool = itemsUpTo(content, Drill::Letters, 6);
    session.start(Drill::Letters, pool, pool, 500);

    std::map<std::size_t, std::size_t> attempts;
    std::set<std::size_t> missed;
    std::size_t right = 0;
    for (int n = 0; session.active(); ++n) {
        // A copy, so the checks after answer() compare with the question as it was put.
        const Question question = session.question();
        EXPECT_EQ(session.recording(), content.recording(Drill::Letters, question.item, question.vowel));
        // Wrong on the second, sixth, tenth question and so on, so the round holds both kinds of
        // answer.
        const bool answerRight = n % 4 != 1;
        const std::size_t place = answerRight ? question.rightPlace : (question.rightPlace + 1) % kChoiceCount;
        const auto feedback = session.answer(place, std::chrono::milliseconds(1200), 500);
        ASSERT_TRUE(feedback);
        // The second call must return nothing, and it must not be stored either: the sum of
        // attempts further down would otherwise exceed the questions asked.
        EXPECT_FALSE(session.answer(place, std::chrono::milliseconds(1), 500)) << "one answer per question";
        EXPECT_EQ(feedback->right, answerRight);
        EXPECT_EQ(feedback->rightPlace, question.rightPlace);
        const PracticeItem& item = content.items(Drill::Letters)[question.item];
        const auto box = store.box(Drill::Letters, item.id);
        ASSERT_TRUE(box);
        if (answerRight) {
            EXPECT_TRUE(feedback->recordings.empty());
            // A right answer on day 500 lifts a new or just missed letter to box 2, due on 501.
            // Asked again the same day it is not yet due, so it stays there.
            EXPECT_GE(box->box, 2);
            ++right;
        } else {
            // After a miss the learner hears the wrong choice first and then the right one, both
            // with the question's vowel.
            EXPECT_EQ(feedback->recordings, (std::vector<std::string>{
                content.recording(Drill::Letters, question.choices[place], question.vowel), session.recording()}));
            EXPECT_EQ(*box, (ReviewBox{1, 500}));
            missed.insert(question.item);
        }
        ++attempts[question.item];
        EXPECT_TRUE(session.active()) << "the feedback stays until the learner moves on";
        session.next();
    }
    // Checked in full before the session starts its next round below, as the result belongs to the
    // round just played.
    const RoundResult& result = session.round().result();
    EXPECT_EQ(result.right, right);
    // The set sorts and drops repeats, so the round has to list missed items once each, in item
    // order.
    EXPECT_EQ(result.missed, std::vector<std::size_t>(missed.begin(), missed.end()));
    std::size_t stored = 0;
    for (const auto& [item, count] : attempts) {
        const ItemHistory history = store.history(Drill::Letters, content.items(Drill::Letters)[item].id);
        EXPECT_EQ(history.attempts, count);
        stored += history.attempts;
    }
    EXPECT_EQ(stored, result.asked);

    // The next day, what was missed is due, and comes first.
    session.start(Drill::Letters, itemsUpTo(content, Drill::Letters, 28), pool, 501);
    // A missed letter returned on day 500 until it was answered right, which left it in box 2 and
    // due on 501. Due items are taken before new ones, so every missed letter has to be among
    // those asked here.
    std::set<std::size_t> asked;
    while (session.active()) {
        asked.insert(session.question().item);
        session.answer(session.question().rightPlace, std::chrono::milliseconds(800), 501);
        session.next();
    }
    for (const std::size_t item : missed)
        EXPECT_TRUE(asked.count(item)) << content.items(Drill::Letters)[item].written;
}

TEST(MissedLetters, ALetterTypedAsAnotherOrLeftOutGoesBackToPractice)
{
    // The lesson's own letters, as the drill keys them.
    std::vector<std::string> items;
    for (const LessonLetter& letter : lessonLetters(lessonTable()))
        items.push_back(letter.letter);
    // A confusion holds the letter meant and then the one typed, with an empty string for none.
    // The letter meant is what goes back to practice, named by the lesson letter it belongs to.
    // Two forms of one letter are therefore no miss, and a letter outside the lesson gives
    // nothing.
    const struct {
        std::vector<LetterConfusion> confusions;
        std::vector<std::string> missed;
        const char* why;
    } cases[] = {
        {{{"ث", "ت"}}, {"ث"}, "another letter: the one heard"},
        {{{"ج", ""}}, {"ج"}, "left out"},
        {{{"", "ه"}}, {}, "added: no letter of the word"},
        {{{"أ", "ا"}, {"ا", "إ"}, {"ة", "ه"}, {"ى", "ي"}, {"ئ", "ي"}}, {}, "another form of the same letter"},
        {{{"أ", "ع"}}, {"ا"}, "a hamza seat missed counts for alif"},
        {{{"ة", "ت"}}, {"ه"}, "ta marbuta heard as ta: the alphabet lists it under ha"},
        {{{"ء", "ا"}}, {}, "a letter the lesson does not teach"},
        {{{"س", "ص"}, {"ث", "س"}, {"س", ""}}, {"س", "ث"}, "each once, in the word's order"},
    };
    // The lists are compared in order, so in the last case the letter confused first and later
    // left out must appear once, at its first place.
    for (const auto& c : cases)
        EXPECT_EQ(missedLetters(c.confusions, items), c.missed) << c.why;
}

}  // namespace
}  // namespace lesson
