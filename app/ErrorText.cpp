/*
 * Words error texts and ends them with a full stop.
 */
#include "app/ErrorText.h"

#include "app/LessonError.h"

namespace lesson {

std::string asSentence(std::string message)
{
    // Compared unsigned, so a final non-ASCII byte also counts as above '.'; '!' does not.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        message += '.';
    return message;
}

LessonError cannotOpenFile(const std::string& path)
{
    return LessonError("Cannot open file " + path);
}

}  // namespace lesson
