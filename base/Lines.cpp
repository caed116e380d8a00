// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Lines.h"

namespace lesson {

std::vector<std::string> splitLines(std::string_view text)
{
    const std::vector<std::string_view> views = lineViews(text);
    return std::vector<std::string>(views.begin(), views.end());
}

std::vector<std::string_view> lineViews(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        // CR LF counts as one break: in "a\r\nb" the CR at 1 closes "a", and stepping over the LF
        // keeps it from adding an empty line.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // After a final line break start equals the size, so nothing is added; empty text gives no
    // lines.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace lesson
