// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/EmphasisFont.h"

#include <QApplication>

namespace lesson {

// Takes the application's label font and makes it 16 pixels tall and bold.
QFont emphasisFont()
{
    QFont font = QApplication::font("QLabel");
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

}  // namespace lesson
