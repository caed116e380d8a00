// The baseline the lesson's start-up is compared with: one empty titled window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    // Must not be part of the lesson's title, nor contain it: the window is
    // found on the X server by a substring of its title.
    window.setWindowTitle(QStringLiteral("Bench minimal Qt window"));
    window.show();
    return app.exec();
}
