// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// A decoded picture: rows of 8-bit RGB triples, top row first.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Where decoded rows go: the first row and the distance between two rows.
struct RgbRows {
    std::uint8_t* first = nullptr;
    std::size_t stride = 0;
};
// Called once the picture's size is known, to provide room for its rows.
using RgbRowsFor = std::function<RgbRows(int width, int height)>;

// How a decoded pixel is laid out in its row: three bytes R, G, B, or one
// 32-bit word 0xffRRGGBB in the machine's byte order, which is how a screen
// image is held (QImage::Format_RGB32) and so is painted without converting.
enum class PixelLayout { Rgb24, Xrgb32 };

// Larger than any screen this lesson will meet, small enough that a forged
// header cannot make a decoder ask for gigabytes. Every decoder checks it as
// soon as the header is read, before it sets anything aside for the pixels.
inline constexpr long kMostPicturePixels = 64L * 1024 * 1024;

// Decodes a complete JPEG into rows that `rowsFor` provides, so a caller can
// decode straight into its own image. Throws LessonError "Cannot decode
// <name>: <reason>" with libjpeg's own reason; a file that libjpeg only warns
// about (truncated, corrupt data) is refused too, since a half picture is
// worse than none. A picture of more than kMostPicturePixels is refused
// from its header: "the picture is too large".
void decodeJpeg(std::string_view bytes, const std::string& name, const RgbRowsFor& rowsFor,
                PixelLayout layout = PixelLayout::Rgb24);
RgbImage decodeJpeg(std::string_view bytes, const std::string& name);

// Encodes RGB rows as a baseline JPEG.
std::string encodeJpeg(const RgbImage& image, int quality);

}  // namespace lesson
