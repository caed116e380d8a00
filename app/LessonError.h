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

}  // namespace lesson
