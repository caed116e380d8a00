// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/ConfusableLetters.h"

#include "base/LessonError.h"
#include "base/Lines.h"

#include <algorithm>

namespace lesson {
namespace {

// Reads groups of confusable letters from tab-separated lines and answers whether two letters
// share a group. parse checks each line as it goes and throws at the first fault, so a returned
// table holds only groups of two or more different letters, each taken from the lesson's own. Both
// alike queries then search those groups.
std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Clamping to the text's size lets the last part go the same way as the others: start then
        // becomes size + 1 and ends the loop.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool contains(const std::vector<std::string>& letters, std::string_view letter)
{
    return std::find(letters.begin(), letters.end(), letter) != letters.end();
}

}  // namespace

ConfusableLetters ConfusableLetters::parse(std::string_view text, const std::vector<std::string>& lessonLetters)
{
    ConfusableLetters table;
    std::size_t lineNumber = 0;
    for (const std::string& line : splitLines(text)) {
        // Counted before the skip, so that comment lines count too in the number an error gives.
        ++lineNumber;
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#')
            continue;
        const auto fail = [&](const std::string& why) {
            return LessonError("Confusable letters, line " + std::to_string(lineNumber) + ": " + why);
        };
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            throw fail("expected \"kind<TAB>letters\"");
        const std::string kind = line.substr(0, tab);
        Group group;
        if (kind == "look")
            group.kind = Kind::Look;
        else if (kind == "sound")
            group.kind = Kind::Sound;
        else
            throw fail("unknown kind \"" + kind + "\" (look or sound)");
        // Without a second tab, end is npos and the length below is far larger than the line, so
        // substr takes all that is left. Text after a second tab is ignored.
        const std::size_t end = line.find('\t', tab + 1);
        for (const std::string& letter : split(std::string_view(line).substr(tab + 1, end - tab - 1), ' ')) {
            if (!contains(lessonLetters, letter))
                throw fail("\"" + letter + "\" is not a letter the lesson teaches");
            if (contains(group.letters, letter))
                throw fail(letter + " is in the group twice");
            group.letters.push_back(letter);
        }
        if (group.letters.size() < 2)
            throw fail("a group needs two letters or more");
        table.m_groups.push_back(std::move(group));
    }
    return table;
}

bool ConfusableLetters::alike(std::string_view a, std::string_view b, Kind kind) const
{
    if (a == b)
        return false;
    return std::any_of(m_groups.begin(), m_groups.end(), [&](const Group& group) {
        // Both letters must be in one and the same group: groups "a b" and "b c" do not make a and
        // c alike.
        return group.kind == kind && contains(group.letters, a) && contains(group.letters, b);
    });
}

bool ConfusableLetters::alike(std::string_view a, std::string_view b) const
{
    return alike(a, b, Kind::Look) || alike(a, b, Kind::Sound);
}

}  // namespace lesson
