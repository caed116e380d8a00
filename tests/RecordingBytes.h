// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recordings made byte by byte, for headers no tool would write.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace lesson::testing {

inline std::string le(std::uint32_t value, int size)
{
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += char((value >> (8 * i)) & 0xFF);
    return bytes;
}

inline std::string be(std::uint64_t value, int size)
{
    std::string bytes;
    for (int i = size - 1; i >= 0; --i)
        bytes += char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A 16-bit PCM WAV of a few silent frames; `silence` bytes of them.
inline std::string wav(std::uint32_t channels, std::uint32_t rate, std::size_t silence = 64)
{
    const std::string data(silence, '\0');
    std::string fmt = le(1, 2) + le(channels, 2) + le(rate, 4) + le(rate * 2 * channels, 4) + le(2 * channels, 2) +
                      le(16, 2);
    std::string body = "WAVE" + std::string("fmt ") + le(std::uint32_t(fmt.size()), 4) + fmt + "data" +
                       le(std::uint32_t(data.size()), 4) + data;
    return "RIFF" + le(std::uint32_t(body.size()), 4) + body;
}

// An AIFF whose rate is written as the format's 80-bit float.
inline std::string aiff(std::uint32_t channels, double rate)
{
    std::string extended(10, '\0');
    if (rate > 0) {
        int exponent = 0;
        const double fraction = std::frexp(rate, &exponent);  // rate = fraction * 2^exponent, fraction in [0.5, 1)
        const auto mantissa = std::uint64_t(std::ldexp(fraction, 64));
        extended = be(std::uint32_t(exponent - 1 + 16383), 2) + be(mantissa, 8);
    }
    const std::string comm = be(channels, 2) + be(8, 4) + be(16, 2) + extended;
    const std::string ssnd = be(0, 4) + be(0, 4) + std::string(16 * channels, '\0');
    std::string body = "AIFF" + std::string("COMM") + be(comm.size(), 4) + comm + "SSND" + be(ssnd.size(), 4) + ssnd;
    return "FORM" + be(body.size(), 4) + body;
}

}  // namespace lesson::testing
