// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Message.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace lesson {

// What one slider position means: the step interval and the time one pass
// over the list takes.
struct Pace {
    int intervalMs = 0;
    std::int64_t secondsPerEntry = 0;
    std::int64_t totalSeconds = 0;
};

Pace paceFor(int sliderPosition, std::size_t entryCount);

// "Time to Finish : 240 secondes".
Message timeToFinishText(const Pace& pace);

// The slider's setting as the learner reads it beside the slider: "2 s".
Message sliderSettingText(int sliderPosition);

}  // namespace lesson
