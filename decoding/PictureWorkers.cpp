// SPDX-License-Identifier: GPL-3.0-or-later
#include "decoding/PictureWorkers.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <new>

namespace lesson {

PictureWorkers::PictureWorkers(std::size_t spareBytes, int threads) : m_spare(spareBytes)
{
    m_threads.setMaxThreadCount(threads);
    // Kept between pages: a learner switches pages every few seconds, and
    // a thread made afresh for each would cost more than the decode.
    m_threads.setExpiryTimeout(-1);
    // The pages let go of their pictures as the learner moves on; the
    // allocator keeps what they freed, in the heaps of the threads that
    // decoded them, until told otherwise. Told once the learner has rested
    // on a page, never while a switch is under way.
    m_rest.setSingleShot(true);
    m_rest.setInterval(kRestBeforeGivingBackMs);
    connect(&m_rest, &QTimer::timeout, this, [this] {
#if defined(__GLIBC__)
        if (idle())
            malloc_trim(0);
#endif
    });
}

int PictureWorkers::threadsBesideTheWindow()
{
    return std::clamp(QThread::idealThreadCount() - 1, 1, 2);
}

PictureWorkers::~PictureWorkers()
{
    m_threads.clear();
    m_threads.waitForDone();
}

void PictureWorkers::decode(QObject* receiver, std::string file, PictureDecode decode,
                            std::function<void(DecodedPicture)> done)
{
    ++m_inFlight;
    // Delivered through this object, which outlives every decoding thread;
    // the receiver is looked at only on the window's thread, where it dies.
    QPointer<QObject> target(receiver);
    m_threads.start([this, target, file = std::move(file), decode = std::move(decode),
                     done = std::move(done)]() mutable {
        DecodedPicture result;
        try {
            result.image = decode(file, m_spare);
        } catch (...) {
            result.error = std::current_exception();
        }
        QMetaObject::invokeMethod(
            this,
            [this, target, done = std::move(done), result = std::move(result)]() mutable {
                --m_inFlight;
                if (target)
                    done(std::move(result));
                if (idle())
                    m_rest.start();
            },
            Qt::QueuedConnection);
    });
}

}  // namespace lesson
