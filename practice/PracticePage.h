// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Folders.h"
#include "practice/PracticeContent.h"
#include "practice/PracticeSession.h"
#include "practice/PracticeStore.h"
#include "practice/Random.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <deque>
#include <memory>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QShortcut;

namespace lesson {

class ErrorDisplay;
class ProgressGrid;
class RecordingPlayer;

// The Practice page: a syllable or a word is heard, and the learner picks it
// among four written choices, by click or by the keys 1 to 4 (Space hears it
// again). A right answer moves on after a moment; a miss marks both choices,
// plays both sounds and waits for Enter. A round is 20 questions, then a
// summary. The grid beside shows how far the learner is with each letter.
class PracticePage : public QWidget {
    Q_OBJECT
public:
    // How long a right answer stays marked before the next question.
    static constexpr int kRightPauseMs = 700;
    // The area its controls take, known before the page is made.
    static constexpr QSize kExtent{900, 492};

    PracticePage(QWidget* parent, PracticeContent content, const ProgramFolders& folders, RecordingPlayer& player,
                 ErrorDisplay& errors, PracticeStore& store);
    ~PracticePage() override;

    // A round of the chosen drill on the letters up to the chosen one.
    void startRound();
    // A round of the letter drill on `letter` and the letters like it.
    void startRoundOn(std::size_t letter);
    // The choice at `place` (0 to 3), as a click or its key gives it.
    void answer(std::size_t place);
    // The question's sound again.
    void replay();
    // After a miss, or after the summary: on to the next question or round.
    void next();
    // The window's skin (a style sheet) on the page's controls.
    void setSkin(const QString& skin);
    // The letters whose pages the learner has opened: asked in their joined
    // forms too.
    void setLettersSeen(std::vector<std::string> letters) { m_session.setLettersSeen(std::move(letters)); }
    // Reads the learner's standing again into the grid (the store may have
    // been loaded since the page was made).
    void refreshGrid();

    const PracticeSession& session() const { return m_session; }
    const PracticeContent& content() const { return m_content; }
    const PracticeStore& store() const { return m_store; }
    Drill drill() const;
    std::size_t letterLimit() const;
    QPushButton* choice(std::size_t place) const { return m_choices.at(place); }
    ProgressGrid* grid() const { return m_grid; }

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Gives `control` the focus while the page is on screen, and only then.
    void takeFocus(QWidget* control);
    void start(Drill drill, const std::vector<std::size_t>& questions, std::vector<std::size_t> choices);
    void showQuestion();
    void showSummary();
    void play(const std::string& recording);
    void playNextOfSequence();
    void markChoices(const Feedback& feedback);
    void setWaiting(bool waitingForNext);
    void saveSettings() const;
    QString letterName(std::size_t letter) const;

    PracticeContent m_content;
    ProgramFolders m_folders;
    RecordingPlayer& m_player;
    ErrorDisplay& m_errors;
    PracticeStore& m_store;
    SeededRandom m_random = SeededRandom::unpredictable();
    PracticeSession m_session{m_content, m_store, m_random};
    bool m_hungarianNames = false;

    QRadioButton* m_letterDrill = nullptr;
    QRadioButton* m_wordDrill = nullptr;
    QButtonGroup* m_drills = nullptr;
    QComboBox* m_limit = nullptr;
    QLabel* m_instruction = nullptr;
    QLabel* m_progress = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_replay = nullptr;
    std::array<QPushButton*, kChoiceCount> m_choices{};
    std::array<QLabel*, kChoiceCount> m_keys{};
    QLabel* m_feedback = nullptr;
    QPushButton* m_next = nullptr;
    ProgressGrid* m_grid = nullptr;
    std::array<QShortcut*, kChoiceCount> m_choiceKeys{};
    QShortcut* m_replayKey = nullptr;
    QShortcut* m_nextKey = nullptr;
    QShortcut* m_nextKeypad = nullptr;

    // A right answer's pause before the next question.
    QTimer m_advance;
    // A miss's two sounds, one after the other: the second starts once the
    // player has finished the first.
    QTimer m_sequenceWatch;
    std::deque<std::string> m_sequence;
    QElapsedTimer m_asked;
    bool m_nextOnShow = false;
};

}  // namespace lesson
