// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/ConfusableLetters.h"
#include "lessons/LessonTable.h"
#include "lessons/PageList.h"
#include "lessons/StrokeTable.h"

#include <QByteArray>

#include <string>

namespace lesson {

// The lesson's content tables as the program carries them compiled in: the
// letter pages' pictures and the window's page list.
struct LessonContent {
    LessonTable table;
    PageList pages;
};

// The bytes of a file the program carries compiled in (":/..."), read where
// they lie in the program when they are stored unpacked, never copied then.
// Throws the learner's error text when there is no such file.
QByteArray builtInFile(const std::string& path);

// Reads both tables and checks them against each other. Throws LessonError
// when a table is missing, malformed, or the two disagree.
LessonContent loadLessonContent();

// The letters that look or sound alike (lessons/confusable-letters.tsv),
// compiled in beside the tables and checked against the letters `table`
// teaches. Read when the Practice page is first shown, not at start-up.
ConfusableLetters loadConfusableLetters(const LessonTable& table);
// How every form of every letter is written, as the program carries it.
StrokeTable loadStrokeTable();

}  // namespace lesson
