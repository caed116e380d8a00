// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's answers and boxes in the learner's answer store: kept across
// runs, due days read back as they were given, and what is answered before
// the store has been read neither lost nor counted twice.
#include "ScopedEnvironment.h"
#include "TempDir.h"
#include "app/StoredPracticeStore.h"
#include "practice/MissedLetters.h"
#include "practice/Schedule.h"
#include "progress/AnswerLog.h"
#include "progress/AnswerStore.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace lesson {
namespace {

using testing::TempDir;

const Day kToday = QDate(2027, 3, 10).toJulianDay();

// A run of the lesson: the log over the file, opened, and the practice's
// store over it, loaded.
struct LessonRun {
    explicit LessonRun(const QString& path)
        : log(path, [this](const Message& message) { told.push_back(message.text()); })
    {
        log.open();
        store.load([this] { ++loads; });
        log.waitUntilDone();
    }
    ~LessonRun() { log.waitUntilDone(); }

    std::vector<std::string> told;
    AnswerLog log;
    StoredPracticeStore store{log};
    int loads = 0;
};

// An answer as the session gives it: the item's next box follows from the one
// the store holds.
void answer(PracticeStore& store, Drill drill, const std::string& item, const std::string& written, bool right,
            Day day)
{
    store.save(PracticeAnswer{drill, item, written, right, std::chrono::milliseconds(800)},
               afterAnswer(store.box(drill, item), right, day));
}

void expectSameHistory(const ItemHistory& later, const ItemHistory& before, const std::string& item)
{
    EXPECT_EQ(later.box, before.box) << item;
    EXPECT_EQ(later.attempts, before.attempts) << item;
    EXPECT_EQ(later.right, before.right) << item;
    EXPECT_EQ(later.recent, before.recent) << item;
}

TEST(StoredPracticeStore, AnswersAndBoxesSurviveReopeningTheStore)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.dir() + "progress.sqlite");
    const struct {
        Drill drill;
        std::string item;
        std::string written;
    } items[] = {
        {Drill::Letters, "ب", "ب"},
        {Drill::Letters, "ت", "ت"},
        {Drill::Letters, "ث", "ث"},
        {Drill::Words, "b2.mp3", "بَابٌ"},
    };
    std::map<std::string, ItemHistory> given;
    {
        LessonRun first(path);
        ASSERT_EQ(first.loads, 1);
        EXPECT_EQ(first.store.history(Drill::Letters, "ب").attempts, 0u);
        // Over several days: missed, then right; right twice a day apart;
        // more answers than the grid looks back on; a word.
        answer(first.store, Drill::Letters, "ب", "ب", false, kToday - 1);
        answer(first.store, Drill::Letters, "ب", "ب", true, kToday);
        answer(first.store, Drill::Letters, "ت", "ت", true, kToday - 1);
        answer(first.store, Drill::Letters, "ت", "ت", true, kToday);
        for (int i = 0; i < int(kRecentAnswers) + 3; ++i)
            answer(first.store, Drill::Letters, "ث", "ث", i % 3 != 0, kToday - 20 + i);
        answer(first.store, Drill::Words, "b2.mp3", "بَابٌ", true, kToday);
        for (const auto& item : items)
            given[item.item] = first.store.history(item.drill, item.item);
        EXPECT_TRUE(first.told.empty());
    }
    ASSERT_EQ(given["ث"].recent.size(), kRecentAnswers);
    ASSERT_EQ(given["ت"].box, (ReviewBox{3, kToday + 2}));

    LessonRun second(path);
    ASSERT_EQ(second.loads, 1);
    for (const auto& item : items)
        expectSameHistory(second.store.history(item.drill, item.item), given[item.item], item.item);
    // Each under its own drill only.
    EXPECT_EQ(second.store.history(Drill::Words, "ب").attempts, 0u);
    EXPECT_EQ(second.store.history(Drill::Letters, "b2.mp3").attempts, 0u);
    EXPECT_TRUE(second.told.empty());
}

