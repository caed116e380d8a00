// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Message.h"

namespace lesson {

std::string Message::text() const
{
    return fillPattern(pattern, arguments);
}

std::string fillPattern(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t index = std::size_t(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            // Arguments are inserted as they are: a path holding "%2" is not
            // filled in again.
            text += arguments[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace lesson
