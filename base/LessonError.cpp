#include "base/LessonError.h"

namespace lesson {

LessonError cannotOpenFile(const std::string& path)
{
    return LessonError("Cannot open file " + shownPath(path));
}

std::string shownPath(const std::string& path)
{
    std::string shown;
    for (const char c : path) {
        if (c == '\0')
            shown += "\\0";
        else
            shown += c;
    }
    return shown;
}

}  // namespace lesson
