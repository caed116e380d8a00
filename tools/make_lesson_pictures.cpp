// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the lesson's pictures from the content table:
//   make_lesson_pictures <table> <qrc file> <lesson dir> <output list>
// the letter-page pictures beside <qrc file>, which lists them for the
// resource compiler (those at 2x in <qrc file> named at 2x); the dictation
// pictures into <lesson dir>/images and the word list into <lesson dir>/files;
// every picture at each of its scales.
// <output list> names every file made, one a line.
#include "tools/ContentFiles.h"
#include "tools/LessonPictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

using namespace lesson;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fputs("usage: make_lesson_pictures <table> <qrc file> <lesson dir> <output list>\n", stderr);
        return 1;
    }
    try {
        ContentFiles files;
        writeLessonPictures(args[1], QDir::cleanPath(args[2]), QDir::cleanPath(args[3]), files);
        files.writeList(args[4]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_lesson_pictures: %s\n", error.what());
    }
    return 1;
}
