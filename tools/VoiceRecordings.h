// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lesson {

// Speaks every recording the content table names into <voice dir>: the
// engine's input per recording goes into <voice dir>/voice.tsv, each recording
// is trimmed to its speech, levelled and encoded as MP3 by lame.
void makeVoice(const QString& tablePath, const QString& overridesPath, const QString& voiceDir, const QString& espeak,
               const QString& lame);

}  // namespace lesson
