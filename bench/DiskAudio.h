// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Measure.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {

constexpr int kRate = 44100;
constexpr int kLoud = 1036;  // -30 dBFS of full scale 32767

// What the driver wrote, frame by frame: the louder channel and when the frame
// would be heard if the device played each write as it arrives.
struct Frame {
    double time;
    int peak;
};

// SDL's disk audio driver's file, read as it grows (run with the shim that
// makes its writes land as they are made, unbuffered_disk_audio.cpp). Every
// write is timestamped as it lands (inotify on the file); a frame's time is
// its write's time plus its place in the period.
class DiskAudio {
public:
    explicit DiskAudio(std::string path) : m_path(std::move(path))
    {
        // Created empty so the watch exists before the program opens the
        // device; SDL truncates the same file.
        const int created = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (created < 0)
            fail("cannot create " + m_path);
        ::close(created);
        m_notify = inotify_init1(IN_NONBLOCK);
        if (m_notify < 0 || inotify_add_watch(m_notify, m_path.c_str(), IN_MODIFY) < 0)
            fail("cannot watch " + m_path);
        m_file = ::open(m_path.c_str(), O_RDONLY);
    }
    ~DiskAudio()
    {
        ::close(m_file);
        ::close(m_notify);
        ::unlink(m_path.c_str());
    }
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;
    const std::string& path() const { return m_path; }

    // Waits up to `timeout` seconds for the next write, whose frames join
    // frames(); false when none came.
    bool next(double timeout)
    {
        pollfd watch{m_notify, POLLIN, 0};
        if (::poll(&watch, 1, int(timeout * 1000)) <= 0)
            return false;
        const double at = now();
        char events[4096];
        while (::read(m_notify, events, sizeof events) > 0) {
        }
        struct stat status {};
        ::fstat(m_file, &status);
        if (status.st_size < m_offset)
            m_offset = 0;
        const off_t end = status.st_size - status.st_size % 4;
        if (end <= m_offset)
            return true;
        std::vector<std::int16_t> samples(std::size_t(end - m_offset) / 2);
        if (::pread(m_file, samples.data(), std::size_t(end - m_offset), m_offset) != end - m_offset)
            fail("short read of " + m_path);
        m_offset = end;
        const long frames = long(samples.size() / 2);
        // Writes that arrive together look like one: the period is the
        // smallest read.
        if (m_period == 0 || frames < m_period)
            m_period = frames;
        // Writes that arrive together: the last one is the one just made, the
        // ones before it were made a period apart.
        const long lastStart = std::max(0L, frames - m_period);
        for (long i = 0; i < frames; ++i) {
            const int peak = std::max(std::abs(int(samples[2 * i])), std::abs(int(samples[2 * i + 1])));
            m_frames.push_back({at + double(i - lastStart) / kRate, peak});
        }
        if (m_lastWrite > 0 && at - m_lastWrite > 2.0 * m_period / kRate)
            ++m_lateWrites;
        m_lastWrite = at;
        return true;
    }

    // Frames per write, as the reads so far show it; 0 before any write.
    long period() const { return m_period; }
    // What was read so far; the caller clears what it has looked at.
    std::vector<Frame>& frames() { return m_frames; }
    int lateWrites() const { return m_lateWrites; }
    void resetLateWrites() { m_lateWrites = 0; }

private:
    std::string m_path;
    int m_notify = -1;
    int m_file = -1;
    off_t m_offset = 0;
    long m_period = 0;
    double m_lastWrite = 0;
    int m_lateWrites = 0;
    std::vector<Frame> m_frames;
};

}  // namespace bench
