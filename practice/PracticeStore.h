// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/Leitner.h"
#include "practice/PracticeContent.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lesson {

// One answer to a practice question.
struct PracticeAnswer {
    Drill drill = Drill::Letters;
    std::string item;  // PracticeItem::id
    std::string written;  // PracticeItem::written
    bool right = false;
    std::chrono::milliseconds took{0};
};

// What the learner has done with one item so far.
struct ItemHistory {
    std::optional<ReviewBox> box;  // empty for an item never answered
    std::size_t attempts = 0;
    std::size_t right = 0;
    std::vector<bool> recent;  // the latest answers, oldest first, at most kRecentAnswers
};
inline constexpr std::size_t kRecentAnswers = 10;

// Where the practice keeps its answers and the items' boxes.
class PracticeStore {
public:
    virtual ~PracticeStore() = default;
    virtual std::optional<ReviewBox> box(Drill drill, const std::string& item) const = 0;
    virtual ItemHistory history(Drill drill, const std::string& item) const = 0;
    // Keeps the answer and the box it leaves its item in, both or neither.
    // Never throws: a store that cannot keep them tells the learner itself.
    virtual void save(const PracticeAnswer& answer, const ReviewBox& box) = 0;
    // How the learner did writing one form of a letter (the writing page's
    // item, writingItem()): the grid shows it beside the hearing.
    virtual ItemHistory writingHistory(const std::string& item) const = 0;
};

// The store kept in memory only: a learner's session when the answer store
// cannot be opened, and the tests.
class MemoryPracticeStore final : public PracticeStore {
public:
    std::optional<ReviewBox> box(Drill drill, const std::string& item) const override;
    ItemHistory history(Drill drill, const std::string& item) const override;
    void save(const PracticeAnswer& answer, const ReviewBox& box) override;
    ItemHistory writingHistory(const std::string& item) const override;
    // Puts back what an item's history was, as a store read it.
    void restore(Drill drill, const std::string& item, ItemHistory history);
    void restoreWriting(const std::string& item, ItemHistory history);

private:
    std::map<std::pair<Drill, std::string>, ItemHistory> m_items;
    std::map<std::string, ItemHistory> m_writing;
};

}  // namespace lesson
