// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's answer store: what it keeps, how it carries an older file
// forward, and that a file it cannot use is never lost.
#include "TempDir.h"
#include "base/LessonError.h"
#include "progress/AnswerLog.h"
#include "progress/AnswerStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>
#include <tuple>

namespace lesson {
namespace {

using testing::TempDir;

// Reads in binary, so the bytes compare exactly. A file that cannot be opened gives an empty
// string and no failure here, so a missing file shows up as a mismatch in the caller's comparison.
std::string bytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Runs SQL on a file through a connection of its own, as another program
// (or an older lesson) would.
class Sql {
public:
    // Qt keeps its connections in one table by name, and adding a name twice replaces the first
    // connection. The object's own address in hex makes the name, so two Sql objects alive at once
    // stay apart.
    explicit Sql(const std::string& path) : m_name(QStringLiteral("test-%1").arg(quintptr(this), 0, 16))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(QString::fromStdString(path));
        // A statement that meets another connection's lock retries for up to 5 seconds before it
        // fails.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        // An EXPECT, since GoogleTest's ASSERT returns from the function and does not compile in a
        // constructor.
        EXPECT_TRUE(db.open());
    }
    ~Sql()
    {
        // The false keeps Qt from reopening the connection just to close it. The QSqlDatabase here
        // is a temporary that is gone at the end of the statement, as removeDatabase() wants no
        // copy of the connection still in use.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // Gives the first column of the first row, or an invalid QVariant when the statement returns
    // no row or fails. The query is local, so it no longer holds the file once the value is
    // returned.
    QVariant run(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        return query.next() ? query.value(0) : QVariant();
    }

private:
    QString m_name;
};

// An answer with the same written word and time taken in every call, so tests that use it vary
// only item, result, time and activity. The typed text and the confusions stay at their defaults,
// as for a word that was not typed.
Answer answer(std::string item, bool right, std::int64_t at, std::string activity = "dictation")
{
    return Answer{at, std::move(activity), std::move(item), "أَسَدْ", right, 1500};
}

// A fixed time that the tests add small offsets to, so the order of answers is known and no clock
// is read. It is too large for 32 bits, so a store that cut its times short would fail the
// comparisons.
constexpr std::int64_t kNoon = 1'800'000'000'000;

TEST(AnswerStore, KeepsAnswersAndBoxesAcrossOpenings)
{
    TempDir dir;
    // Nothing has made the folder "sub" yet, so the store has to create it before it can create
    // the file.
    const QString path = QString::fromStdString(dir.dir() + "sub/progress.sqlite");
    {
        // This store ends with the block, so what the second one returns has come from the file
        // and not from memory.
        AnswerStore store(path, AnswerStore::Mode::ReadWrite);
        store.record(answer("a1.mp3", true, kNoon));
        store.record(answer("a1.mp3", false, kNoon + 10));
        store.record(answer("b2.mp3", true, kNoon + 20), LeitnerBox{3, kNoon + 86'400'000});
        store.record(answer("a1.mp3", true, kNoon + 30, "which-word"));
    }
    AnswerStore store(path, AnswerStore::Mode::ReadOnly);
    // Four answers make three rows, because an item is counted separately for each activity. The
    // dictation of a1.mp3 has two attempts, one right, last seen at kNoon + 10; its later
    // "which-word" answer at kNoon + 30 does not touch that row and comes last.
    const auto stats = store.statsPerItem();
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[0].activity, "dictation");
    EXPECT_EQ(stats[0].item, "a1.mp3");
    EXPECT_EQ(stats[0].written, "أَسَدْ");
    EXPECT_EQ(stats[0].attempts, 2);
    EXPECT_EQ(stats[0].right, 1);
    EXPECT_EQ(stats[0].lastSeen, kNoon + 10);
    EXPECT_EQ(stats[1].item, "b2.mp3");
    EXPECT_EQ(stats[2].activity, "which-word");
    EXPECT_EQ(store.statsPerItem("which-word").size(), 1u);

    // Only b2.mp3 was recorded with a box. Recording an answer without one must not create a box,
    // so a1.mp3 has none.
    const auto box = store.box(activity::dictation, "b2.mp3");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->box, 3);
    EXPECT_EQ(box->due, kNoon + 86'400'000);
    EXPECT_FALSE(store.box(activity::dictation, "a1.mp3"));
    EXPECT_FALSE(store.box(activity::letterPractice, "b2.mp3")) << "a box is its activity's alone";
    EXPECT_EQ(store.boxes(activity::dictation).size(), 1u);

