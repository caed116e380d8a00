// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/TableText.h"

#include "base/Lines.h"

#include <charconv>

namespace lesson {

// Splits table text into rows of trimmed cells and hands each row to the caller's function. A row
// lives for one call, and its cells are views of the line, not copies, so whatever is to be kept
// has to be copied out, as text() does. Skipped lines still count towards the line number given in
// errors. Failed checks end in one throw that puts the table and line in front.
std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

TableRow::TableRow(std::string_view table, std::string_view line, std::size_t lineNumber)
    : m_table(table), m_line(lineNumber)
{
    // The lesson's widest table has 13 columns.
    m_cells.reserve(16);
    std::size_t start = 0;
    for (;;) {
        const auto bar = line.find('|', start);
        // Without a further bar the count is npos and the cell takes the rest: "a||b" gives three
        // cells, the middle one empty, and "a|" gives two.
        m_cells.push_back(trimmed(line.substr(start, bar == std::string_view::npos ? bar : bar - start)));
        if (bar == std::string_view::npos)
            return;
        start = bar + 1;
    }
}

void TableRow::expectColumns(std::size_t count) const
{
    if (m_cells.size() != count)
        fail("expected " + std::to_string(count) + " columns");
}

int TableRow::number(std::size_t i, bool optional) const
{
    const std::string_view cell = m_cells.at(i);
    // An empty cell that is not optional goes on to from_chars, which refuses it.
    if (cell.empty() && optional)
        return 0;
    int value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc{} || end != cell.data() + cell.size())
        fail("\"" + std::string(cell) + "\" is not a number");
    return value;
}

void TableRow::fail(const std::string& why) const
{
    throw LessonError(std::string(m_table) + ", line " + std::to_string(m_line) + ": " + why);
}

void forEachTableRow(std::string_view table, std::string_view text, const std::function<void(const TableRow&)>& each)
{
    std::size_t lineNumber = 0;
    for (const std::string_view line : lineViews(text)) {
        ++lineNumber;
        const std::string_view content = trimmed(line);
        // Only a "#" at the line's start makes a comment; further along it belongs to a cell.
        if (content.empty() || content.front() == '#')
            continue;
        each(TableRow(table, content, lineNumber));
    }
}

}  // namespace lesson
