// SPDX-License-Identifier: GPL-3.0-or-later
// The Practice page, measured in the lesson window on the offscreen platform
// with SDL's disk audio driver (practice_page.sh preloads the shim that makes
// the driver's writes land as they are made):
//  - its first show, against the first show of a letter page;
//  - an answer key to the feedback drawn, in frames of a 60 Hz screen;
//  - an answer key (a miss) to its contrast sound starting, against a click
//    on a letter picture to its recording starting, through the same player,
//    alternating, in one run: the click-to-sound floor;
//  - resident memory over 500 questions.
//   bench_practice_page            (through practice_page.sh)
#include "DiskAudio.h"
#include "Measure.h"
#include "Rss.h"

#include "app/SoundPlugin.h"
#include "app/TForm1.h"
#include "lessons/LetterPage.h"
#include "practice/PracticePage.h"
#include "tests/OffscreenApp.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/PictureView.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using bench::DiskAudio;
using bench::fail;
using bench::kLoud;
using bench::median;
using bench::now;

constexpr int kRepeats = 51;
constexpr int kQuestions = 500;
constexpr double kFrameMs = 1000.0 / 60;

// The time of the first loud frame written after `since`, reading for at
// most `timeout` seconds while the window's events go on.
double firstLoudAfter(DiskAudio& audio, double since, double timeout)
{
    const double deadline = since + timeout;
    while (now() < deadline) {
        QCoreApplication::processEvents();
        if (!audio.next(0.001))
            continue;
        std::vector<bench::Frame>& frames = audio.frames();
        const auto loud = std::find_if(frames.begin(), frames.end(), [since](const bench::Frame& frame) {
            return frame.time >= since && frame.peak >= kLoud;
        });
        const double heard = loud == frames.end() ? NAN : loud->time;
        frames.clear();
        if (!std::isnan(heard))
            return heard;
    }
    return NAN;
}

// Lets what plays end for `seconds`, and reads it away.
void quiet(DiskAudio& audio, double seconds)
{
    const double until = now() + seconds;
    while (now() < until) {
        QCoreApplication::processEvents();
        audio.next(0.001);
    }
    audio.frames().clear();
}

// Runs the events until `widget` has been painted; the moment it was.
double paintedAt(QWidget* widget, double since)
{
    struct Watch : QObject {
        double painted = NAN;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && std::isnan(painted))
                painted = now();
            return false;
        }
    } watch;
    widget->installEventFilter(&watch);
    while (std::isnan(watch.painted) && now() < since + 5)
        QCoreApplication::processEvents();
    widget->removeEventFilter(&watch);
    return watch.painted;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* disk = std::getenv("SDL_DISKAUDIOFILE");
    if (!disk || std::string(std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "") != "disk") {
        std::fputs("run through bench/practice_page.sh\n", stderr);
        return 2;
    }
    try {
        DiskAudio audio(disk);
        lesson::testing::OffscreenApp app(argc, argv);
        lesson::ErrorDisplay errors([](const QString& text) { fail("error box: " + text.toStdString()); });
        lesson::SoundDevice sound(lesson::soundPluginIn(lesson::foldersForExecutable(LESSON_DIR "/Project1").ProgramDir));
        lesson::TForm1 form(LESSON_DIR "/Project1", errors, sound);
        form.show();
        quiet(audio, 0.5);
        QTabWidget* tabs = form.PageControl1();
        // Found by its sheet, not by its place: the Writing page follows it.
        int practiceTab = -1;
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->objectName() == QLatin1String("TabSheet31"))
                practiceTab = i;
        }
        if (practiceTab < 0)
            fail("no Practice tab");

        // First shows: a letter page never shown before, then the Practice page.
        double start = now();
        tabs->setCurrentIndex(5);
        // The page inside the tab's sheet is what gets painted.
        QWidget* letterPage = form.sheet(5)->page();
        const double letterShowMs = (paintedAt(letterPage, start) - start) * 1000;
        start = now();
        tabs->setCurrentIndex(practiceTab);
        lesson::PracticePage* page = form.practicePage();
        if (!page)
            fail("no Practice page");
        const double practiceShowMs = (paintedAt(page, start) - start) * 1000;
        quiet(audio, 0.3);

        // The floor: a click on a letter page's first picture.
        tabs->setCurrentIndex(5);
        lesson::PictureView* picture = nullptr;
        for (lesson::PictureView* view : tabs->widget(5)->findChildren<lesson::PictureView*>()) {
            if (view->isClickable()) {
                picture = view;
                break;
            }
        }
        if (!picture)
            fail("no picture to click");
        std::vector<double> clickMs, answerMs, feedbackFrames;
        for (int i = 0; i < kRepeats; ++i) {
            tabs->setCurrentIndex(5);
            quiet(audio, 0.4);
            start = now();
            emit picture->activated();
            clickMs.push_back((firstLoudAfter(audio, start, 3) - start) * 1000);

            tabs->setCurrentIndex(practiceTab);
            page->startRound();
            quiet(audio, 1.0);
            const auto& question = page->session().question();
            const std::size_t wrong = (question.rightPlace + 1) % question.choices.size();
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : page;
            start = now();
            QTest::keyClick(target, Qt::Key(Qt::Key_1 + int(wrong)));
            const double drawn = paintedAt(page->choice(wrong), start);
            const double heard = firstLoudAfter(audio, start, 3);
            answerMs.push_back((heard - start) * 1000);
            feedbackFrames.push_back((drawn - start) * 1000 / kFrameMs);
        }
        quiet(audio, 0.5);

        // Memory over many questions, answered at once (a miss in four).
        tabs->setCurrentIndex(practiceTab);
        page->startRound();
        const long before = bench::residentKiB();
        std::vector<long> rss;
        for (int i = 1; i <= kQuestions; ++i) {
            if (!page->session().active())
                page->startRound();
            const auto& question = page->session().question();
            page->answer(i % 4 == 0 ? (question.rightPlace + 1) % question.choices.size() : question.rightPlace);
            page->next();
            QCoreApplication::processEvents();
            if (i % 100 == 0)
                rss.push_back(bench::residentKiB());
        }

        const double click = median(clickMs);
        const double answer = median(answerMs);
        std::printf("practice page (offscreen, disk audio driver)\n");
        std::printf("  first show: practice page %6.1f ms, a letter page %6.1f ms, ratio %.2f\n", practiceShowMs,
                    letterShowMs, practiceShowMs / letterShowMs);
        std::printf("  answer key to feedback drawn: %.2f frames median of %d (60 Hz; target <= 1: %s)\n",
                    median(feedbackFrames), kRepeats, median(feedbackFrames) <= 1 ? "met" : "MISSED");
        std::printf("  answer key (a miss) to contrast sound: %6.1f ms median of %d\n", answer, kRepeats);
        std::printf("  picture click to its sound (floor)   : %6.1f ms median of %d\n", click, kRepeats);
        std::printf("  ratio answer/click                   : %6.2f  (target <= 1.2: %s)\n", answer / click,
                    answer / click <= 1.2 ? "met" : "MISSED");
        std::printf("  resident memory over %d questions (MiB):  %.1f at start", kQuestions, bench::mib(before));
        for (std::size_t i = 0; i < rss.size(); ++i)
            std::printf(", %.1f after %zu", bench::mib(rss[i]), (i + 1) * 100);
        std::printf("\n  growth: %.2f MiB (target flat, <= 1 MiB: %s)\n", bench::mib(rss.back() - rss.front()),
                    rss.back() - rss.front() <= 1024 ? "met" : "MISSED");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "practice page: %s\n", error.what());
        return 1;
    }
    return 0;
}