    // Recent answers go by item across activities, newest first. Of the three for a1.mp3 the limit
    // of 2 keeps the "which-word" one at + 30 and the dictation one at + 10, and drops the oldest.
    const auto recent = store.recentAnswers("a1.mp3", 2);
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[0].at, kNoon + 30);
    EXPECT_EQ(recent[1].at, kNoon + 10);
    EXPECT_FALSE(recent[1].right);
    EXPECT_EQ(recent[1].msTaken, 1500);

    int visited = 0;
    store.forEachAnswer([&](const Answer&) { ++visited; });
    EXPECT_EQ(visited, 4);
    // A store opened for reading refuses to record with an exception instead of dropping the
    // answer silently.
    EXPECT_THROW(store.record(answer("c.mp3", true, kNoon)), LessonError);
}

TEST(AnswerStore, CarriesAVersionOneStoreForward)
{
    TempDir dir;
    const std::string path = dir.dir() + "progress.sqlite";
    {
        // The version one layout: answers have no written word and no typed text, and there is no
        // table of boxes. The block closes this connection before a store opens the file.
        Sql old(path);
        old.run(QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY, at INTEGER NOT NULL, activity TEXT NOT "
                               "NULL, item TEXT NOT NULL, right INTEGER NOT NULL CHECK (right IN (0, 1)), ms_taken "
                               "INTEGER NOT NULL)"));
        old.run(QStringLiteral("INSERT INTO answers (at, activity, item, right, ms_taken) VALUES (5, 'dictation', "
                               "'a1.mp3', 1, 900)"));
        // The layout's number is kept in SQLite's user_version, a field of the file header that is
        // 0 until someone sets it. The test has to set it for the file to pass as a version one
        // store.
        old.run(QStringLiteral("PRAGMA user_version=1"));
    }
    // A report reads the old layout without changing it.
    {
        AnswerStore reader(QString::fromStdString(path), AnswerStore::Mode::ReadOnly);
        ASSERT_EQ(reader.statsPerItem().size(), 1u);
        EXPECT_EQ(reader.statsPerItem()[0].written, "");
    }
    // Read through a separate connection after the reader has closed, so it shows what the file
    // itself says.
    EXPECT_EQ(Sql(path).run(QStringLiteral("PRAGMA user_version")).toInt(), 1);

    {
        AnswerStore store(QString::fromStdString(path), AnswerStore::Mode::ReadWrite);
        // The box needs a table that the version one file lacked, so this works only if opening
        // for writing has already carried the layout forward.
        store.record(answer("a1.mp3", false, 6), LeitnerBox{1, 6});
        const auto stats = store.statsPerItem();
        ASSERT_EQ(stats.size(), 2u);  // the old answer has no written word
        EXPECT_EQ(stats[0].attempts, 1);
        EXPECT_EQ(stats[0].right, 1);
        EXPECT_EQ(stats[0].lastSeen, 5);
        EXPECT_EQ(stats[1].written, "أَسَدْ");
        EXPECT_TRUE(store.box(activity::dictation, "a1.mp3"));
    }
    Sql after(path);
    // The connection is opened after the store has closed. SQLite keeps WAL mode in the file, so a
    // new connection reports it without having asked for it.
    EXPECT_EQ(after.run(QStringLiteral("PRAGMA user_version")).toInt(), AnswerStore::kSchemaVersion);
    EXPECT_EQ(after.run(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

// Every field, the typed text and its letters with it.
void expectSameAnswers(const std::vector<Answer>& read, const std::vector<Answer>& given)
{
    // Stops before the loop can index past the shorter list. An ASSERT in a helper returns from
    // the helper only, so the calling test still goes on to its next line.
    ASSERT_EQ(read.size(), given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        EXPECT_EQ(read[i].at, given[i].at) << i;
        EXPECT_EQ(read[i].activity, given[i].activity) << i;
        EXPECT_EQ(read[i].item, given[i].item) << i;
        EXPECT_EQ(read[i].written, given[i].written) << i;
        EXPECT_EQ(read[i].right, given[i].right) << i;
        EXPECT_EQ(read[i].msTaken, given[i].msTaken) << i;
        EXPECT_EQ(read[i].typed, given[i].typed) << i;
        EXPECT_EQ(read[i].confusions, given[i].confusions) << i;
    }
}

// The answers in the order the store visits them. The tests compare them position by position with
// lists written in the order of recording, so they also check that the oldest comes first.
std::vector<Answer> everyAnswer(const AnswerStore& store)
{
    std::vector<Answer> answers;
    store.forEachAnswer([&answers](const Answer& answer) { answers.push_back(answer); });
    return answers;
}

// The answer counts as right exactly when there are no confusions. In a confusion the letter heard
// comes first and the letter typed second: {"س", "ث"} is ث typed for س, an empty second part is a
// letter left out, and an empty first part is one typed too many.
Answer typedAnswer(std::string item, std::string written, std::int64_t at, std::string typed,
                   std::vector<LetterConfusion> confusions)
{
    // confusions.empty() has to be read here, before the list is moved away below; a moved-from
    // list would make wrong answers look right.
    Answer answer{at, activity::dictation, std::move(item), std::move(written), confusions.empty(), 2000};
    answer.typed = std::move(typed);
    answer.confusions = std::move(confusions);
    return answer;
}

TEST(AnswerStore, KeepsWhatWasTypedAndEachLetterTypedWrong)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.dir() + "progress.sqlite");
    // Answers with confusions between answers without, so that each keeps
    // its own; typed empty is not the same as not typed.
    const std::vector<Answer> given{
        typedAnswer("a1.mp3", "أَسَدْ", kNoon, "اسض", {{"أ", "ا"}, {"د", "ض"}}),
        answer("b2.mp3", true, kNoon + 10),  // marked on paper
        typedAnswer("c3.mp3", "تُوت", kNoon + 20, "تُوت", {}),
        Answer{kNoon + 30, activity::letterPractice, "ب", "ب", false, 700},
        typedAnswer("a1.mp3", "أَسَدْ", kNoon + 40, "", {{"أ", ""}, {"س", ""}, {"د", ""}}),
        typedAnswer("c3.mp3", "تُوت", kNoon + 50, "توتت", {{"", "ت"}}),
    };
    {
        AnswerStore store(path, AnswerStore::Mode::ReadWrite);
        for (const Answer& one : given)
            store.record(one, one.activity == activity::letterPractice ? std::optional(LeitnerBox{1, kNoon})
                                                                        : std::optional<LeitnerBox>());
        // Compared once in the store that wrote them and again after reopening, which tells a
        // fault in reading back from one in what reached the file.
        expectSameAnswers(everyAnswer(store), given);
    }
    const AnswerStore store(path, AnswerStore::Mode::ReadOnly);
    expectSameAnswers(everyAnswer(store), given);
    // Newest first, so the fifth answer given comes before the first. A limit above the number of
    // answers returns just those there are.
    expectSameAnswers(store.recentAnswers("a1.mp3", 5), {given[4], given[0]});
    expectSameAnswers(store.recentAnswers("c3.mp3", 1), {given[5]});
}

