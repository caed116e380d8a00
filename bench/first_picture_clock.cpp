// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into both programs the start-up bench compares. Qt's X11 backing
// store hands each painted picture to the server by MIT-SHM; the first such
// request closes the first paint. At that moment this reads the process's CPU
// clock (every thread) and appends it, in microseconds, to the file named by
// BENCH_FIRST_PICTURE_FILE. Reading it here, inside the process, counts the
// whole first paint and nothing the program does after it, which a watcher
// in another process cannot tell apart.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// The request's types, spelled out: the bench is built without xcb's headers.
struct Cookie {
    unsigned int sequence;
};
struct Connection;
using PutImage = Cookie (*)(Connection*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                            uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);

bool recorded = false;

void recordFirstPicture()
{
    if (recorded)
        return;
    recorded = true;
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const char* path = getenv("BENCH_FIRST_PICTURE_FILE");
    if (!path)
        return;
    if (FILE* file = fopen(path, "a")) {
        fprintf(file, "%lld\n", static_cast<long long>(cpu.tv_sec) * 1000000 + cpu.tv_nsec / 1000);
        fclose(file);
    }
}

}  // namespace

extern "C" Cookie xcb_shm_put_image(Connection* connection, uint32_t drawable, uint32_t gc, uint16_t totalWidth,
                                    uint16_t totalHeight, uint16_t srcX, uint16_t srcY, uint16_t srcWidth,
                                    uint16_t srcHeight, int16_t dstX, int16_t dstY, uint8_t depth, uint8_t format,
                                    uint8_t sendEvent, uint32_t segment, uint32_t offset)
{
    recordFirstPicture();
    // Qt's platform plugin is opened with local symbols, so RTLD_NEXT would
    // not see its libxcb-shm; by then the library is loaded, and asked by name.
    static const auto real = reinterpret_cast<PutImage>(
        dlsym(dlopen("libxcb-shm.so.0", RTLD_LAZY | RTLD_NOLOAD), "xcb_shm_put_image"));
    return real(connection, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX, dstY, depth,
                format, sendEvent, segment, offset);
}
