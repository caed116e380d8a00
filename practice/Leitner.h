// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace lesson {

// A calendar day in the learner's time zone, counted from any fixed day.
using Day = std::int64_t;

// Days until an item in box 1, 2, ... 6 is due again.
inline constexpr std::array<int, 6> kBoxIntervals{0, 1, 2, 4, 8, 16};
// From this box on, an item counts as mastered.
inline constexpr int kMasteredBox = 4;

// Where an item stands in the spaced (Leitner) schedule: its box and the day
// it is due again.
struct ReviewBox {
    int box = 1;  // 1 to kBoxIntervals.size()
    Day due = 0;

    bool operator==(const ReviewBox&) const = default;
};

// The box an answer given on `today` puts an item in; `before` is empty for
// an item never answered. A wrong answer puts the item back in box 1. A right
// one moves a due item up a box (never past the last); an item answered
// before it is due keeps its box and day, so that practising ahead of time,
// or meeting an item twice in one round, never skips the days between
// reviews. Box n is due kBoxIntervals[n - 1] days after the answer.
ReviewBox afterAnswer(const std::optional<ReviewBox>& before, bool right, Day today);

}  // namespace lesson
