// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/MissedLetters.h"

#include "base/ArabicLetters.h"

#include <algorithm>

namespace lesson {
namespace {

// The letter as the alphabet lists it; nothing for a side that holds none.
std::u32string alphabetLetter(const std::string& side)
{
    // Code points that isArabicLetter() refuses are dropped, and the rest folded, so two spellings
    // of one letter compare equal.
    std::u32string letter;
    for (const char32_t c : codePointsOf(side)) {
        if (isArabicLetter(c))
            letter += alphabetForm(c);
    }
    return letter;
}

}  // namespace

std::vector<std::string> missedLetters(const std::vector<LetterConfusion>& confusions,
                                       const std::vector<std::string>& letterItems)
{
    std::vector<std::string> missed;
    for (const LetterConfusion& confusion : confusions) {
        const std::u32string heard = alphabetLetter(confusion.heard);
        // An empty heard side means a letter typed where the word has none. A letter left out has
        // an empty typed side, which differs from what was heard, so it goes on to be counted.
        if (heard.empty() || heard == alphabetLetter(confusion.typed))
            continue;
        // The drill's ids are UTF-8, so the folded letter is turned back into UTF-8 before the
        // search.
        std::string item;
        for (const char32_t c : heard)
            item += utf8Of(c);
        const bool taught = std::find(letterItems.begin(), letterItems.end(), item) != letterItems.end();
        if (taught && std::find(missed.begin(), missed.end(), item) == missed.end())
            missed.push_back(item);
    }
    return missed;
}

}  // namespace lesson
