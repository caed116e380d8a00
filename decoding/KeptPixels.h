// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <string>
#include <string_view>

namespace lesson {

// A picture kept decoded, so that it can be painted where its bytes lie
// without decoding or copying: a 16-byte header ("XR32", the number 1 in the
// writer's byte order, the width and the height as 32-bit numbers) and then
// the rows, top first, each pixel one 32-bit word 0xffRRGGBB in that byte
// order, the screen's own layout (QImage::Format_RGB32).
std::string keptPixelsBytes(const QImage& image);

// An image over `bytes` themselves, which must outlive every copy of it.
// Null where they cannot be painted in place: not kept pixels, cut short,
// written in the other byte order, or not on a 4-byte boundary; the caller
// then decodes the picture as it would without them.
QImage viewKeptPixels(std::string_view bytes);

}  // namespace lesson
