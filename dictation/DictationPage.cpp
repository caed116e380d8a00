// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictation/DictationPage.h"

#include "dictation/DictationLayout.h"
#include "widgets/Accessibility.h"
#include "widgets/ErrorDisplay.h"
#include "audio/RecordingPlayer.h"
#include "decoding/PictureLoader.h"
#include "widgets/PictureView.h"
#include "widgets/Translated.h"

#include "dictation/DictationTexts.h"

#include "typing/ArabicKeyboard.h"
#include "typing/LetterFeedbackView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>

namespace lesson {
namespace {

QFont boldFont(int pixelSize)
{
    QFont font;
    font.setBold(true);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}

QRect rectOf(const PicturePlace& place)
{
    return {place.left, place.top, place.width, place.height};
}

template <typename Widget>
Widget* place(Widget* widget, const char* name, QRect geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

constexpr int kControlTextPixels = 19;
constexpr int kButtonWidth = 97;
// Wide enough for "Time to Finish : 5000000000 secondes". Labels get a fixed
// size rather than their text's: measuring bold text at start-up would load
// a font the learner sees only on the Dictation page.
constexpr int kLabelWidth = 480;
// The face the lesson's words are drawn in on the letter pages.
constexpr const char* kNaskhFamily = "Noto Naskh Arabic";
// The check's controls sit in the column left of the pictures.
constexpr int kColumnLeft = 16;
constexpr int kColumnWidth = 270;
// The revealed word: as large as the words on the letter pages' pictures,
// smaller only where the column is too narrow for it.
constexpr int kAnswerPixels = 56;
constexpr int kAnswerHeight = 100;
// Where the typed answer's controls sit in the column.
constexpr int kTypedTop = 116;
constexpr int kKeyboardTop = 206;
constexpr int kKeyboardHeight = 292;
constexpr int kKeyColumns = 6;
// The written word: under the two mark buttons, or under a typed word's
// letter-by-letter result.
constexpr int kMarkedAnswerTop = 184;
constexpr int kCheckedAnswerTop = kTypedTop + 90;

QFont naskhFont(int pixelSize)
{
    QFont naskh(QString::fromLatin1(kNaskhFamily));
    naskh.setPixelSize(pixelSize);
    return naskh;
}

QPushButton* checkButton(QWidget* page, const QString& text, const char* name, int top)
{
    auto* button = new QPushButton(text, page);
    button->setFont(boldFont(16));
    place(button, name, {kColumnLeft, top, kColumnWidth, 33});
    button->hide();
    return button;
}

// "I wrote it right   [R]": the key is shown on the button it presses.
QPushButton* markButton(QWidget* page, const QString& text, const QString& key, const char* name, int top)
{
    return checkButton(page, QStringLiteral("%1   [%2]").arg(text, key), name, top);
}

}  // namespace

DictationPage::DictationPage(QWidget* parent, const ProgramFolders& folders, RecordingPlayer& player,
                             ErrorDisplay& errors, PictureWorkers& workers)
    : QWidget(parent),
      m_player(player),
      m_errors(errors),
      m_workers(workers),
      m_dictation(folders, *this, m_pacedTimer)
{
    m_timer.setObjectName(QStringLiteral("Timer1"));

    m_wordPicture = place(new PictureView(this, true), "Image286", rectOf(kWordPicturePlace));
    m_wordPicture->setToolTip(tr("Click to hear the word again"));
    // Named by what it is, not by the word it shows: the learner is to
    // write the word down from hearing it.
    m_wordPicture->setAccessibleName(tr("Word picture"));
    m_wordPicture->setAccessibleDescription(tr("Plays the word again"));
    m_captionPicture = place(new PictureView(this, false), "Image285", rectOf(kCaptionPicturePlace));

    m_slider = place(new QSlider(Qt::Horizontal, this), "TrackBar1", {296, 320, 297, 45});
    m_slider->setRange(0, 5);
    m_slider->setValue(2);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_slider->setTickInterval(1);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setAccessibleName(tr("Seconds between two words"));

    m_paceLabel = new QLabel(tr("Seconds between two words"), this);
    m_paceLabel->setFont(boldFont(0));
    place(m_paceLabel, "Label1", {296, 360, kLabelWidth, 20});

    // Beside the slider's right end, level with its track.
    m_sliderSetting = new QLabel(this);
    m_sliderSetting->setFont(boldFont(kControlTextPixels));
    place(m_sliderSetting, "Label4", {603, 322, 73, 26});

    // In the free band between the slider's caption and the button.
    m_progress = new QLabel(this);
    m_progress->setFont(boldFont(kControlTextPixels));
    place(m_progress, "Label5", {304, 424, kLabelWidth, 26});

    m_beginStop = new QPushButton(translated(DictationTexts::make(DictationTexts::begin)), this);
    m_beginStop->setFont(boldFont(kControlTextPixels));
    place(m_beginStop, "Button5", {304, 472, kButtonWidth, 33});

    m_wordCount = new QLabel(tr("Number of Words"), this);
    m_wordCount->setFont(boldFont(kControlTextPixels));
    place(m_wordCount, "Label2", {304, 520, kLabelWidth, 26});

    m_timeToFinish = new QLabel(tr("Time to Finish"), this);
    m_timeToFinish->setFont(boldFont(kControlTextPixels));
    // Two lines: the words going on by hand take a sentence to explain.
    m_timeToFinish->setWordWrap(true);
    m_timeToFinish->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(m_timeToFinish, "Label3", {304, 552, kLabelWidth, 56});

    m_load = place(new QPushButton(QStringLiteral("load file"), this), "Button6", {432, 552, 75, 25});
    m_load->hide();
    hideFromAssistiveTools(m_load);

    // Below the time of one pass: what the page has to say about the pass.
    m_notice = new QLabel(this);
    m_notice->setFont(boldFont(kControlTextPixels));
    place(m_notice, "Label6", {304, 610, kLabelWidth, 26});

    m_check = new QCheckBox(tr("Check each word"), this);
    m_check->setFont(boldFont(16));
    place(m_check, "CheckBox1", {kColumnLeft, 56, kColumnWidth, 28});
    m_check->setToolTip(tr("After each word, its written form is shown and you mark whether you wrote it right"));

    // The written word, large, in the gap under the caption strip.
    m_answer = new QLabel(this);
    m_answer->setFont(naskhFont(kAnswerPixels));
    m_answer->setAlignment(Qt::AlignCenter);
    m_answer->setTextFormat(Qt::PlainText);
    m_answer->setWordWrap(true);
    // On the pictures' paper, as the words are on the letter pages.
    m_answer->setStyleSheet(QStringLiteral(
        "QLabel { background: #fdfcf5; color: #222222; border: 2px solid #c9c3a8; border-radius: 4px; }"));
    place(m_answer, "Label7", {kColumnLeft, kMarkedAnswerTop, kColumnWidth, kAnswerHeight});
    m_answer->hide();

    m_reveal = checkButton(this, tr("Show the answer"), "Button7", 100);
    m_reveal->setToolTip(tr("Space or Enter"));
    const QString rightKey = tr("R", "key of I wrote it right");
    const QString wrongKey = tr("W", "key of I got it wrong");
    m_right = markButton(this, tr("I wrote it right"), rightKey, "Button8", 100);
    m_wrong = markButton(this, tr("I got it wrong"), wrongKey, "Button9", 140);
    m_rightKey = new QShortcut(QKeySequence(rightKey), this);
    m_wrongKey = new QShortcut(QKeySequence(wrongKey), this);

    m_summary = new QLabel(this);
    m_summary->setFont(boldFont(kControlTextPixels));
    place(m_summary, "Label8", {kColumnLeft, 190, kColumnWidth, 26});
    m_summary->hide();
    m_wrongWords = place(new QListWidget(this), "ListBox1", {kColumnLeft, 222, kColumnWidth, 290});
    m_wrongWords->setAccessibleName(tr("Words written wrong: choose one to hear it again and see it"));
    m_wrongWords->setToolTip(tr("Click a word to hear it again and see it written"));
    m_wrongWords->hide();
    m_practiseWrong = checkButton(this, tr("Practise only the wrong ones"), "Button10", 520);
    m_startAgain = checkButton(this, tr("Start again"), "Button11", 560);

    // The typed answer: a field, the on-screen keyboard, Check; then the
    // letter-by-letter result and the word, large.
    m_paper = new QCheckBox(tr("I write on paper"), this);
    m_paper->setFont(boldFont(14));
    place(m_paper, "CheckBox2", {kColumnLeft, 84, kColumnWidth, 26});
    m_paper->setToolTip(tr("Write each word on paper and mark it yourself, instead of typing it"));
    m_typed = new QLineEdit(this);
    m_typed->setFont(naskhFont(28));
    m_typed->setLayoutDirection(Qt::RightToLeft);
    m_typed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_typed->setAccessibleName(tr("Type the word you heard"));
    m_typed->setToolTip(tr("Type the word you heard"));
    m_typed->setMaxLength(64);
    place(m_typed, "Edit1", {kColumnLeft, kTypedTop, kColumnWidth - 86, 48});
    m_checkTyped = new QPushButton(tr("Check"), this);
    m_checkTyped->setFont(boldFont(16));
    m_checkTyped->setToolTip(tr("Check the word (Enter)"));
    place(m_checkTyped, "Button12", {kColumnLeft + kColumnWidth - 80, kTypedTop, 80, 48});
    m_vowels = new QCheckBox(tr("With vowel signs"), this);
    m_vowels->setFont(boldFont(13));
    m_vowels->setToolTip(tr("The check compares the vowel signs too"));
    place(m_vowels, "CheckBox3", {kColumnLeft, kTypedTop + 54, 150, 26});
    m_keyboardShown = new QCheckBox(tr("Keyboard"), this);
    m_keyboardShown->setFont(boldFont(13));
    m_keyboardShown->setChecked(true);
    m_keyboardShown->setToolTip(tr("Show the Arabic keyboard on the screen"));
    place(m_keyboardShown, "CheckBox4", {kColumnLeft + 160, kTypedTop + 54, kColumnWidth - 160, 26});
    m_keyboard = new ArabicKeyboard(this, kKeyColumns);
    m_keyboard->setKeyFont(naskhFont(22));
    place(m_keyboard, "Keyboard1", {kColumnLeft, kKeyboardTop, kColumnWidth, kKeyboardHeight});
    // Its keys have their sizes before it is first shown, as every other
    // control of the page has.
    m_keyboard->layout()->activate();
    m_feedback = new LetterFeedbackView(this);
    place(m_feedback, "Feedback1", {kColumnLeft, kTypedTop, kColumnWidth, 84});
    m_next = markButton(this, tr("Next word"), tr("Enter"), "Button13", kCheckedAnswerTop + kAnswerHeight + 6);
    for (QWidget* control : std::initializer_list<QWidget*>{m_typed, m_checkTyped, m_vowels, m_keyboardShown,
                                                           m_keyboard, m_feedback})
        control->hide();

    // Which words a pass goes through.
    m_partLabel = new QLabel(tr("Words:"), this);
    m_partLabel->setFont(boldFont(14));
    place(m_partLabel, "Label9", {kColumnLeft, 604, 70, 28});
    m_part = new QComboBox(this);
    m_part->addItem(tr("All"), int(ListPart::All));
    m_part->addItem(tr("Letters met so far"), int(ListPart::Learnt));
    m_part->addItem(tr("The teacher's words"), int(ListPart::Teacher));
    m_part->setAccessibleName(tr("Words to practise"));
    place(m_part, "ComboBox1", {kColumnLeft + 72, 604, kColumnWidth - 72, 28});
    m_partLabel->setBuddy(m_part);

    m_space = new QShortcut(QKeySequence(Qt::Key_Space), this);
    m_enter = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    m_return = new QShortcut(QKeySequence(Qt::Key_Return), this);
    // Wherever the focus is while the page is shown (the tabs, the slider):
    // a shortcut of a page that is not shown never fires.
    for (QShortcut* key : {m_space, m_enter, m_return, m_rightKey, m_wrongKey}) {
        key->setContext(Qt::WindowShortcut);
        key->setEnabled(false);
    }

    // Every handler of the page goes through the error display.
    connect(m_slider, &QSlider::valueChanged, this, m_errors.guard([this] { TrackBar1Change(); }));
    connect(m_beginStop, &QPushButton::clicked, this, m_errors.guard([this] { Button5Click(); }));
    connect(m_load, &QPushButton::clicked, this, m_errors.guard([this] { Button6Click(); }));
    connect(&m_timer, &QTimer::timeout, this, m_errors.guard([this] { Timer1Timer(); }));
    connect(m_wordPicture, &PictureView::activated, this, m_errors.guard([this] { Image286Click(); }));
    // Toggled, not clicked: a screen reader's Toggle action changes the box
    // without a click, and must change the dictation all the same.
    connect(m_check, &QCheckBox::toggled, this, m_errors.guard([this] { CheckBox1Click(); }));
    const auto stepGuard = [this](std::function<void()> handler) {
        return m_errors.guard([this, handler] { stepping(handler); });
    };
    connect(m_reveal, &QPushButton::clicked, this, stepGuard([this] { m_dictation.reveal(); }));
    connect(m_right, &QPushButton::clicked, this, stepGuard([this] { m_dictation.mark(true); }));
    connect(m_wrong, &QPushButton::clicked, this, stepGuard([this] { m_dictation.mark(false); }));
    connect(m_practiseWrong, &QPushButton::clicked, this, stepGuard([this] { m_dictation.practiseWrong(); }));
    connect(m_startAgain, &QPushButton::clicked, this, stepGuard([this] { m_dictation.startAgain(); }));
    connect(m_wrongWords, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = m_wrongWords->row(item);
        m_errors.run([this, row] { m_dictation.review(std::size_t(row)); });
    });
    connect(m_wrongWords, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const int row = m_wrongWords->row(item);
        m_errors.run([this, row] { m_dictation.review(std::size_t(row)); });
    });
    // Enter goes to whatever the word out waits for. Space only ever shows
    // the answer: while a checked word is out it is the page's, so that it
    // never presses a focused Stop and ends the dictation.
    const auto onEnter = stepGuard([this] {
        if (m_dictation.stage() == CheckStage::Waiting) {
            if (m_dictation.typing())
                m_dictation.submitTyped(m_typed->text().toStdString());
            else
                m_dictation.reveal();
        } else if (m_dictation.stage() == CheckStage::Checked) {
            m_dictation.next();
        } else if (m_dictation.phase() == Dictation::Phase::Running && m_slider->value() == 0 &&
                   !m_dictation.checking()) {
            m_dictation.beginOrStop(m_slider->value());
        }
    });
    for (QShortcut* key : {m_enter, m_return})
        connect(key, &QShortcut::activated, this, onEnter);
    connect(m_space, &QShortcut::activated, this, stepGuard([this] {
                if (m_dictation.stage() == CheckStage::Waiting && !m_dictation.typing())
                    m_dictation.reveal();
            }));
    connect(m_checkTyped, &QPushButton::clicked, this,
            stepGuard([this] { m_dictation.submitTyped(m_typed->text().toStdString()); }));
    connect(m_next, &QPushButton::clicked, this, stepGuard([this] { m_dictation.next(); }));
    connect(m_keyboard, &ArabicKeyboard::typed, m_typed, [this](const QString& letter) { m_typed->insert(letter); });
    connect(m_keyboard, &ArabicKeyboard::backspace, m_typed, &QLineEdit::backspace);
    connect(m_paper, &QCheckBox::toggled, this, [this](bool on) {
        m_dictation.setTyping(!on);
        showCheckStage(m_dictation.stage());
        updateKeys();
    });
    connect(m_vowels, &QCheckBox::toggled, this, [this](bool on) { m_dictation.setWithVowels(on); });
    connect(m_keyboardShown, &QCheckBox::toggled, this, [this] { showTypingControls(m_dictation.stage()); });
    connect(m_part, &QComboBox::currentIndexChanged, this, [this] {
        m_dictation.setPart(ListPart(m_part->currentData().toInt()));
    });
    connect(m_rightKey, &QShortcut::activated, m_right, &QPushButton::click);
    connect(m_wrongKey, &QShortcut::activated, m_wrong, &QPushButton::click);

