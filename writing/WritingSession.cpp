// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/WritingSession.h"

#include <algorithm>

namespace lesson {

// Takes a letter's forms through watching, tracing and writing from memory, and hands each form
// written from memory to the answer sink. Watch, Trace and FromMemory are entered through begin,
// which makes a new FormWriting and restarts the clock, so each starts afresh; add moves on when a
// form is finished. The table is held by pointer and must outlive the session.
WritingSession::WritingSession(const StrokeTable& table, Clock clock, AnswerSink answers)
    : m_table(&table), m_clock(std::move(clock)), m_answers(std::move(answers))
{
}

std::vector<std::string> WritingSession::letters() const
{
    std::vector<std::string> letters;
    for (const FormStrokes& form : m_table->forms()) {
        if (std::find(letters.begin(), letters.end(), form.letter) == letters.end())
            letters.push_back(form.letter);
    }
    return letters;
}

bool WritingSession::chooseLetter(const std::string& letter)
{
    std::vector<LetterForm> forms;
    for (LetterForm form : formsOf(letter)) {
        // Only forms found in the table are kept, which is why begin can dereference find's
        // result.
        if (m_table->find(letter, form))
            forms.push_back(form);
    }
    if (forms.empty())
        return false;
    m_letter = letter;
    m_forms = std::move(forms);
    chooseForm(0);
    return true;
}

void WritingSession::chooseForm(std::size_t index)
{
    if (index >= m_forms.size())
        return;
    m_formIndex = index;
    begin(WritingStep::Watch);
}

bool WritingSession::nextForm()
{
    if (m_formIndex + 1 >= m_forms.size())
        return false;
    chooseForm(m_formIndex + 1);
    return true;
}

void WritingSession::begin(WritingStep step)
{
    m_step = step;
    const FormStrokes* form = m_table->find(m_letter, m_forms.at(m_formIndex));
    m_writing.emplace(*form, step == WritingStep::FromMemory ? Placement::OwnFrame : Placement::OnTheForm);
    m_startedAt = m_clock();
}

void WritingSession::startTracing()
{
    // Does nothing outside Watch, so a tracing under way is not started over.
    if (m_writing && m_step == WritingStep::Watch)
        begin(WritingStep::Trace);
}

void WritingSession::watchAgain()
{
    if (m_writing)
        begin(WritingStep::Watch);
}

StrokeOutcome WritingSession::add(const std::vector<StrokePoint>& trace)
{
    if (!m_writing || m_step == WritingStep::Done)
        return {};
    // A stroke made while watching begins the tracing: the learner who
    // starts to write has seen enough.
    if (m_step == WritingStep::Watch)
        begin(WritingStep::Trace);
    StrokeOutcome outcome{m_writing->add(trace), std::nullopt};
    if (!m_writing->finished())
        return outcome;
    // Noted before begin changes m_step.
    outcome.finished = m_step;
    if (m_step == WritingStep::Trace) {
        begin(WritingStep::FromMemory);
    } else {
        // Begun at 1000 and finished at 9500 gives 8500 ms; a clock set back meanwhile gives 0,
        // not a negative time.
        const WrittenForm written{writingItem(m_letter, m_forms.at(m_formIndex)), m_writing->mistakes() == 0,
                                  std::max<std::int64_t>(0, m_clock() - m_startedAt)};
        // Set before the sink is called, so a sink that looks at the session finds it at Done.
        m_step = WritingStep::Done;
        if (m_answers)
            m_answers(written);
    }
    return outcome;
}

void WritingSession::undo()
{
    if (m_writing && m_step != WritingStep::Done)
        m_writing->undo();
}

void WritingSession::clear()
{
    if (m_writing && m_step != WritingStep::Done)
        m_writing->clear();
}

}  // namespace lesson
