// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/PracticeRound.h"

#include <algorithm>

namespace lesson {

PracticeRound::PracticeRound(const std::vector<std::size_t>& plan)
{
    for (const std::size_t item : plan)
        m_plan.push_back({item, false});
}

void PracticeRound::answer(bool right, RandomSource& random)
{
    const std::size_t item = current();
    ++m_result.asked;
    ++m_next;
    if (right) {
        ++m_result.right;
        return;
    }
    auto& missed = m_result.missed;
    if (!std::binary_search(missed.begin(), missed.end(), item))
        missed.insert(std::upper_bound(missed.begin(), missed.end(), item), item);

    // Asked again at once, the answer would be an echo of the feedback; one
    // or two other questions in between make it a recall. The return goes
    // no later than that, and never pushes an earlier miss's return past
    // its own last place.
    const std::size_t latest = m_next + kMostBetween;
    const std::size_t wanted = std::min(m_plan.size(), m_next + 1 + random.below(kMostBetween));
    const auto fits = [&](std::size_t at) {
        for (std::size_t j = at; j < m_plan.size(); ++j) {
            if (m_plan[j].again && j + 1 > m_plan[j].latest)
                return false;
        }
        return true;
    };
    std::size_t at = wanted;
    while (at > m_next && !fits(at))
        --at;
    while (!fits(at))
        ++at;
    m_plan.insert(m_plan.begin() + std::ptrdiff_t(at), {item, true, std::max(latest, at)});
    // The last planned question beyond the return makes room for it.
    for (std::size_t i = m_plan.size(); i-- > at + 1;) {
        if (!m_plan[i].again) {
            m_plan.erase(m_plan.begin() + std::ptrdiff_t(i));
            break;
        }
    }
}

}  // namespace lesson
