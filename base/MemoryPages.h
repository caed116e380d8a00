// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace lesson {

// Fresh memory about to be written from start to end, asked of the system in
// one go. Touched one page at a time, each page costs the system a fault of
// its own, several times the work written into it on some virtual machines;
// asked for at once, the pages come in a batch. What the memory holds is
// left as it is. Where the system cannot, the writes fault the pages in as
// before.
void bringInPages(void* begin, std::size_t bytes);

// Read-only bytes of the program file no longer in use, taken out of this
// process's memory until they are read again; the system keeps them cached,
// so reading them again costs a few faults, not the disk. Only for bytes
// that are never written: anything written there would be lost.
void letProgramPagesGo(const void* begin, std::size_t bytes);

}  // namespace lesson
