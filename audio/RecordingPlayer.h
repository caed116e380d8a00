// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/LessonError.h"

#include <string>

typedef struct _Mix_Music Mix_Music;

namespace lesson {

// The device layer refused to open a recording.
class EMCIDeviceError : public LessonError {
public:
    explicit EMCIDeviceError(const std::string& text);
    // The program's own words about a recording it would not hand over.
    explicit EMCIDeviceError(Message message) : LessonError(std::move(message)) {}
};

// The one player every recording goes through. A new request always cuts off
// the one before, so there is never more than one recording audible.
class RecordingPlayer {
public:
    RecordingPlayer();
    ~RecordingPlayer();
    RecordingPlayer(const RecordingPlayer&) = delete;
    RecordingPlayer& operator=(const RecordingPlayer&) = delete;

    // Stops what plays, opens `path` and starts it in the background. Throws
    // EMCIDeviceError when the file or the audio device cannot be opened; the
    // player is then closed and the next request starts afresh.
    void play(const std::string& path);

    // Opens the audio device now rather than with the first recording, so
    // the first request starts as soon as any later one. Never throws: a
    // device that cannot be opened is tried again, and reported, by play().
    void prepare();
    bool isDeviceOpen() const { return m_deviceOpen; }

    const std::string& fileName() const { return m_fileName; }
    bool isOpen() const { return m_music != nullptr; }
    bool isPlaying() const;
    // Seconds into the open recording; 0 when nothing is open.
    double position() const;
    // The text of the last refused start; empty when every start went through.
    const std::string& lastError() const { return m_lastError; }

private:
    void close();
    void openDevice();
    // Closes a device that went away behind the player's back, so that the
    // next open finds the sound afresh.
    void forgetLostDevice();
    void readRecording(const std::string& path);

    std::string m_fileName;
    std::string m_lastError;
    Mix_Music* m_music = nullptr;
    // The open recording's bytes, which the music reads while it plays.
    std::string m_recording;
    bool m_deviceOpen = false;
};

// The routine the pages call; kept as a free function so every caller reads
// the same: PlayRecording(MediaPlayer1, VoiceDir + name).
void PlayRecording(RecordingPlayer& player, const std::string& path);

}  // namespace lesson
