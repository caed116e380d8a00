// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/Choices.h"
#include "practice/PracticeContent.h"
#include "practice/PracticeRound.h"
#include "practice/PracticeStore.h"
#include "practice/Random.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace lesson {

// What an answer brings: which choice was right, and what to play.
struct Feedback {
    bool right = false;
    std::size_t chosen = 0;  // the place picked
    std::size_t rightPlace = 0;
    // A miss plays the sound of the choice picked, then the right one, so
    // that the difference is heard; a right answer plays nothing.
    std::vector<std::string> recordings;
};

// The items of the drill that belong to the first `letterCount` letters, in
// letter order: the letters themselves, or the words of their pages.
std::vector<std::size_t> itemsUpTo(const PracticeContent& content, Drill drill, std::size_t letterCount);
// A letter and the letters that look or sound like it, in letter order.
std::vector<std::size_t> letterAndAlikes(const PracticeContent& content, std::size_t letter);

// Practice rounds over the content: the questions, the answers kept in the
// store with their items' boxes, and how each round went.
class PracticeSession {
public:
    PracticeSession(const PracticeContent& content, PracticeStore& store, RandomSource& random)
        : m_content(content), m_store(store), m_random(random) {}

    // A round of `drill` asking items of `questions` (scheduled by their
    // boxes), with wrong choices from `choices` first. An empty `questions`
    // starts nothing.
    void start(Drill drill, const std::vector<std::size_t>& questions, std::vector<std::size_t> choices, Day today);
    bool active() const { return m_question.has_value(); }
    Drill drill() const { return m_drill; }
    // The letters the learner has seen on their pages, with their forms:
    // the letter drill asks these in any of their forms, others alone.
    void setLettersSeen(std::vector<std::string> letters) { m_lettersSeen = std::move(letters); }

    // The question on show; only while active.
    const Question& question() const { return *m_question; }
    // The recording the question plays.
    std::string recording() const;
    const PracticeRound& round() const { return m_round; }

    // Answers the question on show with the choice at `place`; the answer
    // and the item's new box go to the store. Nothing while feedback shows.
    std::optional<Feedback> answer(std::size_t place, std::chrono::milliseconds took, Day today);
    bool answered() const { return m_answered; }
    // After the feedback: the next question, or the end of the round (not active).
    void next();

private:
    void ask();

    const PracticeContent& m_content;
    PracticeStore& m_store;
    RandomSource& m_random;
    Drill m_drill = Drill::Letters;
    std::vector<std::size_t> m_choices;
    std::vector<std::string> m_lettersSeen;
    PracticeRound m_round{{}};
    std::optional<Question> m_question;
    bool m_answered = false;
};

}  // namespace lesson
