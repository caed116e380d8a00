// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Leitner.h"

#include <algorithm>

namespace lesson {
namespace {

ReviewBox placed(int box, Day today)
{
    // The clamp holds box in 1 to 6, so the index below runs from 0 to 5.
    const int clamped = std::clamp(box, 1, int(kBoxIntervals.size()));
    return {clamped, today + kBoxIntervals[std::size_t(clamped - 1)]};
}

}  // namespace

ReviewBox afterAnswer(const std::optional<ReviewBox>& before, bool right, Day today)
{
    if (!right)
        return placed(1, today);
    if (!before)
        return placed(2, today);
    if (before->due > today)
        return *before;
    // A due item in box 6 asks for box 7, which placed() clamps back to 6, due in 16 days; one in
    // box 2 goes to box 3, due in 2.
    return placed(before->box + 1, today);
}

}  // namespace lesson
