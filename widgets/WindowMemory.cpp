// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WindowMemory.h"

#include "base/MemoryPages.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

namespace lesson {

void WindowMemory::bringIn(QWidget& window)
{
    QBackingStore* store = window.backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    // Only a store of plain pixels in this process's memory; the same memory
    // is brought in once, whatever is painted into it later.
    if (!device || device->devType() != QInternal::Image)
        return;
    auto* image = static_cast<QImage*>(device);
    if (image->constBits() == m_bits && image->sizeInBytes() == m_bytes)
        return;
    m_bits = image->constBits();
    m_bytes = image->sizeInBytes();
    // Asking for the pages leaves their bytes as they are.
    bringInPages(const_cast<uchar*>(m_bits), std::size_t(m_bytes));
}

}  // namespace lesson