    m_dictation.showSliderSetting(m_slider->value());
    m_dictation.showProgress();
}

DictationPage::~DictationPage() = default;

void DictationPage::Button6Click()
{
    m_dictation.loadList();
}

void DictationPage::Button5Click()
{
    stepping([this] { m_dictation.beginOrStop(m_slider->value()); });
}

void DictationPage::TrackBar1Change()
{
    m_dictation.evaluatePace(m_slider->value());
}

void DictationPage::Timer1Timer()
{
    stepping([this] { m_dictation.tick(); });
}

void DictationPage::CheckBox1Click()
{
    m_dictation.setChecking(m_check->isChecked());
    showTypingControls(m_dictation.stage());
    updateKeys();
}

int DictationPage::pace() const
{
    return m_slider->value();
}

void DictationPage::setPace(int sliderPosition)
{
    // Out of the slider's range, the slider's own default stays.
    if (sliderPosition >= m_slider->minimum() && sliderPosition <= m_slider->maximum())
        m_slider->setValue(sliderPosition);
}

bool DictationPage::checksEachWord() const
{
    return m_check->isChecked();
}

void DictationPage::setChecksEachWord(bool on)
{
    m_check->setChecked(on);
    m_dictation.setChecking(on);
    showTypingControls(m_dictation.stage());
    updateKeys();
}