TEST(AnswerStore, CarriesAVersionTwoStoreForwardAndTakesTypedAnswers)
{
    TempDir dir;
    const std::string path = dir.dir() + "progress.sqlite";
    {
        Sql old(path);
        // The version two layout: answers carry the written word but no typed text, and a box is
        // keyed by its item alone, with no activity.
        old.run(QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY, at INTEGER NOT NULL, activity TEXT NOT "
                               "NULL, item TEXT NOT NULL, right INTEGER NOT NULL CHECK (right IN (0, 1)), ms_taken "
                               "INTEGER NOT NULL, written TEXT NOT NULL DEFAULT '')"));
        old.run(QStringLiteral("CREATE TABLE boxes (item TEXT PRIMARY KEY, box INTEGER NOT NULL, due INTEGER NOT "
                               "NULL) WITHOUT ROWID"));
        old.run(QStringLiteral("CREATE INDEX answers_by_item ON answers (item, at)"));
        old.run(QStringLiteral("INSERT INTO answers (at, activity, item, right, ms_taken, written) VALUES "
                               "(5, 'dictation', 'a1.mp3', 1, 900, 'أَسَدْ'), "
                               "(6, 'practice-letters', 'ب', 0, 700, 'ب'), "
                               "(7, 'dictation', 'a1.mp3', 0, 1100, 'أَسَدْ')"));
        // The box does not say which drill it belongs to. The answer for ب at time 6 was in the
        // letter practice, and that is where the box is looked for once the store has been carried
        // forward.
        old.run(QStringLiteral("INSERT INTO boxes (item, box, due) VALUES ('ب', 1, 86400000)"));
        old.run(QStringLiteral("PRAGMA user_version=2"));
    }
    const std::vector<Answer> before{
        Answer{5, activity::dictation, "a1.mp3", "أَسَدْ", true, 900},
        Answer{6, activity::letterPractice, "ب", "ب", false, 700},
        Answer{7, activity::dictation, "a1.mp3", "أَسَدْ", false, 1100},
    };
    // A report reads the old layout as it is.
    {
        const AnswerStore reader(QString::fromStdString(path), AnswerStore::Mode::ReadOnly);
        expectSameAnswers(everyAnswer(reader), before);
        expectSameAnswers(reader.recentAnswers("a1.mp3", 5), {before[2], before[0]});
    }
    // Still 2 after a report has read the file: only opening for writing may raise the number.
    EXPECT_EQ(Sql(path).run(QStringLiteral("PRAGMA user_version")).toInt(), 2);

    // What the file should hold at the end: the old answers unchanged, then one typed answer that
    // needs the newer layout. The same object is recorded below and compared after reopening.
    std::vector<Answer> after = before;
    after.push_back(typedAnswer("a1.mp3", "أَسَدْ", 8, "اثد", {{"س", "ث"}}));
    {
        AnswerStore store(QString::fromStdString(path), AnswerStore::Mode::ReadWrite);
        // Checked before anything is recorded, so opening alone must have kept the old answers,
        // their order and their missing typed text.
        expectSameAnswers(everyAnswer(store), before);
        ASSERT_TRUE(store.box(activity::letterPractice, "ب"));
        EXPECT_EQ(store.box(activity::letterPractice, "ب")->box, 1);
        EXPECT_EQ(store.box(activity::letterPractice, "ب")->due, 86'400'000);
        store.record(after.back());
    }
    const AnswerStore store(QString::fromStdString(path), AnswerStore::Mode::ReadOnly);
    expectSameAnswers(everyAnswer(store), after);
    // The two old dictation answers at times 5 and 7 and the new one at 8 share item and written
    // word, so they count as one row of three attempts.
    EXPECT_EQ(store.statsPerItem(activity::dictation)[0].attempts, 3);
    EXPECT_EQ(Sql(path).run(QStringLiteral("PRAGMA user_version")).toInt(), AnswerStore::kSchemaVersion);
}

