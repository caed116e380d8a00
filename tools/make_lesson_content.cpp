// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the lesson's pictures and recordings from the content table:
//   make_lesson_content pictures <table> <resource dir> <lesson dir>
//     letter-page pictures and their .qrc into <resource dir>; dictation
//     pictures into <lesson dir>/images and the word list <lesson dir>/files/m.txt;
//     every picture also at twice its size, as <name>@2x.jpg
//   make_lesson_content voice <table> <voice overrides> <voice dir> <espeak-ng> <lame>
//     every recording the table names, spoken, trimmed, levelled and encoded
//     as MP3, and the manifest of what the voice was given (voice.tsv)
#include "tools/LessonPictures.h"
#include "tools/VoiceRecordings.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

using namespace lesson;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 5 && args[1] == "pictures") {
            writeLessonPictures(args[2], args[3], args[4]);
            return 0;
        }
        if (args.size() == 7 && args[1] == "voice") {
            makeVoice(args[2], args[3], args[4], args[5], args[6]);
            return 0;
        }
        std::fputs("usage: make_lesson_content pictures <table> <resource dir> <lesson dir>\n"
                   "       make_lesson_content voice <table> <voice overrides> <voice dir> <espeak-ng> <lame>\n",
                   stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_lesson_content: %s\n", error.what());
    }
    return 1;
}
