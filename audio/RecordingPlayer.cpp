// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/RecordingPlayer.h"

#include "base/FileBytes.h"
#include "base/RecordingFile.h"

#include <new>

namespace lesson {
namespace {

// The system would open the name only up to the NUL: another recording.
// Anything that is not a regular file is refused before it is read (a FIFO
// would hold the window, /dev/zero would fill the memory), in the sound
// library's words for a file it cannot open.
std::string readRecording(const std::string& path)
{
    RegularFile file(path);
    std::string bytes;
    RegularFile::Read read = RegularFile::Read::Failed;
    try {
        read = file.readAll(bytes, kRecordingFile.mostBytes);
    } catch (const std::bad_alloc&) {
        throw EMCIDeviceError::about("Out of memory", path);
    }
    switch (read) {
    case RegularFile::Read::Whole:
        return bytes;
    case RegularFile::Read::TooLarge:
        throw EMCIDeviceError(*fileTooLarge(path, kRecordingFile).message());
    case RegularFile::Read::Failed:
        break;
    }
    throw EMCIDeviceError("Couldn't open " + shownPath(path));
}

// Refuses bytes no decoder may have; the words for a header the decoders
// would choke on are the sound library's own.
void checkRecording(const std::string& bytes, const std::string& path)
{
    switch (recordingProblemOf(bytes)) {
    case RecordingProblem::None:
        return;
    case RecordingProblem::OtherFormat:
        throw EMCIDeviceError(Message{ErrorTexts::context, ErrorTexts::otherRecordingFormat, {shownPath(path)}});
    case RecordingProblem::NoChannels:
        throw EMCIDeviceError::about("Invalid source channels", path);
    case RecordingProblem::RateTooLow:
        throw EMCIDeviceError::about("Source rate is too low", path);
    case RecordingProblem::RateTooHigh:
        throw EMCIDeviceError::about("Source rate is too high", path);
    }
}

}  // namespace

void RecordingPlayer::play(const std::string& path)
{
    m_fileName = path;
    std::string bytes;
    try {
        bytes = readRecording(path);
        checkRecording(bytes, path);
    } catch (const EMCIDeviceError&) {
        // A new request cuts off the one before, whether or not it plays.
        m_device.stop();
        throw;
    }
    const RecordingFormat format = recordingFormatOf(bytes);
    m_device.play(std::move(bytes), format, path, m_patience);
}

}  // namespace lesson
