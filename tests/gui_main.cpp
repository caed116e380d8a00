// SPDX-License-Identifier: GPL-3.0-or-later
// One QApplication for the whole test process.
#include "OffscreenApp.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    lesson::testing::OffscreenApp app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
