#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// The text between the last `open` and the last `close` character of a line;
// empty when either is missing or they are less than two apart. It does not
// pair delimiters: existing word lists rely on the last of each winning.
std::string ExtractBetween(std::string_view text, char open, char close);

// The dictation's word list: the lines of "m.txt" in presentation order.
class WordList {
public:
    // Empties the list, then reads it from `path`. Throws "Cannot open file
    // <path>" and leaves the list empty when the file cannot be read.
    void load(const std::string& path);
    void assign(std::vector<std::string> lines) { m_lines = std::move(lines); }

    std::size_t count() const { return m_lines.size(); }
    // Entry `index`, or empty text at or beyond the count.
    const std::string& entry(std::size_t index) const;

private:
    std::vector<std::string> m_lines;
};

// "120 Words".
std::string wordCountText(std::size_t count);

}  // namespace lesson
