// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/PracticeSession.h"

#include "practice/Schedule.h"

#include <algorithm>

namespace lesson {

// Runs a practice round one question at a time. start() turns the chosen items into a plan, and
// ask() puts up the plan's current item as a question. answer() scores it, moves the round on and
// saves the item's new box, while the question itself stays until next() calls ask() again. When
// the round is finished m_question is emptied, which makes the session inactive.
std::vector<std::size_t> itemsUpTo(const PracticeContent& content, Drill drill, std::size_t letterCount)
{
    std::vector<std::size_t> items;
    const auto& all = content.items(drill);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].letter < letterCount)
            items.push_back(i);
    }
    // Stable, so items of the same letter keep their order in the content.
    std::stable_sort(items.begin(), items.end(), [&](std::size_t a, std::size_t b) { return all[a].letter < all[b].letter; });
    return items;
}

std::vector<std::size_t> letterAndAlikes(const PracticeContent& content, std::size_t letter)
{
    const auto& letters = content.items(Drill::Letters);
    std::vector<std::size_t> items;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // The letter is matched by its index, so it is in the list whatever alike() says of a
        // letter and itself.
        if (i == letter || content.confusables().alike(letters[letter].written, letters[i].written))
            items.push_back(i);
    }
    return items;
}

void PracticeSession::start(Drill drill, const std::vector<std::size_t>& questions, std::vector<std::size_t> choices,
                            Day today)
{
    m_drill = drill;
    m_choices = std::move(choices);
    m_round = PracticeRound(planRound(scheduled(m_content.items(drill), questions, drill, m_store), today, m_random));
    ask();
}

void PracticeSession::ask()
{
    m_answered = false;
    if (m_round.finished()) {
        // From here question() and recording() have nothing to read; callers check active() first.
        m_question.reset();
        return;
    }
    const ShortVowel vowel = kShortVowels[m_random.below(kShortVowels.size())];
    m_question = makeQuestion(m_content, m_drill, m_round.current(), vowel, m_choices, m_random);
    if (m_drill != Drill::Letters)
        return;
    // A letter seen on its page, and heard as itself (not on a seat of its
    // own), is asked in any of the forms its page shows.
    const std::string& letter = m_content.items(m_drill).at(m_question->item).written;
    const bool seen = std::find(m_lettersSeen.begin(), m_lettersSeen.end(), letter) != m_lettersSeen.end();
    const std::vector<LetterForm> forms = formsOf(letter);
    // A letter with a single form, or one the vowel puts on another seat, keeps the form
    // makeQuestion() gave it.
    if (seen && forms.size() > 1 && heardSeat(letter, vowel) == letter)
        m_question->form = forms[m_random.below(forms.size())];
}

std::string PracticeSession::recording() const
{
    return m_content.recording(m_drill, m_question->item, m_question->vowel);
}

std::optional<Feedback> PracticeSession::answer(std::size_t place, std::chrono::milliseconds took, Day today)
{
    // A second click or key press while the feedback shows ends here, so one question is never
    // counted or saved twice.
    if (!m_question || m_answered || place >= m_question->choices.size())
        return std::nullopt;
    m_answered = true;
    const Question& question = *m_question;
    Feedback feedback{place == question.rightPlace, place, question.rightPlace, {}};
    if (!feedback.right) {
        feedback.recordings = {m_content.recording(m_drill, question.choices[place], question.vowel), recording()};
    }
    // The round now stands on its next item, so what follows takes the item from the question, not
    // from m_round.current().
    m_round.answer(feedback.right, m_random);

    const PracticeItem& item = m_content.items(m_drill)[question.item];
    const ReviewBox box = afterAnswer(m_store.box(m_drill, item.id), feedback.right, today);
    m_store.save({m_drill, item.id, item.written, feedback.right, took}, box);
    return feedback;
}

void PracticeSession::next()
{
    // An unanswered question cannot be skipped.
    if (m_answered)
        ask();
}

}  // namespace lesson
