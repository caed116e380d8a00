// SPDX-License-Identifier: GPL-3.0-or-later
// Which recordings may reach a decoder, told from their bytes alone.
#include "base/RecordingFile.h"

#include "RecordingBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace lesson {
namespace {

using testing::aiff;
using testing::le;
using testing::wav;


struct RecordingCase {
    const char* name;
    std::string bytes;
    RecordingFormat format;
    RecordingProblem problem;
};

TEST(RecordingFile, FormatAndHeaderDecideWhetherADecoderMayHaveIt)
{
    using F = RecordingFormat;
    using P = RecordingProblem;
    const RecordingCase cases[] = {
        {"WAV at 44.1 kHz", wav(2, 44100), F::Wav, P::None},
        {"WAV at the least rate", wav(1, kLeastRecordingRate), F::Wav, P::None},
        {"WAV at the most rate", wav(1, kMostRecordingRate), F::Wav, P::None},
        // 4 KB claiming 1 Hz once cost 800 MB to open.
        {"WAV at 1 Hz", wav(1, 1), F::Wav, P::RateTooLow},
        {"WAV just below the least rate", wav(1, kLeastRecordingRate - 1), F::Wav, P::RateTooLow},
        {"WAV at 0 Hz", wav(1, 0), F::Wav, P::RateTooLow},
        {"WAV just above the most rate", wav(1, kMostRecordingRate + 1), F::Wav, P::RateTooHigh},
        {"WAV of no channels", wav(0, 44100), F::Wav, P::NoChannels},
        // SDL keeps the low 8 bits of the count: 256 is 0 to it.
        {"WAV of 256 channels", wav(256, 44100), F::Wav, P::NoChannels},
        {"AIFF at 22.05 kHz", aiff(1, 22050), F::Aiff, P::None},
        {"AIFF at 1 Hz", aiff(1, 1), F::Aiff, P::RateTooLow},
        {"AIFF at half a hertz", aiff(1, 0.5), F::Aiff, P::RateTooLow},
        {"AIFF at no rate", aiff(1, 0), F::Aiff, P::RateTooLow},
        {"AIFF at 100 MHz", aiff(1, 1e8), F::Aiff, P::RateTooHigh},
        {"AIFF at 2^40 Hz", aiff(1, std::ldexp(1.0, 40)), F::Aiff, P::RateTooHigh},
        {"AIFF of 256 channels", aiff(256, 44100), F::Aiff, P::NoChannels},
        {"MP3 with an ID3 tag", "ID3\x04" + std::string(60, '\0'), F::Mp3, P::None},
        {"MP3 frame, MPEG-1 layer III", std::string("\xFF\xFB\x90\x64", 4) + std::string(60, '\0'), F::Mp3, P::None},
        // A broken FLAC leaks inside the sound library at every attempt.
        {"FLAC", "fLaC" + std::string(60, '\x5a'), F::Other, P::OtherFormat},
        {"Ogg", "OggS" + std::string(60, '\0'), F::Other, P::OtherFormat},
        {"MIDI", "MThd" + std::string(60, '\0'), F::Other, P::OtherFormat},
        {"text", "this is a word list, not a recording\n", F::Other, P::OtherFormat},
        {"empty", "", F::Other, P::OtherFormat},
        {"frame sync with a reserved layer", std::string("\xFF\xF9\x90\x64", 4), F::Other, P::OtherFormat},
        {"frame sync with a bad bit rate", std::string("\xFF\xFB\xF0\x64", 4), F::Other, P::OtherFormat},
        {"RIFF that is not WAVE", "RIFF" + le(4, 4) + "AVI ", F::Other, P::OtherFormat},
    };
    for (const RecordingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recordingFormatOf(c.bytes), c.format);
        EXPECT_EQ(recordingProblemOf(c.bytes), c.problem);
    }
}

TEST(RecordingFile, HeaderCutShortIsLeftToTheDecoder)
{
    // Whatever is cut, reading stays inside the bytes; the decoder then
    // says what it thinks of the rest.
    const std::string whole = wav(2, 44100);
    for (std::size_t size = 12; size < whole.size(); ++size)
        EXPECT_EQ(recordingProblemOf(whole.substr(0, size)), RecordingProblem::None) << size;
    // The AIFF's rate ends the COMM chunk, 38 bytes in: from there it is
    // whole and refused.
    const std::string low = aiff(1, 1);
    for (std::size_t size = 12; size < low.size(); ++size)
        EXPECT_EQ(recordingProblemOf(low.substr(0, size)),
                  size < 38 ? RecordingProblem::None : RecordingProblem::RateTooLow)
            << size;
}

}  // namespace
}  // namespace lesson
