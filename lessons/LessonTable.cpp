// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/LessonTable.h"

#include "base/LessonError.h"
#include "base/Lines.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace lesson {
namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> columns(std::string_view line)
{
    std::vector<std::string_view> result;
    std::size_t start = 0;
    for (;;) {
        const auto bar = line.find('|', start);
        result.push_back(trimmed(line.substr(start, bar == std::string_view::npos ? bar : bar - start)));
        if (bar == std::string_view::npos)
            return result;
        start = bar + 1;
    }
}

class RowReader {
public:
    RowReader(std::vector<std::string_view> cells, std::size_t lineNumber)
        : m_cells(std::move(cells)), m_line(lineNumber) {}

    [[noreturn]] void fail(const std::string& why) const
    {
        throw LessonError("Letter page table, line " + std::to_string(m_line) + ": " + why);
    }
    std::string text(std::size_t i) const { return std::string(m_cells[i]); }
    int number(std::size_t i, bool optional = false) const
    {
        const std::string_view cell = m_cells[i];
        if (cell.empty() && optional)
            return 0;
        int value = 0;
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
        if (error != std::errc{} || end != cell.data() + cell.size())
            fail("\"" + std::string(cell) + "\" is not a number");
        return value;
    }

private:
    std::vector<std::string_view> m_cells;
    std::size_t m_line;
};

constexpr std::size_t kColumns = 13;

// Arabic vowel signs, shadda, sukun and the dagger alif ride on a letter.
bool isVowelSign(char32_t c)
{
    return (c >= 0x064B && c <= 0x0652) || c == 0x0670;
}

}  // namespace

std::vector<std::string> baseLetters(std::string_view arabic)
{
    std::vector<std::string> letters;
    std::size_t i = 0;
    while (i < arabic.size()) {
        const auto lead = static_cast<unsigned char>(arabic[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view unit = arabic.substr(i, length);
        char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < unit.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(unit[k]) & 0x3F);
        if (!isVowelSign(code))
            letters.emplace_back(unit);
        i += length;
    }
    return letters;
}

std::string PictureRow::caption() const
{
    if (hungarian.empty() || hungarian == english)
        return english;
    return hungarian + " (" + english + ")";
}

std::string PictureRow::letter() const
{
    const auto letters = baseLetters(arabic);
    return mark >= 1 && static_cast<std::size_t>(mark) <= letters.size() ? letters[mark - 1] : std::string{};
}

std::vector<int> PictureRow::taughtLetters() const
{
    // The hamza is a sign the alif carries; the alif pages teach all of them.
    auto folded = [](const std::string& letter) -> std::string {
        return letter == "أ" || letter == "إ" || letter == "آ" ? "ا" : letter;
    };
    const std::string taught = folded(letter());
    std::vector<int> places;
    if (taught.empty())
        return places;
    const auto letters = baseLetters(arabic);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (folded(letters[i]) == taught)
            places.push_back(int(i) + 1);
    }
    return places;
}

LessonTable LessonTable::parse(std::string_view text)
{
    LessonTable table;
    std::optional<std::size_t> lastWord;  // index of the word a strip may caption
    std::size_t lineNumber = 0;
    for (const std::string& line : splitLines(text)) {
        ++lineNumber;
        const std::string_view content = trimmed(line);
        if (content.empty() || content.front() == '#')
            continue;
        const auto cells = columns(content);
        const RowReader row(cells, lineNumber);
        if (cells.size() != kColumns)
            row.fail("expected " + std::to_string(kColumns) + " columns");

        PictureRow picture;
        picture.page = row.number(0);
        picture.control = row.text(1);
        const std::string role = row.text(2);
        if (role == "letter")
            picture.role = PictureRole::Letter;
        else if (role == "word")
            picture.role = PictureRole::Word;
        else if (role == "strip")
            picture.role = PictureRole::Strip;
        else
            row.fail("unknown role \"" + role + "\"");
        picture.left = row.number(3);
        picture.top = row.number(4);
        picture.width = row.number(5);
        picture.height = row.number(6);
        picture.sound = row.text(7);
        picture.arabic = row.text(8);
        picture.mark = row.number(9, true);
        picture.hungarian = row.text(10);
        picture.english = row.text(11);
        picture.art = row.text(12);

        if (picture.control.empty() || picture.width <= 0 || picture.height <= 0)
            row.fail("a picture needs a control name and a size");
        if (picture.clickable() && picture.sound.empty())
            row.fail(picture.control + " is clickable but has no recording");
        if (picture.role == PictureRole::Strip) {
            if (!lastWord || table.m_rows[*lastWord].page != picture.page)
                row.fail("strip " + picture.control + " does not follow a word picture of its page");
            picture.hungarian = table.m_rows[*lastWord].hungarian;
            picture.english = table.m_rows[*lastWord].english;
        }
        if (picture.role == PictureRole::Word)
            lastWord = table.m_rows.size();
        else
            lastWord.reset();
        table.m_rows.push_back(std::move(picture));
    }
    return table;
}

std::vector<const PictureRow*> LessonTable::page(int number) const
{
    std::vector<const PictureRow*> rows;
    for (const PictureRow& row : m_rows) {
        if (row.page == number)
            rows.push_back(&row);
    }
    return rows;
}

int LessonTable::pageCount() const
{
    int count = 0;
    for (const PictureRow& row : m_rows)
        count = std::max(count, row.page);
    return count;
}

}  // namespace lesson
