// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's answer store against SQLite's own C interface doing the bare
// work: one answer written in its own transaction (WAL, full sync), with
// 10,000 and 100,000 answers already stored; then `Project1 --progress` over
// 10,000, 50,000 and 100,000 answers against reading every row with the C
// interface, to show that the report grows linearly.
#include "app/ProgramName.h"
#include "progress/AnswerLog.h"
#include "progress/AnswerStore.h"
#include "tests/TempDir.h"

#include <QCoreApplication>
#include <QProcess>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Writes timed on each side for one stored size. With 400 samples the p99 is the fifth slowest
// write: 0.99 * 399 + 0.5 = 395.51, cut to index 395 of 0 to 399.
constexpr int kWrites = 400;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Nearest-rank percentile, with p from 0 to 1. Three values at 0.5 give 0.5 * 2 + 0.5 = 1.5, cut
// to index 1, the middle one; 400 values give index 200, the upper of the two middle ones. The
// list is taken by value, so sorting leaves the caller's order alone. It must not be empty, as
// size() - 1 would wrap round.
double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const std::size_t at = std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5));
    return values[at];
}

// Takes the result of any SQLite call here: a step succeeds with DONE or ROW, the other calls with
// OK. Anything else ends the program, so callers carry no error path.
void check(int status, sqlite3* db, const char* what)
{
    if (status != SQLITE_OK && status != SQLITE_DONE && status != SQLITE_ROW) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

// The store's layout filled with `count` answers in one transaction: the
// history is made quickly, the writes measured afterwards are one each.
void fill(const std::string& path, int count)
{
    {
        // Opened only for its side effect: the INSERT below needs the answers table, and nothing
        // else here creates it. The inner block closes the store before the raw connection opens.
        lesson::AnswerStore store(QString::fromStdString(path), lesson::AnswerStore::Mode::ReadWrite);
    }
    sqlite3* db = nullptr;
    check(sqlite3_open(path.c_str(), &db), db, "open");
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO answers (at, activity, item, written, right, ms_taken) VALUES (?, "
                             "'dictation', ?, 'أَسَدْ', ?, 1500)",
                             -1, &insert, nullptr),
          db, "prepare");
    for (int i = 0; i < count; ++i) {
        // The items cycle through 113 names, a0.mp3 to a112.mp3; row 113 is a0.mp3 again.
        const std::string item = "a" + std::to_string(i % 113) + ".mp3";
        // Times rise by 4000 a row, so time order and insertion order agree. The LL makes the
        // product 64 bits wide.
        sqlite3_bind_int64(insert, 1, 1'800'000'000'000 + i * 4000LL);
        // SQLITE_TRANSIENT has SQLite copy the text, because item is gone at the end of the turn
        // while the binding stays.
        sqlite3_bind_text(insert, 2, item.c_str(), -1, SQLITE_TRANSIENT);
        // Two answers in three are right: row 0 is wrong, rows 1 and 2 are right.
        sqlite3_bind_int(insert, 3, i % 3 != 0);
        check(sqlite3_step(insert), db, "insert");
        // A statement that has been stepped takes no new bindings until it is reset.
        sqlite3_reset(insert);
    }
    // The statement goes before the connection: sqlite3_close refuses while a statement is still
    // open.
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
}

