// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lesson {

// The places of the Dictation page's two pictures. A picture is shown at its
// natural size from the place's top-left corner and cut at its edges, so the
// teacher's check compares every picture with these.
struct PicturePlace {
    int left;
    int top;
    int width;
    int height;
};
inline constexpr PicturePlace kWordPicturePlace{296, 56, 380, 145};
inline constexpr PicturePlace kCaptionPicturePlace{296, 224, 380, 50};

}  // namespace lesson
