// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/AnswerStore.h"

#include "base/LessonError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <array>

namespace lesson {
namespace {

// Version 3 kept a box by its item alone. Only the practice's two drills
// kept boxes then, and an item's answers say which drill it belongs to. A box
// with no answer from either is a letter the dictation sent back to the
// letter drill before the drill ever asked it: the word drill's boxes only
// ever came with its answers. An item answered in both drills (none is, as
// the drills' items are letters and recordings) had its one box read by
// both; each keeps a copy, so that the schedule the learner had stays as it
// was. A report reads an older store through the same rule, unchanged.
#define LESSON_BOXES_BY_ACTIVITY                                                                              \
    "SELECT answered.activity AS activity, boxes.item AS item, boxes.box AS box, boxes.due AS due FROM boxes " \
    "JOIN (SELECT DISTINCT activity, item FROM answers WHERE activity IN ('practice-letters', "               \
    "'practice-words')) AS answered ON answered.item = boxes.item "                                           \
    "UNION ALL SELECT 'practice-letters', item, box, due FROM boxes WHERE item NOT IN "                       \
    "(SELECT item FROM answers WHERE activity IN ('practice-letters', 'practice-words'))"

// Each step carries a store of version n to n + 1. A new store is made by
// running them all from 0, so the path an old learner's file takes is the
// path every test and every new store takes too.
constexpr std::array<std::array<const char*, 4>, AnswerStore::kSchemaVersion> kMigrations{{
    // 0 -> 1: the dictation's marks.
    {"CREATE TABLE answers (id INTEGER PRIMARY KEY, at INTEGER NOT NULL, activity TEXT NOT NULL, "
     "item TEXT NOT NULL, right INTEGER NOT NULL CHECK (right IN (0, 1)), ms_taken INTEGER NOT NULL)",
     nullptr, nullptr, nullptr},
    // 1 -> 2: the written answer beside each, the practice's Leitner boxes,
    // and an index for the questions asked about one item.
    {"ALTER TABLE answers ADD COLUMN written TEXT NOT NULL DEFAULT ''",
     "CREATE TABLE boxes (item TEXT PRIMARY KEY, box INTEGER NOT NULL, due INTEGER NOT NULL) WITHOUT ROWID",
     "CREATE INDEX answers_by_item ON answers (item, at)", nullptr},
    // 2 -> 3: what the learner typed (NULL where nothing was typed), and
    // each letter of it that stands against the word, in writing order.
    {"ALTER TABLE answers ADD COLUMN typed TEXT",
     "CREATE TABLE confusions (answer INTEGER NOT NULL REFERENCES answers (id), position INTEGER NOT NULL, "
     "heard TEXT NOT NULL, typed TEXT NOT NULL, PRIMARY KEY (answer, position)) WITHOUT ROWID",
     nullptr, nullptr},
    // 3 -> 4: each box under the activity that schedules it.
    {"CREATE TABLE activity_boxes (activity TEXT NOT NULL, item TEXT NOT NULL, box INTEGER NOT NULL, "
     "due INTEGER NOT NULL, PRIMARY KEY (activity, item)) WITHOUT ROWID",
     "INSERT INTO activity_boxes (activity, item, box, due) " LESSON_BOXES_BY_ACTIVITY,
     "DROP TABLE boxes",
     "ALTER TABLE activity_boxes RENAME TO boxes"},
}};

// SQLite's result codes for a file that is not a database, or one whose
// pages do not hold together.
bool isCorruption(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("11") || code == QLatin1String("26");
}

std::string local8(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A statement that must work; its failure carries the database's words.
class Failure {
public:
    explicit Failure(QString reason, bool corrupt) : reason(std::move(reason)), corrupt(corrupt) {}
    QString reason;
    bool corrupt;
};

void execute(QSqlQuery& query, const QString& statement)
{
    if (!query.exec(statement))
        throw Failure(describeFailure(query.lastError()), isCorruption(query.lastError()));
}

void execute(QSqlQuery& query)
{
    if (!query.exec())
        throw Failure(describeFailure(query.lastError()), isCorruption(query.lastError()));
}

// The files SQLite keeps beside the store while it is in use.
constexpr std::array<const char*, 3> kStoreFiles{"", "-wal", "-shm"};

}  // namespace

QString describeFailure(const QSqlError& error)
{
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    if (text.isEmpty())
        text = error.text();
    return text;
}

std::int64_t AnswerStore::currentTime()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QString AnswerStore::keptAsidePath(const QString& path, std::int64_t now)
{
    const QString stamp = QDateTime::fromMSecsSinceEpoch(now).toString(QStringLiteral("yyyyMMdd-HHmmss"));
    return path + QStringLiteral(".unreadable-") + stamp;
}

AnswerStore::AnswerStore(const QString& path, Mode mode, std::int64_t now,
                         const std::function<void(const Message&)>& notice)
    : m_path(path),
      m_connection(QStringLiteral("answers-%1").arg(quintptr(this), 0, 16)),
      m_mode(mode)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    try {
        if (mode == Mode::ReadOnly)
            checkForReading();
        else
            prepareForWriting(now, notice);
    } catch (...) {
        m_insertAnswer.reset();
        m_setBox.reset();
        m_insertConfusion.reset();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
        throw;
    }
}

AnswerStore::~AnswerStore()
{
    m_insertAnswer.reset();
    m_setBox.reset();
    m_insertConfusion.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

void AnswerStore::fail(const char* pattern, const QString& reason) const
{
    throw LessonError(ProgressTexts::make(pattern, {shownPath(local8(m_path)), local8(reason)}));
}

int AnswerStore::schemaVersion()
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    execute(query, QStringLiteral("PRAGMA user_version"));
    return query.next() ? query.value(0).toInt() : 0;
}

void AnswerStore::checkForReading()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Read-only: a report must never change the learner's file, and a file
    // that does not exist is not made.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open())
        fail(ProgressTexts::cannotRead, describeFailure(db.lastError()));
    try {
        const int version = schemaVersion();
        if (version > kSchemaVersion)
            throw LessonError(ProgressTexts::make(ProgressTexts::newerToRead,
                                                  {shownPath(local8(m_path)), std::to_string(version)}));
        // An older store is read as it is: a report never carries it
        // forward, the next lesson does.
        if (version < 2) {
            m_written = QStringLiteral("''");
            m_hasBoxes = false;
        }
        if (version < 3) {
            m_typed = QStringLiteral("NULL");
            m_hasConfusions = false;
        }
        if (version < 4)
            m_boxes = QStringLiteral("(" LESSON_BOXES_BY_ACTIVITY ")");
    } catch (const Failure& failure) {
        fail(ProgressTexts::cannotRead, failure.reason);
    }
}