// Each activity's boxes as item, box and due, in the store's order.
using Boxes = std::vector<std::tuple<std::string, int, std::int64_t>>;
// Flattens the boxes into tuples, so that one EXPECT_EQ compares items, numbers, due times and
// order together.
Boxes boxesOf(const AnswerStore& store, const char* activity)
{
    Boxes result;
    for (const auto& [item, box] : store.boxes(activity))
        result.emplace_back(item, box.box, box.due);
    return result;
}

TEST(AnswerStore, CarriesAVersionThreeStoreForwardWithEachBoxUnderItsDrill)
{
    TempDir dir;
    const std::string path = dir.dir() + "progress.sqlite";
    {
        Sql old(path);
        // The version three layout adds the typed text, which is NULL where nothing was typed, and
        // below it a table of confusions. Boxes are still keyed by item alone.
        old.run(QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY, at INTEGER NOT NULL, activity TEXT NOT "
                               "NULL, item TEXT NOT NULL, right INTEGER NOT NULL CHECK (right IN (0, 1)), ms_taken "
                               "INTEGER NOT NULL, written TEXT NOT NULL DEFAULT '', typed TEXT)"));
        old.run(QStringLiteral("CREATE TABLE boxes (item TEXT PRIMARY KEY, box INTEGER NOT NULL, due INTEGER NOT "
                               "NULL) WITHOUT ROWID"));
        old.run(QStringLiteral("CREATE INDEX answers_by_item ON answers (item, at)"));
        old.run(QStringLiteral("CREATE TABLE confusions (answer INTEGER NOT NULL REFERENCES answers (id), position "
                               "INTEGER NOT NULL, heard TEXT NOT NULL, typed TEXT NOT NULL, PRIMARY KEY (answer, "
                               "position)) WITHOUT ROWID"));
        // A letter and a word of the practice; ت answered in both drills;
        // ج sent back by the dictation, never asked in the practice; a
        // dictation word, typed with a letter wrong, that has no box.
        old.run(QStringLiteral("INSERT INTO answers (at, activity, item, right, ms_taken, written, typed) VALUES "
                               "(5, 'dictation', 'a1.mp3', 0, 900, 'أَسَدْ', 'اثد'), "
                               "(6, 'practice-letters', 'ب', 0, 700, 'ب', NULL), "
                               "(7, 'practice-words', 'b2.mp3', 1, 800, 'بَابٌ', NULL), "
                               "(8, 'practice-letters', 'ت', 1, 600, 'ت', NULL), "
                               "(9, 'practice-words', 'ت', 0, 600, 'ت', NULL)"));
        // Answer 1 is the dictation answer at time 5: SQLite numbers the rows of an empty table
        // with an INTEGER PRIMARY KEY from 1, in the order they are inserted.
        old.run(QStringLiteral("INSERT INTO confusions (answer, position, heard, typed) VALUES (1, 0, 'س', 'ث')"));
        old.run(QStringLiteral("INSERT INTO boxes (item, box, due) VALUES ('ب', 2, 100), ('b2.mp3', 3, 200), "
                               "('ت', 4, 300), ('ج', 1, 400)"));
        old.run(QStringLiteral("PRAGMA user_version=3"));
    }
    Answer typed{5, activity::dictation, "a1.mp3", "أَسَدْ", false, 900};
    typed.typed = "اثد";
    typed.confusions = {{"س", "ث"}};
    const std::vector<Answer> answers{
        typed,
        Answer{6, activity::letterPractice, "ب", "ب", false, 700},
        Answer{7, activity::wordPractice, "b2.mp3", "بَابٌ", true, 800},
        Answer{8, activity::letterPractice, "ت", "ت", true, 600},
        Answer{9, activity::wordPractice, "ت", "ت", false, 600},
    };
    // A box goes to each practice that has an answer for its item. ب was answered only among
    // letters and b2.mp3 only among words; ت was answered in both, so box 4 due at 300 appears
    // twice; ج has no answer and falls to the letter practice. The dictation answer for a1.mp3
    // creates no box.
    const struct {
        const char* activity;
        Boxes boxes;
    } expected[] = {
        {activity::letterPractice, {{"ب", 2, 100}, {"ت", 4, 300}, {"ج", 1, 400}}},
        {activity::wordPractice, {{"b2.mp3", 3, 200}, {"ت", 4, 300}}},
        {activity::writing, {}},
        {activity::dictation, {}},
    };
    // Run against the old file, the store that carries it forward and the new file, so the three
    // must agree. The text in "when" tells a failure of one from the others.
    const auto expectAll = [&](const AnswerStore& store, const char* when) {
        expectSameAnswers(everyAnswer(store), answers);
        for (const auto& drill : expected)
            EXPECT_EQ(boxesOf(store, drill.activity), drill.boxes) << drill.activity << ", " << when;
        // Looking up a single box must follow the same rule as listing them. The ASSERT guards the
        // dereference on the next line and leaves only this lambda.
        ASSERT_TRUE(store.box(activity::wordPractice, "b2.mp3")) << when;
        EXPECT_EQ(store.box(activity::wordPractice, "b2.mp3")->box, 3) << when;
        EXPECT_FALSE(store.box(activity::letterPractice, "b2.mp3")) << when;
    };
    // A report reads the old layout by the same rule, and leaves it as it is.
    expectAll(AnswerStore(QString::fromStdString(path), AnswerStore::Mode::ReadOnly), "read as version 3");
    EXPECT_EQ(Sql(path).run(QStringLiteral("PRAGMA user_version")).toInt(), 3);

    // The store is a temporary that closes at the end of the statement, so the version is read
    // from a file no longer open for writing.
    expectAll(AnswerStore(QString::fromStdString(path), AnswerStore::Mode::ReadWrite), "carried forward");
    // Written out as a number, unlike the checks against kSchemaVersion, so this line has to
    // change when the schema version is raised.
    EXPECT_EQ(Sql(path).run(QStringLiteral("PRAGMA user_version")).toInt(), 4);
    expectAll(AnswerStore(QString::fromStdString(path), AnswerStore::Mode::ReadOnly), "read as version 4");
}

