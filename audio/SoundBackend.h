// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/RecordingFile.h"

#include <QtPlugin>

#include <memory>
#include <string>
#include <string_view>

namespace lesson {

// What the sound library does for the lesson. The library and everything it
// pulls in (some forty shared libraries of decoders and sound servers) are
// loaded only with the device, after the window is on screen, as a plugin
// that implements this. Every call comes from the sound device's own thread
// except isPlaying() and position(), which the device serialises with the
// others.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    // Opens the output device. Returns the library's words when it cannot;
    // may take as long as the sound server takes to answer.
    virtual std::string open() = 0;
    virtual void close() = 0;
    // Whether the open device went away behind the lesson's back: a sound
    // server that restarted, a headset unplugged.
    virtual bool deviceLost() = 0;

    struct Start {
        // False when the decoder refused the bytes; `error` says why.
        bool loaded = false;
        // For a loaded recording: why it could not be started, or empty.
        std::string error;
    };
    // Stops what plays and starts `bytes` from its beginning. The bytes
    // stay untouched until the next start() or stop().
    virtual Start start(std::string_view bytes, RecordingFormat format) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() = 0;
    // Seconds into the recording started last; 0 when none.
    virtual double position() = 0;
};

// The plugin's one entry: a backend, made on the thread that will use it.
class SoundBackendPlugin {
public:
    virtual ~SoundBackendPlugin() = default;
    virtual std::unique_ptr<SoundBackend> makeBackend() = 0;
};

// Loads the plugin at `path` and makes its backend. Throws the loader's
// words when the plugin is missing or is not one.
std::unique_ptr<SoundBackend> loadSoundBackend(const std::string& path);

}  // namespace lesson

#define LESSON_SOUND_BACKEND_IID "hu.tallovan.lesson5.SoundBackendPlugin/1"
Q_DECLARE_INTERFACE(lesson::SoundBackendPlugin, LESSON_SOUND_BACKEND_IID)
