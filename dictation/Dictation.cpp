// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictation/Dictation.h"

#include "dictation/DictationTexts.h"

#include "dictation/Pace.h"

namespace lesson {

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
    m_view.showTimeToFinish(timeToFinishText(pace));
    showSliderSetting(sliderPosition);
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
    if (m_presented && *m_presented < count)
        return DictationTexts::make(DictationTexts::wordShown, {std::to_string(*m_presented + 1), std::to_string(count)});
    const std::size_t next = m_wordIndex < count ? m_wordIndex : 0;
    return DictationTexts::make(DictationTexts::wordNext, {std::to_string(next + 1), std::to_string(count)});
}

void Dictation::showProgress()
{
    m_view.showProgress(progressText());
}

void Dictation::enter(Phase phase)
{
    m_phase = phase;
    m_timer.setEnabled(phase == Phase::Running);
    m_view.showRunning(phase == Phase::Running);
}

void Dictation::beginOrStop(int sliderPosition)
{
    try {
        loadList();
    } catch (...) {
        // Stop must always work: a learner whose list file vanished mid-run
        // would otherwise face an error at every tick with no way out.
        if (m_phase == Phase::Running)
            enter(Phase::Idle);
        throw;
    }
    evaluatePace(sliderPosition);
    enter(m_phase == Phase::Idle ? Phase::Running : Phase::Idle);
    step();
}

void Dictation::step()
{
    // At or beyond the end, not only at it: a list shortened while the
    // program runs must start over rather than fail at every step.
    if (m_wordIndex >= m_list.count())
        m_wordIndex = 0;
    // Shown before the entry is tried, so that an error box about it comes
    // with the entry's number beside it.
    m_presented = m_wordIndex;
    showProgress();
    const std::string& entry = m_list.entry(m_wordIndex);
    const std::string caption = ExtractBetween(entry, '[', ']');
    const std::string picture = ExtractBetween(entry, '(', ')');
    const std::string recording = ExtractBetween(entry, '{', '}');
    m_view.showCaptionPicture(picturePath(m_folders, caption));
    m_view.showWordPicture(picturePath(m_folders, picture));
    m_shownRecording = recordingPath(m_folders, recording);
    m_view.playRecording(*m_shownRecording);
    ++m_wordIndex;
}

void Dictation::replay()
{
    if (m_shownRecording)
        m_view.playRecording(*m_shownRecording);
}

}  // namespace lesson
