// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Folders.h"
#include "dictation/PacedTimer.h"
#include "dictation/WordList.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lesson {

// What a dictation shows and plays. Loading calls throw the learner's error
// text; the dictation lets them pass and keeps the state it had reached.
class DictationView {
public:
    virtual ~DictationView() = default;
    virtual void showCaptionPicture(const std::string& path) = 0;
    virtual void showWordPicture(const std::string& path) = 0;
    virtual void playRecording(const std::string& path) = 0;
    virtual void showWordCount(const Message& text) = 0;
    virtual void showTimeToFinish(const Message& text) = 0;
    virtual void showRunning(bool running) = 0;
    // Where the learner is in the list: "Word 3 of 113".
    virtual void showProgress(const Message& text) = 0;
    // What the slider is set to: "2 s".
    virtual void showSliderSetting(const Message& text) = 0;
};

// The dictation: a word list presented one entry per step, on a timer, over
// and over. Two phases: Idle (the button offers "Begin") and Running.
class Dictation {
public:
    enum class Phase { Idle, Running };

    Dictation(ProgramFolders folders, DictationView& view, PacedTimer& timer)
        : m_folders(std::move(folders)), m_view(view), m_timer(timer) {}

    // Reads "m.txt" afresh and shows its count.
    void loadList();
    // Sets the pace from the slider and shows the time of one pass.
    void evaluatePace(int sliderPosition);
    // Shows the slider's setting without touching the pace: the page shows
    // it from the start, while the timer keeps its design interval until
    // the page is first shown.
    void showSliderSetting(int sliderPosition);
    // Shows where the learner is; the page shows it from the start too.
    void showProgress();
    // Begin or Stop, then one step at once.
    void beginOrStop(int sliderPosition);
    // Presents entry `wordIndex()` and moves on; a failure leaves the index
    // where it was so the next step tries the same entry again.
    void step();
    // Plays again the recording of the entry whose word picture is shown;
    // nothing before any word picture has been shown.
    void replay();

    Phase phase() const { return m_phase; }
    std::uint32_t wordIndex() const { return m_wordIndex; }
    void setWordIndex(std::uint32_t index) { m_wordIndex = index; }
    const WordList& list() const { return m_list; }
    // The teacher's list when there is one, else the bundled files/m.txt.
    std::string listPath() const { return wordListPath(m_folders); }

private:
    void enter(Phase phase);
    Message progressText() const;

    ProgramFolders m_folders;
    DictationView& m_view;
    PacedTimer& m_timer;
    WordList m_list;
    Phase m_phase = Phase::Idle;
    std::uint32_t m_wordIndex = 0;
    // The entry the last step presented or tried, for the progress text.
    std::optional<std::uint32_t> m_presented;
    // The recording that belongs to the word picture on show. Kept as a path,
    // not an index: a reload may change what an index means, never what is
    // on the screen.
    std::optional<std::string> m_shownRecording;
};

}  // namespace lesson