void AnswerStore::prepareForWriting(std::int64_t now, const std::function<void(const Message&)>& notice)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        fail(ProgressTexts::cannotSave, QStringLiteral("the folder cannot be made"));
    if (!db.open())
        fail(ProgressTexts::cannotSave, describeFailure(db.lastError()));

    int version = 0;
    try {
        version = schemaVersion();
        // The whole file, not only its first page: a store cut short or
        // half overwritten may still carry a good header.
        QSqlQuery check(db);
        execute(check, QStringLiteral("PRAGMA quick_check"));
        if (check.next() && check.value(0).toString() != QLatin1String("ok"))
            throw Failure(check.value(0).toString(), true);
    } catch (const Failure& failure) {
        if (!failure.corrupt)
            fail(ProgressTexts::cannotSave, failure.reason);
        // Kept aside whole, with the journal files that belong to it, so
        // that someone may still rescue what it holds.
        db.close();
        QString aside = keptAsidePath(m_path, now);
        for (int n = 2; QFileInfo::exists(aside); ++n)
            aside = keptAsidePath(m_path, now) + QStringLiteral("-%1").arg(n);
        for (const char* suffix : kStoreFiles) {
            const QString from = m_path + QLatin1String(suffix);
            if (QFileInfo::exists(from) && !QFile::rename(from, aside + QLatin1String(suffix))) {
                throw LessonError(ProgressTexts::make(
                    ProgressTexts::cannotKeepAside,
                    {shownPath(local8(m_path)), local8(QFile(from).errorString())}));
            }
        }
        if (notice)
            notice(ProgressTexts::make(ProgressTexts::keptAside, {shownPath(local8(m_path)), shownPath(local8(aside))}));
        if (!db.open())
            fail(ProgressTexts::cannotSave, describeFailure(db.lastError()));
        version = 0;
    }

    // Left exactly as found: a newer program's learner must get it back.
    if (version > kSchemaVersion) {
        throw LessonError(
            ProgressTexts::make(ProgressTexts::newerVersion, {shownPath(local8(m_path)), std::to_string(version)}));
    }
    try {
        QSqlQuery query(db);
        // Two lessons open at once: readers never wait for the writer, and
        // writers wait their turn (the busy timeout) instead of failing.
        execute(query, QStringLiteral("PRAGMA journal_mode=WAL"));
        if (!query.next() || query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            throw Failure(QStringLiteral("the journal cannot be kept beside the file"), false);
        // Every answer reaches the disk before the next question.
        execute(query, QStringLiteral("PRAGMA synchronous=FULL"));
        if (version < kSchemaVersion)
            migrate(version);
        m_insertAnswer = std::make_unique<QSqlQuery>(db);
        if (!m_insertAnswer->prepare(
                QStringLiteral("INSERT INTO answers (at, activity, item, written, right, ms_taken, typed) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)")))
            throw Failure(describeFailure(m_insertAnswer->lastError()), false);
        m_setBox = std::make_unique<QSqlQuery>(db);
        if (!m_setBox->prepare(QStringLiteral("INSERT OR REPLACE INTO boxes (activity, item, box, due) VALUES (?, ?, ?, ?)")))
            throw Failure(describeFailure(m_setBox->lastError()), false);
        m_insertConfusion = std::make_unique<QSqlQuery>(db);
        if (!m_insertConfusion->prepare(
                QStringLiteral("INSERT INTO confusions (answer, position, heard, typed) VALUES (?, ?, ?, ?)")))
            throw Failure(describeFailure(m_insertConfusion->lastError()), false);
    } catch (const Failure& failure) {
        fail(ProgressTexts::cannotSave, failure.reason);
    }
}

