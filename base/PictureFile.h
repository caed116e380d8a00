// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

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

}  // namespace lesson