// The floor: the same row in its own immediate transaction, WAL and full
// sync, through a statement prepared once.
class Floor {
public:
    // The file must already hold the answers table, or preparing the insert fails and ends the
    // program.
    explicit Floor(const std::string& path)
    {
        check(sqlite3_open(path.c_str(), &m_db), m_db, "open");
        // The measured store has the same file open, so a lock it holds is waited for, up to 5000
        // ms, before it counts as an error.
        sqlite3_busy_timeout(m_db, 5000);
        // WAL mode stays with the file, but synchronous belongs to the connection and has to be
        // set on this one.
        check(sqlite3_exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr), m_db,
              "pragma");
        check(sqlite3_prepare_v2(m_db,
                                 "INSERT INTO answers (at, activity, item, written, right, ms_taken) VALUES (?, ?, ?, "
                                 "?, ?, ?)",
                                 -1, &m_insert, nullptr),
              m_db, "prepare");
    }
    ~Floor()
    {
        sqlite3_finalize(m_insert);
        sqlite3_close(m_db);
    }
    void write(const lesson::Answer& a)
    {
        // IMMEDIATE takes the write lock here, so any wait for the other connection comes before
        // the insert.
        check(sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), m_db, "begin");
        sqlite3_bind_int64(m_insert, 1, a.at);
        // SQLITE_STATIC keeps only the pointer. That holds because the answer outlives the step,
        // and the next write binds all six values again before stepping.
        sqlite3_bind_text(m_insert, 2, a.activity.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(m_insert, 3, a.item.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(m_insert, 4, a.written.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(m_insert, 5, a.right ? 1 : 0);
        sqlite3_bind_int64(m_insert, 6, a.msTaken);
        check(sqlite3_step(m_insert), m_db, "insert");
        sqlite3_reset(m_insert);
        check(sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr), m_db, "commit");
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_insert = nullptr;
};

// The database and its write-ahead log together, since recent commits may still be only in the
// log. A file that is missing counts as 0 instead of throwing.
std::uintmax_t storeBytes(const std::string& path)
{
    std::uintmax_t bytes = 0;
    for (const char* suffix : {"", "-wal"}) {
        std::error_code error;
        const auto size = std::filesystem::file_size(path + suffix, error);
        bytes += error ? 0 : size;
    }
    return bytes;
}

// Both sides append to the same table, so they meet the same size as it grows. The directory is
// declared first and so outlives both connections to the file in it.
void writes(int stored)
{
    lesson::testing::TempDir dir;
    const std::string path = dir.dir() + "progress.sqlite";
    fill(path, stored);
    lesson::AnswerStore store(QString::fromStdString(path), lesson::AnswerStore::Mode::ReadWrite);
    Floor floor(path);
    std::vector<double> lessonMs;
    std::vector<double> floorMs;
    for (int i = 0; i < kWrites; ++i) {
        // Built before either clock starts, and the same for both sides.
        const lesson::Answer answer{lesson::AnswerStore::currentTime(), "dictation", "a1.mp3", "أَسَدْ", i % 2 == 0,
                                    1200};
        // Alternating which goes first: neither gets the warmer cache.
        const auto timeLesson = [&] {
            const auto start = Clock::now();
            store.record(answer);
            lessonMs.push_back(ms(Clock::now() - start));
        };
        const auto timeFloor = [&] {
            const auto start = Clock::now();
            floor.write(answer);
            floorMs.push_back(ms(Clock::now() - start));
        };
        if (i % 2 == 0) {
            timeLesson();
            timeFloor();
        } else {
            timeFloor();
            timeLesson();
        }
    }
    const double lessonMedian = percentile(lessonMs, 0.5);
    const double floorMedian = percentile(floorMs, 0.5);
    const double lessonP99 = percentile(lessonMs, 0.99);
    const double floorP99 = percentile(floorMs, 0.99);
    std::printf("one answer written, %d answers stored (%d writes each side)\n", stored, kWrites);
    std::printf("  store  median %7.3f ms   p99 %7.3f ms\n", lessonMedian, lessonP99);
    std::printf("  floor  median %7.3f ms   p99 %7.3f ms   (sqlite3 C interface)\n", floorMedian, floorP99);
    std::printf("  ratio  median %7.2f      p99 %7.2f\n", lessonMedian / floorMedian, lessonP99 / floorP99);
    const std::uintmax_t bytes = storeBytes(path);
    // The divisor includes what both sides added: 10,000 stored plus 2 * 400 is 10,800.
    std::printf("  store size %.2f MB (%.0f bytes an answer)\n", double(bytes) / 1e6,
                double(bytes) / double(stored + 2 * kWrites));
}

// Reads every answer as the report needs it, and nothing more.
double floorRead(const std::string& path)
{
    // Opening, preparing and closing are timed too, as the program it is compared with must also
    // open the store.
    const auto start = Clock::now();
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db, "open");
    sqlite3_stmt* select = nullptr;
    check(sqlite3_prepare_v2(db, "SELECT at, activity, item, written, right, ms_taken FROM answers ORDER BY id", -1,
                             &select, nullptr),
          db, "prepare");
    long long sum = 0;
    while (sqlite3_step(select) == SQLITE_ROW)
        sum += sqlite3_column_int64(select, 0) + sqlite3_column_bytes(select, 2) + sqlite3_column_bytes(select, 3);
    sqlite3_finalize(select);
    sqlite3_close(db);
    // Gives sum a visible use, so the adding cannot be optimised away. The times bound in fill()
    // keep it far above 42, so nothing is printed.
    if (sum == 42)
        std::printf(" ");
    return ms(Clock::now() - start);
}