bool DictationPage::writesOnPaper() const
{
    return m_paper->isChecked();
}

void DictationPage::setWritesOnPaper(bool on)
{
    m_paper->setChecked(on);
}

bool DictationPage::showsKeyboard() const
{
    return m_keyboardShown->isChecked();
}

void DictationPage::setShowsKeyboard(bool on)
{
    m_keyboardShown->setChecked(on);
}

bool DictationPage::checksVowelSigns() const
{
    return m_vowels->isChecked();
}

void DictationPage::setChecksVowelSigns(bool on)
{
    m_vowels->setChecked(on);
}

ListPart DictationPage::listPart() const
{
    return ListPart(m_part->currentData().toInt());
}

void DictationPage::setListPart(ListPart part)
{
    const int index = m_part->findData(int(part));
    if (index >= 0)
        m_part->setCurrentIndex(index);
}

void DictationPage::setLearntLetters(std::vector<char32_t> letters)
{
    m_dictation.setLearntLetters(std::move(letters));
}

void DictationPage::stepping(const std::function<void()>& handler)
{
    try {
        handler();
        updateKeys();
    } catch (const BadLines& bad) {
        updateKeys();
        std::string text;
        for (const BadLines::Line& line : bad.lines()) {
            if (!text.empty())
                text += '\n';
            text += bad.listName() + ":" + std::to_string(line.number) + ": " + inLearnersLanguage(line.error);
        }
        throw LessonError(text);
    } catch (...) {
        updateKeys();
        throw;
    }
}

