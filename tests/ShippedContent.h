// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the lesson as built holds, counted from its content table, for the
// tests that check texts made from it ("113 Words"): a change of words
// changes the expected texts with it.

#include "base/FileBytes.h"
#include "lessons/LessonTable.h"

#include <algorithm>
#include <cstddef>

namespace lesson::testing {

inline const LessonTable& shippedTable()
{
    static const LessonTable table = LessonTable::parse(readFileBytes(CONTENT_TABLE));
    return table;
}

// The dictation's words: one entry of the word list per word picture.
inline int shippedWordCount()
{
    const auto& rows = shippedTable().rows();
    return int(std::count_if(rows.begin(), rows.end(), [](const PictureRow& row) { return row.role == PictureRole::Word; }));
}

}  // namespace lesson::testing
