// SPDX-License-Identifier: GPL-3.0-or-later
// Records the lesson's voice from the content table:
//   make_lesson_voice <table> <voice overrides> <lesson dir> <espeak-ng> <lame> <output list>
// every recording the table names into <lesson dir>/voice, spoken, trimmed,
// levelled and encoded as MP3, with the manifest of what the voice was given
// (voice.tsv). <output list> names every file made, one a line.
#include "tools/ContentFiles.h"
#include "tools/VoiceRecordings.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <exception>

using namespace lesson;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7) {
        std::fputs("usage: make_lesson_voice <table> <voice overrides> <lesson dir> <espeak-ng> <lame> <output list>\n",
                   stderr);
        return 1;
    }
    try {
        ContentFiles files;
        makeVoice(args[1], args[2], QDir::cleanPath(args[3]), args[4], args[5], files);
        files.writeList(args[6]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_lesson_voice: %s\n", error.what());
    }
    return 1;
}
