// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/TypedAnswer.h"

#include "base/ArabicLetters.h"

#include <algorithm>

namespace lesson {
namespace {

constexpr char32_t kTatweel = 0x0640;

// A letter with the signs on it, as one unit of the comparison.
struct Unit {
    char32_t letter = 0;
    std::u32string signs;  // sorted, so that the order they were typed in counts for nothing
    std::string text;      // as written, for the learner to see
};

std::vector<Unit> unitsOf(std::string_view utf8, bool withVowels)
{
    std::vector<Unit> units;
    for (const char32_t c : codePointsOf(utf8)) {
        if (c == kTatweel)
            continue;
        if (isVowelSign(c)) {
            // A sign before any letter rides on nothing: it is left out.
            if (units.empty() || !withVowels)
                continue;
            units.back().signs += c;
            units.back().text += utf8Of(c);
            continue;
        }
        // Blanks and anything else that is no letter: a word has none, and a
        // stray one typed is not the learner's spelling.
        if (!isArabicLetter(c))
            continue;
        units.push_back({c, {}, utf8Of(c)});
    }
    for (Unit& unit : units)
        std::sort(unit.signs.begin(), unit.signs.end());
    return units;
}

bool same(const Unit& a, const Unit& b)
{
    return a.letter == b.letter && a.signs == b.signs;
}

}  // namespace

TypedCheck checkTyped(std::string_view written, std::string_view typed, bool withVowels)
{
    const std::vector<Unit> want = unitsOf(written, withVowels);
    const std::vector<Unit> got = unitsOf(typed, withVowels);
    const std::size_t n = want.size();
    const std::size_t m = got.size();
    // cost[i][j]: the fewest edits from want's first i units to got's first j.
    std::vector<std::vector<std::size_t>> cost(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = 0; i <= n; ++i)
        cost[i][0] = i;
    for (std::size_t j = 0; j <= m; ++j)
        cost[0][j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t change = cost[i - 1][j - 1] + (same(want[i - 1], got[j - 1]) ? 0 : 1);
            cost[i][j] = std::min({change, cost[i - 1][j] + 1, cost[i][j - 1] + 1});
        }
    }

    // Walked back from the end; a letter changed is preferred to one left out
    // and one added, which is how a learner who misheard one letter sees it.
    TypedCheck check;
    std::size_t i = n;
    std::size_t j = m;
    while (i > 0 || j > 0) {
        // A letter typed twice in a row is the one too many: a key pressed
        // twice, not the letter before it misheard.
        const bool doubled = j >= 2 && same(got[j - 1], got[j - 2]) && cost[i][j] == cost[i][j - 1] + 1;
        if (doubled) {
            check.letters.push_back({LetterMark::Extra, {}, got[j - 1].text});
            --j;
        } else if (i > 0 && j > 0 && cost[i][j] == cost[i - 1][j - 1] + (same(want[i - 1], got[j - 1]) ? 0 : 1)) {
            const bool right = same(want[i - 1], got[j - 1]);
            check.letters.push_back({right ? LetterMark::Right : LetterMark::Wrong, want[i - 1].text, got[j - 1].text});
            --i;
            --j;
        } else if (i > 0 && cost[i][j] == cost[i - 1][j] + 1) {
            check.letters.push_back({LetterMark::Missing, want[i - 1].text, {}});
            --i;
        } else {
            check.letters.push_back({LetterMark::Extra, {}, got[j - 1].text});
            --j;
        }
    }
    std::reverse(check.letters.begin(), check.letters.end());

    // An empty word checks nothing: it is never a right answer.
    check.right = n > 0 && cost[n][m] == 0;
    for (const LetterResult& letter : check.letters) {
        if (letter.mark == LetterMark::Right)
            continue;
        const auto bare = [](const std::string& text) {
            const std::u32string points = codePointsOf(text);
            return points.empty() ? std::string() : utf8Of(points.front());
        };
        check.confusions.push_back({bare(letter.expected), bare(letter.typed)});
    }
    return check;
}

}  // namespace lesson
