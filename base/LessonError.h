#pragma once

#include <stdexcept>
#include <string>

namespace lesson {

// Every failure the learner may see travels as this exception; what() is the
// exact text of the error box (before the display adds its full stop).
class LessonError : public std::runtime_error {
public:
    explicit LessonError(const std::string& message) : std::runtime_error(message) {}
};

// "Cannot open file %s", the one wording shared by every loader of files.
LessonError cannotOpenFile(const std::string& path);

// A path as an error message shows it: a NUL byte, which no file name can
// hold, is written as \0 rather than silently ending the message there.
std::string shownPath(const std::string& path);

}  // namespace lesson
