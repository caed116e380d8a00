// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SoundPlugin.h"

namespace lesson {

SoundDevice::MakeBackend soundPluginIn(const std::string& programDir)
{
    // Holds its own copy of the path; nothing is loaded until the returned function is called.
    return [path = programDir + LESSON_SOUND_PLUGIN] { return loadSoundBackend(path); };
}

}  // namespace lesson
