// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// Lines of 8-bit text ended by CR LF, a lone CR or a lone LF. One final empty
// line is left out, so a file ending in a line break has as many lines as it
// shows in an editor; blank lines in the middle stay.
std::vector<std::string> splitLines(std::string_view text);
// The same lines as views into `text`, which must outlive them.
std::vector<std::string_view> lineViews(std::string_view text);

}  // namespace lesson
