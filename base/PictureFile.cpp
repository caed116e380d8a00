// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/PictureFile.h"

#include "base/Folders.h"
#include "base/LessonError.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lesson {

std::string extensionOf(const std::string& path)
{
    const auto nameStart = path.rfind(kSeparator);
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || (nameStart != std::string::npos && dot < nameStart))
        return {};
    return path.substr(dot + 1);
}

std::string doubleSizeFile(const std::string& file)
{
    const std::string extension = extensionOf(file);
    const std::size_t stem = extension.empty() ? file.size() : file.size() - extension.size() - 1;
    return file.substr(0, stem) + "@2x" + file.substr(stem);
}

PictureKind pictureKindOf(const std::string& path)
{
    static constexpr std::array<std::pair<const char*, PictureKind>, 7> kKinds{{
        {"jpg", PictureKind::Jpeg},
        {"jpeg", PictureKind::Jpeg},
        {"bmp", PictureKind::Bitmap},
        {"ico", PictureKind::Icon},
        {"wmf", PictureKind::Metafile},
        {"emf", PictureKind::Metafile},
        {"png", PictureKind::Png},
    }};
    const std::string extension = extensionOf(path);
    std::string lower = extension;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    for (const auto& [name, kind] : kKinds) {
        if (lower == name)
            return kind;
    }
    throw LessonError(ErrorTexts::unknownExtension, {extension});
}

}  // namespace lesson
