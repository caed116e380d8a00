// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lesson {

// Whether the arguments ask for the teacher's check, help or the version
// rather than the lesson window. Anything else, such as Qt's own -platform
// or -style, still opens the window as before.
bool isCommandLineRequest(int argc, char** argv);

// Answers such a request without opening a window; returns the exit status.
int runCommandLine(int argc, char** argv);

}  // namespace lesson