TEST(StoredPracticeStore, TheDueDayComesFromTheStoredBox)
{
    // A learner's calendar days, across both changes of the clock.
    const testing::ScopedEnvironment zone("TZ", "Europe/Budapest");
    const QDate winter(2027, 1, 15);
    ASSERT_EQ(startOfDay(winter.toJulianDay()), QDateTime(winter, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() - 3'600'000)
        << "the zone did not take";
    for (Day day = QDate(2027, 1, 1).toJulianDay(); day <= QDate(2027, 12, 31).toJulianDay(); ++day) {
        ASSERT_EQ(dayOf(startOfDay(day)), day) << QDate::fromJulianDay(day).toString().toStdString();
        ASSERT_EQ(dayOf(startOfDay(day + 1) - 1), day) << QDate::fromJulianDay(day).toString().toStdString();
    }

    TempDir dir;
    const QString path = QString::fromStdString(dir.dir() + "progress.sqlite");
    {
        // What an earlier run left: ب overdue in box 3, ت due tomorrow in box 2.
        AnswerStore store(path, AnswerStore::Mode::ReadWrite);
        store.record(Answer{startOfDay(kToday - 6), activity::letterPractice, "ب", "ب", true, 900},
                     LeitnerBox{3, startOfDay(kToday - 2)});
        store.record(Answer{startOfDay(kToday - 1), activity::letterPractice, "ت", "ت", true, 900},
                     LeitnerBox{2, startOfDay(kToday + 1)});
    }
    {
        LessonRun run(path);
        EXPECT_EQ(run.store.box(Drill::Letters, "ب"), (ReviewBox{3, kToday - 2}));
        EXPECT_EQ(run.store.box(Drill::Letters, "ت"), (ReviewBox{2, kToday + 1}));

        // A round of one takes the overdue letter, not the one due tomorrow.
        const std::vector<PracticeItem> items{{"ت", "ت", 0, {"ت"}}, {"ب", "ب", 1, {"ب"}}};
        SeededRandom random(7);
        EXPECT_EQ(planRound(scheduled(items, {0, 1}, Drill::Letters, run.store), kToday, random, 1),
                  std::vector<std::size_t>{1});

        // Right on the due letter: up a box, due four days on. Right ahead of
        // time: the box and its day stay.
        answer(run.store, Drill::Letters, "ب", "ب", true, kToday);
        answer(run.store, Drill::Letters, "ت", "ت", true, kToday);
    }
    const AnswerStore store(path, AnswerStore::Mode::ReadOnly);
    ASSERT_TRUE(store.box(activity::letterPractice, "ب"));
    EXPECT_EQ(store.box(activity::letterPractice, "ب")->box, 4);
    EXPECT_EQ(store.box(activity::letterPractice, "ب")->due, startOfDay(kToday + 4));
    ASSERT_TRUE(store.box(activity::letterPractice, "ت"));
    EXPECT_EQ(store.box(activity::letterPractice, "ت")->box, 2);
    EXPECT_EQ(store.box(activity::letterPractice, "ت")->due, startOfDay(kToday + 1));
}

// ب is overdue in box 3 on `today`.
void writeOverdueLetter(const QString& path, Day today)
{
    AnswerStore store(path, AnswerStore::Mode::ReadWrite);
    store.record(Answer{startOfDay(today - 5), activity::letterPractice, "ب", "ب", true, 900},
                 LeitnerBox{3, startOfDay(today - 1)});
}

TEST(StoredPracticeStore, AnAnswerGivenBeforeTheStoreIsReadBuildsOnTheStoredBox)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.dir() + "progress.sqlite");
    // The store dates a waiting answer by the clock.
    const Day today = dayOf(AnswerStore::currentTime());
    writeOverdueLetter(path, today);
    {
        std::vector<std::string> told;
        AnswerLog log(path, [&told](const Message& message) { told.push_back(message.text()); });
        StoredPracticeStore store(log);
        log.open();
        // Before the read: the stored box is not known yet, and the box
        // given is a guess.
        answer(store, Drill::Letters, "ب", "ب", true, today);
        EXPECT_EQ(store.history(Drill::Letters, "ب").attempts, 1u);
        bool loaded = false;
        store.load([&loaded] { loaded = true; });
        EXPECT_FALSE(store.isLoaded());
        log.waitUntilDone();
        ASSERT_TRUE(loaded);
        ItemHistory history = store.history(Drill::Letters, "ب");
        EXPECT_EQ(history.attempts, 2u) << "the stored answer and this run's, each once";
        EXPECT_EQ(history.recent, (std::vector<bool>{true, true}));
        EXPECT_EQ(history.box, (ReviewBox{4, today + 4})) << "up from the stored box 3, not from nothing";
        // Once read, an answer goes straight on.
        answer(store, Drill::Letters, "ب", "ب", false, today);
        EXPECT_EQ(store.box(Drill::Letters, "ب"), (ReviewBox{1, today}));
        EXPECT_TRUE(told.empty());
    }
    const AnswerStore store(path, AnswerStore::Mode::ReadOnly);
    const auto stats = store.statsPerItem(activity::letterPractice);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].attempts, 3);
    EXPECT_EQ(stats[0].right, 2);
    ASSERT_TRUE(store.box(activity::letterPractice, "ب"));
    EXPECT_EQ(store.box(activity::letterPractice, "ب")->box, 1);
}

