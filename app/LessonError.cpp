/*
 * Builds the error for a file that cannot be opened.
 */
#include "app/LessonError.h"

namespace lesson {

LessonError cannotOpenFile(const std::string& path)
{
    return LessonError("Cannot open file " + path);
}

}  // namespace lesson