// The same letter heard in the practice and written by hand: an answer or a
// placement in one never moves the other's box.
TEST(AnswerStore, HearingAndWritingBoxesOfOneLetterAreApart)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.dir() + "progress.sqlite");
    {
        AnswerStore store(path, AnswerStore::Mode::ReadWrite);
        // Both drills use the same item, so only the activity keeps box 4 of the letter practice
        // and box 1 of the writing from overwriting each other.
        store.record(Answer{kNoon, activity::letterPractice, "ب", "ب", true, 700}, LeitnerBox{4, kNoon + 1});
        store.record(Answer{kNoon + 10, activity::writing, "ب", "ب", false, 3000}, LeitnerBox{1, kNoon + 2});
        EXPECT_EQ(boxesOf(store, activity::letterPractice), (Boxes{{"ب", 4, kNoon + 1}}));
        EXPECT_EQ(boxesOf(store, activity::writing), (Boxes{{"ب", 1, kNoon + 2}}));

        // From here one side is changed and the other checked: a placement in the letter practice
        // leaves writing at box 1, then an answer in writing leaves the letter practice where it
        // was placed.
        store.placeBox(activity::letterPractice, "ب", LeitnerBox{1, kNoon + 3});
        EXPECT_EQ(boxesOf(store, activity::writing), (Boxes{{"ب", 1, kNoon + 2}}));
        store.record(Answer{kNoon + 20, activity::writing, "ب", "ب", true, 3000}, LeitnerBox{2, kNoon + 4});
        EXPECT_EQ(boxesOf(store, activity::letterPractice), (Boxes{{"ب", 1, kNoon + 3}}));
    }
    const AnswerStore store(path, AnswerStore::Mode::ReadOnly);
    EXPECT_EQ(boxesOf(store, activity::letterPractice), (Boxes{{"ب", 1, kNoon + 3}}));
    EXPECT_EQ(boxesOf(store, activity::writing), (Boxes{{"ب", 2, kNoon + 4}}));
    EXPECT_EQ(store.box(activity::writing, "ب")->box, 2);
    EXPECT_FALSE(store.box(activity::wordPractice, "ب"));
}

