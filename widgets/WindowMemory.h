// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QWidget;

namespace lesson {

// The memory a top-level window is painted into, brought in by one request
// the first time it is painted, and again each time it is made anew for a
// new size. Painted into as it comes, each of its pages costs the system a
// fault of its own: for a lesson window several milliseconds of the first
// paint on some virtual machines, before the learner sees anything.
//
// Called from the window's paintEvent before anything is painted there. The
// window then fills its own background in paintEvent and says its paint is
// opaque (Qt::WA_OpaquePaintEvent): otherwise Qt fills a window's background
// before paintEvent, a page at a time.
class WindowMemory {
public:
    void bringIn(QWidget& window);

private:
    const uchar* m_bits = nullptr;
    qsizetype m_bytes = 0;
};

}  // namespace lesson
