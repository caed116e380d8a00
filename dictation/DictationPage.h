// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Folders.h"
#include "dictation/Dictation.h"
#include "dictation/PacedTimer.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;

namespace lesson {

class ErrorDisplay;
class PictureView;
class RecordingPlayer;

// The Dictation page: the learner picks a pace, presses Begin, and the word
// list goes by with its pictures and recordings until Stop.
class DictationPage : public QWidget, private DictationView, private TimerBackend {
    Q_OBJECT
public:
    DictationPage(QWidget* parent, const ProgramFolders& folders, RecordingPlayer& player, ErrorDisplay& errors);

    void Button6Click();
    void Button5Click();
    void TrackBar1Change();
    void Timer1Timer();
    // A click on the word picture, or Space/Enter on it: the word again.
    void Image286Click();

    Dictation& dictation() { return m_dictation; }
    const PacedTimer& Timer1() const { return m_pacedTimer; }
    // The clock under Timer1: active only while ticks will come.
    const QTimer& clock() const { return m_timer; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showCaptionPicture(const std::string& path) override;
    void showWordPicture(const std::string& path) override;
    void playRecording(const std::string& path) override;
    void showWordCount(const Message& text) override;
    void showTimeToFinish(const Message& text) override;
    void showRunning(bool running) override;
    void showProgress(const Message& text) override;
    void showSliderSetting(const Message& text) override;
    void start(int ms) override;
    void stop() override;

    static constexpr int kDesignIntervalMs = 3000;

    RecordingPlayer& m_player;
    ErrorDisplay& m_errors;
    QTimer m_timer;
    PacedTimer m_pacedTimer{*this, kDesignIntervalMs};
    Dictation m_dictation;
    PictureView* m_wordPicture = nullptr;
    PictureView* m_captionPicture = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_paceLabel = nullptr;
    QPushButton* m_beginStop = nullptr;
    QPushButton* m_load = nullptr;
    QLabel* m_wordCount = nullptr;
    QLabel* m_timeToFinish = nullptr;
    QLabel* m_sliderSetting = nullptr;
    QLabel* m_progress = nullptr;
};

}  // namespace lesson
