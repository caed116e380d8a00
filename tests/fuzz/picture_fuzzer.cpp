// SPDX-License-Identifier: GPL-3.0-or-later
// A dictation picture of any bytes, under the extension this target is built
// for (PICTURE_EXTENSION), so that each decoder gets inputs of its own.
#include "FuzzTarget.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt finds its image plugins (ico) without an application object too, but
    // the program always has one, so they are found here the way they are there.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lesson::fuzz;
    static const std::string path = scratchFolder() + "x." PICTURE_EXTENSION;
    return runCheck([&] { checkPicture(bytesOf(data, size), path); });
}
