// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/ArabicScript.h"

#include "base/Utf8.h"

namespace lesson {

// Breaks a vowelled word into its letters and works out the shape each one takes from its
// neighbours. shapeAt asks the two join rules about each side. The rules compare whole letters, so
// shapeAt needs them without vowel signs, as returned here.
std::vector<std::string> baseLetters(std::string_view arabic)
{
    std::vector<std::string> letters;
    forEachUtf8Char(arabic, [&](const Utf8Char& c) {
        if (!isVowelSign(c.code))
            letters.emplace_back(c.bytes);
    });
    return letters;
}

std::string bareLetter(std::string_view letter)
{
    if (letter == "أ" || letter == "إ" || letter == "آ")
        return "ا";
    return std::string(letter);
}

bool joinsToNext(std::string_view letter)
{
    for (const std::string_view never : {"ا", "أ", "إ", "آ", "د", "ذ", "ر", "ز", "و", "ؤ", "ة", "ى", "ء"}) {
        if (letter == never)
            return false;
    }
    return true;
}

bool joinsToPrevious(std::string_view letter)
{
    return letter != "ء";
}

LetterShape shapeAt(const std::vector<std::string>& letters, std::size_t index)
{
    // A join needs both letters to allow it. In باب the alif joins the ب before it but not the one
    // after, so it is Final and the last ب is Isolated.
    const bool fromPrevious = index > 0 && joinsToNext(letters[index - 1]) && joinsToPrevious(letters[index]);
    const bool toNext = index + 1 < letters.size() && joinsToNext(letters[index]) && joinsToPrevious(letters[index + 1]);
    if (fromPrevious)
        return toNext ? LetterShape::Medial : LetterShape::Final;
    return toNext ? LetterShape::Initial : LetterShape::Isolated;
}

}  // namespace lesson
