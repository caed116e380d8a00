// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictation/DictationPage.h"

#include "dictation/DictationLayout.h"
#include "widgets/Accessibility.h"
#include "widgets/ErrorDisplay.h"
#include "audio/RecordingPlayer.h"
#include "widgets/PictureLoader.h"
#include "widgets/PictureView.h"
#include "widgets/Translated.h"

#include <QLabel>
#include <QPushButton>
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
// Wide enough for "Time to Finish : 5000000000 secondes". Labels get a fixed
// size rather than their text's: measuring bold text at start-up would load
// a font the learner sees only on the Dictation page.
constexpr int kLabelWidth = 480;

}  // namespace

DictationPage::DictationPage(QWidget* parent, const ProgramFolders& folders, RecordingPlayer& player,
                             ErrorDisplay& errors)
    : QWidget(parent), m_player(player), m_errors(errors), m_dictation(folders, *this, m_pacedTimer)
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

    m_beginStop = new QPushButton(tr("Begin"), this);
    m_beginStop->setFont(boldFont(kControlTextPixels));
    place(m_beginStop, "Button5", {304, 472, 97, 33});

    m_wordCount = new QLabel(tr("Number of Words"), this);
    m_wordCount->setFont(boldFont(kControlTextPixels));
    place(m_wordCount, "Label2", {304, 520, kLabelWidth, 26});

    m_timeToFinish = new QLabel(tr("Time to Finish"), this);
    m_timeToFinish->setFont(boldFont(kControlTextPixels));
    place(m_timeToFinish, "Label3", {304, 552, kLabelWidth, 26});

    m_load = place(new QPushButton(QStringLiteral("load file"), this), "Button6", {432, 552, 75, 25});
    m_load->hide();
    hideFromAssistiveTools(m_load);

    // Every handler of the page goes through the error display.
    connect(m_slider, &QSlider::valueChanged, this, m_errors.guard([this] { TrackBar1Change(); }));
    connect(m_beginStop, &QPushButton::clicked, this, m_errors.guard([this] { Button5Click(); }));
    connect(m_load, &QPushButton::clicked, this, m_errors.guard([this] { Button6Click(); }));
    connect(&m_timer, &QTimer::timeout, this, m_errors.guard([this] { Timer1Timer(); }));
    connect(m_wordPicture, &PictureView::activated, this, m_errors.guard([this] { Image286Click(); }));

    m_dictation.showSliderSetting(m_slider->value());
    m_dictation.showProgress();
}

void DictationPage::Button6Click()
{
    m_dictation.loadList();
}

void DictationPage::Button5Click()
{
    m_dictation.beginOrStop(m_slider->value());
}

void DictationPage::TrackBar1Change()
{
    m_dictation.evaluatePace(m_slider->value());
}

void DictationPage::Timer1Timer()
{
    m_dictation.step();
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

void DictationPage::showCaptionPicture(const std::string& path)
{
    m_captionPicture->showPictureFile(path, loadPicture);
}

void DictationPage::showWordPicture(const std::string& path)
{
    m_wordPicture->showPictureFile(path, loadPicture);
}

void DictationPage::playRecording(const std::string& path)
{
    PlayRecording(m_player, path);
}

void DictationPage::showWordCount(const Message& text)
{
    m_wordCount->setText(translated(text));
}

void DictationPage::showTimeToFinish(const Message& text)
{
    m_timeToFinish->setText(translated(text));
}

void DictationPage::showRunning(bool running)
{
    m_beginStop->setText(running ? tr("Stop") : tr("Begin"));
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
