// SPDX-License-Identifier: GPL-3.0-or-later
#include "decoding/KeptPixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace lesson {
namespace {

QImage smallPicture()
{
    QImage image(3, 2, QImage::Format_RGB32);
    // No two of the six pixels are alike, so swapped rows or columns would show; the last, at (2,
    // 1), is 80, 100, 7.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(40 * x, 100 * y, 7));
    }
    return image;
}

TEST(KeptPixels, AreShownAsTheyWereWrittenWithoutACopy)
{
    const QImage picture = smallPicture();
    const std::string bytes = keptPixelsBytes(picture);
    ASSERT_EQ(bytes.size(), 16U + 3 * 2 * 4);
    const QImage view = viewKeptPixels(bytes);
    EXPECT_EQ(view, picture);
    // Equal addresses show that the view borrows the string's bytes from just after the 16-byte
    // header, so the string must outlive the view.
    EXPECT_EQ(view.constBits(), reinterpret_cast<const uchar*>(bytes.data()) + 16);
    // A picture in another layout is kept in the screen's.
    EXPECT_EQ(viewKeptPixels(keptPixelsBytes(picture.convertToFormat(QImage::Format_RGB888))), picture);
}

// Whatever cannot be painted where it lies is refused, and the caller
// decodes the JPEG instead.
TEST(KeptPixels, WhatCannotBePaintedInPlaceIsRefused)
{
    const std::string good = keptPixelsBytes(smallPicture());
    const auto word = [](std::string& bytes, std::size_t offset, std::uint32_t value) {
        std::memcpy(bytes.data() + offset, &value, sizeof value);
    };
    // Each case spoils the 40 good bytes in one way. The height 0x40000000 at 12 bytes a row would
    // wrap to 0 in 32-bit arithmetic.
    const struct {
        const char* what;
        std::function<void(std::string&)> spoil;
    } cases[] = {
        {"not kept pixels", [](std::string& b) { b[0] = 'J'; }},
        {"written in the other byte order", [&](std::string& b) { word(b, 4, 0x01000000); }},
        {"cut short", [](std::string& b) { b.resize(b.size() - 4); }},
        {"longer than its rows", [](std::string& b) { b.append(4, '\0'); }},
        {"no width", [&](std::string& b) { word(b, 8, 0); }},
        {"a height past any picture", [&](std::string& b) { word(b, 12, 0x40000000); }},
        {"shorter than its header", [](std::string& b) { b.resize(12); }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one spoiling from hiding another.
        std::string bytes = good;
        c.spoil(bytes);
        EXPECT_TRUE(viewKeptPixels(bytes).isNull()) << c.what;
    }
    // Rows that do not start on a 4-byte boundary.
    const std::string shifted = " " + good;
    // Taking the substring of a string_view keeps it pointing one byte into the buffer, where
    // std::string::substr would copy the bytes elsewhere. The content equals the good bytes, so
    // only the address can cause the refusal.
    EXPECT_TRUE(viewKeptPixels(std::string_view(shifted).substr(1)).isNull()) << "off its boundary";
}

}  // namespace
}  // namespace lesson
