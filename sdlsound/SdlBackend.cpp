// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdlsound/SdlBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace lesson {
namespace {

// Frames per device period at the mixer's 44.1 kHz: 512 frames are 11.6 ms.
// A new recording waits on average half a period before it is mixed in and
// then about one period in the device: some 17 ms before its first sample is
// heard, where 1024 frames would take 35 ms and 2048 took 70 ms. 512 is the
// period SDL games commonly run at on desktop sound servers (PulseAudio,
// PipeWire, WASAPI's 10 ms shared mode) without gaps, and SDL mixes on a
// thread of its own at raised priority; 256 would save 9 ms but leaves only
// 5.8 ms to mix each period on a busy machine, where dropouts begin.
constexpr int kDeviceFrames = 512;

// SDL's and the mixer's own words for the last failure.
std::string sdlText()
{
    const char* text = SDL_GetError();
    return text && *text ? std::string(text) : std::string("Unknown error code");
}

class SdlBackend : public SoundBackend {
public:
    ~SdlBackend() override
    {
        stop();
        close();
    }

    std::string open() override
    {
        if (m_open)
            return {};
        // SDL would otherwise take over SIGINT and SIGTERM and turn them into
        // a quit event that this program never reads: the lesson could no
        // longer be stopped from a terminal or by the session.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_ClearError();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return sdlText();
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kDeviceFrames) != 0) {
            const std::string text = sdlText();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return text;
        }
        m_open = true;
        return {};
    }

    void close() override
    {
        if (!m_open)
            return;
        stop();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_open = false;
    }

    // SDL says so with an event (audio brings up SDL's event queue) and keeps
    // the dead device "open"; a device closed under the player shows in the
    // mixer's own state.
    bool deviceLost() override
    {
        SDL_PumpEvents();
        bool lost = Mix_QuerySpec(nullptr, nullptr, nullptr) == 0;
        SDL_Event events[16];
        for (int n; (n = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED)) > 0;) {
            for (int i = 0; i < n; ++i)
                lost = lost || (events[i].type == SDL_AUDIODEVICEREMOVED && events[i].adevice.iscapture == 0);
        }
        return lost;
    }

    Start start(std::string_view bytes, RecordingFormat format) override
    {
        stop();
        SDL_ClearError();
        SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        if (!file)
            return {false, sdlText()};
        // Each format goes to its own decoder and no other is tried; the
        // mixer's WAV decoder reads AIFF too. The mixer closes the file
        // whether or not it takes it.
        m_music = Mix_LoadMUSType_RW(file, format == RecordingFormat::Mp3 ? MUS_MP3 : MUS_WAV, SDL_TRUE);
        if (!m_music)
            return {false, sdlText()};
        if (Mix_PlayMusic(m_music, 0) != 0)
            return {true, sdlText()};
        return {true, {}};
    }

    void stop() override
    {
        if (!m_music)
            return;
        Mix_HaltMusic();
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }

    bool isPlaying() override { return m_music && Mix_PlayingMusic() != 0; }

    double position() override
    {
        if (!m_music)
            return 0.0;
        const double seconds = Mix_GetMusicPosition(m_music);
        return seconds < 0 ? 0.0 : seconds;
    }

private:
    Mix_Music* m_music = nullptr;
    bool m_open = false;
};

}  // namespace

std::unique_ptr<SoundBackend> makeSdlBackend()
{
    return std::make_unique<SdlBackend>();
}

}  // namespace lesson
