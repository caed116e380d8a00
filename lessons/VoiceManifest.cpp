// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/VoiceManifest.h"

#include "base/LessonError.h"
#include "base/Lines.h"

namespace lesson {

// Writes the manifest as tab-separated lines under a comment heading, and reads such text back
// into the same fields. Nothing is escaped: the first two fields must hold no tab, and no field a
// line break.
std::string manifestText(const std::vector<VoiceLine>& lines)
{
    std::string text =
        "# What each recording says: file, the words in the lesson's spelling, and the exact input\n"
        "# espeak-ng -v ar was given ([[...]] is phoneme input). Hear one again with\n"
        "#   espeak-ng -v ar -s 120 \"<input>\"\n";
    for (const VoiceLine& line : lines)
        text += line.file + '\t' + line.written + '\t' + line.input + '\n';
    return text;
}

std::vector<VoiceLine> parseManifest(std::string_view text)
{
    std::vector<VoiceLine> lines;
    std::size_t lineNumber = 0;
    for (const std::string& line : splitLines(text)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        const auto first = line.find('\t');
        // A missing first tab is passed on as npos, so the one test below covers both; searching
        // from npos + 1 would wrap round to the line's start.
        const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos)
            throw LessonError("Voice manifest, line " + std::to_string(lineNumber) + ": expected three columns");
        // Later tabs stay in the third column.
        lines.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)});
    }
    return lines;
}

}  // namespace lesson
