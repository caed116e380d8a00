// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decoding/ImageRecycler.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <exception>
#include <functional>
#include <string>

namespace lesson {

// What a decode came to: the picture, or what made it fail (the learner's
// error text, thrown again where it is shown).
struct DecodedPicture {
    QImage image;
    std::exception_ptr error;
};

// Decodes one picture file, throwing the learner's error text; it may take
// its pixels from `spare`. Runs on a decoding thread: it must touch nothing
// the window's thread owns.
using PictureDecode = std::function<QImage(const std::string& file, ImageRecycler& spare)>;

// Pictures decoded off the window's thread. A page asks, goes on painting
// what it has, and gets the picture back on the window's thread once it is
// decoded, so a large picture never holds the window. Made and used on the
// window's thread.
class PictureWorkers : public QObject {
    Q_OBJECT
public:
    // At most two threads, as the letter pages show a few small pictures
    // each, and never the window's core: on a machine of two cores, two
    // decoding threads would take turns with the window's thread, and the
    // page being switched to would reach the screen later for them. At most
    // `spareBytes` of pictures let go are kept for reuse.
    explicit PictureWorkers(std::size_t spareBytes, int threads = threadsBesideTheWindow());
    static int threadsBesideTheWindow();
    // Drops what was asked for and not started, and waits for what was.
    ~PictureWorkers() override;

    // Decodes `file` on a decoding thread; `done` then runs on the window's
    // thread, unless `receiver` has been destroyed meanwhile. Requests are
    // started in the order they were made.
    void decode(QObject* receiver, std::string file, PictureDecode decode,
                std::function<void(DecodedPicture)> done);

    // A picture a page lets go of, for a later decode of the same size.
    void recycle(QImage image) { m_spare.give(std::move(image)); }
    ImageRecycler& spare() { return m_spare; }

    // Until every request made so far has been delivered; for tests and
    // measurements, never for the window.
    bool idle() const { return m_inFlight == 0; }

    // How long the decoding rests before the memory the pictures let go of
    // is handed back to the system.
    static constexpr int kRestBeforeGivingBackMs = 2000;

private:
    ImageRecycler m_spare;
    QThreadPool m_threads;
    int m_inFlight = 0;
    QTimer m_rest;
};

}  // namespace lesson
