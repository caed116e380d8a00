// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/PracticeStore.h"

namespace lesson {

// Keeps practice histories in two maps, the drills' by drill and item, the writing by item alone.
// save() adds one answer to a drill history, while the restore methods replace a whole history.
// Lookups go through find(), so reading an unknown item gives an empty result and adds no entry.
std::optional<ReviewBox> MemoryPracticeStore::box(Drill drill, const std::string& item) const
{
    const auto found = m_items.find({drill, item});
    return found == m_items.end() ? std::nullopt : found->second.box;
}

ItemHistory MemoryPracticeStore::history(Drill drill, const std::string& item) const
{
    const auto found = m_items.find({drill, item});
    return found == m_items.end() ? ItemHistory{} : found->second;
}

void MemoryPracticeStore::save(const PracticeAnswer& answer, const ReviewBox& box)
{
    // An item's first answer creates its history here, with zero counts.
    ItemHistory& history = m_items[{answer.drill, answer.item}];
    history.box = box;
    ++history.attempts;
    history.right += answer.right ? 1 : 0;
    history.recent.push_back(answer.right);
    // An eleventh answer drops the oldest and leaves ten; attempts and right still count them all.
    if (history.recent.size() > kRecentAnswers)
        history.recent.erase(history.recent.begin());
}

ItemHistory MemoryPracticeStore::writingHistory(const std::string& item) const
{
    const auto found = m_writing.find(item);
    return found == m_writing.end() ? ItemHistory{} : found->second;
}

void MemoryPracticeStore::restoreWriting(const std::string& item, ItemHistory history)
{
    m_writing[item] = std::move(history);
}

void MemoryPracticeStore::restore(Drill drill, const std::string& item, ItemHistory history)
{
    m_items[{drill, item}] = std::move(history);
}

}  // namespace lesson
