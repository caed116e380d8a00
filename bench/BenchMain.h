// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/OffscreenApp.h"

#include <cstdio>
#include <exception>

namespace bench {

// A window bench's main: the offscreen application, then `run`. A bench that
// cannot measure (bench::fail) says why and fails, rather than print a figure.
template <typename Run>
int windowBenchMain(int argc, char** argv, Run run)
{
    lesson::testing::OffscreenApp app(argc, argv);
    try {
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

}  // namespace bench
