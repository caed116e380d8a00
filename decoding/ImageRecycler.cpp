// SPDX-License-Identifier: GPL-3.0-or-later
#include "decoding/ImageRecycler.h"

#include "base/MemoryPages.h"

namespace lesson {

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
        bringInPages(image.bits(), std::size_t(image.sizeInBytes()));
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
