// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

}  // namespace lesson
