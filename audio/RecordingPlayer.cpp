#include "audio/RecordingPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace lesson {
namespace {

std::string mixerText()
{
    const char* text = Mix_GetError();
    return text && *text ? std::string(text) : std::string("Unknown error code");
}

}  // namespace

EMCIDeviceError::EMCIDeviceError(const std::string& text) : LessonError(text) {}

RecordingPlayer::~RecordingPlayer()
{
    close();
    if (m_deviceOpen) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void RecordingPlayer::openDevice()
{
    if (m_deviceOpen)
        return;
    SDL_ClearError();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw EMCIDeviceError(mixerText());
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        const std::string text = mixerText();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw EMCIDeviceError(text);
    }
    m_deviceOpen = true;
}

void RecordingPlayer::close()
{
    if (!m_music)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
}

void RecordingPlayer::play(const std::string& path)
{
    m_fileName = path;
    close();
    // The device is opened with the first recording rather than at start-up,
    // so a machine without sound still shows every page.
    openDevice();
    SDL_ClearError();
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        throw EMCIDeviceError(mixerText());
    // The decoder is chosen by what the file holds, not by its name, and the
    // mixer closes the file whether or not it takes it.
    m_music = Mix_LoadMUS_RW(file, SDL_TRUE);
    if (!m_music)
        throw EMCIDeviceError(mixerText());
    if (Mix_PlayMusic(m_music, 0) != 0)
        m_lastError = mixerText();
    else
        m_lastError.clear();
}

bool RecordingPlayer::isPlaying() const
{
    return m_music && Mix_PlayingMusic() != 0;
}

double RecordingPlayer::position() const
{
    if (!m_music)
        return 0.0;
    const double seconds = Mix_GetMusicPosition(m_music);
    return seconds < 0 ? 0.0 : seconds;
}

void PlayRecording(RecordingPlayer& player, const std::string& path)
{
    player.play(path);
}

}  // namespace lesson
