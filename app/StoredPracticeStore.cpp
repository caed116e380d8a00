// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StoredPracticeStore.h"

#include "progress/AnswerLog.h"

#include <QDate>
#include <QDateTime>

#include <map>

namespace lesson {
namespace {

// What the store holds for the practice: the drills' items, and the
// writing page's forms, which the grid shows beside them.
struct StoredItems {
    // The drill is part of the key, so an item asked in both drills keeps a separate history and
    // box for each.
    std::map<std::pair<Drill, std::string>, ItemHistory> drills;
    std::map<std::string, ItemHistory> writing;
};

void count(ItemHistory& history, bool right)
{
    ++history.attempts;
    history.right += right ? 1 : 0;
    // Newest last: once there are more than kRecentAnswers, the oldest drops off the front, while
    // attempts and right go on counting all answers.
    history.recent.push_back(right);
    if (history.recent.size() > kRecentAnswers)
        history.recent.erase(history.recent.begin());
}

// On the store's thread: every practice item as the store holds it.
StoredItems readItems(const AnswerStore& store)
{
    StoredItems items;
    // Answers of any other activity are passed over. The recent answers end up in the order the
    // store hands them out.
    store.forEachAnswer([&items](const Answer& answer) {
        if (answer.activity == activityOf(Drill::Letters))
            count(items.drills[{Drill::Letters, answer.item}], answer.right);
        else if (answer.activity == activityOf(Drill::Words))
            count(items.drills[{Drill::Words, answer.item}], answer.right);
        else if (answer.activity == activity::writing)
            count(items.writing[answer.item], answer.right);
    });
    // A box without answers is a letter the dictation sent back to the
    // first box before the practice ever asked it.
    for (const Drill drill : {Drill::Letters, Drill::Words}) {
        for (const auto& [item, box] : store.boxes(activityOf(drill)))
            items.drills[{drill, item}].box = ReviewBox{box.box, dayOf(box.due)};
    }
    for (const auto& [item, box] : store.boxes(activity::writing))
        items.writing[item].box = ReviewBox{box.box, dayOf(box.due)};
    return items;
}

// Moves the item to another box without counting an attempt: the rest of its history is read first
// and put back unchanged.
void placeBox(MemoryPracticeStore& memory, Drill drill, const std::string& item, const ReviewBox& box)
{
    ItemHistory history = memory.history(drill, item);
    history.box = box;
    memory.restore(drill, item, std::move(history));
}

}  // namespace

const char* activityOf(Drill drill)
{
    return drill == Drill::Letters ? activity::letterPractice : activity::wordPractice;
}

// The first moment of the day in local time, which is not 00:00 where a clock change skips
// midnight. dayOf() turns it back into the same day, so a due date survives storing and reading.
std::int64_t startOfDay(Day day)
{
    return QDate::fromJulianDay(day).startOfDay().toMSecsSinceEpoch();
}

Day dayOf(std::int64_t msSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msSinceEpoch).date().toJulianDay();
}

StoredPracticeStore::~StoredPracticeStore()
{
    // The window closes before the store was read (a second lesson held
    // it): the answers are kept all the same, with the boxes they were given.
    for (const Given& given : m_waiting)
        record(given);
}

void StoredPracticeStore::load(std::function<void()> loaded)
{
    // Only the first call reads the store; the `loaded` of a later call is dropped and never
    // called.
    if (m_loadAsked)
        return;
    m_loadAsked = true;
    m_log.read<StoredItems>(readItems, &m_receiver,
                            [this, loaded = std::move(loaded)](std::optional<StoredItems> stored) {
                                if (stored) {
                                    // Starts from an empty memory, not from m_memory, which
                                    // already counts the waiting answers: they are replayed below
                                    // on top of the stored histories, so each is counted once.
                                    MemoryPracticeStore memory;
                                    for (auto& [key, history] : stored->drills)
                                        memory.restore(key.first, key.second, std::move(history));
                                    for (auto& [item, history] : stored->writing)
                                        memory.restoreWriting(item, std::move(history));
                                    // Each waiting answer builds on the box the
                                    // store held, on the day it was given.
                                    for (Given& given : m_waiting) {
                                        const PracticeAnswer& answer = given.answer;
                                        if (given.written) {
                                            keepWriting(memory, given);
                                            continue;
                                        }
                                        // An item sent back by dueAgain() goes to box 1 whatever
                                        // the store held, and counts as no attempt.
                                        if (!given.answered) {
                                            given.box = ReviewBox{1, dayOf(given.at)};
                                            placeBox(memory, answer.drill, answer.item, given.box);
                                            continue;
                                        }
                                        // The box passed to save() was worked out before the
                                        // stored one was known. For an item stored in box 3, the
                                        // step is taken again from box 3, and given.box then
                                        // carries the result to record().
                                        given.box = afterAnswer(memory.box(answer.drill, answer.item), answer.right,
                                                                dayOf(given.at));
                                        memory.save(answer, given.box);
                                    }
                                    m_memory = std::move(memory);
                                }
                                // Runs after the replay, so that the log gets the corrected boxes.
                                // When nothing could be read, the answers go out with the boxes
                                // they were first given.
                                for (const Given& given : m_waiting)
                                    record(given);
                                m_waiting.clear();
                                // Set even when the read gave nothing, so later answers go
                                // straight to the log and do not wait. It comes before the
                                // callback, so that anything saved there is recorded at once.
                                m_loaded = true;
                                if (loaded)
                                    loaded();
                            });
}

