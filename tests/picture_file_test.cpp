// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/LessonError.h"
#include "base/PictureFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace lesson {
namespace {

// Checks two judgements made about a picture before it is decoded: its kind, taken from the file
// name alone, and whether a PNG's chunks fit in the bytes at hand. Both are given plain strings,
// so no picture files are needed. An unknown extension comes back as a LessonError whose exact
// text is compared, while the chunk check answers with a bool.
TEST(PictureFile, KindByExtensionWithoutRegardToCase)
{
    // Only the part after the last dot counts, so a.b.bmp is a bitmap.
    const std::pair<const char*, PictureKind> known[] = {
        {"/l/images/lion.jpg", PictureKind::Jpeg},     {"/l/images/LION.JPG", PictureKind::Jpeg},
        {"/l/images/lion.Jpeg", PictureKind::Jpeg},    {"/l/images/a.b.bmp", PictureKind::Bitmap},
        {"/l/images/icon.ICO", PictureKind::Icon},     {"/l/images/old.wmf", PictureKind::Metafile},
        {"/l/images/old.EMF", PictureKind::Metafile},  {"/l/images/strip.png", PictureKind::Png},
    };
    for (const auto& [path, kind] : known)
        EXPECT_EQ(pictureKindOf(path), kind) << path;
}

TEST(PictureFile, UnknownExtensionIsNamedInTheError)
{
    // A name without a dot is reported as a bare dot. A trailing space belongs to the extension
    // and is not trimmed, so ".jpg " is unknown.
    const std::pair<const char*, const char*> unknown[] = {
        {"/l/images/", "Unknown picture file extension (.)"},
        {"/l/images/lion", "Unknown picture file extension (.)"},
        {"/l/images/lion.gif", "Unknown picture file extension (.gif)"},
        {"/l/images/lion.jpg ", "Unknown picture file extension (.jpg )"},
        // A dot in a folder name is not an extension.
        {"/l/images.old/lion", "Unknown picture file extension (.)"},
    };
    for (const auto& [path, message] : unknown) {
        try {
            pictureKindOf(path);
            // Without this, a call that returns normally would skip the catch block and the test
            // would pass.
            ADD_FAILURE() << path << " was accepted";
        } catch (const LessonError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

TEST(PictureFile, PngChunkRunningPastTheEndIsFoundBeforeAnyDecoder)
{
    const std::string signature("\x89PNG\r\n\x1a\n", 8);
    // Builds a chunk as PNG lays it out: a four-byte length with the highest byte first, the type,
    // the data and four checksum bytes, left zero. The claimed length is separate from the bytes
    // given, so a chunk can lie; 13 becomes 0, 0, 0, 13.
    const auto chunk = [](std::uint32_t length, const char* type, std::size_t bytesGiven) {
        std::string bytes;
        for (int i = 3; i >= 0; --i)
            bytes += char((length >> (8 * i)) & 0xFF);
        return bytes + type + std::string(bytesGiven, 'x') + std::string(4, '\0');
    };
    const std::string header = chunk(13, "IHDR", 13);
    const struct {
        const char* name;
        std::string bytes;
        bool runsPast;
    } cases[] = {
        {"whole", signature + header + chunk(4, "IDAT", 4) + chunk(0, "IEND", 0), false},
        // A few hundred bytes once claimed 1.9 GB of text.
        {"text chunk claiming 1.9 GB", signature + header + chunk(1886283557u, "tEXt", 200), true},
        {"chunk one byte longer than the file", signature + header + chunk(5, "IDAT", 4).substr(0, 12), true},
        {"cut inside a chunk's length", signature + header + "\0\0", false},
        {"nothing after IEND is read", signature + chunk(0, "IEND", 0) + chunk(99999, "tEXt", 0), false},
        {"no PNG", "GIF89a" + chunk(99999, "tEXt", 0), false},
        {"signature only", signature, false},
    };
    // False does not mean a valid PNG, as the GIF and the bare signature show. In the one-byte
    // case substr keeps length, type and four data bytes, dropping the checksum, which would
    // otherwise supply the fifth byte claimed.
    for (const auto& c : cases)
        EXPECT_EQ(pngChunkRunsPastTheEnd(c.bytes), c.runsPast) << c.name;
}

}  // namespace
}  // namespace lesson