TEST(AnswerStore, PlacesABoxWithoutAnAnswer)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.dir() + "progress.sqlite");
    {
        AnswerStore store(path, AnswerStore::Mode::ReadWrite);
        store.record(Answer{kNoon, activity::letterPractice, "ب", "ب", true, 700}, LeitnerBox{3, kNoon + 5});
        // Placing replaces the box 3 that the answer set, and on the next line creates a box for
        // ج, which was not answered at all.
        store.placeBox(activity::letterPractice, "ب", LeitnerBox{1, kNoon});
        store.placeBox(activity::letterPractice, "ج", LeitnerBox{1, kNoon});
    }
    AnswerStore store(path, AnswerStore::Mode::ReadOnly);
    ASSERT_EQ(store.boxes(activity::letterPractice).size(), 2u);
    EXPECT_EQ(store.box(activity::letterPractice, "ب")->box, 1);
    EXPECT_EQ(store.box(activity::letterPractice, "ب")->due, kNoon);
    EXPECT_EQ(store.box(activity::letterPractice, "ج")->box, 1);
    EXPECT_EQ(everyAnswer(store).size(), 1u) << "a box placed is no answer";
    // A store opened for reading refuses a placement just as it refuses an answer.
    EXPECT_THROW(store.placeBox(activity::letterPractice, "ب", LeitnerBox{2, kNoon}), LessonError);
}

