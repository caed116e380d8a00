// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/LessonError.h"

namespace lesson {

LessonError::LessonError(const char* pattern, std::vector<std::string> arguments)
    : LessonError(Message{ErrorTexts::context, pattern, std::move(arguments)})
{
}

// The base class is built first, so text() fills in the pattern while the message still holds its
// arguments; only then is it moved into m_message. Thus what() and message() come from the same
// pattern and arguments.
LessonError::LessonError(Message message) : std::runtime_error(message.text()), m_message(std::move(message)) {}

LessonError cannotOpenFile(const std::string& path)
{
    return LessonError(ErrorTexts::cannotOpenFile, {shownPath(path)});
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
