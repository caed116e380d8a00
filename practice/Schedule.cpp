// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Schedule.h"

#include "lessons/LetterForms.h"

#include <algorithm>

namespace lesson {

// Turns what the store knows of each item into the questions of a round and into the learner's
// standings. scheduled() joins pool indices to their boxes; planRound() sorts that list into due,
// new and later items, takes from them in that order and mixes what it took. The two standing
// functions work from an item's history and have no part in the choice. Nothing here keeps state
// or writes to the store.
std::vector<std::size_t> planRound(const std::vector<Scheduled>& pool, Day today, RandomSource& random,
                                   std::size_t length)
{
    std::vector<Scheduled> due;
    std::vector<Scheduled> fresh;
    std::vector<Scheduled> later;
    for (const Scheduled& entry : pool) {
        if (!entry.box)
            fresh.push_back(entry);
        else if (entry.box->due <= today)
            due.push_back(entry);
        else
            later.push_back(entry);
    }
    // Reads the box unchecked, so it may sort only `due` and `later`, whose entries have one. The
    // stable sort keeps pool order within a day.
    const auto byDueDay = [](const Scheduled& a, const Scheduled& b) { return a.box->due < b.box->due; };
    std::stable_sort(due.begin(), due.end(), byDueDay);
    std::stable_sort(later.begin(), later.end(), byDueDay);

    std::vector<std::size_t> taken;
    for (const auto* group : {&due, &fresh, &later}) {
        for (const Scheduled& entry : *group) {
            if (taken.size() < length)
                taken.push_back(entry.item);
        }
    }
    // Covers an empty pool and a `length` of 0; with nothing taken, the loop below could never
    // fill the plan.
    if (taken.empty())
        return {};
    // A pool smaller than the round is gone through again, each pass in an
    // order of its own; a pass never starts with the item the last one ended on.
    std::vector<std::size_t> plan;
    while (plan.size() < length) {
        std::vector<std::size_t> pass = taken;
        shuffle(pass, random);
        // The index runs from 1 to the last place, so the front is never swapped with itself.
        if (!plan.empty() && pass.size() > 1 && pass.front() == plan.back())
            std::swap(pass.front(), pass[1 + random.below(pass.size() - 1)]);
        // With 8 items and a length of 20, the passes add 8, 8 and 4.
        const std::size_t room = length - plan.size();
        if (pass.size() > room)
            pass.resize(room);
        plan.insert(plan.end(), pass.begin(), pass.end());
    }
    return plan;
}

std::vector<Scheduled> scheduled(const std::vector<PracticeItem>& items, const std::vector<std::size_t>& pool,
                                 Drill drill, const PracticeStore& store)
{
    std::vector<Scheduled> result;
    for (const std::size_t item : pool)
        result.push_back({item, store.box(drill, items.at(item).id)});
    return result;
}

WritingStanding writingStandingOf(const std::string& letter, const PracticeStore& store)
{
    WritingStanding standing;
    for (const LetterForm form : formsOf(letter)) {
        ++standing.forms;
        const ItemHistory history = store.writingHistory(writingItem(letter, form));
        standing.tried += history.attempts > 0 ? 1 : 0;
        standing.written += history.right > 0 ? 1 : 0;
    }
    return standing;
}

Standing standingOf(const ItemHistory& history)
{
    if (history.attempts == 0)
        return Standing::NotPractised;
    if (history.box && history.box->box >= kMasteredBox)
        return Standing::Mastered;
    const auto& recent = history.recent;
    // Attempts can be counted with no recent answers at hand; this also keeps the division below
    // from being 0 / 0.
    if (recent.empty())
        return Standing::Mixed;
    // 2 right of 5 is 0.4 and still mixed; 3 of 4 is 0.75 and already mostly right.
    const double right = double(std::count(recent.begin(), recent.end(), true)) / double(recent.size());
    return right < 0.4 ? Standing::MostlyWrong : right >= 0.75 ? Standing::MostlyRight : Standing::Mixed;
}

}  // namespace lesson
