// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace lesson {

enum class PictureKind { Jpeg, Bitmap, Icon, Metafile, Png };

// The text after the last dot of the file name (not of the folders above it);
// empty when the name has no dot.
std::string extensionOf(const std::string& path);

// Every picture may also exist drawn at twice its size, beside it, for
// screens with two device pixels to the pixel: "a.jpg" and "a@2x.jpg".
std::string doubleSizeFile(const std::string& file);

// The decoder a picture file needs, chosen by its extension without regard to
// case. Throws "Unknown picture file extension (.ext)" for any other name.
PictureKind pictureKindOf(const std::string& path);

// A PNG whose chunk claims more bytes than the file has left. libpng sets
// aside a chunk's declared length before reading it, so a few hundred bytes
// claiming a 2 GB text chunk cost seconds and gigabytes before the picture is
// found unreadable; such a chunk can never be read, and the file is refused
// before a decoder sees it. False for anything that is not a PNG.
bool pngChunkRunsPastTheEnd(std::string_view bytes);

}  // namespace lesson
