#include "dictation/Pace.h"

namespace lesson {

Pace paceFor(int sliderPosition, std::size_t entryCount)
{
    Pace pace;
    pace.intervalMs = sliderPosition * 1000;
    pace.secondsPerEntry = pace.intervalMs / 1000;
    // In 64 bits: a long list at a slow pace must not wrap around.
    pace.totalSeconds = static_cast<std::int64_t>(entryCount) * pace.secondsPerEntry;
    return pace;
}

std::string timeToFinishText(const Pace& pace)
{
    return "Time to Finish : " + std::to_string(pace.totalSeconds) + " secondes";
}

std::string sliderSettingText(int sliderPosition)
{
    return std::to_string(sliderPosition) + " s";
}

}  // namespace lesson
