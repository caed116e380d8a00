// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/LetterForms.h"

#include <algorithm>
#include <array>

namespace lesson {

namespace {

// Tells which written forms a letter has and builds the text that shows one. joinsOnLeft settles
// the list formsOf gives, formItHas uses that list to replace a form the letter lacks, and
// withNeighbours puts a joining character on each side the form joins. These names must stand in
// the order of the LetterForm values, since formName and formNamed convert by position.
constexpr std::array<std::string_view, 4> kFormNames{"isolated", "initial", "medial", "final"};
// The zero-width joiner draws nothing itself but makes the letter beside it take its joined shape.
constexpr std::string_view kJoiner = "\u200D";

}  // namespace

std::string_view formName(LetterForm form)
{
    return kFormNames.at(static_cast<std::size_t>(form));
}

std::optional<LetterForm> formNamed(std::string_view name)
{
    for (std::size_t i = 0; i < kFormNames.size(); ++i) {
        if (kFormNames[i] == name)
            return static_cast<LetterForm>(i);
    }
    return std::nullopt;
}

bool joinsOnLeft(std::string_view letter)
{
    for (std::string_view rightOnly : {"ا", "أ", "إ", "آ", "د", "ذ", "ر", "ز", "و", "ؤ", "ة", "ء"}) {
        if (letter == rightOnly)
            return false;
    }
    return true;
}

const std::vector<std::string_view>& alphabet()
{
    static const std::vector<std::string_view> letters{"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر",
                                                       "ز", "س", "ش", "ص", "ض", "ط", "ظ", "ع", "غ", "ف",
                                                       "ق", "ك", "ل", "م", "ن", "ه", "و", "ي"};
    return letters;
}

std::vector<LetterForm> formsOf(std::string_view letter)
{
    // Must come first: joinsOnLeft is false for the lone hamza too, and the next test would give
    // it a final form.
    if (letter == "ء")
        return {LetterForm::Isolated};
    if (!joinsOnLeft(letter))
        return {LetterForm::Isolated, LetterForm::Final};
    return {LetterForm::Isolated, LetterForm::Initial, LetterForm::Medial, LetterForm::Final};
}

namespace {

// The letter with `neighbour` on each side the form joins.
std::string withNeighbours(std::string_view letter, LetterForm form, std::string_view neighbour)
{
    const bool joinedBefore = form == LetterForm::Medial || form == LetterForm::Final;
    const bool joinedAfter = form == LetterForm::Initial || form == LetterForm::Medial;
    std::string text;
    if (joinedBefore)
        text += neighbour;
    text += letter;
    if (joinedAfter)
        text += neighbour;
    return text;
}

}  // namespace

std::string formText(std::string_view letter, LetterForm form)
{
    return withNeighbours(letter, form, kJoiner);
}

LetterForm formItHas(std::string_view letter, LetterForm form)
{
    const std::vector<LetterForm> has = formsOf(letter);
    if (std::find(has.begin(), has.end(), form) != has.end())
        return form;
    // A medial د becomes Final, keeping its join to the letter before; an initial د becomes
    // Isolated. The size test keeps ء out, as it has no final form.
    if (form == LetterForm::Medial && has.size() > 1)
        return LetterForm::Final;
    return LetterForm::Isolated;
}

std::string formShown(std::string_view letter, LetterForm form)
{
    // The tatweel draws a visible joining line, unlike formText's joiner. The form is replaced
    // first, so a medial د gets a line on one side only.
    return withNeighbours(letter, formItHas(letter, form), "\u0640");
}

std::string writingItem(std::string_view letter, LetterForm form)
{
    // Gives, for example, "ب medial"; formNamed can turn the part after the blank back into the
    // form.
    std::string item(letter);
    item += ' ';
    item += formName(form);
    return item;
}

}  // namespace lesson
