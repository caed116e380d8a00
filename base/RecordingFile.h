// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace lesson {

// The kinds of recording the lesson plays, told by what the file holds, not
// by its name. Anything else (FLAC, Ogg, MIDI, tracker modules...) is refused
// before a decoder sees it: the lesson ships MP3, teachers record WAV or
// AIFF, and each further decoder is more code that a stray file can reach
// (a broken FLAC leaks inside the sound library at every attempt).
enum class RecordingFormat { Mp3, Wav, Aiff, Other };

RecordingFormat recordingFormatOf(std::string_view bytes);

// What makes a recording one the decoders must not have. The WAV and AIFF
// readers take the channel count and the rate from the header as they are:
// SDL keeps only the low 8 bits of the count and divides by it, so 0 or 256
// channels end the program; an absurd rate sizes the resampling buffers past
// what fits (a 4 KB file claiming 1 Hz costs 800 MB, 384 kHz and up far
// more).
enum class RecordingProblem { None, OtherFormat, NoChannels, RateTooLow, RateTooHigh };

// Rates no recording has: below the telephone's 8 kHz by half, above the
// studio's 384 kHz.
inline constexpr std::uint32_t kLeastRecordingRate = 4000;
inline constexpr std::uint32_t kMostRecordingRate = 384000;

RecordingProblem recordingProblemOf(std::string_view bytes);

}  // namespace lesson
