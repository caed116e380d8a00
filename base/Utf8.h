// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace lesson {

// One character of UTF-8 text: its code point and its bytes. A byte that
// does not start a well-formed sequence is a character of its own, with the
// code point U+FFFD, so that nothing is ever skipped.
struct Utf8Char {
    char32_t code = 0;
    std::string_view bytes;
};

// Calls `each` with every character of `text` in order.
template <typename Each>
void forEachUtf8Char(std::string_view text, Each each)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
        bool wellFormed = length != 0 && i + length <= text.size();
        char32_t code = length <= 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            wellFormed = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!wellFormed) {
            each(Utf8Char{0xFFFD, text.substr(i, 1)});
            ++i;
            continue;
        }
        each(Utf8Char{code, text.substr(i, length)});
        i += length;
    }
}

}  // namespace lesson
