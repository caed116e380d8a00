// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typing/TypedAnswer.h"

#include <string>
#include <vector>

namespace lesson {

// The letter drill's items a typed answer shows the learner needs again, each
// once, in the order the word has them. A letter heard and typed as another
// letter of the alphabet counts, and so does one left out; one typed in
// another form of the same letter (أ for ا, ة for ه, ى for ي) is a slip of
// spelling, and a letter typed where the word has none tells nothing about
// any letter of it. A heard letter counts as the item of its alphabet form,
// when `letterItems` (the drill's item ids, the bare letters) holds one.
std::vector<std::string> missedLetters(const std::vector<LetterConfusion>& confusions,
                                       const std::vector<std::string>& letterItems);

}  // namespace lesson
