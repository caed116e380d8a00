#include "dictation/WordList.h"

#include "base/FileBytes.h"
#include "base/Lines.h"

namespace lesson {

std::string ExtractBetween(std::string_view text, char open, char close)
{
    const auto p = text.rfind(open);
    const auto q = text.rfind(close);
    if (p == std::string_view::npos || q == std::string_view::npos || q < p + 2)
        return {};
    return std::string(text.substr(p + 1, q - p - 1));
}

void WordList::load(const std::string& path)
{
    m_lines.clear();
    m_lines = splitLines(readFileBytes(path, kWordListFile));
}

const std::string& WordList::entry(std::size_t index) const
{
    static const std::string empty;
    return index < m_lines.size() ? m_lines[index] : empty;
}

std::string wordCountText(std::size_t count)
{
    return std::to_string(count) + " Words";
}

}  // namespace lesson
