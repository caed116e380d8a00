// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the programs the click-to-sound bench measures. SDL's disk
// audio driver writes through stdio, which gathers 4096 bytes before they
// reach the file: with a 512-frame period (2048 bytes) every second period
// would be held back one period, and the writes' timestamps would be late by
// as much as is being measured. The driver's file alone is made unbuffered.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

FILE* unbuffered(FILE* file, const char* path)
{
    const char* disk = getenv("SDL_DISKAUDIOFILE");
    if (file && disk && strcmp(path, disk) == 0)
        setvbuf(file, nullptr, _IONBF, 0);
    return file;
}

using Open = FILE* (*)(const char*, const char*);

}  // namespace

extern "C" {

FILE* fopen(const char* path, const char* mode)
{
    const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen"));
    return unbuffered(real(path, mode), path);
}

FILE* fopen64(const char* path, const char* mode)
{
    const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen64"));
    return unbuffered(real(path, mode), path);
}

}  // extern "C"
