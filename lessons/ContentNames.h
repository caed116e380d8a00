// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names the lesson's content goes by, for the program, the generators
// that make the content and the tests that check it. The folders beside the
// program and the word list's name (base/Folders.h) and a picture's
// double-size twin (base/PictureFile.h) are rules the lower folders need as
// well; they are written there and reached through this header.

#include "base/Folders.h"
#include "base/PictureFile.h"
#include "lessons/LessonTable.h"

#include <array>
#include <string>
#include <string_view>

namespace lesson {

// Every picture is made at its own size and at twice it.
inline constexpr std::array<int, 2> kPictureScales{1, 2};
// "Image3.jpg" at scale 1, "Image3@2x.jpg" at scale 2.
std::string atScale(const std::string& file, int scale);

// The letter pages' pictures are compiled into the program under this
// resource prefix; the generator makes them in a folder of the same name
// beside the resource list it writes.
inline constexpr std::string_view kLetterPictureFolder = "letter-pages";
// "Image3.jpg": a letter-page control's picture.
std::string letterPictureFile(const std::string& control);
// ":/letter-pages/Image3.jpg": where the program finds it.
std::string letterPictureResource(const std::string& control);
// The page a learner meets first, with no page of their own to come back to.
// Its pictures are compiled in decoded as well, so that the window's first
// paint has them without decoding them.
inline constexpr int kFirstPage = 1;
// "Image3.jpg" -> "Image3.pixels", ":/letter-pages/Image3@2x.jpg" ->
// ":/letter-pages/Image3@2x.pixels": the same picture kept decoded
// (decoding/KeptPixels.h).
std::string keptPixelsFile(const std::string& picture);
// "letter-pages.qrc" -> "letter-pages-kept.qrc": the resource list of the
// pictures kept decoded, beside the list of the JPEGs.
std::string keptPixelsList(const std::string& list);

// "oroszlán" -> "oroszlan": dictation file names stay ASCII so that any
// system can carry the list around. Lower case; a Hungarian accented vowel
// loses its accent; any other character but a-z and 0-9 becomes "-".
std::string asciiName(std::string_view word);

// The dictation pictures in images/ a word row gives: the word's picture
// named by its English word, its strip by its Hungarian word, and the word's
// picture without the written word, which the check shows while the learner
// writes it ("lion.jpg", "oroszlan.jpg", "lion-noword.jpg"). The picture
// generator refuses a table that would give two pictures one name.
struct DictationPictureNames {
    std::string word;
    std::string strip;
    std::string wordless;
};
DictationPictureNames dictationPictureNames(const PictureRow& word);

}  // namespace lesson
