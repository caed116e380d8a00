// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/SoundDevice.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

namespace lesson {

EMCIDeviceError::EMCIDeviceError(const std::string& text) : LessonError(text) {}

EMCIDeviceError EMCIDeviceError::about(const std::string& text, const std::string& path)
{
    const std::string shown = shownPath(path);
    if (text.find(shown) != std::string::npos)
        return EMCIDeviceError(text);
    return EMCIDeviceError(text + " (" + shown + ")");
}

namespace {

using Clock = std::chrono::steady_clock;

// How long the window waits for an open device to take a recording. Taking
// one costs a millisecond or two; anything longer goes on in the background.
constexpr std::chrono::milliseconds kOpenDeviceAnswers{250};
// How long destroying the device waits for its thread to close the device.
constexpr std::chrono::milliseconds kClosingWait{150};

struct Request {
    std::uint64_t ticket = 0;
    std::string bytes;
    RecordingFormat format = RecordingFormat::Other;
    std::string path;
    Clock::time_point due;
    // Whether the caller still waits for the answer; if not, a failure is
    // reported late.
    bool awaited = true;
};

EMCIDeviceError doesNotAnswer(const std::string& path)
{
    return EMCIDeviceError(Message{ErrorTexts::context, ErrorTexts::deviceDoesNotAnswer, {shownPath(path)}});
}

}  // namespace

struct SoundDevice::State {
    State(MakeBackend make, std::chrono::milliseconds deadline) : make(std::move(make)), deadline(deadline) {}

    const MakeBackend make;
    const std::chrono::milliseconds deadline;

    mutable std::mutex mutex;
    std::condition_variable changed;
    // Touched only by the worker while the device is not open; while it
    // is, calls are made under `mutex`.
    std::unique_ptr<SoundBackend> backend;
    std::optional<Request> pending;
    std::uint64_t lastTicket = 0;
    std::uint64_t answered = 0;
    std::optional<EMCIDeviceError> answerError;
    bool wantOpen = false;
    bool open = false;
    // The worker is opening or closing the device, outside the mutex.
    bool busy = false;
    bool stopping = false;
    bool finished = false;
    bool stallReported = false;
    // A device that cannot be opened is said once, not at every click of a
    // learner who has no sound; a device that opened and is lost again is
    // a new story.
    bool openFailureTold = false;
    Report late;
    // The bytes the playing recording is decoded from.
    std::string playing;
    bool loaded = false;
    std::string lastError;

    void answer(const Request& request, std::optional<EMCIDeviceError> error)
    {
        answered = request.ticket;
        answerError = error;
        if (error && !request.awaited && late)
            late(*error);
        changed.notify_all();
    }
};

SoundDevice::SoundDevice(MakeBackend make, std::chrono::milliseconds deadline)
    : m_state(std::make_shared<State>(std::move(make), deadline))
{
}

void SoundDevice::startThreads()
{
    // A new thread's stack, and the memory pool its first allocation opens,
    // are fresh memory: more than a millisecond of the window's start on a
    // virtual machine, for threads that would only wait until then.
    std::call_once(m_started, [this] {
        m_worker = std::thread([state = m_state] { work(state); });
        m_watcher = std::thread([state = m_state] { watch(state); });
    });
}

SoundDevice::~SoundDevice()
{
    shutDown();
}

bool SoundDevice::shutDown()
{
    // Never started later: the device is not used again.
    std::call_once(m_started, [] {});
    if (!m_watcher.joinable())
        return m_stoppedInTime;
    std::unique_lock lock(m_state->mutex);
    m_state->stopping = true;
    m_state->late = nullptr;
    m_state->changed.notify_all();
    m_stoppedInTime = m_state->changed.wait_for(lock, kClosingWait, [this] { return m_state->finished; });
    lock.unlock();
    m_watcher.join();
    // A device that does not answer keeps its thread; the thread keeps what
    // it uses, and the process ends without it.
    if (m_stoppedInTime)
        m_worker.join();
    else
        m_worker.detach();
    return m_stoppedInTime;
}

void SoundDevice::setLateReport(Report report)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->late = std::move(report);
}

void SoundDevice::prepare()
{
    startThreads();
    const std::lock_guard lock(m_state->mutex);
    m_state->wantOpen = true;
    m_state->changed.notify_all();
}

