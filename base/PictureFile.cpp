// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/PictureFile.h"

#include "base/Folders.h"
#include "base/LessonError.h"

#include <algorithm>
#include <array>
#include <cstdint>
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
    // The 1 is the dot: "a.jpg" gives 5 - 3 - 1 = 1, so the mark goes in after "a". With an empty
    // extension it goes at the very end, even after a trailing dot.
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
    // Only A to Z are lowered, whatever the locale; the error below still quotes the extension as
    // written.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    for (const auto& [name, kind] : kKinds) {
        if (lower == name)
            return kind;
    }
    throw LessonError(ErrorTexts::unknownExtension, {extension});
}

bool pngChunkRunsPastTheEnd(std::string_view bytes)
{
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.substr(0, 8) != kSignature)
        return false;
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        std::uint32_t length = 0;
        for (std::size_t i = 0; i < 4; ++i)
            length = (length << 8) | static_cast<unsigned char>(bytes[at + i]);
        // The loop condition leaves at least 8 bytes from at, so the subtraction cannot wrap.
        if (length > bytes.size() - at - 8)
            return true;
        // Bytes after the closing chunk are not read as chunks.
        if (bytes.compare(at + 4, 4, "IEND") == 0)
            break;
        // Length, type and checksum take 4 bytes each around the data. The check above leaves out
        // the checksum, so at may pass the end by up to 4, which ends the loop.
        at += 12 + std::size_t(length);
    }
    return false;
}

}  // namespace lesson
