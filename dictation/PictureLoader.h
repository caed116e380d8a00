#pragma once

#include <QImage>

#include <string>

namespace lesson {

// Loads a dictation picture with the decoder its extension names. Throws the
// learner's error text: an unknown extension, a file that cannot be opened,
// or the decoder's own reason, naming the file.
QImage loadPicture(const std::string& path);

}  // namespace lesson
