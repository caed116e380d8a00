// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/Random.h"

#include <cstddef>
#include <vector>

namespace lesson {

// How a round went.
struct RoundResult {
    std::size_t asked = 0;
    std::size_t right = 0;
    std::vector<std::size_t> missed;  // items answered wrong at least once, in item order
};

// A round's questions as they are answered. An item answered wrong comes
// back within the next three questions: after one or two others where the
// round has them. The round keeps its length by leaving out its last
// planned question; only a miss among the last questions makes it longer.
class PracticeRound {
public:
    // How many questions may come between a miss and its return.
    static constexpr std::size_t kMostBetween = 2;

    explicit PracticeRound(const std::vector<std::size_t>& plan);

    bool finished() const { return m_next >= m_plan.size(); }
    // The item asked now; only while not finished.
    std::size_t current() const { return m_plan[m_next].item; }
    // The current question's number, from 1, and the round's length.
    std::size_t number() const { return m_next + 1; }
    std::size_t length() const { return m_plan.size(); }

    // Records the answer to the current question and moves to the next.
    void answer(bool right, RandomSource& random);
    const RoundResult& result() const { return m_result; }

private:
    struct Planned {
        std::size_t item = 0;
        bool again = false;  // brought back after a miss
        // For a question brought back: the last place it may be asked at.
        std::size_t latest = 0;
    };
    std::vector<Planned> m_plan;
    std::size_t m_next = 0;
    RoundResult m_result;
};

}  // namespace lesson
