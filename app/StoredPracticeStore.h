// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/PracticeStore.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lesson {

class AnswerLog;

// The answer store names the drills by these.
const char* activityOf(Drill drill);
// The store keeps times; the schedule counts the learner's calendar days.
// A due day is kept as the moment it starts, local time.
std::int64_t startOfDay(Day day);
Day dayOf(std::int64_t msSinceEpoch);

// The practice's answers and Leitner boxes in the learner's answer store,
// beside the dictation's marks, so that the schedule spans days. The store
// works on a thread of its own and the page must never wait for it, so what
// the page reads is held here: loaded once, then kept up to date by every
// answer, which goes on to the store as well.
class StoredPracticeStore final : public PracticeStore {
public:
    explicit StoredPracticeStore(AnswerLog& log) : m_log(log) {}
    // Hands the log what was answered before the store was read.
    ~StoredPracticeStore() override;
    StoredPracticeStore(const StoredPracticeStore&) = delete;
    StoredPracticeStore& operator=(const StoredPracticeStore&) = delete;

    // Reads every practice item's box and results from the store (which
    // must have been asked to open); `loaded` runs on this thread once they
    // are in, or once the store has said it cannot be read, and the practice
    // then goes on from what this run gave. Nothing runs once this object is
    // gone.
    void load(std::function<void()> loaded);
    bool isLoaded() const { return m_loaded; }

    std::optional<ReviewBox> box(Drill drill, const std::string& item) const override;
    ItemHistory history(Drill drill, const std::string& item) const override;
    ItemHistory writingHistory(const std::string& item) const override;
    // Before the store has been read, an answer's box is a guess (the item's
    // stored box is not known yet): the answer waits here, and goes to the
    // store once read, with the box that follows from the stored one.
    void save(const PracticeAnswer& answer, const ReviewBox& box) override;
    // Puts an item back in the first box, due today, without an answer to
    // it: a letter missed outside the practice (typed wrong in the
    // dictation). Before the store has been read it waits like an answer.
    void dueAgain(Drill drill, const std::string& item);
    // A form written from memory on the Writing page (item: writingItem()),
    // which moves the form's own box as an answer moves a drill's item.
    void saveWriting(const std::string& item, bool right, std::chrono::milliseconds took);

private:
    struct Given {
        PracticeAnswer answer;  // only its drill and item for a box set by dueAgain()
        ReviewBox box;
        std::int64_t at = 0;
        bool answered = true;
        bool written = false;  // a form written, not a drill's answer
    };
    void keepWriting(MemoryPracticeStore& memory, Given& given) const;
    void record(const Given& given);

    AnswerLog& m_log;
    MemoryPracticeStore m_memory;
    std::vector<Given> m_waiting;
    bool m_loadAsked = false;
    bool m_loaded = false;
    // Receives the store's reply; gone with this object, so is the reply.
    QObject m_receiver;
};

}  // namespace lesson