TEST(AnswerStore, KeepsACorruptFileAsideAndStartsAnew)
{
    TempDir dir;
    // A SQLite file starts with a fixed header text, so a file of nothing but x cannot be taken
    // for a database.
    const std::string garbage(8192, 'x');
    const std::string path = dir.write("progress.sqlite", garbage);
    const std::int64_t now = kNoon;
    std::vector<std::string> notices;
    {
        // The time is passed in because the name of the file kept aside is made from it; the test
        // can then work out the same name with keptAsidePath().
        AnswerStore store(QString::fromStdString(path), AnswerStore::Mode::ReadWrite, now,
                          [&](const Message& message) { notices.push_back(message.text()); });
        store.record(answer("a1.mp3", true, now));
    }
    const std::string aside = AnswerStore::keptAsidePath(QString::fromStdString(path), now).toStdString();
    EXPECT_EQ(bytesOf(aside), garbage);
    // One notice for the whole event, naming both the store's path and where the old file went, so
    // the learner can find it again.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find(path), std::string::npos);
    EXPECT_NE(notices[0].find(aside), std::string::npos);
    EXPECT_EQ(AnswerStore(QString::fromStdString(path), AnswerStore::Mode::ReadOnly).statsPerItem().size(), 1u);

    // A second corrupt file in the same second does not take the first's
    // place.
    std::filesystem::resize_file(path, 100);
    // The cut file has to be read before the store opens it, since opening moves it aside.
    const std::string second = bytesOf(path);
    // The same time gives the same name for the file kept aside. That name is taken, so the second
    // file gets "-2" after it and the first keeps its bytes.
    AnswerStore again(QString::fromStdString(path), AnswerStore::Mode::ReadWrite, now);
    EXPECT_EQ(bytesOf(aside), garbage);
    EXPECT_EQ(bytesOf(aside + "-2"), second);
}

