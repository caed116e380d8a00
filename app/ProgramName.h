// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lesson {

// Names the program to the system, before anything asks where its data
// lives: the learner's settings and answer store are filed under these names,
// and the window and the command line must find the same ones.
void nameTheProgram();

}  // namespace lesson
