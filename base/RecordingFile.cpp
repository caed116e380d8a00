// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/RecordingFile.h"

#include <cstddef>

namespace lesson {
namespace {

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

RecordingProblem rateProblem(std::uint64_t rate)
{
    if (rate < kLeastRecordingRate)
        return RecordingProblem::RateTooLow;
    if (rate > kMostRecordingRate)
        return RecordingProblem::RateTooHigh;
    return RecordingProblem::None;
}

// RIFF chunks follow each other unpadded; one of length 0 ends the list, as
// it does for the mixer.
RecordingProblem wavProblem(std::string_view bytes)
{
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t length = littleEndian(bytes, at + 4, 4);
        if (length == 0)
            break;
        if (bytes.compare(at, 4, "fmt ") == 0 && length >= 16 && at + 16 <= bytes.size()) {
            if ((littleEndian(bytes, at + 10, 2) & 0xFF) == 0)
                return RecordingProblem::NoChannels;
            if (const auto problem = rateProblem(littleEndian(bytes, at + 12, 4)); problem != RecordingProblem::None)
                return problem;
        }
        at += 8 + std::size_t(length);
    }
    return RecordingProblem::None;
}

// Big-endian chunks padded to an even length; the rate is an 80-bit float.
RecordingProblem aiffProblem(std::string_view bytes)
{
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t length = bigEndian(bytes, at + 4, 4);
        if (bytes.compare(at, 4, "COMM") == 0 && at + 8 + 18 <= bytes.size()) {
            const std::size_t comm = at + 8;
            if ((bigEndian(bytes, comm, 2) & 0xFF) == 0)
                return RecordingProblem::NoChannels;
            const bool negative = (static_cast<unsigned char>(bytes[comm + 8]) & 0x80) != 0;
            const int exponent = int(bigEndian(bytes, comm + 8, 2) & 0x7FFF) - 16383;
            const std::uint64_t mantissa =
                (std::uint64_t(bigEndian(bytes, comm + 10, 4)) << 32) | bigEndian(bytes, comm + 14, 4);
            // Below 1 Hz (or no number at all) is as much too low as 1 Hz.
            if (negative || exponent < 0)
                return RecordingProblem::RateTooLow;
            if (exponent > 31)
                return RecordingProblem::RateTooHigh;
            if (const auto problem = rateProblem(mantissa >> (63 - exponent)); problem != RecordingProblem::None)
                return problem;
        }
        at += 8 + std::size_t(length) + (length & 1);
    }
    return RecordingProblem::None;
}

// An MPEG audio frame header: eleven sync bits, then a version, a layer, a
// bit rate and a sampling frequency that are not the reserved values (the
// test the mixer's own MP3 detection makes).
bool isMpegFrame(std::string_view bytes)
{
    if (bytes.size() < 3)
        return false;
    const auto b = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    return b(0) == 0xFF && (b(1) & 0xE0) == 0xE0 && (b(1) & 0x18) != 0x08 && (b(1) & 0x06) != 0x00 &&
           (b(2) & 0xF0) != 0xF0 && (b(2) & 0x0C) != 0x0C;
}

}  // namespace

RecordingFormat recordingFormatOf(std::string_view bytes)
{
    if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0)
        return RecordingFormat::Wav;
    if (bytes.size() >= 12 && bytes.compare(0, 4, "FORM") == 0 &&
        (bytes.compare(8, 4, "AIFF") == 0 || bytes.compare(8, 4, "AIFC") == 0))
        return RecordingFormat::Aiff;
    if (bytes.compare(0, 3, "ID3") == 0 || isMpegFrame(bytes))
        return RecordingFormat::Mp3;
    return RecordingFormat::Other;
}

RecordingProblem recordingProblemOf(std::string_view bytes)
{
    switch (recordingFormatOf(bytes)) {
    case RecordingFormat::Mp3:
        return RecordingProblem::None;
    case RecordingFormat::Wav:
        return wavProblem(bytes);
    case RecordingFormat::Aiff:
        return aiffProblem(bytes);
    case RecordingFormat::Other:
        break;
    }
    return RecordingProblem::OtherFormat;
}

}  // namespace lesson
