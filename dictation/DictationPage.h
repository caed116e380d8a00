// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Folders.h"
#include "decoding/PictureWorkers.h"
#include "dictation/Dictation.h"
#include "dictation/PacedTimer.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QShortcut;
class QSlider;

namespace lesson {

class ArabicKeyboard;
class ErrorDisplay;
class LetterFeedbackView;
class PictureView;
class RecordingPlayer;

// The Dictation page: the learner picks a pace, presses Begin, and the word
// list goes by with its pictures and recordings until Stop.
class DictationPage : public QWidget, private DictationView, private TimerBackend {
    Q_OBJECT
public:
    // The word list's pictures are decoded on `workers`, so a large one
    // never holds the window; `workers` must outlive the page.
    DictationPage(QWidget* parent, const ProgramFolders& folders, RecordingPlayer& player, ErrorDisplay& errors,
                  PictureWorkers& workers);
    ~DictationPage() override;

    void Button6Click();
    void Button5Click();
    void TrackBar1Change();
    void Timer1Timer();
    // A click on the word picture, or Space/Enter on it: the word again.
    void Image286Click();
    // The check box "Check each word".
    void CheckBox1Click();

    // What the learner set, for the settings kept between runs.
    int pace() const;
    void setPace(int sliderPosition);
    bool checksEachWord() const;
    void setChecksEachWord(bool on);
    // "I write on paper": the learner marks each word; otherwise it is typed.
    bool writesOnPaper() const;
    void setWritesOnPaper(bool on);
    bool showsKeyboard() const;
    void setShowsKeyboard(bool on);
    bool checksVowelSigns() const;
    void setChecksVowelSigns(bool on);
    ListPart listPart() const;
    void setListPart(ListPart part);
    // The letters met so far (alphabet forms), for ListPart::Learnt.
    void setLearntLetters(std::vector<char32_t> letters);

    Dictation& dictation() { return m_dictation; }
    const PacedTimer& Timer1() const { return m_pacedTimer; }
    // The clock under Timer1: active only while ticks will come.
    const QTimer& clock() const { return m_timer; }

protected:
    void showEvent(QShowEvent* event) override;
    // Leaving the page pauses a running dictation.
    void hideEvent(QHideEvent* event) override;

private:
    void showCaptionPicture(const std::string& path) override;
    void showWordPicture(const std::string& path) override;
    void preparePictures(const std::string& caption, const std::string& picture, std::function<void()> ready) override;
    // Goes on with the step once both pictures of round `round` are here.
    void deliverPrepared(const std::function<void()>& ready, std::uint64_t round);
    // Shows the prepared picture in `view`, or throws what made it fail.
    void showPrepared(PictureView* view, DecodedPicture& prepared);
    void playRecording(const std::string& path) override;
    void showWordCount(const Message& text) override;
    void showTimeToFinish(const Message& text) override;
    void showButton(const Message& caption) override;
    void showNotice(const Message& text) override;
    void showCheckStage(CheckStage stage) override;
    void showAnswer(const std::optional<std::string>& written) override;
    void showSummary(const PassSummary& summary) override;
    void showTypedCheck(const TypedCheck& check) override;
    void revealWordPicture(const std::string& path) override;
    // Which of the typed answer's controls show, for the stage and the choices.
    void showTypingControls(CheckStage stage);
    // Runs a handler that may step, turning the lines it skipped into one
    // message in the learner's language.
    void stepping(const std::function<void()>& handler);
    // Space and Enter are the page's only while they have work there.
    void updateKeys();
    void showProgress(const Message& text) override;
    void showSliderSetting(const Message& text) override;
    void start(int ms) override;
    void stop() override;

    static constexpr int kDesignIntervalMs = 3000;
    static constexpr int kWhileABoxIsOpenMs = 100;

    RecordingPlayer& m_player;
    ErrorDisplay& m_errors;
    PictureWorkers& m_workers;
    // The pictures of the entry on its way, as they arrive.
    struct Prepared {
        DecodedPicture caption;
        DecodedPicture word;
        int awaited = 0;
        std::uint64_t round = 0;
    };
    Prepared m_prepared;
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
    QLabel* m_notice = nullptr;
    QCheckBox* m_check = nullptr;
    QLabel* m_answer = nullptr;
    QPushButton* m_reveal = nullptr;
    QPushButton* m_right = nullptr;
    QPushButton* m_wrong = nullptr;
    QLabel* m_summary = nullptr;
    QListWidget* m_wrongWords = nullptr;
    QPushButton* m_practiseWrong = nullptr;
    QPushButton* m_startAgain = nullptr;
    QCheckBox* m_paper = nullptr;
    QCheckBox* m_vowels = nullptr;
    QCheckBox* m_keyboardShown = nullptr;
    QLineEdit* m_typed = nullptr;
    ArabicKeyboard* m_keyboard = nullptr;
    QPushButton* m_checkTyped = nullptr;
    QPushButton* m_next = nullptr;
    LetterFeedbackView* m_feedback = nullptr;
    QLabel* m_partLabel = nullptr;
    QComboBox* m_part = nullptr;
    // Space and Enter: the answer while a word waits for it; Enter: the
    // next word when the words go on by hand.
    QShortcut* m_space = nullptr;
    QShortcut* m_enter = nullptr;
    QShortcut* m_return = nullptr;
    // The keys shown on the two mark buttons, while a mark waits.
    QShortcut* m_rightKey = nullptr;
    QShortcut* m_wrongKey = nullptr;
};

}  // namespace lesson
