#pragma once

#include <cstdint>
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

// Decodes a complete JPEG. Throws LessonError "Cannot decode <name>: <reason>"
// with libjpeg's own reason; a file that libjpeg only warns about (truncated,
// corrupt data) is refused too, since a half picture is worse than none.
RgbImage decodeJpeg(std::string_view bytes, const std::string& name);

// Encodes RGB rows as a baseline JPEG.
std::string encodeJpeg(const RgbImage& image, int quality);

}  // namespace lesson
