// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/SoundDevice.h"

#include <string>

namespace lesson {

// The sound backend the program loads with its device: the plugin the build
// puts in plugins/ beside the program (`programDir` ends with the separator).
SoundDevice::MakeBackend soundPluginIn(const std::string& programDir);

}  // namespace lesson
