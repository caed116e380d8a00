#include "app/CommandLine.h"
#include "app/ErrorDisplay.h"
#include "app/TForm1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Decided before any application object: the teacher's check must run
    // where no window system is, and open no window where there is one.
    if (lesson::isCommandLineRequest(argc, argv))
        return lesson::runCommandLine(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(lesson::kApplicationTitle);
    lesson::ErrorDisplay errors(lesson::ErrorDisplay::messageBox());
    lesson::TForm1 form(QApplication::applicationFilePath(), errors);
    form.show();
    return app.exec();
}