TEST(AnswerStore, ReadingACorruptFileChangesNothing)
{
    TempDir dir;
    const std::string path = dir.write("progress.sqlite", std::string(4096, 'x'));
    EXPECT_THROW(AnswerStore(QString::fromStdString(path), AnswerStore::Mode::ReadOnly), LessonError);
    // Counts the folder's entries. One means that no copy was set aside, no new store was begun
    // and no journal was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(AnswerStore, LeavesANewerStoreUntouched)
{
    TempDir dir;
    const std::string path = dir.dir() + "progress.sqlite";
    {
        Sql newer(path);
        newer.run(QStringLiteral("CREATE TABLE future (x)"));
        newer.run(QStringLiteral("PRAGMA user_version=99"));
    }
    // Taken after the Sql object has closed, so a later difference can only come from opening the
    // store.
    const std::string before = bytesOf(path);
    try {
        AnswerStore store(QString::fromStdString(path), AnswerStore::Mode::ReadWrite);
        FAIL() << "a newer store was opened";
    } catch (const LessonError& error) {
        EXPECT_EQ(std::string(error.what()), "Progress cannot be saved: " + path +
                                                 " was written by a newer version of the lesson (version 99)");
    }
    EXPECT_EQ(bytesOf(path), before);
    // Switching to WAL mode would already change the newer file, so the version has to be checked
    // before the journal mode is set.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    EXPECT_THROW(AnswerStore(QString::fromStdString(path), AnswerStore::Mode::ReadOnly), LessonError);
}

// Places a store cannot be written: a folder that cannot be made (its
// parent is a file), and a file system that takes no files (as a read-only
// home would; /proc refuses even the superuser the tests may run as).
TEST(AnswerStore, SaysWhichFileCannotBeWritten)
{
    TempDir dir;
    const std::string file = dir.write("plain", "x");
    for (const std::string& path : {file + "/progress.sqlite", std::string("/proc/self/progress.sqlite")}) {
        try {
            AnswerStore store(QString::fromStdString(path), AnswerStore::Mode::ReadWrite);
            // ADD_FAILURE lets the loop go on to the second path, where FAIL would end the test.
            ADD_FAILURE() << path << " was opened";
        } catch (const LessonError& error) {
            // rfind with position 0 finds the text only at the very start, so this tests for a
            // prefix. The reason after the path depends on the system and is not compared.
            EXPECT_EQ(std::string(error.what()).rfind("Progress cannot be saved: " + path + ": ", 0), 0u)
                << error.what();
        }
    }
}

TEST(AnswerStore, WaitsForASecondLessonThatHoldsTheFile)
{
    TempDir dir;
    const std::string path = dir.dir() + "progress.sqlite";
    AnswerStore store(QString::fromStdString(path), AnswerStore::Mode::ReadWrite);
    store.record(answer("a1.mp3", true, 1));

    // The other lesson holds the write lock for a while on a thread of its
    // own, then lets go.
    std::promise<void> holding;
    // The connection is made inside the thread because Qt allows one to be used only from the
    // thread that created it.
    std::thread other([&] {
        Sql second(path);
        // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write to
        // do so.
        second.run(QStringLiteral("BEGIN IMMEDIATE"));
        second.run(QStringLiteral("INSERT INTO answers (at, activity, item, right, ms_taken) VALUES (2, 'dictation', "
                                  "'b.mp3', 0, 1)"));
        // Signalled only once the lock is held, so the record() below is sure to meet it and
        // cannot slip in first. The lock then stays for another 300 ms, which the store has to
        // wait out.
        holding.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        second.run(QStringLiteral("COMMIT"));
    });
    holding.get_future().wait();
    // EXPECT and not ASSERT, so that the join below is reached even on failure; destroying a
    // thread that was not joined ends the whole process.
    EXPECT_NO_THROW(store.record(answer("a1.mp3", false, 3)));
    other.join();
    // The items are a1.mp3, with both of its answers in one row, and b.mp3 from the other
    // connection, so neither side's write was lost.
    EXPECT_EQ(store.statsPerItem().size(), 2u);
}

TEST(AnswerLog, SaysOnceThatProgressCannotBeSavedAndDropsTheAnswers)
{
    TempDir dir;
    const std::string file = dir.write("plain", "x");
    std::vector<std::string> told;
    // The folder in the path is really a plain file, so the store can be neither created nor
    // opened.
    AnswerLog log(QString::fromStdString(file + "/progress.sqlite"),
                  [&](const Message& message) { told.push_back(message.text()); });
    log.record(answer("a1.mp3", true, 1));
    log.open();
    log.record(answer("a1.mp3", true, 2));
    // It is empty from the start, so it cannot show by itself that the callback ran; "called"
    // tells an empty result from no result at all.
    std::optional<std::size_t> read;
    bool called = false;
    log.read<std::size_t>([](const AnswerStore& store) { return store.statsPerItem().size(); }, &log,
                          [&](std::optional<std::size_t> count) {
                              called = true;
                              read = count;
                          });
    // Waits for the log's queued work, then runs the events posted to this thread, so that notices
    // and results delivered through the event loop have arrived before they are checked.
    log.waitUntilDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(log.works());
    // One message, although an answer came before the failed opening and another after it.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Progress cannot be saved: " + file + "/progress.sqlite: ", 0), 0u) << told[0];
    EXPECT_TRUE(called);
    EXPECT_FALSE(read);
}

TEST(AnswerLog, WritesWhatWasAskedBeforeOpeningAndAtExit)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.dir() + "progress.sqlite");
    std::vector<std::string> told;
    {
        AnswerLog log(path, [&](const Message& message) { told.push_back(message.text()); });
        // Asked for before the log is open, so it has to be held until the store is there.
        log.record(answer("a1.mp3", true, 1));
        log.open();
        // Nothing waits for these 50 answers: the log's destructor at the end of the block has to
        // write whatever is still queued.
        for (int i = 0; i < 50; ++i)
            log.record(answer("b.mp3", i % 2 == 0, 2 + i), LeitnerBox{1 + i % 5, i});
    }
    EXPECT_TRUE(told.empty());
    AnswerStore store(path, AnswerStore::Mode::ReadOnly);
    const auto stats = store.statsPerItem();
    ASSERT_EQ(stats.size(), 2u);
    // Even numbers from 0 to 49 are right, which makes 25 of 50. The last answer, i = 49, sets box
    // 1 + 49 % 5 = 5, so finding box 5 shows that the writes kept their order up to the end.
    EXPECT_EQ(stats[1].attempts, 50);
    EXPECT_EQ(stats[1].right, 25);
    EXPECT_EQ(store.box(activity::dictation, "b.mp3")->box, 5);
}

}  // namespace
}  // namespace lesson

int main(int argc, char** argv)
{
    // Qt loads its SQLite driver as a plugin and handles events through the application object, so
    // it has to exist before a test runs and outlive them all.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
