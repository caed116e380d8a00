// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictation/Dictation.h"

#include "dictation/DictationTexts.h"
#include "dictation/Pace.h"

#include "base/LessonError.h"

#include "base/ArabicLetters.h"

#include <algorithm>
#include <chrono>
#include <set>

namespace lesson {
namespace {

std::string joined(const std::string& listName, const std::vector<BadLines::Line>& lines)
{
    std::string text;
    for (const BadLines::Line& line : lines) {
        if (!text.empty())
            text += '\n';
        text += listName + ":" + std::to_string(line.number) + ": " + line.error.what();
    }
    return text;
}

constexpr std::size_t kMostSkippedInAStep = 5;

std::int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

BadLines::BadLines(std::string listName, std::vector<Line> lines)
    : LessonError(joined(listName, lines)), m_listName(std::move(listName)), m_lines(std::move(lines))
{
}

Dictation::Dictation(ProgramFolders folders, DictationView& view, PacedTimer& timer)
    : m_folders(std::move(folders)), m_view(view), m_timer(timer), m_clock(steadyMs)
{
}

void Dictation::loadList()
{
    m_list.load(listPath());
    m_view.showWordCount(wordCountText(m_list.count()));
    showProgress();
}

void Dictation::evaluatePace(int sliderPosition)
{
    const Pace pace = paceFor(sliderPosition, m_list.count());
    m_timer.setInterval(pace.intervalMs);
    m_view.showTimeToFinish(pace.intervalMs == 0 ? DictationTexts::make(DictationTexts::byHand)
                                                 : timeToFinishText(pace));
    showSliderSetting(sliderPosition);
    showButton();
}

void Dictation::showSliderSetting(int sliderPosition)
{
    m_view.showSliderSetting(sliderSettingText(sliderPosition));
}

Message Dictation::progressText() const
{
    const std::size_t count = m_list.count();
    if (count == 0)
        return DictationTexts::make(DictationTexts::noWords);
    // A pass over some words counts those words: the third wrong word of
    // three is "3 of 3", whatever its place in the whole list.
    if (!m_subset.empty()) {
        const auto n = std::to_string(m_subset.size());
        if (m_presented) {
            const auto at = std::find(m_subset.begin(), m_subset.end(), *m_presented);
            if (at != m_subset.end())
                return DictationTexts::make(DictationTexts::wordShown, {std::to_string(at - m_subset.begin() + 1), n});
        }
        const std::size_t next = std::min(m_subsetPosition, m_subset.size() - 1);
        return DictationTexts::make(DictationTexts::wordNext, {std::to_string(next + 1), n});
    }
    if (m_presented && *m_presented < count)
        return DictationTexts::make(DictationTexts::wordShown, {std::to_string(*m_presented + 1), std::to_string(count)});
    const std::size_t next = m_wordIndex < count ? m_wordIndex : 0;
    return DictationTexts::make(DictationTexts::wordNext, {std::to_string(next + 1), std::to_string(count)});
}

void Dictation::showProgress()
{
    m_view.showProgress(progressText());
}

void Dictation::showButton()
{
    const char* caption = DictationTexts::begin;
    if (m_phase == Phase::Paused)
        caption = DictationTexts::goOn;
    else if (m_phase == Phase::Running)
        caption = byHand() && !m_checking ? DictationTexts::nextWord : DictationTexts::stop;
    m_view.showButton(DictationTexts::make(caption));
}

void Dictation::enter(Phase phase)
{
    m_phase = phase;
    // No timer moves a word on while its answer waits for a mark, nor
    // takes away a word the learner is typing or reading the check of.
    const bool typed = m_typing && m_stage == CheckStage::Waiting;
    m_timer.setEnabled(m_phase == Phase::Running && m_stage != CheckStage::Marking &&
                       m_stage != CheckStage::Checked && m_stage != CheckStage::Summary && !typed);
    showButton();
}

void Dictation::enterStage(CheckStage stage)
{
    m_stage = stage;
    m_view.showCheckStage(stage);
    enter(m_phase);
}

void Dictation::beginOrStop(int sliderPosition)
{
    try {
        loadList();
    } catch (...) {
        // Stop must always work: a learner whose list file vanished mid-run
        // would otherwise face an error at every tick with no way out.
        if (m_phase != Phase::Idle) {
            enterStage(CheckStage::Off);
            enter(Phase::Idle);
        }
        throw;
    }
    evaluatePace(sliderPosition);
    switch (m_phase) {
    case Phase::Idle:
        if (m_stage == CheckStage::Summary && !m_summary.stopped) {
            startAgain();
            return;
        }
        // A pass stopped early goes on where it was, its marks kept.
        m_summary.stopped = false;
        if (m_partChanged) {
            startPass(partOfList());
            m_partChanged = false;
        }
        enterStage(CheckStage::Off);
        enter(Phase::Running);
        step();
        return;
    case Phase::Paused:
        enter(Phase::Running);
        step();
        return;
    case Phase::Running:
        if (byHand() && !m_checking) {
            step();
            return;
        }
        enter(Phase::Idle);
        if (m_checking) {
            // A word out and not yet answered is asked again at the next
            // Begin: no word leaves the pass unmarked.
            if (m_pending && !m_pending->review) {
                m_pending.reset();
                stepBack();
            } else if (m_stage == CheckStage::Waiting || m_stage == CheckStage::Marking) {
                stepBack();
            }
            m_presented.reset();
            showProgress();
            if (m_summary.marked > 0) {
                m_summary.stopped = true;
                enterStage(CheckStage::Summary);
                enter(Phase::Idle);
                m_view.showSummary(m_summary);
            } else {
                enterStage(CheckStage::Off);
            }
            return;
        }
        step();
        return;
    }
}

void Dictation::tick()
{
    if (m_stage == CheckStage::Waiting) {
        if (!m_typing)
            reveal();
    } else if (m_stage == CheckStage::Checked || m_stage == CheckStage::Marking) {
        // The learner goes on.
    } else if (m_phase == Phase::Running) {
        step();
    }
}

std::optional<std::uint32_t> Dictation::nextOfPass() const
{
    if (!m_subset.empty()) {
        for (std::size_t i = m_subsetPosition; i < m_subset.size(); ++i) {
            if (m_subset[i] < m_list.count())
                return m_subset[i];
        }
        return std::nullopt;
    }
    if (m_wordIndex < m_list.count())
        return m_wordIndex;
    return std::nullopt;
}

void Dictation::advance()
{
    if (!m_subset.empty()) {
        while (m_subsetPosition < m_subset.size() && m_subset[m_subsetPosition] >= m_list.count())
            ++m_subsetPosition;
        ++m_subsetPosition;
    } else {
        ++m_wordIndex;
    }
}

void Dictation::stepBack()
{
    if (!m_presented)
        return;
    if (m_subset.empty()) {
        m_wordIndex = *m_presented;
        return;
    }
    const auto at = std::find(m_subset.begin(), m_subset.end(), *m_presented);
    if (at != m_subset.end())
        m_subsetPosition = std::size_t(at - m_subset.begin());
}

std::vector<std::uint32_t> Dictation::partOfList() const
{
    if (m_part == ListPart::All)
        return {};
    // The teacher's words are those the bundled list does not have; without
    // a teacher's list, the lesson's own list is read and has none.
    std::set<std::string> bundled;
    if (m_part == ListPart::Teacher) {
        WordList lesson;
        try {
            lesson.load(m_folders.FilesDir + std::string(kWordListName));
        } catch (const LessonError&) {
            // No bundled list: every word is the teacher's.
        }
        for (std::size_t i = 0; i < lesson.count(); ++i)
            bundled.insert(fieldsOf(lesson.entry(i)).recording);
    }
    std::vector<std::uint32_t> part;
    for (std::uint32_t i = 0; i < m_list.count(); ++i) {
        const EntryFields fields = fieldsOf(m_list.entry(i));
        bool in = false;
        if (m_part == ListPart::Teacher) {
            in = !bundled.contains(fields.recording);
        } else if (fields.answerState == EntryFields::Answer::Written) {
            const std::vector<char32_t> letters = lettersOf(fields.answer);
            in = std::all_of(letters.begin(), letters.end(), [this](char32_t letter) {
                return std::find(m_learnt.begin(), m_learnt.end(), letter) != m_learnt.end();
            });
        }
        if (in)
            part.push_back(i);
    }
    if (part.empty())
        throw LessonError(DictationTexts::make(m_part == ListPart::Teacher ? DictationTexts::noTeacherWords
                                                                           : DictationTexts::noLearntWords));
    return part;
}

void Dictation::startPass(std::vector<std::uint32_t> subset)
{
    m_subset = std::move(subset);
    m_subsetPosition = 0;
    if (m_subset.empty())
        m_wordIndex = 0;
    m_presentedInPass = 0;
    m_summary = {};
}

void Dictation::endOfPass()
{
    if (m_checking) {
        enterStage(CheckStage::Summary);
        enter(Phase::Idle);
        m_view.showSummary(m_summary);
        return;
    }
    m_view.showNotice(DictationTexts::make(DictationTexts::endOfList));
    startPass(partOfList());
    m_presented.reset();
    showProgress();
}

Dictation::Pending Dictation::entryFiles(std::uint32_t index) const
{
    Pending entry;
    entry.lineNumber = m_list.lineNumber(index);
    entry.fields = fieldsOf(m_list.entry(index));
    // Every name is checked before any file is opened: a line that reaches
    // outside the lesson's folders opens nothing at all.
    entry.caption = picturePath(m_folders, entry.fields.caption);
    // With the check on, the word is to be written from hearing it: its
    // picture shows the thing without the word, or there is none.
    if (!m_checking)
        entry.picture = picturePath(m_folders, entry.fields.picture);
    else if (!entry.fields.wordless.empty())
        entry.picture = picturePath(m_folders, entry.fields.wordless);
    entry.recording = recordingPath(m_folders, entry.fields.recording);
    return entry;
}

void Dictation::present(Pending entry)
{
    entry.id = ++m_lastPending;
    const std::uint64_t id = entry.id;
    // Copies: the view may call back before it returns, and the entry is
    // gone by then.
    const std::string caption = entry.caption;
    const std::string picture = entry.picture;
    m_pending = std::move(entry);
    m_view.preparePictures(caption, picture, [this, id] { picturesReady(id); });
}

void Dictation::showEntry(const Pending& entry)
{
    m_view.showCaptionPicture(entry.caption);
    m_view.showWordPicture(entry.picture);
    m_shownRecording = entry.recording;
    m_shownFields = entry.fields;
    m_view.playRecording(*m_shownRecording);
    m_shownAt = m_clock();
}

void Dictation::picturesReady(std::uint64_t id)
{
    if (!m_pending || m_pending->id != id)
        return;
    Pending entry = std::move(*m_pending);
    m_pending.reset();
    if (entry.review) {
        // A word asked for again is reported, never skipped.
        showEntry(entry);
        m_view.showAnswer(entry.reviewAnswer);
        return;
    }
    try {
        showEntry(entry);
    } catch (const DeviceFailure&) {
        // Not the line's fault: the same entry is tried again.
        throw;
    } catch (const LessonError& error) {
        entry.skipped.push_back({entry.lineNumber, error});
        advance();
        stepFrom(std::move(entry.skipped));
        return;
    }
    advance();
    if (m_presentedInPass++ == 0)
        m_view.showNotice({});
    // A word that came after the page was left waits for no answer: going
    // on brings the next.
    if (m_checking && m_phase == Phase::Running)
        enterStage(CheckStage::Waiting);
    if (!entry.skipped.empty())
        throw BadLines(std::string(kWordListName), std::move(entry.skipped));
}

void Dictation::step()
{
    // The entry on its way comes first. A review on its way gives way: the
    // learner has moved on from the summary.
    if (m_pending) {
        if (!m_pending->review)
            return;
        m_pending.reset();
    }
    if (m_list.count() == 0) {
        m_presented.reset();
        showProgress();
        throw LessonError(DictationTexts::make(DictationTexts::noWords));
    }
    // Beyond the end, not at it: the list was shortened while the program
    // ran, and simply starts over.
    if (m_subset.empty() && m_wordIndex > m_list.count()) {
        m_wordIndex = 0;
        m_presentedInPass = 0;
    }
    stepFrom({});
}

void Dictation::stepFrom(std::vector<BadLines::Line> skipped)
{
    for (;;) {
        // A list of thousands of bad lines costs one box of a few at a
        // time, not one step that tries them all.
        if (skipped.size() == kMostSkippedInAStep)
            break;
        std::optional<std::uint32_t> next = nextOfPass();
        if (!next) {
            if (m_presentedInPass > 0 || !skipped.empty()) {
                endOfPass();
                break;
            }
            // Begun at the end (or beyond a list that has shrunk): the list
            // simply starts over.
            startPass({});
            next = 0;
        }
        // Shown before the entry is tried, so that an error box about it
        // comes with the entry's number beside it.
        m_presented = *next;
        showProgress();
        Pending entry;
        try {
            entry = entryFiles(*next);
        } catch (const LessonError& error) {
            skipped.push_back({m_list.lineNumber(*next), error});
            advance();
            continue;
        }
        entry.skipped = std::move(skipped);
        present(std::move(entry));
        return;
    }
    if (!skipped.empty())
        throw BadLines(std::string(kWordListName), std::move(skipped));
}

void Dictation::replay()
{
    if (m_shownRecording)
        m_view.playRecording(*m_shownRecording);
}

void Dictation::setChecking(bool on)
{
    m_checking = on;
    if (!on && m_stage != CheckStage::Off) {
        if (m_stage == CheckStage::Summary)
            startPass({});
        enterStage(CheckStage::Off);
    }
    showButton();
}

void Dictation::reveal()
{
    if (m_stage != CheckStage::Waiting)
        return;
    enterStage(CheckStage::Marking);
    showAnswered(m_shownFields.answerState == EntryFields::Answer::Written
                     ? std::optional<std::string>(m_shownFields.answer)
                     : std::nullopt);
}

void Dictation::showAnswered(const std::optional<std::string>& written)
{
    m_view.showAnswer(written);
    if (m_shownFields.picture.empty())
        return;
    // The picture was checked only if it was shown: a name that leads
    // outside the folders is simply not revealed.
    std::string picture;
    try {
        picture = picturePath(m_folders, m_shownFields.picture);
    } catch (const LessonError&) {
        return;
    }
    m_view.revealWordPicture(picture);
}

void Dictation::keep(DictationMark mark)
{
    ++m_summary.marked;
    if (mark.right)
        ++m_summary.right;
    else
        m_summary.wrong.push_back({*m_presented, m_shownFields.answer, m_shownFields.recording});
    if (m_markSink)
        m_markSink(mark);
}

void Dictation::mark(bool right)
{
    if (m_stage != CheckStage::Marking || !m_presented)
        return;
    keep(DictationMark{m_shownFields.recording, m_shownFields.answer, right, m_clock() - m_shownAt, {}, {}});
    enterStage(CheckStage::Off);
    if (m_phase == Phase::Running)
        step();
}

void Dictation::setTyping(bool on)
{
    m_typing = on;
    // A word on paper has its answer come by the timer; a typed one waits.
    if (m_phase == Phase::Running)
        enter(m_phase);
}

void Dictation::submitTyped(const std::string& typed)
{
    if (m_stage != CheckStage::Waiting || !m_presented)
        return;
    if (m_shownFields.answerState != EntryFields::Answer::Written) {
        reveal();
        return;
    }
    const std::int64_t taken = m_clock() - m_shownAt;
    TypedCheck check = checkTyped(m_shownFields.answer, typed, m_withVowels);
    keep(DictationMark{m_shownFields.recording, m_shownFields.answer, check.right, taken, typed, check.confusions});
    enterStage(CheckStage::Checked);
    m_view.showTypedCheck(check);
    showAnswered(m_shownFields.answer);
    // Heard again beside its written form.
    if (m_shownRecording)
        m_view.playRecording(*m_shownRecording);
}

void Dictation::next()
{
    if (m_stage != CheckStage::Checked)
        return;
    enterStage(CheckStage::Off);
    if (m_phase == Phase::Running)
        step();
}

void Dictation::practiseWrong()
{
    std::vector<std::uint32_t> wrong;
    for (const WrongWord& word : m_summary.wrong)
        wrong.push_back(word.listIndex);
    if (wrong.empty()) {
        startAgain();
        return;
    }
    startPass(std::move(wrong));
    enterStage(CheckStage::Off);
    enter(Phase::Running);
    step();
}

void Dictation::startAgain()
{
    startPass(partOfList());
    enterStage(CheckStage::Off);
    enter(Phase::Running);
    step();
}

void Dictation::review(std::size_t wrongIndex)
{
    if (m_stage != CheckStage::Summary || wrongIndex >= m_summary.wrong.size())
        return;
    // A word on its way from a step comes first.
    if (m_pending && !m_pending->review)
        return;
    const WrongWord& word = m_summary.wrong[wrongIndex];
    Pending entry = entryFiles(word.listIndex);
    entry.review = true;
    if (!word.written.empty())
        entry.reviewAnswer = word.written;
    present(std::move(entry));
}

void Dictation::pause()
{
    // A word still on its way would speak over the page the learner went
    // to; it is not out, so going on presents it again.
    if (m_pending && !m_pending->review)
        m_pending.reset();
    // A word answered, or being typed, waits for the learner's return.
    if (m_phase != Phase::Running || m_stage == CheckStage::Marking || m_stage == CheckStage::Checked ||
        (m_stage == CheckStage::Waiting && m_typing))
        return;
    // A word heard and not yet answered on paper is said again on return.
    if (m_stage == CheckStage::Waiting) {
        stepBack();
        enterStage(CheckStage::Off);
    }
    enter(Phase::Paused);
}

}  // namespace lesson
