// SPDX-License-Identifier: GPL-3.0-or-later
#include "decoding/ImageRecycler.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>

namespace lesson {
namespace {

// Fresh pixels are about to be written from top to bottom. Touched one page
// at a time, each page of a fresh picture costs the system a fault of its
// own, several times the decode's work on some virtual machines; asked for
// in one go, the pages come in a batch. Where the system cannot, the writes
// fault them in as before.
void bringInPages(QImage& image)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    static const std::uintptr_t pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(image.bits());
    const std::uintptr_t first = (begin + pageSize - 1) & ~(pageSize - 1);
    const std::uintptr_t end = (begin + std::uintptr_t(image.sizeInBytes())) & ~(pageSize - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)image;
#endif
}

}  // namespace

QImage ImageRecycler::take(int width, int height, QImage::Format format)
{
    {
        const std::lock_guard lock(m_mutex);
        for (auto it = m_spare.begin(); it != m_spare.end(); ++it) {
            if (it->width() == width && it->height() == height && it->format() == format) {
                QImage image = std::move(*it);
                m_spare.erase(it);
                m_bytes -= std::size_t(image.sizeInBytes());
                // A ratio set by its last owner is no part of the new picture.
                image.setDevicePixelRatio(1.0);
                return image;
            }
        }
    }
    QImage image(width, height, format);
    if (!image.isNull())
        bringInPages(image);
    return image;
}

void ImageRecycler::give(QImage image)
{
    // Written into by the next decode: a copy anyone still holds (a view,
    // a cache) would change under its owner.
    if (image.isNull() || !image.isDetached())
        return;
    const std::size_t bytes = std::size_t(image.sizeInBytes());
    const std::lock_guard lock(m_mutex);
    if (m_bytes + bytes > m_mostBytes)
        return;
    m_bytes += bytes;
    m_spare.push_back(std::move(image));
}

std::size_t ImageRecycler::spareBytes() const
{
    const std::lock_guard lock(m_mutex);
    return m_bytes;
}

}  // namespace lesson