void AnswerStore::migrate(int from)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // All steps or none: a program stopped halfway leaves the old layout.
    execute(query, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        // Read again inside the transaction: another lesson may have
        // carried the file forward meanwhile.
        execute(query, QStringLiteral("PRAGMA user_version"));
        const int current = query.next() ? query.value(0).toInt() : 0;
        for (int version = std::max(from, current); version < kSchemaVersion; ++version) {
            for (const char* statement : kMigrations[std::size_t(version)]) {
                if (statement)
                    execute(query, QString::fromLatin1(statement));
            }
        }
        execute(query, QStringLiteral("PRAGMA user_version=%1").arg(std::max(current, kSchemaVersion)));
        execute(query, QStringLiteral("COMMIT"));
    } catch (...) {
        query.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void AnswerStore::record(const Answer& answer, const std::optional<LeitnerBox>& box)
{
    if (!m_insertAnswer)
        fail(ProgressTexts::cannotSave, QStringLiteral("the file is open for reading only"));
    QSqlQuery control(QSqlDatabase::database(m_connection, false));
    try {
        // IMMEDIATE: the write lock is taken (or waited for) up front, so a
        // second lesson never makes this transaction fail halfway.
        execute(control, QStringLiteral("BEGIN IMMEDIATE"));
        try {
            m_insertAnswer->bindValue(0, qint64(answer.at));
            m_insertAnswer->bindValue(1, fromUtf8(answer.activity));
            m_insertAnswer->bindValue(2, fromUtf8(answer.item));
            m_insertAnswer->bindValue(3, fromUtf8(answer.written));
            m_insertAnswer->bindValue(4, answer.right ? 1 : 0);
            m_insertAnswer->bindValue(5, qint64(answer.msTaken));
            // NULL, not '': an empty answer typed is an answer all the same.
            m_insertAnswer->bindValue(6, answer.typed ? QVariant(fromUtf8(*answer.typed))
                                                      : QVariant(QMetaType::fromType<QString>()));
            execute(*m_insertAnswer);
            if (!answer.confusions.empty()) {
                const QVariant row = m_insertAnswer->lastInsertId();
                for (std::size_t i = 0; i < answer.confusions.size(); ++i) {
                    m_insertConfusion->bindValue(0, row);
                    m_insertConfusion->bindValue(1, qint64(i));
                    m_insertConfusion->bindValue(2, fromUtf8(answer.confusions[i].heard));
                    m_insertConfusion->bindValue(3, fromUtf8(answer.confusions[i].typed));
                    execute(*m_insertConfusion);
                }
            }
            if (box) {
                m_setBox->bindValue(0, fromUtf8(answer.activity));
                m_setBox->bindValue(1, fromUtf8(answer.item));
                m_setBox->bindValue(2, box->box);
                m_setBox->bindValue(3, qint64(box->due));
                execute(*m_setBox);
            }
            execute(control, QStringLiteral("COMMIT"));
        } catch (...) {
            control.exec(QStringLiteral("ROLLBACK"));
            throw;
        }
    } catch (const Failure& failure) {
        fail(ProgressTexts::cannotSave, failure.reason);
    }
}

void AnswerStore::placeBox(const std::string& activity, const std::string& item, const LeitnerBox& box)
{
    if (!m_setBox)
        fail(ProgressTexts::cannotSave, QStringLiteral("the file is open for reading only"));
    try {
        // One statement is a transaction of its own.
        m_setBox->bindValue(0, fromUtf8(activity));
        m_setBox->bindValue(1, fromUtf8(item));
        m_setBox->bindValue(2, box.box);
        m_setBox->bindValue(3, qint64(box.due));
        execute(*m_setBox);
    } catch (const Failure& failure) {
        fail(ProgressTexts::cannotSave, failure.reason);
    }
}

std::optional<LeitnerBox> AnswerStore::box(const std::string& activity, const std::string& item) const
{
    if (!m_hasBoxes)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT box, due FROM %1 WHERE activity = ? AND item = ?").arg(m_boxes));
    query.bindValue(0, fromUtf8(activity));
    query.bindValue(1, fromUtf8(item));
    try {
        execute(query);
    } catch (const Failure& failure) {
        fail(ProgressTexts::cannotRead, failure.reason);
    }
    if (!query.next())
        return std::nullopt;
    return LeitnerBox{query.value(0).toInt(), query.value(1).toLongLong()};
}

std::vector<std::pair<std::string, LeitnerBox>> AnswerStore::boxes(const std::string& activity) const
{
    if (!m_hasBoxes)
        return {};
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT item, box, due FROM %1 WHERE activity = ? ORDER BY item").arg(m_boxes));
    query.bindValue(0, fromUtf8(activity));
    try {
        execute(query);
    } catch (const Failure& failure) {
        fail(ProgressTexts::cannotRead, failure.reason);
    }
    std::vector<std::pair<std::string, LeitnerBox>> result;
    while (query.next())
        result.emplace_back(utf8(query.value(0).toString()),
                            LeitnerBox{query.value(1).toInt(), query.value(2).toLongLong()});
    return result;
}

std::vector<ItemStats> AnswerStore::statsPerItem(const std::string& activity) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT activity, item, %1 AS written, COUNT(*), SUM(right), MAX(at) FROM answers "
                                 "WHERE ? = '' OR activity = ? GROUP BY activity, item, written ORDER BY MIN(id)")
                      .arg(m_written));
    query.bindValue(0, fromUtf8(activity));
    query.bindValue(1, fromUtf8(activity));
    try {
        execute(query);
    } catch (const Failure& failure) {
        fail(ProgressTexts::cannotRead, failure.reason);
    }
    std::vector<ItemStats> result;
    while (query.next()) {
        result.push_back(ItemStats{utf8(query.value(0).toString()), utf8(query.value(1).toString()),
                                   utf8(query.value(2).toString()), query.value(3).toLongLong(),
                                   query.value(4).toLongLong(), query.value(5).toLongLong()});
    }
    return result;
}