void DictationPage::updateKeys()
{
    const CheckStage stage = m_dictation.stage();
    const bool waiting = stage == CheckStage::Waiting;
    const bool byHand = m_dictation.phase() == Dictation::Phase::Running && m_slider->value() == 0 &&
                        !m_dictation.checking();
    // A word being typed takes its blanks in the field; on paper, Space
    // shows the answer, and after it does nothing at all until the mark.
    const bool typingNow = waiting && m_dictation.typing();
    m_space->setEnabled((waiting && !typingNow) || stage == CheckStage::Marking || stage == CheckStage::Checked);
    const bool checked = stage == CheckStage::Checked;
    m_rightKey->setEnabled(m_dictation.stage() == CheckStage::Marking);
    m_wrongKey->setEnabled(m_dictation.stage() == CheckStage::Marking);
    m_enter->setEnabled(waiting || checked || byHand);
    m_return->setEnabled(waiting || checked || byHand);
}

void DictationPage::Image286Click()
{
    m_dictation.replay();
}

void DictationPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_errors.run([this] { TrackBar1Change(); });
}

void DictationPage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_dictation.pause();
    updateKeys();
}

void DictationPage::preparePictures(const std::string& caption, const std::string& picture,
                                    std::function<void()> ready)
{
    // Whatever was on its way for an earlier entry is no longer wanted.
    // A checked word without a picture of its own shows none: never the
    // picture with the word on it.
    m_prepared = Prepared{{}, {}, picture.empty() ? 1 : 2, m_prepared.round + 1};
    const std::uint64_t round = m_prepared.round;
    const PictureDecode decode = [](const std::string& file, ImageRecycler& spare) {
        return loadPicture(file, &spare);
    };
    const auto arrived = [this, round, ready](DecodedPicture Prepared::*slot) {
        return [this, round, ready, slot](DecodedPicture decoded) {
            if (round != m_prepared.round)
                return;
            m_prepared.*slot = std::move(decoded);
            if (--m_prepared.awaited == 0)
                deliverPrepared(ready, round);
        };
    };
    m_captionPicture->decodePictureFile(caption, m_workers, decode, arrived(&Prepared::caption));
    if (!picture.empty())
        m_wordPicture->decodePictureFile(picture, m_workers, decode, arrived(&Prepared::word));
}

