// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lesson {

// The file name a teacher most likely meant when `name` is not there: the
// same name in other letter case or with another extension, or one a few
// typing slips away ("kitten.jpg" → "kitten.jpeg", "Lion.JPG" → "lion.jpg").
// Nothing when no candidate is that close; of equally close ones, the first
// in byte order.
std::optional<std::string> nearName(const std::string& name, const std::vector<std::string>& candidates);

// The names of the ordinary files (or links to them) in `folders`, each once.
std::vector<std::string> fileNamesIn(const std::vector<std::string>& folders);

}  // namespace lesson
