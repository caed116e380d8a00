// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lesson {

class ContentFiles;

// Speaks every recording the content table names into <lessonDir>/voice: the
// engine's input per recording goes into voice/voice.tsv, each recording is
// trimmed to its speech, levelled and encoded as MP3 by lame. `files` learns
// of each.
void makeVoice(const QString& tablePath, const QString& overridesPath, const QString& lessonDir, const QString& espeak,
               const QString& lame, ContentFiles& files);

}  // namespace lesson
