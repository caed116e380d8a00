// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/SoundDevice.h"

#include <string>

namespace lesson {

// A player for one part of the program: a view of the process's sound
// device that reads recordings and hands them over. Any number may exist;
// a new request from any of them cuts off the one before, so there is never
// more than one recording audible.
class RecordingPlayer {
public:
    using Patience = SoundDevice::Patience;

    explicit RecordingPlayer(SoundDevice& device, Patience patience = Patience::UntilDeadline)
        : m_device(device), m_patience(patience)
    {
    }

    // Stops what plays, reads `path` and starts it in the background.
    // Throws EMCIDeviceError when the file cannot be read, is no recording
    // the lesson plays, or the decoder or the device refuses it (see
    // SoundDevice::play for when the device's answer comes later).
    void play(const std::string& path);

    // Opens the audio device now rather than with the first recording, so
    // the first request starts as soon as any later one.
    void prepare() { m_device.prepare(); }
    bool isDeviceOpen() const { return m_device.isOpen(); }

    // The recording asked for last through this player.
    const std::string& fileName() const { return m_fileName; }
    bool isOpen() const { return m_device.hasRecording(); }
    bool isPlaying() const { return m_device.isPlaying(); }
    // Seconds into the open recording; 0 when nothing is open.
    double position() const { return m_device.position(); }
    // The text of the last refused start; empty when every start went through.
    std::string lastError() const { return m_device.lastError(); }

private:
    SoundDevice& m_device;
    Patience m_patience;
    std::string m_fileName;
};

}  // namespace lesson
