// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/LessonError.h"
#include "base/PictureFile.h"

#include <gtest/gtest.h>

namespace lesson {
namespace {

TEST(PictureFile, KindByExtensionWithoutRegardToCase)
{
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
            ADD_FAILURE() << path << " was accepted";
        } catch (const LessonError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

}  // namespace
}  // namespace lesson
