#include "base/LessonError.h"

namespace lesson {

LessonError::LessonError(const char* pattern, std::vector<std::string> arguments)
    : std::runtime_error(fillPattern(pattern, arguments)), m_pattern(pattern), m_arguments(std::move(arguments))
{
}

std::string fillPattern(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t index = std::size_t(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            // Arguments are inserted as they are: a path holding "%2" is not
            // filled in again.
            text += arguments[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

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
