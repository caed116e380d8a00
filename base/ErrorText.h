// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace lesson {

// The error box shows a message as a sentence: a full stop is added when the
// last character sorts after "." (so "...)" or "..." stay as they are).
std::string asSentence(std::string message);

}  // namespace lesson
