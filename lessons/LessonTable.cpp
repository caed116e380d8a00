// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/LessonTable.h"

#include "lessons/ArabicScript.h"
#include "lessons/TableText.h"

#include <algorithm>
#include <optional>

namespace lesson {
namespace {

// Parses the picture table into rows, and answers questions about one row's text or one page's
// pictures. parse takes the rows in order, because a strip gets its names from the row above it.
// The row methods work their answers out of `arabic` and `mark` on every call and store nothing.
// The pointers page() returns lead into the table, so they are good only while it lives and its
// rows stay in place.
constexpr std::size_t kColumns = 13;

}  // namespace

std::string PictureRow::caption() const
{
    if (hungarian.empty() || hungarian == english)
        return english;
    return hungarian + " (" + english + ")";
}

std::string PictureRow::letterName() const
{
    // Without a blank, find returns npos and substr takes the whole text.
    return arabic.substr(0, arabic.find(' '));
}

std::vector<std::string> PictureRow::syllablesAtWork() const
{
    // The name first, then the syllables: the examples after the first.
    std::vector<std::string> syllables = examples();
    // Erasing from an empty vector is undefined, so a row without text must skip it.
    if (!syllables.empty())
        syllables.erase(syllables.begin());
    return syllables;
}

std::vector<std::string> PictureRow::examples() const
{
    std::vector<std::string> examples;
    std::size_t start = 0;
    while (start < arabic.size()) {
        const std::size_t end = std::min(arabic.find(' ', start), arabic.size());
        // Blanks in a row make empty pieces, which are dropped.
        if (end > start)
            examples.push_back(arabic.substr(start, end - start));
        start = end + 1;
    }
    return examples;
}

std::string PictureRow::letter() const
{
    const auto letters = baseLetters(arabic);
    // `mark` counts letters without their vowel signs: in "أَلِفْ" 1 is أ and 3 is ف. A mark of 0,
    // or one past the end, gives an empty string.
    return mark >= 1 && static_cast<std::size_t>(mark) <= letters.size() ? letters[mark - 1] : std::string{};
}

std::vector<int> PictureRow::taughtLetters() const
{
    // The hamza is a sign the alif carries; the alif pages teach all of them.
    const std::string taught = bareLetter(letter());
    std::vector<int> places;
    if (taught.empty())
        return places;
    // Blanks are not vowel signs, so they take up places too: in "أَلِفْ بَ بَا" with mark 1 the
    // result is 1 and 8.
    const auto letters = baseLetters(arabic);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (bareLetter(letters[i]) == taught)
            places.push_back(int(i) + 1);
    }
    return places;
}

LessonTable LessonTable::parse(std::string_view text)
{
    LessonTable table;
    // A row a line at most: the rows are not moved again as the table grows.
    table.m_rows.reserve(std::size_t(std::count(text.begin(), text.end(), '\n')) + 1);
    std::optional<std::size_t> lastWord;  // index of the word a strip may caption
    forEachTableRow("Letter page table", text, [&](const TableRow& row) {
        row.expectColumns(kColumns);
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
        else if (role == "sign")
            picture.role = PictureRole::Sign;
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
            // The page is compared as well, so a strip that opens a page cannot take the names of
            // the word that closed the page before.
            if (!lastWord || table.m_rows[*lastWord].page != picture.page)
                row.fail("strip " + picture.control + " does not follow a word or sign picture of its page");
            // Replaces whatever the strip's own name columns held, so caption() needs no look at
            // the word's row.
            picture.hungarian = table.m_rows[*lastWord].hungarian;
            picture.english = table.m_rows[*lastWord].english;
        }
        // Must run before the push: size() is then the index this row is about to get. A strip or
        // letter clears it, so a word captions one strip at most.
        if (picture.role == PictureRole::Word || picture.role == PictureRole::Sign)
            lastWord = table.m_rows.size();
        else
            lastWord.reset();
        table.m_rows.push_back(std::move(picture));
    });
    return table;
}

std::vector<const PictureRow*> LessonTable::page(int number) const
{
    std::vector<const PictureRow*> rows;
    // Looks through the whole table, so a page's rows need not stand together. They come in table
    // order, and an unknown page gives an empty list.
    for (const PictureRow& row : m_rows) {
        if (row.page == number)
            rows.push_back(&row);
    }
    return rows;
}

int LessonTable::pageCount() const
{
    // This is the highest page number, not a count of different pages: rows on pages 1 and 3 give
    // 3. An empty table gives 0.
    int count = 0;
    for (const PictureRow& row : m_rows)
        count = std::max(count, row.page);
    return count;
}

}  // namespace lesson
