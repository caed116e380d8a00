// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace lesson {

// The bold text of the window: each page's guidance line and the help
// button's mark. One face at one size, so the first paint loads the bold
// face once (a second size cost it 0.7 ms more).
QFont emphasisFont();

}  // namespace lesson
