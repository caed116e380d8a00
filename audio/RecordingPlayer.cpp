// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/RecordingPlayer.h"

#include "base/FileBytes.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstring>

namespace lesson {

namespace {

// The mixer's WAV and AIFF readers take the channel count and the rate from
// the header as they are. SDL keeps only the low 8 bits of the count and
// divides by it, so a header claiming 0 or 256 channels ends the program;
// an absurd rate makes SDL size its resampling buffers past what fits. Such
// a recording is refused before the mixer sees it, in SDL's own words.
// Returns the reason, or nothing when the mixer may have the file.
std::string unplayableHeader(SDL_RWops* file)
{
    constexpr Uint32 kMaxRate = 384000;
    const auto readAt = [file](Sint64 at, Uint8* to, size_t size) {
        return file->seek(file, at, RW_SEEK_SET) == at && file->read(file, to, 1, size) == size;
    };
    const auto le = [](const Uint8* p, int size) {
        Uint32 value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | p[i];
        return value;
    };
    const auto be = [](const Uint8* p, int size) {
        Uint32 value = 0;
        for (int i = 0; i < size; ++i)
            value = (value << 8) | p[i];
        return value;
    };
    Uint8 head[12];
    Uint8 chunk[18];
    std::string why;
    if (!readAt(0, head, sizeof head)) {
        // Too short to be either; the mixer says what it is not.
    } else if (std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0) {
        // Chunks follow each other unpadded; one of length 0 ends the list.
        for (Sint64 at = 12; why.empty() && readAt(at, chunk, 8);) {
            const Uint32 length = le(chunk + 4, 4);
            if (length == 0)
                break;
            if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16 && readAt(at + 8, chunk, 8)) {
                if ((le(chunk + 2, 2) & 0xFF) == 0)
                    why = "Invalid source channels";
                else if (le(chunk + 4, 4) > kMaxRate)
                    why = "Source rate is too high";
            }
            at += 8 + Sint64(length);
        }
    } else if (std::memcmp(head, "FORM", 4) == 0) {
        // Big-endian chunks padded to an even length; the rate is an 80-bit float.
        for (Sint64 at = 12; why.empty() && readAt(at, chunk, 8);) {
            const Uint32 length = be(chunk + 4, 4);
            if (std::memcmp(chunk, "COMM", 4) == 0 && readAt(at + 8, chunk, 18)) {
                const int exponent = int(be(chunk + 8, 2) & 0x7FFF) - 16383;
                const bool negative = (chunk[8] & 0x80) != 0;
                const Uint64 mantissa = (Uint64(be(chunk + 10, 4)) << 32) | be(chunk + 14, 4);
                if ((be(chunk, 2) & 0xFF) == 0)
                    why = "Invalid source channels";
                else if (!negative && exponent >= 0 && (exponent > 31 || (mantissa >> (63 - exponent)) > kMaxRate))
                    why = "Source rate is too high";
            }
            at += 8 + Sint64(length) + (length & 1);
        }
    }
    file->seek(file, 0, RW_SEEK_SET);
    return why;
}

}  // namespace

EMCIDeviceError::EMCIDeviceError(const std::string& text) : LessonError(text) {}

namespace {

// SDL's and the mixer's own words for the last failure.
std::string sdlText()
{
    const char* text = SDL_GetError();
    return text && *text ? std::string(text) : std::string("Unknown error code");
}

// The learner has to know which recording failed, and the mixer often does
// not say ("Couldn't read first 12 bytes of audio data"): its words come
// first, then the file unless they already name it.
EMCIDeviceError refused(const std::string& text, const std::string& path)
{
    const std::string shown = shownPath(path);
    if (text.find(shown) != std::string::npos)
        return EMCIDeviceError(text);
    return EMCIDeviceError(text + " (" + shown + ")");
}

// Whether the output device went away since the last request: a sound
// server that restarts, a headset unplugged. SDL says so with an event
// (audio brings up SDL's event queue) and keeps the dead device "open"; a
// device closed under the player shows in the mixer's own state.
bool deviceWasLost()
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

}  // namespace

RecordingPlayer::RecordingPlayer() = default;

RecordingPlayer::~RecordingPlayer()
{
    close();
    if (m_deviceOpen) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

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

}  // namespace

void RecordingPlayer::prepare()
{
    // Nothing is shown here: the recording the learner asks for next tries
    // the device again and reports what it says.
    try {
        openDevice();
    } catch (const EMCIDeviceError&) {
    }
}

void RecordingPlayer::openDevice()
{
    if (m_deviceOpen)
        return;
    // SDL would otherwise take over SIGINT and SIGTERM and turn them into a
    // quit event that this program never reads: the lesson could no longer
    // be stopped from a terminal or by the session.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_ClearError();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw EMCIDeviceError(sdlText());
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kDeviceFrames) != 0) {
        const std::string text = sdlText();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw EMCIDeviceError(text);
    }
    m_deviceOpen = true;
}

void RecordingPlayer::close()
{
    if (m_music) {
        Mix_HaltMusic();
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
    // The music read from these bytes until now.
    m_recording.clear();
    m_recording.shrink_to_fit();
}

void RecordingPlayer::forgetLostDevice()
{
    if (!m_deviceOpen || !deviceWasLost())
        return;
    // Everything goes, down to SDL's audio layer, whose connection to a
    // restarted sound server is as dead as the device.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_deviceOpen = false;
}

void RecordingPlayer::readRecording(const std::string& path)
{
    // The system would open the name only up to the NUL: another recording.
    // Anything that is not a regular file is refused before it is read (a
    // FIFO would hold the window, /dev/zero would fill the memory), in SDL's
    // words for a file it cannot open.
    RegularFile file(path);
    RegularFile::Read read = RegularFile::Read::Failed;
    try {
        read = file.readAll(m_recording, kRecordingFile.mostBytes);
    } catch (const std::bad_alloc&) {
        throw refused("Out of memory", path);
    }
    switch (read) {
    case RegularFile::Read::Whole:
        return;
    case RegularFile::Read::TooLarge:
        throw EMCIDeviceError(*fileTooLarge(path, kRecordingFile).message());
    case RegularFile::Read::Failed:
        break;
    }
    throw EMCIDeviceError("Couldn't open " + shownPath(path));
}

void RecordingPlayer::play(const std::string& path)
{
    m_fileName = path;
    close();
    forgetLostDevice();
    // The device is opened with the first recording rather than at start-up,
    // so a machine without sound still shows every page.
    try {
        openDevice();
    } catch (const EMCIDeviceError& error) {
        throw refused(error.what(), path);
    }
    readRecording(path);
    // The music streams from these bytes while it plays; close() frees it
    // before them.
    SDL_ClearError();
    // SDL makes no stream of no bytes; the one NUL that ends the empty
    // string is as far from a recording for every decoder, which then says
    // so in its own words.
    SDL_RWops* file = SDL_RWFromConstMem(m_recording.c_str(), int(std::max<std::size_t>(m_recording.size(), 1)));
    if (!file)
        throw refused(sdlText(), path);
    if (const std::string why = unplayableHeader(file); !why.empty()) {
        file->close(file);
        throw refused(why, path);
    }
    // The decoder is chosen by what the file holds, not by its name, and the
    // mixer closes the file whether or not it takes it.
    m_music = Mix_LoadMUS_RW(file, SDL_TRUE);
    if (!m_music)
        throw refused(sdlText(), path);
    if (Mix_PlayMusic(m_music, 0) != 0)
        m_lastError = sdlText();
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
