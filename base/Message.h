// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks a message pattern for the translation tools (lupdate treats it as
// QT_TR_NOOP, so the pattern is filed under the class that lists it); the
// code below the screen stays free of Qt.
#define LESSON_TEXT(pattern) pattern

namespace lesson {

// A text in the program's own words, decided where no screen is: a pattern
// with %1, %2, ... and its arguments. text() is the English; the screen looks
// the pattern up in the learner's language under `context`, the class that
// lists it (e.g. "lesson::ErrorTexts").
struct Message {
    const char* context = "";
    const char* pattern = "";
    std::vector<std::string> arguments;

    std::string text() const;
};

// `pattern` with each %1 to %9 replaced by its argument; a placeholder without
// one stays as it is.
std::string fillPattern(std::string_view pattern, const std::vector<std::string>& arguments);

}  // namespace lesson
