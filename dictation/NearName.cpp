// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictation/NearName.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

namespace lesson {
namespace {

// Works byte by byte; the unsigned char parameter matters because std::tolower is undefined for
// negative values other than EOF.
std::string folded(const std::string& text)
{
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Cuts at the last dot, so "a.b.mp3" gives "a.b"; a name whose only dot comes first stays whole.
std::string stemOf(const std::string& name)
{
    const auto dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Insertions, deletions, substitutions and swaps of two neighbours.
std::size_t slips(const std::string& a, const std::string& b)
{
    // d[i][j] holds the fewest slips between the first i bytes of a and the first j of b. Bytes
    // count, not letters: in UTF-8, "a" to "á" costs two.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Makes "ab" against "ba" cost one instead of two.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string> nearName(const std::string& name, const std::vector<std::string>& candidates)
{
    const std::string wanted = folded(name);
    const std::string wantedStem = stemOf(wanted);
    // Short names allow one slip, longer ones up to three: "a.mp3" is not
    // near "b.mp3" in any useful sense, "oroszlan.jpg" is near "oroszlán.jpg".
    const std::size_t allowed = std::clamp<std::size_t>(wanted.size() / 4, 1, 3);
    std::optional<std::string> best;
    // One above the limit, so a candidate must score within `allowed` to be taken; otherwise the
    // result is empty.
    std::size_t bestScore = allowed + 1;
    for (const std::string& candidate : candidates) {
        // The exact name is no suggestion, but one differing only in case scores 0.
        if (candidate == name)
            continue;
        const std::string other = folded(candidate);
        // A shared stem scores 1 whatever the extension: "dog.mp3" is found for "dog.wav", though
        // three slips would exceed its limit of one.
        std::size_t score = 0;
        if (other == wanted)
            score = 0;
        else if (stemOf(other) == wantedStem)
            score = 1;
        else
            score = slips(wanted, other);
        // Ties go to the smaller name, so candidate order does not affect the result.
        if (score < bestScore || (score == bestScore && best && candidate < *best)) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

// Sorted, without duplicates or subfolders' contents; a folder that cannot be opened adds nothing.
std::vector<std::string> fileNamesIn(const std::vector<std::string>& folders)
{
    std::set<std::string> names;
    for (const std::string& folder : folders) {
        std::error_code error;
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            // Kept apart from `error`, so one unreadable entry does not end the loop.
            std::error_code kind;
            if (it->is_regular_file(kind))
                names.insert(it->path().filename().string());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace lesson
