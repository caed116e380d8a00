// SPDX-License-Identifier: GPL-3.0-or-later
// The baselines the lesson's start-up is compared with: one empty titled
// window, or (with --text) the same window showing one line of text, which
// adds what every window with text pays once: loading the font database.
// With --text --size <width>x<height> the window is given that size, so that
// it paints as many pixels as the window it is compared with.
#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    // Must not be part of the lesson's title, nor contain it: the window is
    // found on the X server by a substring of its title.
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    window.setWindowTitle(withText ? QStringLiteral("Bench text Qt window") : QStringLiteral("Bench minimal Qt window"));
    if (withText)
        (new QLabel(QStringLiteral("Alif 2"), &window))->move(10, 10);
    if (withText && argc > 3 && std::strcmp(argv[2], "--size") == 0) {
        const QStringList size = QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x'));
        if (size.size() == 2)
            window.resize(size[0].toInt(), size[1].toInt());
    }
    window.show();
    return app.exec();
}
