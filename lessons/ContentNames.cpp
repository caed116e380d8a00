// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/ContentNames.h"

#include "base/Utf8.h"

namespace lesson {

// Derives the names of the lesson's picture files and resources from a control name, another
// file's name or a word row. It is string work only: nothing is looked up, so a name comes back
// whether or not its file exists.
std::string atScale(const std::string& file, int scale)
{
    return scale == 1 ? file : doubleSizeFile(file);
}

std::string letterPictureFile(const std::string& control)
{
    return control + ".jpg";
}

std::string letterPictureResource(const std::string& control)
{
    return ":/" + std::string(kLetterPictureFolder) + "/" + letterPictureFile(control);
}

namespace {

std::string withoutExtension(const std::string& file)
{
    const std::size_t dot = file.rfind('.');
    const std::size_t slash = file.rfind('/');
    // A dot before the last slash belongs to a folder, so "a.b/c" comes back whole, while
    // "a.b/c.jpg" becomes "a.b/c".
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? file : file.substr(0, dot);
}

}  // namespace

std::string keptPixelsFile(const std::string& picture)
{
    return withoutExtension(picture) + ".pixels";
}

std::string keptPixelsList(const std::string& list)
{
    return withoutExtension(list) + "-kept.qrc";
}

std::string asciiName(std::string_view word)
{
    static constexpr std::pair<char32_t, char> kFolds[] = {
        {U'á', 'a'}, {U'é', 'e'}, {U'í', 'i'}, {U'ó', 'o'}, {U'ö', 'o'}, {U'ő', 'o'}, {U'ú', 'u'}, {U'ü', 'u'},
        {U'ű', 'u'}, {U'Á', 'a'}, {U'É', 'e'}, {U'Í', 'i'}, {U'Ó', 'o'}, {U'Ö', 'o'}, {U'Ő', 'o'}, {U'Ú', 'u'},
        {U'Ü', 'u'}, {U'Ű', 'u'},
    };
    std::string name;
    // Goes by characters, not bytes, so that a character of several bytes still gives a single
    // "-". "Jégkrém 2" becomes "jegkrem-2".
    forEachUtf8Char(word, [&](const Utf8Char& c) {
        if (c.code >= U'A' && c.code <= U'Z') {
            name += char(c.code - U'A' + 'a');
            return;
        }
        if ((c.code >= U'a' && c.code <= U'z') || (c.code >= U'0' && c.code <= U'9')) {
            name += char(c.code);
            return;
        }
        for (const auto& [from, to] : kFolds) {
            if (c.code == from) {
                name += to;
                return;
            }
        }
        name += '-';
    });
    return name;
}

DictationPictureNames dictationPictureNames(const PictureRow& word)
{
    const std::string english = asciiName(word.english);
    // Filled by position: the order must stay that of the struct's fields, since all three are
    // strings and a swap would still compile.
    return {english + ".jpg", asciiName(word.hungarian) + ".jpg", english + "-noword.jpg"};
}

}  // namespace lesson
