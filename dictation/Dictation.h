// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Folders.h"
#include "base/LessonError.h"
#include "dictation/PacedTimer.h"
#include "dictation/WordList.h"
#include "typing/TypedAnswer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lesson {

// The sound device itself failed (not a file of the list): the same entry is
// tried again at the next step.
class DeviceFailure : public LessonError {
public:
    explicit DeviceFailure(const LessonError& error)
        : LessonError(error.message() ? LessonError(*error.message()) : LessonError(error.what()))
    {
    }
};

// Lines of the list that could not be shown, each skipped: what() is one
// line per entry, "m.txt:7: Cannot open file .../images/kitten.jpg".
class BadLines : public LessonError {
public:
    struct Line {
        std::size_t number = 0;
        LessonError error;
    };
    BadLines(std::string listName, std::vector<Line> lines);

    const std::string& listName() const { return m_listName; }
    const std::vector<Line>& lines() const { return m_lines; }

private:
    std::string m_listName;
    std::vector<Line> m_lines;
};

// Where a checked word stands.
enum class CheckStage {
    Off,       // no check: words follow one another
    Waiting,   // the word is out; its answer comes by timer or on request
    Marking,   // the answer is shown; the learner marks it
    Checked,   // a typed answer checked, letter by letter; the learner goes on
    Summary,   // the end of a checked pass, or of the words answered before Stop
};

// One wrong word of a checked pass.
struct WrongWord {
    std::uint32_t listIndex = 0;
    std::string written;  // UTF-8; empty when the list has none
    std::string recording;
};

struct PassSummary {
    std::size_t right = 0;
    std::size_t marked = 0;
    std::vector<WrongWord> wrong;
    // Stopped before the end: Begin goes on with the pass.
    bool stopped = false;
};

// Which of the list's words a pass goes through.
enum class ListPart {
    All,
    Learnt,   // the words written only with the letters the learner has met
    Teacher,  // the words the teacher added to the lesson's own
};

// One mark of the learner, for the answer store.
struct DictationMark {
    std::string recording;  // the entry's recording file name
    std::string written;    // its written answer, UTF-8 (may be empty)
    bool right = false;
    std::int64_t msTaken = 0;  // from the word spoken to the mark
    // What the learner typed, checked by the program; nothing for a word
    // written on paper and marked by the learner.
    std::optional<std::string> typed;
    // The letters typed wrong, left out or added.
    std::vector<LetterConfusion> confusions;
};

// What a dictation shows and plays. Loading calls throw the learner's error
// text; the dictation lets them pass and keeps the state it had reached.
class DictationView {
public:
    virtual ~DictationView() = default;
    virtual void showCaptionPicture(const std::string& path) = 0;
    virtual void showWordPicture(const std::string& path) = 0;
    // Gets an entry's two pictures ready, then calls `ready`: at once in a
    // view that decodes a picture as it shows it, later (on the same thread)
    // in one that decodes them elsewhere, which calls it no more once it is
    // asked for another entry. The two show calls that follow show what was
    // prepared, or throw what made it fail.
    virtual void preparePictures(const std::string& caption, const std::string& picture, std::function<void()> ready)
    {
        static_cast<void>(caption);
        static_cast<void>(picture);
        ready();
    }
    virtual void playRecording(const std::string& path) = 0;
    virtual void showWordCount(const Message& text) = 0;
    virtual void showTimeToFinish(const Message& text) = 0;
    // What the Begin/Stop button offers: "Begin", "Stop", "Go on", "Next word".
    virtual void showButton(const Message& caption) = 0;
    // Where the learner is in the list: "Word 3 of 113".
    virtual void showProgress(const Message& text) = 0;
    // What the slider is set to: "2 s".
    virtual void showSliderSetting(const Message& text) = 0;
    // A word on the page about the pass: "End of the list: starting again";
    // an empty pattern clears it.
    virtual void showNotice(const Message& text) = 0;
    // Which of the check's controls are offered.
    virtual void showCheckStage(CheckStage stage) = 0;
    // The written word, large (UTF-8), or nothing when the list has none.
    virtual void showAnswer(const std::optional<std::string>& written) = 0;
    // A typed answer, letter by letter against the written word.
    virtual void showTypedCheck(const TypedCheck& check) { static_cast<void>(check); }
    // Once a checked word is answered: its picture with the word written on
    // it, in place of the one without.
    virtual void revealWordPicture(const std::string& path) { static_cast<void>(path); }
    virtual void showSummary(const PassSummary& summary) = 0;
};

// The dictation: a word list presented one entry per step, on a timer, over
// and over. Phases: Idle (the button offers "Begin"), Running, Paused (left
// the page while running; the button offers to go on). With the check on,
// a running step goes through CheckStage Waiting and Marking, and a pass
// ends in the Summary.
class Dictation {
public:
    enum class Phase { Idle, Running, Paused };
    using MarkSink = std::function<void(const DictationMark&)>;
    using Clock = std::function<std::int64_t()>;

    Dictation(ProgramFolders folders, DictationView& view, PacedTimer& timer);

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
    // The button: Begin or Stop, then one step at once; at pace 0 while
    // running, the next word; after a pause, on at the next word.
    void beginOrStop(int sliderPosition);
    // One tick of the timer: the next entry, or with the check on, the
    // answer of the word out.
    void tick();
    // Presents the next entry and moves on. A line whose files fail is
    // skipped and reported (BadLines) once the next entry is out; a device
    // failure leaves the index where it was, so the same entry is tried again.
    // The entry is out once its pictures are ready (see stepUnderWay); the
    // report is thrown from there, through the view's ready call.
    void step();
    // A step, or a review, waits for its pictures: until they come, ticks
    // and keys that would step add no other.
    bool stepUnderWay() const { return m_pending.has_value(); }
    // Plays again the recording of the entry whose word picture is shown;
    // nothing before any word picture has been shown.
    void replay();

