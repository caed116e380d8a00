// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/LessonError.h"
#include "base/Jpeg.h"

#include <gtest/gtest.h>

namespace lesson {
namespace {

RgbImage gradient(int width, int height)
{
    RgbImage image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red rises to the right and green downwards, so swapped channels or axes cannot pass
            // as small differences. Dividing by the width keeps values below 255: at width 97 the
            // last column gives 96 * 255 / 97 = 252.
            image.pixels.push_back(std::uint8_t(x * 255 / width));
            image.pixels.push_back(std::uint8_t(y * 255 / height));
            image.pixels.push_back(128);
        }
    }
    return image;
}

TEST(Jpeg, RoundTripKeepsSizeAndColours)
{
    const RgbImage original = gradient(97, 31);
    const RgbImage decoded = decodeJpeg(encodeJpeg(original, 95), "gradient.jpg");
    ASSERT_EQ(decoded.width, 97);
    ASSERT_EQ(decoded.height, 31);
    // The loop below indexes both buffers by the original's size, 97 * 31 * 3 = 9021 bytes, so a
    // mismatch has to end the test here.
    ASSERT_EQ(decoded.pixels.size(), original.pixels.size());
    // JPEG is lossy, so bytes need only be close; the limit holds for the worst single byte, not
    // an average.
    int worst = 0;
    for (std::size_t i = 0; i < original.pixels.size(); ++i)
        worst = std::max(worst, std::abs(int(original.pixels[i]) - int(decoded.pixels[i])));
    EXPECT_LT(worst, 24);
}

TEST(Jpeg, BrokenDataBecomesAnErrorNamingTheFile)
{
    const std::string good = encodeJpeg(gradient(64, 64), 90);
    const std::pair<const char*, std::string> broken[] = {
        {"empty", ""},
        {"text", "this is not a picture"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"header only", good.substr(0, 200)},
        {"no end marker", good.substr(0, good.size() - 2)},
    };
    for (const auto& [what, bytes] : broken) {
        try {
            decodeJpeg(bytes, "/l/images/lion.jpg");
            ADD_FAILURE() << what << " decoded";
        } catch (const LessonError& error) {
            // A search from position 0 backwards can match only at the start, so any other result
            // means the message lacks this prefix.
            EXPECT_EQ(std::string(error.what()).rfind("Cannot decode /l/images/lion.jpg: ", 0), 0u)
                << what << ": " << error.what();
            EXPECT_GT(std::string(error.what()).size(), std::string("Cannot decode /l/images/lion.jpg: ").size());
        }
    }
}

}  // namespace
}  // namespace lesson