void DictationPage::deliverPrepared(const std::function<void()>& ready, std::uint64_t round)
{
    if (round != m_prepared.round)
        return;
    // The error display runs nothing while its box is open; the word waits
    // for the box rather than being lost with the step it ends.
    if (m_errors.isOpen()) {
        QTimer::singleShot(kWhileABoxIsOpenMs, this, [this, ready, round] { deliverPrepared(ready, round); });
        return;
    }
    m_errors.run([this, &ready] { stepping(ready); });
}

void DictationPage::showPrepared(PictureView* view, DecodedPicture& prepared)
{
    DecodedPicture shown = std::move(prepared);
    prepared = {};
    if (shown.error)
        std::rethrow_exception(shown.error);
    m_workers.recycle(view->takePicture());
    view->setPicture(std::move(shown.image));
}

void DictationPage::showCaptionPicture(const std::string&)
{
    showPrepared(m_captionPicture, m_prepared.caption);
}

void DictationPage::showWordPicture(const std::string& path)
{
    if (path.empty()) {
        m_workers.recycle(m_wordPicture->takePicture());
        m_wordPicture->setPicture({});
        return;
    }
    showPrepared(m_wordPicture, m_prepared.word);
}

void DictationPage::playRecording(const std::string& path)
{
    try {
        m_player.play(path);
    } catch (const EMCIDeviceError& error) {
        // Without a device no recording could play: the line is not to
        // blame, and the next step tries the device again.
        if (!m_player.isDeviceOpen())
            throw DeviceFailure(error);
        throw;
    }
}

