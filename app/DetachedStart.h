// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace lesson {

// Starts `program` (a full path, as bytes) with no arguments, no shell and no
// search, in a session of its own, and returns at once: it outlives the
// lesson, and the lesson never waits for it nor hears whether it started.
void startDetached(const std::string& program);

}  // namespace lesson
