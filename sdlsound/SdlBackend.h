// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/SoundBackend.h"

#include <memory>

namespace lesson {

// The sound backend on SDL2_mixer: one device, its one music channel.
std::unique_ptr<SoundBackend> makeSdlBackend();

}  // namespace lesson