void SoundDevice::play(std::string bytes, RecordingFormat format, const std::string& path, Patience patience)
{
    startThreads();
    State& s = *m_state;
    std::unique_lock lock(s.mutex);
    const std::uint64_t ticket = ++s.lastTicket;
    const bool ready = s.open && !s.busy;
    const Clock::time_point due = Clock::now() + s.deadline;
    s.pending = Request{ticket, std::move(bytes), format, path, due, true};
    s.wantOpen = true;
    s.changed.notify_all();
    const auto isAnswered = [&s, ticket] { return s.answered >= ticket; };
    if (patience == Patience::WhileOpen && !ready) {
        s.pending->awaited = false;
        s.changed.notify_all();
        return;
    }
    const Clock::time_point waitUntil = patience == Patience::WhileOpen ? Clock::now() + kOpenDeviceAnswers : due;
    if (!s.changed.wait_until(lock, waitUntil, isAnswered)) {
        const bool stillPending = s.pending && s.pending->ticket == ticket;
        if (patience == Patience::WhileOpen) {
            if (stillPending)
                s.pending->awaited = false;
            s.changed.notify_all();
            return;
        }
        if (stillPending)
            s.pending.reset();
        throw doesNotAnswer(path);
    }
    if (s.answered == ticket && s.answerError)
        throw *s.answerError;
}

void SoundDevice::stop()
{
    State& s = *m_state;
    const std::lock_guard lock(s.mutex);
    s.pending.reset();
    if (s.open && !s.busy && s.loaded) {
        s.backend->stop();
        s.loaded = false;
        s.playing.clear();
        s.playing.shrink_to_fit();
    }
}

bool SoundDevice::isOpen() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->open;
}

bool SoundDevice::hasRecording() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->open && m_state->loaded;
}

bool SoundDevice::isPlaying() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->open && m_state->loaded && m_state->backend->isPlaying();
}

double SoundDevice::position() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->open && m_state->loaded ? m_state->backend->position() : 0.0;
}

std::string SoundDevice::lastError() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->lastError;
}

void SoundDevice::work(const std::shared_ptr<State>& state)
{
    State& s = *state;
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.changed.wait(lock, [&s] { return s.stopping || s.pending || (s.wantOpen && !s.open); });
        if (s.stopping)
            break;
        if (!s.open) {
            s.busy = true;
            lock.unlock();
            std::string error;
            try {
                if (!s.backend)
                    s.backend = s.make();
                error = s.backend->open();
            } catch (const std::exception& failure) {
                error = failure.what();
            }
            lock.lock();
            s.busy = false;
            s.wantOpen = false;
            if (!error.empty()) {
                // Tried again by the next recording asked for.
                if (s.pending) {
                    const Request request = std::move(*s.pending);
                    s.pending.reset();
                    // The device's fault, not the recording's: the box does
                    // not name the file.
                    std::optional<EMCIDeviceError> failure;
                    if (!std::exchange(s.openFailureTold, true))
                        failure = EMCIDeviceError(Message{ErrorTexts::context, ErrorTexts::deviceCannotOpen, {error}});
                    s.answer(request, failure);
                }
                continue;
            }
            s.open = true;
            s.openFailureTold = false;
            s.stallReported = false;
            s.changed.notify_all();
            continue;
        }
        if (!s.pending)
            continue;
        Request request = std::move(*s.pending);
        s.pending.reset();
        s.backend->stop();
        s.loaded = false;
        s.playing.clear();
        s.playing.shrink_to_fit();
        if (s.backend->deviceLost()) {
            // Everything goes, down to the library's connection to the sound
            // server, which is as dead as the device; then the device is
            // found afresh for this same recording.
            s.open = false;
            s.busy = true;
            lock.unlock();
            s.backend->close();
            lock.lock();
            s.busy = false;
            if (!s.pending)
                s.pending = std::move(request);
            continue;
        }
        s.playing = std::move(request.bytes);
        const SoundBackend::Start start = s.backend->start(s.playing, request.format);
        s.loaded = start.loaded;
        if (!start.loaded) {
            s.playing.clear();
            s.playing.shrink_to_fit();
            s.answer(request, EMCIDeviceError::about(start.error, request.path));
            continue;
        }
        s.lastError = start.error;
        s.answer(request, std::nullopt);
    }
    if (s.open) {
        s.open = false;
        s.busy = true;
        lock.unlock();
        s.backend->stop();
        s.backend->close();
        lock.lock();
        s.busy = false;
    }
    s.finished = true;
    s.changed.notify_all();
}

void SoundDevice::watch(const std::shared_ptr<State>& state)
{
    State& s = *state;
    std::unique_lock lock(s.mutex);
    while (!s.stopping) {
        if (!s.pending || s.pending->awaited) {
            s.changed.wait(lock);
            continue;
        }
        if (Clock::now() < s.pending->due) {
            s.changed.wait_until(lock, s.pending->due);
            continue;
        }
        // Played half a minute late the recording would only puzzle; the
        // learner clicks again once the device answers.
        const Request request = std::move(*s.pending);
        s.pending.reset();
        if (!s.stallReported) {
            s.stallReported = true;
            if (s.late)
                s.late(doesNotAnswer(request.path));
        }
    }
}

}  // namespace lesson
