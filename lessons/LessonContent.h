// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/ConfusableLetters.h"
#include "lessons/LessonTable.h"
#include "lessons/PageList.h"

namespace lesson {

// The lesson's content tables as the program carries them compiled in: the
// letter pages' pictures and the window's page list.
struct LessonContent {
    LessonTable table;
    PageList pages;
};

// Reads both tables and checks them against each other. Throws LessonError
// when a table is missing, malformed, or the two disagree.
LessonContent loadLessonContent();

// The letters that look or sound alike (lessons/confusable-letters.tsv),
// compiled in beside the tables and checked against the letters `table`
// teaches. Read when the Practice page is first shown, not at start-up.
ConfusableLetters loadConfusableLetters(const LessonTable& table);

}  // namespace lesson
