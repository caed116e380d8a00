// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Message.h"
#include "typing/TypedAnswer.h"

#include <QString>

class QSqlError;
class QSqlQuery;

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lesson {

// What the store says when it cannot do its work, in one place for
// translators. %1 is always the store's file.
struct ProgressTexts {
    static constexpr const char* context = "lesson::ProgressTexts";
    // %2 is the database's own reason, as it gives it.
    static constexpr const char* cannotSave = LESSON_TEXT("Progress cannot be saved: %1: %2");
    static constexpr const char* newerVersion =
        LESSON_TEXT("Progress cannot be saved: %1 was written by a newer version of the lesson (version %2)");
    static constexpr const char* cannotKeepAside =
        LESSON_TEXT("Progress cannot be saved: %1 cannot be read, and it cannot be kept aside: %2");
    static constexpr const char* keptAside =
        LESSON_TEXT("The progress in %1 could not be read. It is kept as %2, and a new progress file is started.");
    static constexpr const char* cannotRead = LESSON_TEXT("Progress cannot be read: %1: %2");
    static constexpr const char* newerToRead =
        LESSON_TEXT("Progress cannot be read: %1 was written by a newer version of the lesson (version %2)");

    static Message make(const char* pattern, std::vector<std::string> arguments)
    {
        return Message{context, pattern, std::move(arguments)};
    }
};

// The activities that answer, as the store names them.
namespace activity {
inline constexpr const char* dictation = "dictation";
inline constexpr const char* letterPractice = "practice-letters";
inline constexpr const char* wordPractice = "practice-words";
// A letter's form written by hand; its item is writingItem() ("ب initial").
inline constexpr const char* writing = "writing";
}  // namespace activity

// One answer of the learner.
struct Answer {
    // Milliseconds since 1970-01-01 UTC.
    std::int64_t at = 0;
    // Which exercise asked: one of `activity`.
    std::string activity;
    // What was asked, as a stable key: a dictation entry's recording file
    // name, a letter, a word's recording.
    std::string item;
    // The written answer shown for it (UTF-8, vowelled); may be empty.
    std::string written;
    bool right = false;
    // From the question to the answer, in milliseconds.
    std::int64_t msTaken = 0;
    // What the learner typed, as typed; nothing for an answer chosen or
    // marked by the learner (and for every answer kept before typing was).
    std::optional<std::string> typed{};
    // The letters of a typed answer that stand against the written word,
    // in writing order.
    std::vector<LetterConfusion> confusions{};
};

// Where an item stands in one activity's spaced schedule: its Leitner box (1
// is the first) and when it is due again (ms since the epoch, UTC). A letter
// heard and the same letter written are learnt apart, so each activity keeps
// boxes of its own.
struct LeitnerBox {
    int box = 1;
    std::int64_t due = 0;
};

// Everything asked about one item (per activity, or over all of them).
struct ItemStats {
    std::string activity;
    std::string item;
    std::string written;
    std::int64_t attempts = 0;
    std::int64_t right = 0;
    std::int64_t lastSeen = 0;
};

// The learner's answers in one SQLite file. Opening prepares the file: a new
// one is created, an older layout is carried forward, a file that is no
// database is kept aside under a dated name and a new one started (never
// deleted, never written over), a newer layout is left as it is. Every
// failure throws a LessonError in the learner's words. One object is one
// connection and belongs to the thread that made it.
class AnswerStore {
public:
    // The layout this program writes. Version 1 held answers only; version 2
    // adds the written answer to each and the Leitner boxes; version 3 the
    // typed answer and its letters typed wrong; version 4 keeps each box
    // under the activity that schedules it.
    static constexpr int kSchemaVersion = 4;
    // How long a write waits for another lesson that holds the file.
    static constexpr int kBusyTimeoutMs = 5000;

    enum class Mode { ReadWrite, ReadOnly };

    // Opens (ReadWrite: creating or preparing) the store at `path`. Throws
    // on failure. `now` names a corrupt file kept aside. `notice` receives
    // a message the learner should read although the store works (a
    // corrupt file kept aside).
    AnswerStore(const QString& path, Mode mode, std::int64_t now = currentTime(),
                const std::function<void(const Message&)>& notice = {});
    ~AnswerStore();
    AnswerStore(const AnswerStore&) = delete;
    AnswerStore& operator=(const AnswerStore&) = delete;

    // One answer, in its own transaction; with `box`, the item's new
    // Leitner box in the answer's activity, in the same transaction.
    void record(const Answer& answer, const std::optional<LeitnerBox>& box = std::nullopt);
    // Puts an item in one of the activity's boxes without an answer to it
    // (a letter missed elsewhere, to be practised again at once).
    void placeBox(const std::string& activity, const std::string& item, const LeitnerBox& box);
    // The item's box in the activity, or nothing for an item it never
    // placed in one.
    std::optional<LeitnerBox> box(const std::string& activity, const std::string& item) const;
    // Every box the activity keeps, by item.
    std::vector<std::pair<std::string, LeitnerBox>> boxes(const std::string& activity) const;
    // Attempts, right answers and the last time per item and activity, in
    // the order items were first asked; an empty `activity` means all.
    std::vector<ItemStats> statsPerItem(const std::string& activity = {}) const;
    // The item's latest answers, newest first.
    std::vector<Answer> recentAnswers(const std::string& item, int limit) const;
    // Every answer in the order given, for reports that walk them all.
    void forEachAnswer(const std::function<void(const Answer&)>& visit) const;

    const QString& path() const { return m_path; }
    static std::int64_t currentTime();
    // The name a corrupt store is kept under: "<path>.unreadable-YYYYMMDD-HHMMSS".
    static QString keptAsidePath(const QString& path, std::int64_t now);

private:
    void prepareForWriting(std::int64_t now, const std::function<void(const Message&)>& notice);
    void checkForReading();
    int schemaVersion();
    void migrate(int from);
    [[noreturn]] void fail(const char* pattern, const QString& reason) const;

    QString m_path;
    QString m_connection;
    Mode m_mode;
    // What an older store, read as it is, lacks.
    QString m_written = QStringLiteral("written");
    bool m_hasBoxes = true;
    QString m_boxes = QStringLiteral("boxes");
    QString m_typed = QStringLiteral("typed");
    bool m_hasConfusions = true;
    // Prepared once: a lesson writes one answer every few seconds for as
    // long as it runs.
    std::unique_ptr<QSqlQuery> m_insertAnswer;
    std::unique_ptr<QSqlQuery> m_setBox;
    std::unique_ptr<QSqlQuery> m_insertConfusion;
};

// The database's words for a failed statement, for an error message.
QString describeFailure(const QSqlError& error);

}  // namespace lesson
