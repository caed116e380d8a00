// SPDX-License-Identifier: GPL-3.0-or-later
#include "decoding/KeptPixels.h"

#include <cstdint>
#include <cstring>

namespace lesson {

namespace {

constexpr char kMagic[4] = {'X', 'R', '3', '2'};
constexpr std::size_t kHeaderBytes = 16;

void putWord(std::string& out, std::uint32_t word)
{
    out.append(reinterpret_cast<const char*>(&word), sizeof word);
}

// Copied out, not read through a cast pointer, since the view may start at any address; the caller
// has checked the length.
std::uint32_t wordAt(std::string_view bytes, std::size_t offset)
{
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

}  // namespace

// A null image gives a bare header with zero sizes, which viewKeptPixels() refuses.
std::string keptPixelsBytes(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const std::size_t rowBytes = std::size_t(rgb.width()) * 4;
    std::string out(kMagic, sizeof kMagic);
    out.reserve(kHeaderBytes + rowBytes * std::size_t(rgb.height()));
    putWord(out, 1);
    putWord(out, std::uint32_t(rgb.width()));
    putWord(out, std::uint32_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        out.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rowBytes);
    return out;
}

QImage viewKeptPixels(std::string_view bytes)
{
    // The length is tested first, as the tests after it read inside the header.
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0 || wordAt(bytes, 4) != 1)
        return {};
    const std::uint64_t width = wordAt(bytes, 8);
    const std::uint64_t height = wordAt(bytes, 12);
    // With both sides at most 0x8000 the product stays within 2^32, so 64 bits cannot overflow. A
    // 2 by 3 picture needs exactly 24 bytes after the header; extra bytes are refused like missing
    // ones.
    if (width == 0 || height == 0 || width > 0x8000 || height > 0x8000 ||
        bytes.size() - kHeaderBytes != width * height * 4)
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.data() + kHeaderBytes);
    // QImage reads a row's words as words.
    if (reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) != 0)
        return {};
    // Given const data, Qt copies the pixels before any write through the image.
    return QImage(pixels, int(width), int(height), qsizetype(width * 4), QImage::Format_RGB32);
}

}  // namespace lesson
