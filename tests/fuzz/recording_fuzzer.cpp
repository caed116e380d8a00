// SPDX-License-Identifier: GPL-3.0-or-later
// A recording of any bytes, opened by the one player the lesson uses, which
// stays alive from input to input as it does in the program.
#include "FuzzTarget.h"

#include "audio/RecordingPlayer.h"
#include "sdlsound/SdlBackend.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lesson::fuzz;
    static lesson::SoundDevice sound(lesson::makeSdlBackend);
    static lesson::RecordingPlayer player(sound);
    static const std::string path = scratchFolder() + "x.mp3";
    return runCheck([&] { checkRecording(player, bytesOf(data, size), path); });
}
