// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "writing/StrokeCheck.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lesson {

// The steps of learning one form: see it written, trace it over its grey
// shape, then write it with the shape hidden.
enum class WritingStep { Watch, Trace, FromMemory, Done };

// A form written from memory: the answer the store keeps.
struct WrittenForm {
    std::string item;  // writingItem(letter, form)
    bool right = false;  // every stroke right the first time
    std::int64_t msTaken = 0;
};

// What one stroke came to.
struct StrokeOutcome {
    StrokeResult result;
    // The step the stroke finished: Trace when the tracing is complete,
    // FromMemory when the form has been written; else nothing.
    std::optional<WritingStep> finished;
};

// The writing of one letter's forms, one by one, through their steps.
// Knows nothing of the screen; the time comes from outside.
class WritingSession {
public:
    using Clock = std::function<std::int64_t()>;
    using AnswerSink = std::function<void(const WrittenForm&)>;

    WritingSession(const StrokeTable& table, Clock clock, AnswerSink answers);

    // The letters the table can teach, in its order.
    std::vector<std::string> letters() const;
    // Starts on the letter's first form, watching. A letter the table does
    // not have leaves the session as it is and returns false.
    bool chooseLetter(const std::string& letter);
    void chooseForm(std::size_t index);
    // To the next form of the letter, watching; false after the last.
    bool nextForm();

    const std::string& letter() const { return m_letter; }
    const std::vector<LetterForm>& forms() const { return m_forms; }
    std::size_t formIndex() const { return m_formIndex; }
    const FormStrokes* strokes() const { return m_writing ? &m_writing->form() : nullptr; }
    WritingStep step() const { return m_step; }
    const FormWriting* writing() const { return m_writing ? &*m_writing : nullptr; }

    // Watch → Trace. Watching again from a later step starts the form over.
    void startTracing();
    void watchAgain();
    StrokeOutcome add(const std::vector<StrokePoint>& trace);
    void undo();
    void clear();

private:
    void begin(WritingStep step);

    const StrokeTable* m_table;
    Clock m_clock;
    AnswerSink m_answers;
    std::string m_letter;
    std::vector<LetterForm> m_forms;
    std::size_t m_formIndex = 0;
    WritingStep m_step = WritingStep::Watch;
    std::optional<FormWriting> m_writing;
    std::int64_t m_startedAt = 0;
};

}  // namespace lesson
