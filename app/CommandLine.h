// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lesson {

// Whether the arguments ask for anything but the lesson window: the teacher's
// check, the teacher's folder, help, the version, or a mistake. Only Qt's own
// window options (-platform, -style, ...) still open the window.
bool isCommandLineRequest(int argc, char** argv);

// Answers such a request without opening a window; returns the exit status
// (2 for a mistyped command, after the usage on stderr).
int runCommandLine(int argc, char** argv);

// Watches the window system's start: where there is no display, the program
// says so in one line and ends with status 1, instead of Qt's abort. The
// messages Qt gives on a start that works pass on once it has started.
class WindowSystemStart {
public:
    WindowSystemStart();
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;

    // The window system is up: Qt's messages go their usual way again.
    void started();
};

}  // namespace lesson
