// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace lesson {

// Where the drills' chance comes from: a round's order, the wrong choices,
// the right answer's place. Tests give a seeded or a scripted source.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number from 0 to `bound` - 1, each as likely; `bound` is at least 1.
    virtual std::size_t below(std::size_t bound) = 0;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : m_engine(seed) {}
    // Seeded from the system's entropy: what the page uses.
    static SeededRandom unpredictable() { return SeededRandom(std::random_device{}()); }

    std::size_t below(std::size_t bound) override
    {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(m_engine);
    }

private:
    std::mt19937 m_engine;
};

// Fisher-Yates over the source, so that a scripted source decides the order.
template <class T>
void shuffle(std::vector<T>& items, RandomSource& random)
{
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[random.below(i)]);
}

}  // namespace lesson