void DictationPage::showWordCount(const Message& text)
{
    m_wordCount->setText(translated(text));
}

void DictationPage::showTimeToFinish(const Message& text)
{
    m_timeToFinish->setText(translated(text));
}

void DictationPage::showButton(const Message& caption)
{
    m_beginStop->setText(translated(caption));
    // Its design width, or its caption's where that is longer ("Következő
    // szó" is).
    m_beginStop->resize(std::max(kButtonWidth, m_beginStop->sizeHint().width()), m_beginStop->height());
}

void DictationPage::showNotice(const Message& text)
{
    m_notice->setText(*text.pattern ? translated(text) : QString());
}

void DictationPage::showCheckStage(CheckStage stage)
{
    // A control about to go keeps no focus out of sight: it passes to the
    // one that offers what comes next.
    QWidget* focused = QApplication::focusWidget();
    const bool focusHere = focused && isAncestorOf(focused);
    const bool paper = !m_dictation.typing();
    m_reveal->setVisible(stage == CheckStage::Waiting && paper);
    m_right->setVisible(stage == CheckStage::Marking);
    m_wrong->setVisible(stage == CheckStage::Marking);
    m_answer->setVisible(stage == CheckStage::Marking || stage == CheckStage::Checked);
    m_answer->move(kColumnLeft, stage == CheckStage::Checked ? kCheckedAnswerTop : kMarkedAnswerTop);
    for (QWidget* control : std::initializer_list<QWidget*>{m_summary, m_wrongWords, m_practiseWrong, m_startAgain})
        control->setVisible(stage == CheckStage::Summary);
    if (stage == CheckStage::Summary)
        m_answer->hide();
    showTypingControls(stage);
    if (stage == CheckStage::Waiting && !paper) {
        m_typed->clear();
        // The learner types: the focus goes where the typing goes, also
        // from a Stop button Space would otherwise press.
        if (isVisible() && (focusHere || !focused))
            m_typed->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (stage == CheckStage::Checked && focusHere) {
        m_next->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (focusHere && !focused->isVisible()) {
        for (QWidget* next : std::initializer_list<QWidget*>{m_reveal, m_right, m_next, m_startAgain, m_beginStop}) {
            if (next->isVisible()) {
                next->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
}

void DictationPage::showTypingControls(CheckStage stage)
{
    const bool typing = m_dictation.checking() && m_dictation.typing();
    const bool waiting = typing && stage == CheckStage::Waiting;
    for (QWidget* control : std::initializer_list<QWidget*>{m_typed, m_checkTyped, m_vowels, m_keyboardShown})
        control->setVisible(waiting);
    m_keyboard->setVisible(waiting && m_keyboardShown->isChecked());
    m_feedback->setVisible(stage == CheckStage::Checked);
    m_next->setVisible(stage == CheckStage::Checked);
    m_paper->setVisible(m_dictation.checking());
}

void DictationPage::revealWordPicture(const std::string& path)
{
    // Only for the word still out: a step asked for since takes the view.
    const std::uint64_t round = m_prepared.round;
    const PictureDecode decode = [](const std::string& file, ImageRecycler& spare) {
        return loadPicture(file, &spare);
    };
    m_wordPicture->decodePictureFile(path, m_workers, decode, [this, round](DecodedPicture decoded) {
        if (round != m_prepared.round)
            return;
        const CheckStage stage = m_dictation.stage();
        if (stage != CheckStage::Marking && stage != CheckStage::Checked)
            return;
        if (decoded.error) {
            m_errors.run([&decoded] { std::rethrow_exception(decoded.error); });
            return;
        }
        m_workers.recycle(m_wordPicture->takePicture());
        m_wordPicture->setPicture(std::move(decoded.image));
    });
}

void DictationPage::showTypedCheck(const TypedCheck& check)
{
    m_feedback->setCheck(check);
    m_feedback->show();
    announceNameChange(m_feedback);
}

void DictationPage::showAnswer(const std::optional<std::string>& written)
{
    if (written) {
        // As large as the letter pages draw their words, unless the column
        // is too narrow for the word at that size.
        QFont naskh = naskhFont(kAnswerPixels);
        const QString text = QString::fromStdString(*written);
        const int wide = QFontMetrics(naskh).horizontalAdvance(text);
        // Shrunk in steps of a few pixels: each size drawn is a glyph cache
        // of its own, and a pass over the list would otherwise keep dozens.
        if (wide > m_answer->width() - 8)
            naskh.setPixelSize(std::max(20, kAnswerPixels * (m_answer->width() - 8) / wide / 4 * 4));
        m_answer->setFont(naskh);
        m_answer->setText(text);
    } else {
        QFont plain = boldFont(16);
        m_answer->setFont(plain);
        m_answer->setText(translated(DictationTexts::make(DictationTexts::noAnswer)));
    }
    m_answer->show();
    // The text was set while the label was hidden, when a screen reader
    // takes no notice: told again now that it shows.
    announceNameChange(m_answer);
}

void DictationPage::showSummary(const PassSummary& summary)
{
    m_summary->setText(translated(DictationTexts::make(
        DictationTexts::summary, {std::to_string(summary.right), std::to_string(summary.marked)})));
    m_wrongWords->clear();
    const QFont naskh(QString::fromLatin1(kNaskhFamily), 20);
    for (const WrongWord& word : summary.wrong) {
        auto* item = new QListWidgetItem(word.written.empty() ? QString::fromStdString(word.recording)
                                                              : QString::fromStdString(word.written),
                                         m_wrongWords);
        if (!word.written.empty())
            item->setFont(naskh);
    }
    m_practiseWrong->setEnabled(!summary.wrong.empty());
}

void DictationPage::showProgress(const Message& text)
{
    m_progress->setText(translated(text));
}

void DictationPage::showSliderSetting(const Message& text)
{
    m_sliderSetting->setText(translated(text));
}

void DictationPage::start(int ms)
{
    m_timer.start(ms);
}

void DictationPage::stop()
{
    m_timer.stop();
}

}  // namespace lesson
