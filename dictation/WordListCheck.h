// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Folders.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <unordered_map>

namespace lesson {

class RecordingPlayer;

// A teacher's check of a word list before a class: the list is read as the
// dictation reads it, and every entry is tried as a step would try it (both
// pictures decoded, the recording opened by the player), but every field of
// every entry, so one run finds all that is wrong. Nothing is shown; the
// player is expected to sit on a silent audio driver.
class WordListCheck {
public:
    struct Summary {
        std::size_t entries = 0;
        std::size_t withProblems = 0;
        // An empty list does not work either: the dictation would fail at
        // every step for want of a word.
        bool allWork() const { return entries > 0 && withProblems == 0; }
    };

    WordListCheck(ProgramFolders folders, RecordingPlayer& player) : m_folders(std::move(folders)), m_player(player)
    {
    }

    // Writes one line per problem to `out`, "m.txt:7: picture (kitten.jpg):
    // Cannot open file .../images/kitten.jpg", then the summary line. Throws
    // the dictation's error when the list itself cannot be read.
    Summary run(const std::string& listPath, std::ostream& out);

    // "113 entries, 2 with problems".
    static std::string summaryText(const Summary& summary);

private:
    // The error text of one file, or empty when it works. A file named on
    // many lines is tried once: a list of thousands of lines over a hundred
    // words costs a hundred tries, and the answer cannot differ.
    const std::string& pictureProblem(const std::string& path);
    const std::string& recordingProblem(const std::string& path);

    ProgramFolders m_folders;
    RecordingPlayer& m_player;
    std::unordered_map<std::string, std::string> m_pictures;
    std::unordered_map<std::string, std::string> m_recordings;
};

}  // namespace lesson
