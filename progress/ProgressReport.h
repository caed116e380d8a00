// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/AnswerStore.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace lesson {

// The learner's results as a teacher reads them: per word and per letter,
// how often asked, how often right and when last. Answers are added one by
// one, so a report over any number of them costs one pass.
class ProgressReport {
public:
    struct Row {
        std::string item;     // a word's recording or a practice item's key
        std::string written;  // the written word or letter (UTF-8)
        std::int64_t attempts = 0;
        std::int64_t right = 0;
        std::int64_t lastSeen = 0;
    };

    void add(const Answer& answer);

    // Words in the order first answered; letters in the alphabet's order.
    std::vector<Row> words() const;
    std::vector<Row> letters() const;

    // Two aligned tables under the headings "Words" and "Letters".
    void writeText(std::ostream& out) const;
    // One header line, then a line per word and per letter:
    // kind,item,written,attempts,right,last_seen.
    void writeCsv(std::ostream& out) const;

    // "2026-12-16 22:40", local time.
    static std::string timeText(std::int64_t msSinceEpoch);

private:
    void count(Row& row, const Answer& answer);

    std::unordered_map<std::string, std::size_t> m_wordIndex;
    std::vector<Row> m_words;
    // Keyed by the letter's code point: the alphabet's order.
    std::map<char32_t, Row> m_letters;
};

}  // namespace lesson
