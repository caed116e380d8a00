// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the lesson's click-to-sound time is compared with: a window that
// keeps SDL_mixer's device open with the given period and, on a click,
// loads and starts one recording, and nothing else.
//   bench_click_floor <recording> <frames per period>
#include <QApplication>
#include <QWidget>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

// Frames mixed since the recording was started, until its first sample at or
// above -30 dBFS: the lead-in as the mixer decodes it. The recording starts
// at the beginning of the first period mixed after Mix_PlayMusic, which holds
// the device's lock.
std::atomic<long> g_sinceStart{-1};

void countLeadIn(void*, Uint8* stream, int bytes)
{
    long since = g_sinceStart.load();
    if (since < 0)
        return;
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    for (int i = 0; i < bytes / 2; i += 2, ++since) {
        if (std::abs(samples[i]) >= 1036 || std::abs(samples[i + 1]) >= 1036) {
            std::printf("lead-in %.1f ms\n", since * 1000.0 / MIX_DEFAULT_FREQUENCY);
            std::fflush(stdout);
            g_sinceStart = -1;
            return;
        }
    }
    g_sinceStart = since;
}

class Floor : public QWidget {
public:
    explicit Floor(const char* recording) : m_recording(recording) {}

protected:
    void mouseReleaseEvent(QMouseEvent*) override
    {
        Mix_HaltMusic();
        Mix_FreeMusic(m_music);
        // By what the file holds, as the lesson does, not by its name.
        m_music = Mix_LoadMUS_RW(SDL_RWFromFile(m_recording, "rb"), SDL_TRUE);
        // Set just before the start: a period mixed in between (rare) would
        // count a period too many, which the median of many clicks ignores.
        g_sinceStart = 0;
        if (!m_music || Mix_PlayMusic(m_music, 0) != 0)
            g_sinceStart = -1;
    }

private:
    const char* m_recording;
    Mix_Music* m_music = nullptr;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: bench_click_floor <recording> <frames per period>\n", stderr);
        return 2;
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_Init(MIX_INIT_MP3) == 0 ||
        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, std::atoi(argv[2])) != 0) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    Mix_SetPostMix(countLeadIn, nullptr);
    Floor window(argv[1]);
    window.setWindowTitle(QStringLiteral("Bench click floor"));
    window.resize(926, 671);
    window.show();
    return app.exec();
}
