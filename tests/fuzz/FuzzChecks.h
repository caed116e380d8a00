// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every untrusted input must do, whatever its bytes: the fuzz targets
// call these on generated inputs, and the ordinary suite replays the inputs
// that once broke them. A check that fails throws FuzzFinding, which is no
// LessonError, so nothing in the program can swallow it.

#include <stdexcept>
#include <string>
#include <string_view>

namespace lesson {

class RecordingPlayer;

namespace fuzz {

class FuzzFinding : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A word list line: the field between the last `open` and the last `close`.
// The input's first byte picks the pair: [] () {} or, for 3, the next two
// bytes.
void checkFieldExtraction(std::string_view input);

// Any bytes as "m.txt": split into lines, then loaded through the word list
// from `folder` (ending in a separator), which must count the same lines.
void checkWordList(std::string_view bytes, const std::string& folder);

// Any bytes as the picture file `path`, whose extension is one the lesson
// knows: an image comes back, or an error naming the file and the decoder's
// reason.
void checkPicture(std::string_view bytes, const std::string& path);

// Any bytes as the recording `path`: it plays, or the player refuses it with
// the mixer's text and is left closed.
void checkRecording(RecordingPlayer& player, std::string_view bytes, const std::string& path);

// Writes `bytes` to `path`, replacing it.
void writeBytes(const std::string& path, std::string_view bytes);

}  // namespace fuzz
}  // namespace lesson
