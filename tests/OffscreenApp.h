#pragma once

#include "widgets/ErrorDisplay.h"

#include <QApplication>

namespace lesson::testing {

// The one QApplication of a headless test or bench process: the offscreen
// platform, and sound that goes nowhere unless the run chose a driver (the
// player tests choose SDL's disk driver themselves).
class OffscreenApp {
public:
    OffscreenApp(int& argc, char** argv) : m_app((prepareEnvironment(), argc), argv)
    {
        QApplication::setApplicationName(kApplicationTitle);
    }

private:
    static void prepareEnvironment()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
    }

    QApplication m_app;
};

}  // namespace lesson::testing