namespace {

// The columns every reading query selects first, in this order; the answer's
// row id comes seventh, to find its confusions by.
Answer answerFrom(const QSqlQuery& query)
{
    Answer answer{query.value(0).toLongLong(), utf8(query.value(1).toString()), utf8(query.value(2).toString()),
                  utf8(query.value(3).toString()), query.value(4).toInt() != 0, query.value(5).toLongLong()};
    if (!query.value(6).isNull())
        answer.typed = utf8(query.value(6).toString());
    return answer;
}

}  // namespace

std::vector<Answer> AnswerStore::recentAnswers(const std::string& item, int limit) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT at, activity, item, %1, right, ms_taken, %2, id FROM answers WHERE item = ? "
                                 "ORDER BY at DESC, id DESC LIMIT ?")
                      .arg(m_written, m_typed));
    query.bindValue(0, fromUtf8(item));
    query.bindValue(1, limit);
    try {
        execute(query);
    } catch (const Failure& failure) {
        fail(ProgressTexts::cannotRead, failure.reason);
    }
    std::vector<Answer> result;
    std::vector<qint64> rows;
    while (query.next()) {
        result.push_back(answerFrom(query));
        rows.push_back(query.value(7).toLongLong());
    }
    if (!m_hasConfusions)
        return result;
    QSqlQuery confusions(QSqlDatabase::database(m_connection, false));
    confusions.setForwardOnly(true);
    confusions.prepare(QStringLiteral("SELECT heard, typed FROM confusions WHERE answer = ? ORDER BY position"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        confusions.bindValue(0, rows[i]);
        try {
            execute(confusions);
        } catch (const Failure& failure) {
            fail(ProgressTexts::cannotRead, failure.reason);
        }
        while (confusions.next())
            result[i].confusions.push_back(
                LetterConfusion{utf8(confusions.value(0).toString()), utf8(confusions.value(1).toString())});
    }
    return result;
}

