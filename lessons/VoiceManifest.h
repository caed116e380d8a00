// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// The manifest of the recordings, voice/voice.tsv: one line per recording,
// "file<TAB>what it says<TAB>the engine's exact input". The voice tool writes
// it; the Practice page reads it to know which recordings sound alike.
struct VoiceLine {
    std::string file;
    std::string written;  // the spoken parts in the table's spelling, joined by "، "
    std::string input;
};
std::string manifestText(const std::vector<VoiceLine>& lines);
// Throws LessonError naming the line of the first malformed entry.
std::vector<VoiceLine> parseManifest(std::string_view text);

}  // namespace lesson