// Times one whole run of the program, from launch to exit, with its start-up included.
double progressRun(const QString& dataHome, bool csv)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(environment);
    // The report is discarded by the system, so no reading of a pipe is timed.
    process.setStandardOutputFile(QProcess::nullDevice());
    const auto start = Clock::now();
    process.start(QStringLiteral(LESSON_DIR "/Project1"),
                  csv ? QStringList{QStringLiteral("--progress"), QStringLiteral("--csv")}
                      : QStringList{QStringLiteral("--progress")});
    process.waitForFinished(600000);
    const double took = ms(Clock::now() - start);
    if (process.exitCode() != 0) {
        std::fprintf(stderr, "Project1 --progress: exit %d\n", process.exitCode());
        std::exit(1);
    }
    return took;
}

void progress()
{
    std::printf("Project1 --progress (median of 3 runs; floor: every row read with the sqlite3 C interface)\n");
    const int counts[] = {10'000, 50'000, 100'000};
    double at[3] = {};
    for (int k = 0; k < 3; ++k) {
        lesson::testing::TempDir dir;
        const QString dataHome = QString::fromStdString(dir.dir() + "data");
        // Set before standardPath() is asked, so that the path filled here follows the same data
        // home the child process is given.
        qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
        const std::string path = lesson::AnswerLog::standardPath().toStdString();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        fill(path, counts[k]);
        std::vector<double> text, csv, floor;
        // The three kinds of run take turns, so a slow spell of the machine does not fall on one
        // kind alone.
        for (int run = 0; run < 3; ++run) {
            text.push_back(progressRun(dataHome, false));
            csv.push_back(progressRun(dataHome, true));
            floor.push_back(floorRead(path));
        }
        at[k] = percentile(text, 0.5);
        std::printf("  %6d answers: text %8.1f ms   csv %8.1f ms   floor %7.1f ms   text/floor %5.1f\n", counts[k],
                    at[k], percentile(csv, 0.5), percentile(floor, 0.5), at[k] / percentile(floor, 0.5));
    }
    // Linear: the cost of each further answer is the same from 10,000 to
    // 50,000 as from 50,000 to 100,000 (the program's start is paid once).
    const double early = (at[1] - at[0]) / 40'000.0;
    // Subtracting two totals cancels the start-up cost. If 50,000 more answers took 500 ms longer,
    // that would be 0.01 ms each, printed as 10 us.
    const double late = (at[2] - at[1]) / 50'000.0;
    std::printf("  per further answer: %.2f us (10k->50k), %.2f us (50k->100k), ratio %.2f (linear: about 1)\n",
                early * 1000.0, late * 1000.0, late / early);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    lesson::nameTheProgram();
    // Each call fills a store of its own, so the second starts from exactly 100,000 answers.
    writes(10'000);
    writes(100'000);
    progress();
    return 0;
}