void AnswerStore::forEachAnswer(const std::function<void(const Answer&)>& visit) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // The confusions walked beside the answers, both in row order: one pass
    // over each table however many answers the learner has given.
    QSqlQuery confusions(QSqlDatabase::database(m_connection, false));
    confusions.setForwardOnly(true);
    try {
        execute(query, QStringLiteral("SELECT at, activity, item, %1, right, ms_taken, %2, id FROM answers ORDER BY id")
                           .arg(m_written, m_typed));
        if (m_hasConfusions)
            execute(confusions,
                    QStringLiteral("SELECT answer, heard, typed FROM confusions ORDER BY answer, position"));
    } catch (const Failure& failure) {
        fail(ProgressTexts::cannotRead, failure.reason);
    }
    bool more = m_hasConfusions && confusions.next();
    while (query.next()) {
        Answer answer = answerFrom(query);
        const qint64 row = query.value(7).toLongLong();
        while (more && confusions.value(0).toLongLong() < row)
            more = confusions.next();
        while (more && confusions.value(0).toLongLong() == row) {
            answer.confusions.push_back(
                LetterConfusion{utf8(confusions.value(1).toString()), utf8(confusions.value(2).toString())});
            more = confusions.next();
        }
        visit(answer);
    }
}

}  // namespace lesson
