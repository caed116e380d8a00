#include "app/CommandLine.h"
#include "app/QuitOnSignals.h"
#include "app/TForm1.h"
#include "app/Translations.h"
#include "widgets/ErrorDisplay.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    // Decided before any application object: the teacher's check must run
    // where no window system is, and open no window where there is one.
    if (lesson::isCommandLineRequest(argc, argv))
        return lesson::runCommandLine(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(lesson::kApplicationTitle);
    lesson::QuitOnSignals quitOnSignals;
    const lesson::Translations translations(app, QLocale());
    lesson::ErrorDisplay errors(lesson::ErrorDisplay::messageBox());
    lesson::TForm1 form(QApplication::applicationFilePath(), errors);
    form.show();
    return app.exec();
}
