// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/Leitner.h"
#include "practice/PracticeStore.h"
#include "practice/Random.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lesson {

inline constexpr std::size_t kRoundLength = 20;

// An item a round may ask, with its box (empty if never answered).
struct Scheduled {
    std::size_t item = 0;
    std::optional<ReviewBox> box;
};

// The questions of a round, in the order they are asked. `pool` holds the
// items the learner practises, in the lesson's letter order. The round takes
// the due items first, most overdue first, then the new ones in letter
// order; where these are fewer than `length`, the items due soonest follow,
// and a pool smaller than `length` is gone through again. What it takes is
// mixed, never the same item twice in a row where the pool allows.
std::vector<std::size_t> planRound(const std::vector<Scheduled>& pool, Day today, RandomSource& random,
                                   std::size_t length = kRoundLength);

// The items of `pool` (indices into `items`) with their boxes from `store`.
std::vector<Scheduled> scheduled(const std::vector<PracticeItem>& items, const std::vector<std::size_t>& pool,
                                 Drill drill, const PracticeStore& store);

// How the learner stands with an item, for the progress grid.
enum class Standing { NotPractised, MostlyWrong, Mixed, MostlyRight, Mastered };
inline constexpr Standing kStandings[] = {Standing::NotPractised, Standing::MostlyWrong, Standing::Mixed,
                                         Standing::MostlyRight, Standing::Mastered};
// Mastered from box kMasteredBox on; otherwise by the share of right
// answers among the recent ones: under 40 % mostly wrong, from 75 % mostly
// right, mixed between.
Standing standingOf(const ItemHistory& history);

// How far the learner is with writing a letter: how many of its forms
// (formsOf()) there are, how many were tried, and how many were written
// right at least once. Once right is the mark a learner counts on: a form
// missed again later is still one the hand has found, and the Leitner box
// brings it back all the same.
struct WritingStanding {
    std::size_t forms = 0;
    std::size_t tried = 0;
    std::size_t written = 0;

    bool operator==(const WritingStanding&) const = default;
};
WritingStanding writingStandingOf(const std::string& letter, const PracticeStore& store);

}  // namespace lesson
