#include "audio/RecordingPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace lesson {

// The mixer and SDL are loaded with the first recording, not with the
// program: together they pull in some fifty libraries, which would otherwise
// be paid for at every start, before the window can appear.
struct RecordingPlayer::Mixer {
    template <typename Function>
    void bind(Function*& function, const char* name)
    {
        function = reinterpret_cast<Function*>(::dlsym(library, name));
        if (!function)
            missing = name;
    }

    Mixer()
    {
        library = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!library) {
            const char* why = ::dlerror();
            missing = why ? why : "libSDL2_mixer-2.0.so.0";
            return;
        }
        bind(InitSubSystem, "SDL_InitSubSystem");
        bind(QuitSubSystem, "SDL_QuitSubSystem");
        bind(ClearError, "SDL_ClearError");
        bind(GetError, "SDL_GetError");
        bind(RWFromFile, "SDL_RWFromFile");
        bind(Init, "Mix_Init");
        bind(Quit, "Mix_Quit");
        bind(OpenAudio, "Mix_OpenAudio");
        bind(CloseAudio, "Mix_CloseAudio");
        bind(LoadMUS_RW, "Mix_LoadMUS_RW");
        bind(FreeMusic, "Mix_FreeMusic");
        bind(PlayMusic, "Mix_PlayMusic");
        bind(HaltMusic, "Mix_HaltMusic");
        bind(PlayingMusic, "Mix_PlayingMusic");
        bind(GetMusicPosition, "Mix_GetMusicPosition");
    }

    // The mixer's own words for the last failure.
    std::string text() const
    {
        const char* text = GetError();
        return text && *text ? std::string(text) : std::string("Unknown error code");
    }

    void* library = nullptr;
    std::string missing;  // why the mixer cannot be used; empty when it can
    decltype(::SDL_InitSubSystem)* InitSubSystem = nullptr;
    decltype(::SDL_QuitSubSystem)* QuitSubSystem = nullptr;
    decltype(::SDL_ClearError)* ClearError = nullptr;
    decltype(::SDL_GetError)* GetError = nullptr;
    decltype(::SDL_RWFromFile)* RWFromFile = nullptr;
    decltype(::Mix_Init)* Init = nullptr;
    decltype(::Mix_Quit)* Quit = nullptr;
    decltype(::Mix_OpenAudio)* OpenAudio = nullptr;
    decltype(::Mix_CloseAudio)* CloseAudio = nullptr;
    decltype(::Mix_LoadMUS_RW)* LoadMUS_RW = nullptr;
    decltype(::Mix_FreeMusic)* FreeMusic = nullptr;
    decltype(::Mix_PlayMusic)* PlayMusic = nullptr;
    decltype(::Mix_HaltMusic)* HaltMusic = nullptr;
    decltype(::Mix_PlayingMusic)* PlayingMusic = nullptr;
    decltype(::Mix_GetMusicPosition)* GetMusicPosition = nullptr;
};

EMCIDeviceError::EMCIDeviceError(const std::string& text) : LessonError(text) {}

RecordingPlayer::RecordingPlayer() = default;

RecordingPlayer::~RecordingPlayer()
{
    close();
    if (m_deviceOpen) {
        m_mixer->CloseAudio();
        m_mixer->Quit();
        m_mixer->QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void RecordingPlayer::openDevice()
{
    if (!m_mixer)
        m_mixer = std::make_unique<Mixer>();
    if (!m_mixer->missing.empty())
        throw EMCIDeviceError(m_mixer->missing);
    if (m_deviceOpen)
        return;
    m_mixer->ClearError();
    if (m_mixer->InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw EMCIDeviceError(m_mixer->text());
    m_mixer->Init(MIX_INIT_MP3);
    if (m_mixer->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        const std::string text = m_mixer->text();
        m_mixer->QuitSubSystem(SDL_INIT_AUDIO);
        throw EMCIDeviceError(text);
    }
    m_deviceOpen = true;
}

void RecordingPlayer::close()
{
    if (!m_music)
        return;
    m_mixer->HaltMusic();
    m_mixer->FreeMusic(m_music);
    m_music = nullptr;
}

void RecordingPlayer::play(const std::string& path)
{
    m_fileName = path;
    close();
    // The device is opened with the first recording rather than at start-up,
    // so a machine without sound still shows every page.
    openDevice();
    m_mixer->ClearError();
    SDL_RWops* file = m_mixer->RWFromFile(path.c_str(), "rb");
    if (!file)
        throw EMCIDeviceError(m_mixer->text());
    // The decoder is chosen by what the file holds, not by its name, and the
    // mixer closes the file whether or not it takes it.
    m_music = m_mixer->LoadMUS_RW(file, SDL_TRUE);
    if (!m_music)
        throw EMCIDeviceError(m_mixer->text());
    if (m_mixer->PlayMusic(m_music, 0) != 0)
        m_lastError = m_mixer->text();
    else
        m_lastError.clear();
}

bool RecordingPlayer::isPlaying() const
{
    return m_music && m_mixer->PlayingMusic() != 0;
}

double RecordingPlayer::position() const
{
    if (!m_music)
        return 0.0;
    const double seconds = m_mixer->GetMusicPosition(m_music);
    return seconds < 0 ? 0.0 : seconds;
}

void PlayRecording(RecordingPlayer& player, const std::string& path)
{
    player.play(path);
}

}  // namespace lesson