TEST(StoredPracticeStore, AnAnswerGivenBeforeTheStoreIsReadIsKeptWhenTheWindowClosesFirst)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.dir() + "progress.sqlite");
    // The store dates a waiting answer by the clock.
    const Day today = dayOf(AnswerStore::currentTime());
    writeOverdueLetter(path, today);
    {
        AnswerLog log(path, {});
        {
            StoredPracticeStore store(log);
            answer(store, Drill::Letters, "ت", "ت", true, today);
        }
        log.open();
    }
    const AnswerStore store(path, AnswerStore::Mode::ReadOnly);
    const auto stats = store.statsPerItem(activity::letterPractice);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[1].item, "ت");
    EXPECT_EQ(stats[1].right, 1);
    ASSERT_TRUE(store.box(activity::letterPractice, "ت"));
    EXPECT_EQ(store.box(activity::letterPractice, "ت")->box, 2);
    EXPECT_EQ(store.box(activity::letterPractice, "ت")->due, startOfDay(today + 1));
}

// What the window does with a dictation word typed wrong.
void sendBackMissed(StoredPracticeStore& store, const std::vector<LetterConfusion>& confusions)
{
    static const std::vector<std::string> letterItems{"ا", "ب", "ت", "ث", "ج", "ه"};
    for (const std::string& letter : missedLetters(confusions, letterItems))
        store.dueAgain(Drill::Letters, letter);
}

TEST(StoredPracticeStore, ALetterTypedWrongInTheDictationIsDueTodayInTheFirstBox)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.dir() + "progress.sqlite");
    // The store dates a box sent back by the clock.
    const Day today = dayOf(AnswerStore::currentTime());
    {
        // ث and ا well learnt, not due before the day after tomorrow; ج
        // never practised.
        AnswerStore store(path, AnswerStore::Mode::ReadWrite);
        for (const char* letter : {"ث", "ا"})
            store.record(Answer{startOfDay(today - 4), activity::letterPractice, letter, letter, true, 900},
                         LeitnerBox{3, startOfDay(today + 2)});
    }
    const auto expectSentBack = [today](const StoredPracticeStore& store) {
        EXPECT_EQ(store.box(Drill::Letters, "ث"), (ReviewBox{1, today}));
        EXPECT_EQ(store.history(Drill::Letters, "ث").attempts, 1u) << "a letter sent back is no practice answer";
        EXPECT_EQ(store.box(Drill::Letters, "ج"), (ReviewBox{1, today})) << "never practised, due all the same";
        EXPECT_EQ(store.history(Drill::Letters, "ج").attempts, 0u);
        EXPECT_EQ(store.box(Drill::Letters, "ا"), (ReviewBox{3, today + 2})) << "أ for ا is a slip of spelling";
        EXPECT_FALSE(store.box(Drill::Letters, "ه")) << "an added letter sends back none";
    };
    {
        LessonRun run(path);
        sendBackMissed(run.store, {{"ث", "ت"}, {"أ", "ا"}, {"ج", ""}, {"", "ه"}});
        expectSentBack(run.store);
        EXPECT_TRUE(run.told.empty());
    }
    // The next day's run reads them back from the store.
    LessonRun next(path);
    expectSentBack(next.store);
}

