// SPDX-License-Identifier: GPL-3.0-or-later
#include "decoding/PictureWorkers.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>

#include <new>

namespace lesson {

PictureWorkers::PictureWorkers(std::size_t spareBytes, int threads) : m_spare(spareBytes)
{
    m_threads.setMaxThreadCount(threads);
    // Kept between pages: a learner switches pages every few seconds, and
    // a thread made afresh for each would cost more than the decode.
    m_threads.setExpiryTimeout(-1);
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
            },
            Qt::QueuedConnection);
    });
}

}  // namespace lesson
