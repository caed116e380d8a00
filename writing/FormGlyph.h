// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/LetterForms.h"

#include <QPainterPath>

#include <string_view>

namespace lesson {

// The lesson's Naskh face at one thousand pixels to the em, unhinted: the
// size the stroke table's units are measured in.
QFont strokeTableFont();

// The form's outline as the lesson's Naskh face draws it, in the stroke
// table's units: from where the form's text starts on its baseline, y down.
QPainterPath formOutline(std::string_view letter, LetterForm form);

}  // namespace lesson
