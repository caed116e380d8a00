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

namespace lesson {
namespace {

using testing::TempDir;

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
    explicit Sql(const std::string& path) : m_name(QStringLiteral("test-%1").arg(quintptr(this), 0, 16))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(QString::fromStdString(path));
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        EXPECT_TRUE(db.open());
    }
    ~Sql()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QVariant run(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        return query.next() ? query.value(0) : QVariant();
    }

private:
    QString m_name;
};

Answer answer(std::string item, bool right, std::int64_t at, std::string activity = "dictation")
{
    return Answer{at, std::move(activity), std::move(item), "أَسَدْ", right, 1500};
}

constexpr std::int64_t kNoon = 1'800'000'000'000;

TEST(AnswerStore, KeepsAnswersAndBoxesAcrossOpenings)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.dir() + "sub/progress.sqlite");
    {
        AnswerStore store(path, AnswerStore::Mode::ReadWrite);
        store.record(answer("a1.mp3", true, kNoon));
        store.record(answer("a1.mp3", false, kNoon + 10));
        store.record(answer("b2.mp3", true, kNoon + 20), LeitnerBox{3, kNoon + 86'400'000});
        store.record(answer("a1.mp3", true, kNoon + 30, "which-word"));
    }
    AnswerStore store(path, AnswerStore::Mode::ReadOnly);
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

    const auto box = store.box("b2.mp3");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->box, 3);
    EXPECT_EQ(box->due, kNoon + 86'400'000);
    EXPECT_FALSE(store.box("a1.mp3"));
    EXPECT_EQ(store.boxes().size(), 1u);

    const auto recent = store.recentAnswers("a1.mp3", 2);
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[0].at, kNoon + 30);
    EXPECT_EQ(recent[1].at, kNoon + 10);
    EXPECT_FALSE(recent[1].right);
    EXPECT_EQ(recent[1].msTaken, 1500);

    int visited = 0;
    store.forEachAnswer([&](const Answer&) { ++visited; });
    EXPECT_EQ(visited, 4);
    EXPECT_THROW(store.record(answer("c.mp3", true, kNoon)), LessonError);
}

