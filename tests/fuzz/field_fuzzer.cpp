// SPDX-License-Identifier: GPL-3.0-or-later
// A word list line of any bytes, and the delimiter pair its first byte picks.
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lesson::fuzz;
    return runCheck([&] { checkFieldExtraction(bytesOf(data, size)); });
}
