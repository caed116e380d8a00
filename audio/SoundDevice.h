// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/SoundBackend.h"
#include "base/LessonError.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace lesson {

// The device layer refused to open or play a recording.
class EMCIDeviceError : public LessonError {
public:
    explicit EMCIDeviceError(const std::string& text);
    // The program's own words about a recording it would not hand over.
    explicit EMCIDeviceError(Message message) : LessonError(std::move(message)) {}

    // The library's words about `path`; the learner has to know which
    // recording failed, and the library often does not say ("Couldn't read
    // first 12 bytes of audio data"): its words come first, then the file
    // unless they already name it.
    static EMCIDeviceError about(const std::string& text, const std::string& path);
};

// The sound output of the whole process: the sound library keeps one device
// and one music channel for everything in it, so there is one owner, made by
// the application and handed to every player (see RecordingPlayer).
//
// The device is opened, reopened after a loss, and closed on a thread of its
// own: a sound server that hangs (stopped, or a stalled Bluetooth sink) then
// holds only that thread, never the window. A recording asked for while the
// device is opening plays once it is open; one the device has not answered
// within the deadline is dropped and reported, once for each time the
// device stops answering. Destroying the device never waits on a device
// that does not answer: its thread is left to end with the process.
class SoundDevice {
public:
    using MakeBackend = std::function<std::unique_ptr<SoundBackend>()>;
    // A failure nobody waits for any longer. Called on one of the device's
    // own threads, never while a caller of this class waits.
    using Report = std::function<void(const EMCIDeviceError&)>;

    // Long enough for a sound server that is starting up or waking a
    // Bluetooth headset, short enough that a learner still connects the
    // message with the click.
    static constexpr std::chrono::milliseconds kDeadline{3000};

    // `make` is called on the device's thread, when the device is first
    // wanted: loading the library is part of opening the device. The
    // threads themselves start then too, so a window made meanwhile does not
    // pay for them before it is first painted.
    explicit SoundDevice(MakeBackend make, std::chrono::milliseconds deadline = kDeadline);
    // Shuts the device down, as shutDown() does.
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    void setLateReport(Report report);

    // Closes the device and ends its threads, waiting a moment at most: true
    // when its thread ended, false when it was left to end with the process
    // (a device, or a library it calls, that does not answer). Once only;
    // the device is not used again.
    bool shutDown();

    // Starts opening the device unless it is open; never waits and never
    // throws: a device that cannot be opened is tried again, and reported,
    // by the next play().
    void prepare();

    enum class Patience {
        // For the window: waits for the answer only while the device is open
        // (a few milliseconds); otherwise returns at once, the recording
        // plays when the device is open and any failure is reported late.
        WhileOpen,
        // For the teacher's check, tests and benches: waits for the answer
        // up to the deadline, then throws that the device does not answer.
        UntilDeadline,
    };
    // Stops what plays and plays `bytes` (the recording `path`, already
    // checked to be of `format`). Throws EMCIDeviceError with the device's
    // or the decoder's words, naming `path`.
    void play(std::string bytes, RecordingFormat format, const std::string& path, Patience patience);

    // Stops what plays, and drops a recording still waiting for the device.
    void stop();

    bool isOpen() const;
    // Whether the last recording asked for was taken by its decoder.
    bool hasRecording() const;
    bool isPlaying() const;
    double position() const;
    // Why the last recording taken could not start; empty when it did.
    std::string lastError() const;

private:
    struct State;
    void startThreads();
    static void work(const std::shared_ptr<State>& state);
    static void watch(const std::shared_ptr<State>& state);

    std::shared_ptr<State> m_state;
    std::once_flag m_started;
    std::thread m_worker;
    std::thread m_watcher;
    bool m_stoppedInTime = true;
};

}  // namespace lesson
