// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictation/Pace.h"

#include "dictation/DictationTexts.h"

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

Message timeToFinishText(const Pace& pace)
{
    return DictationTexts::make(DictationTexts::timeToFinish, {std::to_string(pace.totalSeconds)});
}

Message sliderSettingText(int sliderPosition)
{
    return DictationTexts::make(DictationTexts::sliderSetting, {std::to_string(sliderPosition)});
}

}  // namespace lesson
