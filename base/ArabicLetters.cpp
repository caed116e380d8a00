// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ArabicLetters.h"

#include "base/Utf8.h"

#include <algorithm>

namespace lesson {

std::u32string codePointsOf(std::string_view utf8)
{
    std::u32string points;
    forEachUtf8Char(utf8, [&points](const Utf8Char& c) {
        // A stray byte comes as a replacement character of one byte; a
        // replacement character the text really holds has three.
        if (c.code != 0xFFFD || c.bytes.size() != 1)
            points += c.code;
    });
    return points;
}

bool isArabicLetter(char32_t c)
{
    return (c >= U'\u0621' && c <= U'\u063A') || (c >= U'\u0641' && c <= U'\u064A') ||
           (c >= U'\u0671' && c <= U'\u06D3');
}

char32_t alphabetForm(char32_t c)
{
    switch (c) {
    case U'\u0622':  // alif with madda
    case U'\u0623':  // alif with hamza above
    case U'\u0625':  // alif with hamza below
    case U'\u0671':  // alif wasla
        return U'\u0627';
    case U'\u0624':  // waw with hamza
        return U'\u0648';
    case U'\u0626':  // ya with hamza
    case U'\u0649':  // alif maqsura
        return U'\u064A';
    case U'\u0629':  // ta marbuta
        return U'\u0647';
    default:
        return c;
    }
}

std::vector<char32_t> lettersOf(std::string_view utf8)
{
    std::vector<char32_t> letters;
    for (const char32_t c : codePointsOf(utf8)) {
        if (!isArabicLetter(c))
            continue;
        const char32_t letter = alphabetForm(c);
        if (std::find(letters.begin(), letters.end(), letter) == letters.end())
            letters.push_back(letter);
    }
    return letters;
}

bool hasArabicLetter(std::string_view utf8)
{
    const std::u32string points = codePointsOf(utf8);
    return std::any_of(points.begin(), points.end(), isArabicLetter);
}

std::string utf8Of(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace lesson