// Until load() has finished, this and the two histories below know only what was given in this
// run.
std::optional<ReviewBox> StoredPracticeStore::box(Drill drill, const std::string& item) const
{
    return m_memory.box(drill, item);
}

ItemHistory StoredPracticeStore::history(Drill drill, const std::string& item) const
{
    return m_memory.history(drill, item);
}

ItemHistory StoredPracticeStore::writingHistory(const std::string& item) const
{
    return m_memory.writingHistory(item);
}

void StoredPracticeStore::save(const PracticeAnswer& answer, const ReviewBox& box)
{
    m_memory.save(answer, box);
    const Given given{answer, box, AnswerStore::currentTime()};
    // Before the store is read the answer waits, since its box may still change; the time was
    // taken above, so it keeps the day it was really given.
    if (m_loaded)
        record(given);
    else
        m_waiting.push_back(given);
}

void StoredPracticeStore::dueAgain(Drill drill, const std::string& item)
{
    const std::int64_t now = AnswerStore::currentTime();
    // The last field, answered, is false: record() then only places the box and logs no answer.
    Given given{PracticeAnswer{drill, item, {}, false, {}}, ReviewBox{1, dayOf(now)}, now, false};
    placeBox(m_memory, drill, item, given.box);
    if (m_loaded)
        record(given);
    else
        m_waiting.push_back(given);
}

void StoredPracticeStore::saveWriting(const std::string& item, bool right, std::chrono::milliseconds took)
{
    // Drill::Letters merely fills the field; the last flag, written, sends the answer to the
    // writing activity. The box stays empty until keepWriting() sets it, so that call must come
    // before record().
    Given given{PracticeAnswer{Drill::Letters, item, {}, right, took}, {}, AnswerStore::currentTime(), true, true};
    keepWriting(m_memory, given);
    if (m_loaded)
        record(given);
    else
        m_waiting.push_back(given);
}

// Also fills in given.box, from the history in `memory`. An answer that waits for the store passes
// here twice, first against m_memory and then in load() against the stored history, and the second
// box replaces the first.
void StoredPracticeStore::keepWriting(MemoryPracticeStore& memory, Given& given) const
{
    ItemHistory history = memory.writingHistory(given.answer.item);
    given.box = afterAnswer(history.box, given.answer.right, dayOf(given.at));
    history.box = given.box;
    count(history, given.answer.right);
    memory.restoreWriting(given.answer.item, std::move(history));
}

void StoredPracticeStore::record(const Given& given)
{
    const PracticeAnswer& answer = given.answer;
    // Tested first, because the drill of a written answer means nothing and must not reach
    // activityOf().
    if (given.written) {
        m_log.record(Answer{given.at, activity::writing, answer.item, {}, answer.right, answer.took.count()},
                     LeitnerBox{given.box.box, startOfDay(given.box.due)});
        return;
    }
    if (!given.answered) {
        m_log.placeBox(activityOf(answer.drill), answer.item, LeitnerBox{given.box.box, startOfDay(given.box.due)});
        return;
    }
    // The store keeps the due date as milliseconds, so the day goes out as its start and comes
    // back through dayOf() in readItems().
    m_log.record(Answer{given.at, activityOf(answer.drill), answer.item, answer.written, answer.right,
                        answer.took.count()},
                 LeitnerBox{given.box.box, startOfDay(given.box.due)});
}

}  // namespace lesson
