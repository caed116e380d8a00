// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/AnswerStore.h"

#include <QCoreApplication>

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
    Q_DECLARE_TR_FUNCTIONS(lesson::ProgressReport)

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
        // Dictation rows only: the answers typed (not marked on paper), how
        // many of them were right, and the latest text typed.
        std::int64_t typed = 0;
        std::int64_t typedRight = 0;
        std::string lastTyped{};
        std::int64_t lastTypedAt = 0;
    };

    // A letter heard and typed as another, left out (`typed` empty) or
    // added (`heard` empty), and how often.
    struct Confusion {
        std::string heard;
        std::string typed;
        std::int64_t times = 0;
    };
    // How many confusions the text report lists.
    static constexpr std::size_t kShownConfusions = 10;

    void add(const Answer& answer);
    // An item's box in an activity as the store keeps it, shown beside the
    // item's row of that activity.
    void addBox(const std::string& activity, const std::string& item, const LeitnerBox& box);

    // The dictation's words in the order first answered; the letters of
    // those words in the alphabet's order.
    std::vector<Row> words() const;
    std::vector<Row> letters() const;
    // Every other answer but the writing: the letter drill's items, then the
    // word drill's, then any other activity's, each in the order first
    // answered.
    std::vector<Row> practice() const;
    // The letters' forms written by hand, a row per form: by letter in the
    // alphabet's order, each letter's forms in the order a learner meets
    // them. A row's item is the store's ("ب initial").
    std::vector<Row> writing() const;
    // The most frequent confusions first, at most `most`; those as frequent
    // in the order first made.
    std::vector<Confusion> confusions(std::size_t most) const;

    // Aligned tables under the headings "Words", "Letters", "Typed answers",
    // "Letters typed wrong", "Practice" and "Writing", each where it has
    // rows; the typed answers' and the writing's tables in the interface's
    // language.
    void writeText(std::ostream& out) const;
    // One header line, then a line per word, per letter, per practice item
    // and per form written: kind,item,written,attempts,right,last_seen,box,
    // due. A practice or writing line's kind is its activity; box and due
    // are empty on the others.
    void writeCsv(std::ostream& out) const;

    // "2026-12-16 22:40", local time.
    static std::string timeText(std::int64_t msSinceEpoch);
    // "2026-12-16", local time.
    static std::string dayText(std::int64_t msSinceEpoch);

private:
    void count(Row& row, const Answer& answer);
    // The typed answers' tables, after the letters'.
    void writeTyped(std::ostream& out) const;
    // The writing's table, last.
    void writeWriting(std::ostream& out, const std::vector<Row>& rows) const;
    std::optional<LeitnerBox> boxOf(const Row& row) const;

    std::unordered_map<std::string, std::size_t> m_wordIndex;
    std::vector<Row> m_words;
    // Keyed by the letter's code point: the alphabet's order.
    std::map<char32_t, Row> m_letters;
    std::unordered_map<std::string, std::size_t> m_practiceIndex;
    std::vector<Row> m_practice;
    // Keyed by activity and item, a line break between.
    std::unordered_map<std::string, LeitnerBox> m_boxes;
    std::map<std::pair<std::string, std::string>, std::size_t> m_confusionIndex;
    std::vector<Confusion> m_confusions;
};

}  // namespace lesson
