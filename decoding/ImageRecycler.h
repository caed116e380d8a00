// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <cstddef>
#include <mutex>
#include <vector>

namespace lesson {

// Images a page let go of, kept for the next decode of the same size: the
// letter pages' pictures come in a handful of sizes, so a page shown again
// mostly decodes into memory it already had instead of asking for fresh
// megabytes each time. Shared between the window's thread and the decoding
// threads.
class ImageRecycler {
public:
    explicit ImageRecycler(std::size_t mostBytes) : m_mostBytes(mostBytes) {}

    // An image of that size and format whose pixels are to be overwritten:
    // one given back if there is one, else a fresh one (null when memory
    // runs out).
    QImage take(int width, int height, QImage::Format format);
    // Keeps `image` for a later take(), unless something else still shares
    // its pixels or the spare images already hold mostBytes.
    void give(QImage image);

    std::size_t spareBytes() const;

private:
    mutable std::mutex m_mutex;
    std::vector<QImage> m_spare;
    std::size_t m_bytes = 0;
    const std::size_t m_mostBytes;
};

}  // namespace lesson