TEST(StoredPracticeStore, ALetterSentBackBeforeTheStoreIsReadIsNeitherLostNorUndone)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.dir() + "progress.sqlite");
    const Day today = dayOf(AnswerStore::currentTime());
    writeOverdueLetter(path, today);
    {
        AnswerLog log(path, {});
        StoredPracticeStore store(log);
        log.open();
        sendBackMissed(store, {{"ب", "ت"}});
        EXPECT_EQ(store.box(Drill::Letters, "ب"), (ReviewBox{1, today})) << "the page sees it before the read";
        // Then practised, still before the read: up one box from the first,
        // not from the stored box 3.
        answer(store, Drill::Letters, "ب", "ب", true, today);
        store.load({});
        log.waitUntilDone();
        EXPECT_EQ(store.box(Drill::Letters, "ب"), (ReviewBox{2, today + 1}));
        EXPECT_EQ(store.history(Drill::Letters, "ب").attempts, 2u);
    }
    {
        const AnswerStore store(path, AnswerStore::Mode::ReadOnly);
        ASSERT_TRUE(store.box(activity::letterPractice, "ب"));
        EXPECT_EQ(store.box(activity::letterPractice, "ب")->box, 2);
        EXPECT_EQ(store.box(activity::letterPractice, "ب")->due, startOfDay(today + 1));
    }

    // The window closes before the store was read: the letter stays sent back.
    {
        AnswerLog log(path, {});
        {
            StoredPracticeStore store(log);
            sendBackMissed(store, {{"ب", ""}});
        }
        log.open();
    }
    const AnswerStore store(path, AnswerStore::Mode::ReadOnly);
    ASSERT_TRUE(store.box(activity::letterPractice, "ب"));
    EXPECT_EQ(store.box(activity::letterPractice, "ب")->box, 1);
    EXPECT_EQ(store.box(activity::letterPractice, "ب")->due, startOfDay(today));
}

// The writing page's answers and boxes are read beside the drills', each
// kept apart from the letter drill's history of the same letter.
TEST(StoredPracticeStore, ReadsTheWritingOfEachFormApartFromHearingTheLetter)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.dir() + "progress.sqlite");
    {
        AnswerStore store(path, AnswerStore::Mode::ReadWrite);
        store.record(Answer{startOfDay(kToday - 3), activity::letterPractice, "ب", "ب", true, 900},
                     LeitnerBox{4, startOfDay(kToday + 5)});
        store.record(Answer{startOfDay(kToday - 2), activity::writing, "ب initial", "ب", false, 4000},
                     LeitnerBox{1, startOfDay(kToday - 2)});
        store.record(Answer{startOfDay(kToday - 1), activity::writing, "ب initial", "ب", true, 4000},
                     LeitnerBox{2, startOfDay(kToday)});
        store.record(Answer{startOfDay(kToday - 1), activity::writing, "ب final", "ب", false, 4000},
                     LeitnerBox{1, startOfDay(kToday - 1)});
        // A box the writing placed without an answer, on the letter's key.
        store.placeBox(activity::writing, "ب", LeitnerBox{1, startOfDay(kToday)});
    }
    LessonRun run(path);
    const ItemHistory initial = run.store.writingHistory("ب initial");
    EXPECT_EQ(initial.attempts, 2u);
    EXPECT_EQ(initial.right, 1u);
    EXPECT_EQ(initial.recent, (std::vector<bool>{false, true}));
    EXPECT_EQ(initial.box, (ReviewBox{2, kToday}));
    EXPECT_EQ(run.store.writingHistory("ب final").box, (ReviewBox{1, kToday - 1}));
    EXPECT_EQ(run.store.writingHistory("ب isolated").attempts, 0u);

    const ItemHistory heard = run.store.history(Drill::Letters, "ب");
    EXPECT_EQ(heard.attempts, 1u) << "writing answers are no hearing answers";
    EXPECT_EQ(heard.box, (ReviewBox{4, kToday + 5})) << "the writing's box on ب is not the drill's";
    EXPECT_EQ(run.store.history(Drill::Letters, "ب initial").attempts, 0u);
    const WritingStanding standing = writingStandingOf("ب", run.store);
    EXPECT_EQ(standing.forms, 4u);
    EXPECT_EQ(standing.tried, 2u);
    EXPECT_EQ(standing.written, 1u);
    EXPECT_TRUE(run.told.empty());
}

TEST(StoredPracticeStore, WithoutAStoreThePracticeGoesOnFromThisRun)
{
    TempDir dir;
    // A file where the store's folder should be: nothing can be kept.
    const std::string blocked = dir.write("blocked", "not a folder");
    std::vector<std::string> told;
    AnswerLog log(QString::fromStdString(blocked + "/progress.sqlite"),
                  [&told](const Message& message) { told.push_back(message.text()); });
    StoredPracticeStore store(log);
    log.open();
    bool loaded = false;
    store.load([&loaded] { loaded = true; });
    answer(store, Drill::Letters, "ب", "ب", true, kToday);
    log.waitUntilDone();
    EXPECT_TRUE(loaded) << "the page must not wait for a store that will never answer";
    EXPECT_EQ(store.history(Drill::Letters, "ب").attempts, 1u);
    EXPECT_EQ(store.box(Drill::Letters, "ب"), (ReviewBox{2, kToday + 1}));
    EXPECT_EQ(told.size(), 1u);
}

}  // namespace
}  // namespace lesson
