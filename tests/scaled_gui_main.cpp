// SPDX-License-Identifier: GPL-3.0-or-later
// The GUI tests' process on a screen with two device pixels to the pixel.
#include "OffscreenApp.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    lesson::testing::OffscreenApp app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
