// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Folders.h"

#include <string>

namespace lesson {

// The lesson's folders beside the running program, and the teacher's own
// folder in the user's data folder ($XDG_DATA_HOME, "~/.local/share").
ProgramFolders lessonFolders(const std::string& executablePath);

}  // namespace lesson
