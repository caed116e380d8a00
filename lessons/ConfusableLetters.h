// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// The letters a learner mixes up: groups of letters that look alike (one body,
// other dots) and groups that sound alike to a Hungarian ear. Read from the
// reviewable table lessons/confusable-letters.tsv.
class ConfusableLetters {
public:
    enum class Kind { Look, Sound };
    struct Group {
        Kind kind = Kind::Look;
        std::vector<std::string> letters;
    };

    // Lines "kind<TAB>letters split by spaces[<TAB>why]"; "#" starts a
    // comment line. Every letter must be one of `lessonLetters`. Throws
    // LessonError naming the line of the first fault.
    static ConfusableLetters parse(std::string_view text, const std::vector<std::string>& lessonLetters);

    const std::vector<Group>& groups() const { return m_groups; }
    // Whether two different letters share a group of the kind.
    bool alike(std::string_view a, std::string_view b, Kind kind) const;
    // Whether two different letters share any group.
    bool alike(std::string_view a, std::string_view b) const;

private:
    std::vector<Group> m_groups;
};

}  // namespace lesson
