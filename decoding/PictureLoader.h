// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include "decoding/ImageRecycler.h"

#include <string>
#include <string_view>

namespace lesson {

// Loads a dictation picture with the decoder its extension names. Throws the
// learner's error text: an unknown extension, a file that cannot be opened,
// or the decoder's own reason, naming the file. A JPEG's pixels come from
// `spare` when it is given.
QImage loadPicture(const std::string& path, ImageRecycler* spare = nullptr);

// A JPEG held in memory, decoded with libjpeg; errors name `name`.
QImage decodeJpegImage(std::string_view bytes, const std::string& name, ImageRecycler* spare = nullptr);

}  // namespace lesson
