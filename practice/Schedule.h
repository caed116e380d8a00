// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/Leitner.h"
#include "practice/PracticeStore.h"
#include "practice/Random.h"

#include <cstddef>
#include <optional>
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

}  // namespace lesson
