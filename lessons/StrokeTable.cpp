// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/StrokeTable.h"

#include "lessons/TableText.h"

#include <array>
#include <charconv>

namespace lesson {

namespace {

// Reads the stroke rows into one entry per letter form, in the order the forms first appear, and
// finds entries by letter and form. A row's form, number, kind and points are parsed before it is
// joined to the entry being filled, the last in the list. This relies on a form's rows standing
// together. The lookup walks the entries in turn, and parsing uses it too, to notice a form that
// comes back later.
constexpr std::string_view kTable = "strokes.tsv";
// Indexed by the value of StrokeKind in both directions, so the names must stand in the enum's
// order.
constexpr std::array<std::string_view, 4> kKindNames{"body", "dot", "bar", "stem"};

StrokeKind kindOf(const TableRow& row, std::string_view name)
{
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        if (kKindNames[i] == name)
            return static_cast<StrokeKind>(i);
    }
    // fail() does not return, so no value is needed after it.
    row.fail("no stroke kind \"" + std::string(name) + "\" (body, dot, bar or stem)");
}

double coordinate(const TableRow& row, std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use: "12a" gives 12 with the end short of
    // the text, which the second test refuses.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        row.fail("\"" + std::string(text) + "\" is no whole number");
    return value;
}

std::vector<StrokePoint> pointsOf(const TableRow& row, std::string_view text)
{
    std::vector<StrokePoint> points;
    // Trimming before each point lets several blanks stand between two. The last point has no
    // space after it and takes all that is left.
    while (!(text = trimmed(text)).empty()) {
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view pair = text.substr(0, end);
        const std::size_t comma = pair.find(',');
        if (comma == std::string_view::npos)
            row.fail("\"" + std::string(pair) + "\" is no point \"x,y\"");
        points.push_back({coordinate(row, pair.substr(0, comma)), coordinate(row, pair.substr(comma + 1))});
        text.remove_prefix(end);
    }
    return points;
}

}  // namespace

std::string_view kindName(StrokeKind kind)
{
    return kKindNames.at(static_cast<std::size_t>(kind));
}

StrokeTable StrokeTable::parse(std::string_view text)
{
    StrokeTable table;
    forEachTableRow(kTable, text, [&table](const TableRow& row) {
        row.expectColumns(5);
        const std::string letter = row.text(0);
        const std::optional<LetterForm> form = formNamed(row.text(1));
        if (!form)
            row.fail("no form \"" + row.text(1) + "\" (isolated, initial, medial or final)");
        const int number = row.number(2);
        ReferenceStroke stroke{kindOf(row, row.text(3)), pointsOf(row, row.text(4))};
        if (stroke.kind == StrokeKind::Dot ? stroke.points.size() != 1 : stroke.points.size() < 2)
            row.fail(stroke.kind == StrokeKind::Dot ? "a dot is one point" : "a stroke needs two points or more");

        // Only the last entry can take more strokes. In rows for ب initial, ب medial, ب initial,
        // the third does not continue the second, is found by the lookup and is refused as split.
        const bool continues = !table.m_forms.empty() && table.m_forms.back().letter == letter &&
                               table.m_forms.back().form == *form;
        if (!continues) {
            if (table.find(letter, *form))
                row.fail("the strokes of " + letter + " " + row.text(1) + " are split");
            table.m_forms.push_back({letter, *form, {}});
        }
        // Taken after the push above, which may move the entries.
        FormStrokes& strokes = table.m_forms.back();
        // With two strokes held the row must say 3, so gaps, repeats and a start other than 1 are
        // refused.
        if (number != static_cast<int>(strokes.strokes.size()) + 1)
            row.fail("stroke " + std::to_string(number) + " should be stroke " +
                     std::to_string(strokes.strokes.size() + 1));
        strokes.strokes.push_back(std::move(stroke));
    });
    return table;
}

// The result points into this table's own list, so it must not be used once the table is gone.
const FormStrokes* StrokeTable::find(std::string_view letter, LetterForm form) const
{
    for (const FormStrokes& strokes : m_forms) {
        if (strokes.letter == letter && strokes.form == form)
            return &strokes;
    }
    return nullptr;
}

}  // namespace lesson
