// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Message.h"

#include <QString>

#include <string>

namespace lesson {

// A message in the interface's language, as 8-bit text in the system's
// encoding (the form file names come in), with its arguments as they are.
std::string inLearnersLanguage(const Message& message);
// The same, for a widget.
QString translated(const Message& message);

}  // namespace lesson
