// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ProgramName.h"
#include "app/TForm1.h"

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace lesson::testing {

// The one QApplication of a headless test or bench process: the offscreen
// platform, and sound that goes nowhere unless the run chose a driver (the
// player tests choose SDL's disk driver themselves).
//
// The offscreen screen is 1280x1024, room for the window at its design size,
// unless the run names another in LESSON_TEST_SCREEN ("1024x600"); the
// offscreen platform reads its screens from a file given with the platform.
class OffscreenApp {
public:
    OffscreenApp(int& argc, char** argv) : m_app((prepareEnvironment(m_screenFile, m_dataHome), argc), argv)
    {
        std::filesystem::remove(m_screenFile);
        nameTheProgram();
    }
    ~OffscreenApp() { std::filesystem::remove_all(m_dataHome); }

private:
    static void prepareEnvironment(std::filesystem::path& screenFile, std::filesystem::path& dataHome)
    {
        int width = 1280;
        int height = 1024;
        const QByteArray asked = qgetenv("LESSON_TEST_SCREEN");
        if (!asked.isEmpty() && std::sscanf(asked.constData(), "%dx%d", &width, &height) != 2)
            std::fprintf(stderr, "LESSON_TEST_SCREEN=%s is not WIDTHxHEIGHT\n", asked.constData());
        screenFile = std::filesystem::temp_directory_path() /
                     ("lesson-screen-" + std::to_string(::getpid()) + ".json");
        std::ofstream(screenFile) << R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": )" << width
                                  << R"(, "height": )" << height << R"(, "logicalDpi": 96}]})";
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screenFile.string().c_str());
        // The learner's settings and answers of this process only: a test
        // never reads what an earlier run left, nor writes the user's own, and
        // a teacher's folder of the machine's user does not change what it sees.
        dataHome = std::filesystem::temp_directory_path() / ("lesson-data-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataHome);
        qputenv("XDG_DATA_HOME", (dataHome / "data").string().c_str());
        qputenv("XDG_CONFIG_HOME", (dataHome / "config").string().c_str());
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
    }

    std::filesystem::path m_screenFile;
    std::filesystem::path m_dataHome;
    QApplication m_app;
};

}  // namespace lesson::testing
