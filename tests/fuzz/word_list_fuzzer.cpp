// SPDX-License-Identifier: GPL-3.0-or-later
// "m.txt" of any bytes: split into lines and loaded through the word list.
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lesson::fuzz;
    return runCheck([&] { checkWordList(bytesOf(data, size), scratchFolder()); });
}
