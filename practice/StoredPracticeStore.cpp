// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/StoredPracticeStore.h"

#include "progress/AnswerLog.h"

#include <QDate>
#include <QDateTime>

#include <map>

namespace lesson {
namespace {

// The store keeps a due time; the schedule counts in the learner's days.
std::int64_t dueTime(Day day)
{
    // The first moment of the day in local time; dueDay() turns it back into the same day as long
    // as the time zone stays the same.
    return QDate::fromJulianDay(day).startOfDay().toMSecsSinceEpoch();
}

Day dueDay(std::int64_t time)
{
    return QDateTime::fromMSecsSinceEpoch(time).date().toJulianDay();
}

struct Snapshot {
    std::map<std::string, LeitnerBox> boxes;
    std::vector<ItemStats> letters;
    std::vector<ItemStats> words;
    std::map<std::string, std::vector<bool>> recent;  // oldest first
};

}  // namespace

// These names stand in the learner's file, and the store's step to version 4 looks for them too:
// change one and the answers saved under it are no longer found.
const char* StoredPracticeStore::activity(Drill drill)
{
    return drill == Drill::Letters ? "practice-letters" : "practice-words";
}

void StoredPracticeStore::load(const std::vector<std::string>& letters, QObject* receiver, std::function<void()> loaded)
{
    // Runs on the store's thread, after load() may have returned, so it holds its own copy of
    // `letters` and touches no member.
    const auto read = [letters](const AnswerStore& store) {
        Snapshot snapshot;
        for (auto& [item, box] : store.boxes())
            snapshot.boxes.emplace(item, box);
        snapshot.letters = store.statsPerItem(activity(Drill::Letters));
        snapshot.words = store.statsPerItem(activity(Drill::Words));
        // The grid colours letters by their latest answers.
        for (const std::string& letter : letters) {
            std::vector<bool>& recent = snapshot.recent[letter];
            // Answers come newest first, so putting each at the front leaves the oldest first:
            // right, wrong, wrong as read becomes wrong, wrong, right.
            for (const Answer& answer : store.recentAnswers(letter, int(kRecentAnswers))) {
                if (answer.activity == activity(Drill::Letters))
                    recent.insert(recent.begin(), answer.right);
            }
        }
        return snapshot;
    };
    // Back on the log's thread. Only `receiver` guards the bare `this`, so this object has to live
    // as long as `receiver` does.
    m_log.read<Snapshot>(read, receiver, [this, loaded = std::move(loaded)](std::optional<Snapshot> snapshot) {
        if (snapshot) {
            for (const Drill drill : {Drill::Letters, Drill::Words}) {
                for (const ItemStats& stats : drill == Drill::Letters ? snapshot->letters : snapshot->words) {
                    // Answers given before the store was read come on top of
                    // what it held; their box is the newer one.
                    const ItemHistory given = m_memory.history(drill, stats.item);
                    ItemHistory history = given;
                    if (!history.box) {
                        if (const auto box = snapshot->boxes.find(stats.item); box != snapshot->boxes.end())
                            history.box = ReviewBox{box->second.box, dueDay(box->second.due)};
                    }
                    // An item has one row for each different written answer, so the counts add up
                    // over its rows. An answer saved while the read is waiting is queued behind it
                    // and is not in the snapshot: 2 such attempts and 10 stored ones make 12. A
                    // second load() would add the stored ones again.
                    history.attempts += std::size_t(stats.attempts);
                    history.right += std::size_t(stats.right);
                    // Only the items in `letters` had their latest answers read; for another item
                    // this is an empty list.
                    history.recent = snapshot->recent[stats.item];
                    history.recent.insert(history.recent.end(), given.recent.begin(), given.recent.end());
                    if (history.recent.size() > kRecentAnswers)
                        history.recent.erase(history.recent.begin(), history.recent.end() - std::ptrdiff_t(kRecentAnswers));
                    m_memory.restore(drill, stats.item, std::move(history));
                }
            }
        }
        // Set before the callback, so that it finds isLoaded() true, and set after a failed read
        // as well.
        m_loaded = true;
        loaded();
    });
}

std::optional<ReviewBox> StoredPracticeStore::box(Drill drill, const std::string& item) const
{
    return m_memory.box(drill, item);
}

ItemHistory StoredPracticeStore::history(Drill drill, const std::string& item) const
{
    return m_memory.history(drill, item);
}

void StoredPracticeStore::save(const PracticeAnswer& answer, const ReviewBox& box)
{
    // Memory first, so that the next box() or history() has the answer at once; the write to the
    // store is only queued.
    m_memory.save(answer, box);
    m_log.record(Answer{AnswerStore::currentTime(), activity(answer.drill), answer.item, answer.written, answer.right,
                        answer.took.count()},
                 LeitnerBox{box.box, dueTime(box.due)});
}

}  // namespace lesson
