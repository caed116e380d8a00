// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lesson's tables are text: one row a line, cells split by "|" with the
// blanks around them dropped, "#" starting a comment line.

#include "base/LessonError.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

std::string_view trimmed(std::string_view text);

// One row of a table, with the table's name and the row's line for errors.
class TableRow {
public:
    TableRow(std::string_view table, std::string_view line, std::size_t lineNumber);

    std::size_t size() const { return m_cells.size(); }
    // Throws unless the row has exactly `count` cells.
    void expectColumns(std::size_t count) const;
    std::string text(std::size_t i) const { return std::string(m_cells.at(i)); }
    // The cell as a whole number; an empty cell is 0 when `optional`.
    int number(std::size_t i, bool optional = false) const;
    // "<table>, line <n>: <why>"
    [[noreturn]] void fail(const std::string& why) const;

private:
    std::string_view m_table;
    std::vector<std::string_view> m_cells;
    std::size_t m_line;
};

// Calls `each` with every row of `text` that is neither blank nor a comment.
void forEachTableRow(std::string_view table, std::string_view text, const std::function<void(const TableRow&)>& each);

}  // namespace lesson
