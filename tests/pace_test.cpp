// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictation/Pace.h"
#include "dictation/PacedTimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace lesson {
namespace {

TEST(Pace, IntervalAndTimeForOnePass)
{
    struct Case {
        int position;
        std::size_t entries;
        int intervalMs;
        const char* text;
    };
    const Case cases[] = {
        {2, 120, 2000, "Time to Finish : 240 secondes"},
        {0, 120, 0, "Time to Finish : 0 secondes"},
        {5, 113, 5000, "Time to Finish : 565 secondes"},
        {1, 0, 1000, "Time to Finish : 0 secondes"},
        // Beyond 32 bits: a huge list at the slowest pace.
        {5, 1'000'000'000, 5000, "Time to Finish : 5000000000 secondes"},
    };
    for (const Case& c : cases) {
        const Pace pace = paceFor(c.position, c.entries);
        EXPECT_EQ(pace.intervalMs, c.intervalMs);
        EXPECT_EQ(timeToFinishText(pace).text(), c.text);
    }
}

// Records what the timer asks of its clock.
class RecordingBackend : public TimerBackend {
public:
    void start(int ms) override { calls.push_back(ms); }
    void stop() override { calls.push_back(-1); }
    std::vector<int> calls;  // -1 stands for stop
};

TEST(PacedTimer, FreshPeriodsOnlyWhenTheRulesSaySo)
{
    RecordingBackend clock;
    PacedTimer timer(clock, 3000);

    timer.setInterval(2000);  // disabled: nothing runs
    EXPECT_TRUE(clock.calls.empty());

    timer.setEnabled(true);  // a fresh period, no tick at once
    EXPECT_EQ(clock.calls, std::vector<int>{2000});

    timer.setInterval(2000);  // the same interval changes nothing
    timer.setEnabled(true);  // nor does enabling again
    EXPECT_EQ(clock.calls, std::vector<int>{2000});

    timer.setInterval(4000);  // a different one starts afresh
    EXPECT_EQ(clock.calls, (std::vector<int>{2000, 4000}));

    timer.setInterval(0);  // 0 never fires
    EXPECT_EQ(clock.calls.back(), -1);

    timer.setEnabled(false);
    timer.setEnabled(true);  // enabled at 0: still never fires
    EXPECT_EQ(clock.calls, (std::vector<int>{2000, 4000, -1, -1, -1}));

    timer.setInterval(1000);
    EXPECT_EQ(clock.calls.back(), 1000);
    EXPECT_TRUE(timer.enabled());
}

}  // namespace
}  // namespace lesson