    // The check: on, each word waits for its answer and its mark.
    void setChecking(bool on);
    bool checking() const { return m_checking; }
    // The answer of the word out, before its time ("Show the answer").
    void reveal();
    // The learner's mark on the answer shown; the next word follows.
    void mark(bool right);
    // Answers are typed and checked by the program (on), or written on
    // paper and marked by the learner (off).
    void setTyping(bool on);
    bool typing() const { return m_typing; }
    // The typed check compares the vowel signs too.
    void setWithVowels(bool on) { m_withVowels = on; }
    // The learner's typed word for the word out: checked, kept, shown
    // letter by letter, and the word said again. A word the list gives no
    // written form for cannot be checked: its answer is shown for the
    // learner to mark.
    void submitTyped(const std::string& typed);
    // From a checked word: the next one.
    void next();
    // Which words the passes go through; the letters the learner has met
    // decide ListPart::Learnt, the bundled list decides ListPart::Teacher.
    void setPart(ListPart part)
    {
        m_partChanged = m_partChanged || part != m_part;
        m_part = part;
    }
    ListPart part() const { return m_part; }
    void setLearntLetters(std::vector<char32_t> letters) { m_learnt = std::move(letters); }
    // From the summary: a pass over the wrong words only, or the whole list
    // from its start.
    void practiseWrong();
    void startAgain();
    // From the summary: a wrong word once more, with its answer.
    void review(std::size_t wrongIndex);

    // The page was left: a running dictation waits until it is asked to go
    // on, and a step still waiting for its pictures is dropped.
    void pause();

    Phase phase() const { return m_phase; }
    CheckStage stage() const { return m_stage; }
    std::uint32_t wordIndex() const { return m_wordIndex; }
    void setWordIndex(std::uint32_t index) { m_wordIndex = index; }
    const WordList& list() const { return m_list; }
    // The teacher's list when there is one, else the bundled files/m.txt.
    std::string listPath() const { return wordListPath(m_folders); }
    const PassSummary& summary() const { return m_summary; }

    void setMarkSink(MarkSink sink) { m_markSink = std::move(sink); }
    void setClock(Clock clock) { m_clock = std::move(clock); }

private:
    void enter(Phase phase);
    void enterStage(CheckStage stage);
    void showButton();
    Message progressText() const;
    // An entry on its way to the screen: its files, and what the step it
    // belongs to has skipped so far.
    struct Pending {
        std::size_t lineNumber = 0;
        std::string caption;
        std::string picture;
        std::string recording;
        EntryFields fields;
        std::vector<BadLines::Line> skipped;
        // A wrong word shown again from the summary, with its answer.
        bool review = false;
        std::optional<std::string> reviewAnswer;
        std::uint64_t id = 0;
    };
    // Entry `index`'s files; throws when a name leads outside its folder.
    Pending entryFiles(std::uint32_t index) const;
    // Asks the view for the entry's pictures; picturesReady() goes on.
    void present(Pending entry);
    void picturesReady(std::uint64_t id);
    // Shows and plays what was prepared; throws what failed.
    void showEntry(const Pending& entry);
    // The step's search for an entry that can be shown, from the next one.
    void stepFrom(std::vector<BadLines::Line> skipped);
    // The list index of the next entry of the pass, or nothing at its end.
    std::optional<std::uint32_t> nextOfPass() const;
    void advance();
    // The word out goes back to be the next: it was stopped unanswered.
    void stepBack();
    // The list entries of the chosen part, in list order; empty for all.
    std::vector<std::uint32_t> partOfList() const;
    // Keeps a mark, in the summary and the store.
    void keep(DictationMark mark);
    // The word out, answered: its written form and its picture with it.
    void showAnswered(const std::optional<std::string>& written);
    void endOfPass();
    void startPass(std::vector<std::uint32_t> subset);
    bool byHand() const { return m_timer.interval() == 0; }

    ProgramFolders m_folders;
    DictationView& m_view;
    PacedTimer& m_timer;
    WordList m_list;
    Phase m_phase = Phase::Idle;
    CheckStage m_stage = CheckStage::Off;
    bool m_checking = false;
    bool m_typing = true;
    bool m_withVowels = false;
    ListPart m_part = ListPart::All;
    // The next Begin starts a pass over the part chosen since the last.
    bool m_partChanged = false;
    std::vector<char32_t> m_learnt;
    std::uint32_t m_wordIndex = 0;
    // A pass over some entries only (the wrong ones), in list order; empty
    // for the whole list. m_subsetPosition is the next of them.
    std::vector<std::uint32_t> m_subset;
    std::size_t m_subsetPosition = 0;
    // Entries presented in this pass: none means the end of the list says
    // nothing (it was just begun there).
    std::size_t m_presentedInPass = 0;
    PassSummary m_summary;
    // The entry the last step presented or tried, for the progress text.
    std::optional<std::uint32_t> m_presented;
    // The recording that belongs to the word picture on show. Kept as a path,
    // not an index: a reload may change what an index means, never what is
    // on the screen.
    std::optional<std::string> m_shownRecording;
    // The entry out, as it was read when it was presented.
    EntryFields m_shownFields;
    std::int64_t m_shownAt = 0;
    std::optional<Pending> m_pending;
    std::uint64_t m_lastPending = 0;
    MarkSink m_markSink;
    Clock m_clock;
};

}  // namespace lesson
