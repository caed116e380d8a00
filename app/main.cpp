#include "app/QuitOnSignals.h"
#include "app/TForm1.h"
#include "app/Translations.h"
#include "widgets/ErrorDisplay.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(lesson::kApplicationTitle);
    lesson::QuitOnSignals quitOnSignals;
    const lesson::Translations translations(app, QLocale());
    lesson::ErrorDisplay errors(lesson::ErrorDisplay::messageBox());
    lesson::TForm1 form(QApplication::applicationFilePath(), errors);
    form.show();
    return app.exec();
}
