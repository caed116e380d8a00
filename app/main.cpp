#include "app/QuitOnSignals.h"
#include "app/TForm1.h"
#include "widgets/ErrorDisplay.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(lesson::kApplicationTitle);
    lesson::QuitOnSignals quitOnSignals;
    lesson::ErrorDisplay errors(lesson::ErrorDisplay::messageBox());
    lesson::TForm1 form(QApplication::applicationFilePath(), errors);
    form.show();
    return app.exec();
}
