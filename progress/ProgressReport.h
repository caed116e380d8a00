// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/AnswerStore.h"

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace lesson {

// The learner's results as a teacher reads them: the dictation per word and
// per letter, and the practice per drill and item with its Leitner box; how
// often asked, how often right and when last. Answers are added one by one,
// so a report over any number of them costs one pass.
class ProgressReport {
public:
    struct Row {
        std::string item;     // a word's recording or a practice item's key
        std::string written;  // the written word or letter (UTF-8)
        std::int64_t attempts = 0;
        std::int64_t right = 0;
        std::int64_t lastSeen = 0;
        // Practice rows only: the drill that asked, and where the item
        // stands in the schedule (nothing for an item in no box).
        std::string activity;
        std::optional<LeitnerBox> box;
    };

    void add(const Answer& answer);
    // An item's box as the store keeps it, shown beside its practice row.
    void addBox(const std::string& item, const LeitnerBox& box);

    // The dictation's words in the order first answered; the letters of
    // those words in the alphabet's order.
    std::vector<Row> words() const;
    std::vector<Row> letters() const;
    // Every other answer: the letter drill's items, then the word drill's,
    // then any other activity's, each in the order first answered.
    std::vector<Row> practice() const;

    // Aligned tables under the headings "Words", "Letters" and "Practice",
    // each where it has rows.
    void writeText(std::ostream& out) const;
    // One header line, then a line per word, per letter and per practice
    // item: kind,item,written,attempts,right,last_seen,box,due. A practice
    // line's kind is its activity; box and due are empty on the others.
    void writeCsv(std::ostream& out) const;

    // "2026-12-16 22:40", local time.
    static std::string timeText(std::int64_t msSinceEpoch);
    // "2026-12-16", local time.
    static std::string dayText(std::int64_t msSinceEpoch);

private:
    void count(Row& row, const Answer& answer);

    std::unordered_map<std::string, std::size_t> m_wordIndex;
    std::vector<Row> m_words;
    // Keyed by the letter's code point: the alphabet's order.
    std::map<char32_t, Row> m_letters;
    std::unordered_map<std::string, std::size_t> m_practiceIndex;
    std::vector<Row> m_practice;
    std::unordered_map<std::string, LeitnerBox> m_boxes;
};

}  // namespace lesson
