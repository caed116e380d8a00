// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/PracticeStore.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

namespace lesson {

class AnswerLog;

// The practice's answers and Leitner boxes in the learner's answer store,
// beside the dictation's marks. The store works on a thread of its own, so
// what the page reads is kept here: loaded once, then kept up to date by
// every answer, which goes on to the store as well.
class StoredPracticeStore final : public PracticeStore {
public:
    explicit StoredPracticeStore(AnswerLog& log) : m_log(log) {}

    // The name each drill's answers are stored under.
    static const char* activity(Drill drill);

    // Reads every practice item's box and results, and the latest answers of
    // `letters` (for the grid); `loaded` runs on this thread once they are in, or once the store has said it cannot be read
    // (the practice then starts from nothing). Only while `receiver` lives.
    void load(const std::vector<std::string>& letters, QObject* receiver, std::function<void()> loaded);
    bool isLoaded() const { return m_loaded; }

    std::optional<ReviewBox> box(Drill drill, const std::string& item) const override;
    ItemHistory history(Drill drill, const std::string& item) const override;
    void save(const PracticeAnswer& answer, const ReviewBox& box) override;

private:
    AnswerLog& m_log;
    MemoryPracticeStore m_memory;
    bool m_loaded = false;
};

}  // namespace lesson