TEST(AnswerStore, CarriesAVersionOneStoreForward)
{
    TempDir dir;
    const std::string path = dir.dir() + "progress.sqlite";
    {
        Sql old(path);
        old.run(QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY, at INTEGER NOT NULL, activity TEXT NOT "
                               "NULL, item TEXT NOT NULL, right INTEGER NOT NULL CHECK (right IN (0, 1)), ms_taken "
                               "INTEGER NOT NULL)"));
        old.run(QStringLiteral("INSERT INTO answers (at, activity, item, right, ms_taken) VALUES (5, 'dictation', "
                               "'a1.mp3', 1, 900)"));
        old.run(QStringLiteral("PRAGMA user_version=1"));
    }
    // A report reads the old layout without changing it.
    {
        AnswerStore reader(QString::fromStdString(path), AnswerStore::Mode::ReadOnly);
        ASSERT_EQ(reader.statsPerItem().size(), 1u);
        EXPECT_EQ(reader.statsPerItem()[0].written, "");
    }
    EXPECT_EQ(Sql(path).run(QStringLiteral("PRAGMA user_version")).toInt(), 1);

    {
        AnswerStore store(QString::fromStdString(path), AnswerStore::Mode::ReadWrite);
        store.record(answer("a1.mp3", false, 6), LeitnerBox{1, 6});
        const auto stats = store.statsPerItem();
        ASSERT_EQ(stats.size(), 2u);  // the old answer has no written word
        EXPECT_EQ(stats[0].attempts, 1);
        EXPECT_EQ(stats[0].right, 1);
        EXPECT_EQ(stats[0].lastSeen, 5);
        EXPECT_EQ(stats[1].written, "أَسَدْ");
        EXPECT_TRUE(store.box("a1.mp3"));
    }
    Sql after(path);
    EXPECT_EQ(after.run(QStringLiteral("PRAGMA user_version")).toInt(), AnswerStore::kSchemaVersion);
    EXPECT_EQ(after.run(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

TEST(AnswerStore, KeepsACorruptFileAsideAndStartsAnew)
{
    TempDir dir;
    const std::string garbage(8192, 'x');
    const std::string path = dir.write("progress.sqlite", garbage);
    const std::int64_t now = kNoon;
    std::vector<std::string> notices;
    {
        AnswerStore store(QString::fromStdString(path), AnswerStore::Mode::ReadWrite, now,
                          [&](const Message& message) { notices.push_back(message.text()); });
        store.record(answer("a1.mp3", true, now));
    }
    const std::string aside = AnswerStore::keptAsidePath(QString::fromStdString(path), now).toStdString();
    EXPECT_EQ(bytesOf(aside), garbage);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find(path), std::string::npos);
    EXPECT_NE(notices[0].find(aside), std::string::npos);
    EXPECT_EQ(AnswerStore(QString::fromStdString(path), AnswerStore::Mode::ReadOnly).statsPerItem().size(), 1u);

    // A second corrupt file in the same second does not take the first's
    // place.
    std::filesystem::resize_file(path, 100);
    const std::string second = bytesOf(path);
    AnswerStore again(QString::fromStdString(path), AnswerStore::Mode::ReadWrite, now);
    EXPECT_EQ(bytesOf(aside), garbage);
    EXPECT_EQ(bytesOf(aside + "-2"), second);
}

TEST(AnswerStore, ReadingACorruptFileChangesNothing)
{
    TempDir dir;
    const std::string path = dir.write("progress.sqlite", std::string(4096, 'x'));
    EXPECT_THROW(AnswerStore(QString::fromStdString(path), AnswerStore::Mode::ReadOnly), LessonError);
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
    const std::string before = bytesOf(path);
    try {
        AnswerStore store(QString::fromStdString(path), AnswerStore::Mode::ReadWrite);
        FAIL() << "a newer store was opened";
    } catch (const LessonError& error) {
        EXPECT_EQ(std::string(error.what()), "Progress cannot be saved: " + path +
                                                 " was written by a newer version of the lesson (version 99)");
    }
    EXPECT_EQ(bytesOf(path), before);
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
            ADD_FAILURE() << path << " was opened";
        } catch (const LessonError& error) {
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
    std::thread other([&] {
        Sql second(path);
        second.run(QStringLiteral("BEGIN IMMEDIATE"));
        second.run(QStringLiteral("INSERT INTO answers (at, activity, item, right, ms_taken) VALUES (2, 'dictation', "
                                  "'b.mp3', 0, 1)"));
        holding.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        second.run(QStringLiteral("COMMIT"));
    });
    holding.get_future().wait();
    EXPECT_NO_THROW(store.record(answer("a1.mp3", false, 3)));
    other.join();
    EXPECT_EQ(store.statsPerItem().size(), 2u);
}

TEST(AnswerLog, SaysOnceThatProgressCannotBeSavedAndDropsTheAnswers)
{
    TempDir dir;
    const std::string file = dir.write("plain", "x");
    std::vector<std::string> told;
    AnswerLog log(QString::fromStdString(file + "/progress.sqlite"),
                  [&](const Message& message) { told.push_back(message.text()); });
    log.record(answer("a1.mp3", true, 1));
    log.open();
    log.record(answer("a1.mp3", true, 2));
    std::optional<std::size_t> read;
    bool called = false;
    log.read<std::size_t>([](const AnswerStore& store) { return store.statsPerItem().size(); }, &log,
                          [&](std::optional<std::size_t> count) {
                              called = true;
                              read = count;
                          });
    log.waitUntilDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(log.works());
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
        log.record(answer("a1.mp3", true, 1));
        log.open();
        for (int i = 0; i < 50; ++i)
            log.record(answer("b.mp3", i % 2 == 0, 2 + i), LeitnerBox{1 + i % 5, i});
    }
    EXPECT_TRUE(told.empty());
    AnswerStore store(path, AnswerStore::Mode::ReadOnly);
    const auto stats = store.statsPerItem();
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[1].attempts, 50);
    EXPECT_EQ(stats[1].right, 25);
    EXPECT_EQ(store.box("b.mp3")->box, 5);
}

}  // namespace
}  // namespace lesson

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
