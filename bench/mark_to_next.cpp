// SPDX-License-Identifier: GPL-3.0-or-later
// A mark on the Dictation page (the "I wrote it right" key) until the next
// word is drawn and its recording has started, against the bare work that
// cannot be avoided: decoding the next entry's two pictures with libjpeg and
// starting its recording with a player of its own. The mark's own cost (the
// answer handed to the store's thread, the check's controls, the paint) is
// what the ratio shows.
#include "app/SoundPlugin.h"
#include "app/TForm1.h"
#include "audio/RecordingPlayer.h"
#include "base/FileBytes.h"
#include "base/Jpeg.h"
#include "dictation/DictationPage.h"
#include "dictation/WordList.h"
#include "tests/OffscreenApp.h"
#include "widgets/ErrorDisplay.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMarks = 100;
constexpr int kRounds = 5;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int run()
{
    int reported = 0;
    lesson::ErrorDisplay errors([&reported](const QString& text) {
        ++reported;
        std::fprintf(stderr, "error box: %s\n", qPrintable(text));
    });
    lesson::SoundDevice sound(lesson::soundPluginIn(lesson::foldersForExecutable(LESSON_DIR "/Project1").ProgramDir));
    lesson::TForm1 form(LESSON_DIR "/Project1", errors, sound);
    form.show();
    form.activateWindow();
    QTest::qWaitForWindowActive(&form);
    form.PageControl1()->setCurrentIndex(form.PageControl1()->count() - 1);
    QCoreApplication::processEvents();
    lesson::DictationPage& page = *form.dictationPage();
    page.setChecksEachWord(true);
    page.setPace(0);
    lesson::Dictation& dictation = page.dictation();
    const lesson::ProgramFolders& folders = form.folders();

    lesson::RecordingPlayer player(sound);
    const auto bare = [&](std::size_t index) {
        const lesson::EntryFields fields = lesson::fieldsOf(dictation.list().entry(index));
        const std::string caption = folders.ImagesDir + fields.caption;
        const std::string picture = folders.ImagesDir + fields.picture;
        const lesson::RgbImage a = lesson::decodeJpeg(lesson::readFileBytes(caption), caption);
        const lesson::RgbImage b = lesson::decodeJpeg(lesson::readFileBytes(picture), picture);
        player.play(folders.VoiceDir + fields.recording);
    };
    // The next word is out once its pictures, decoded off the window's
    // thread, have come back through the event loop.
    const auto untilOut = [&dictation] {
        while (dictation.stepUnderWay())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    page.Button5Click();
    untilOut();
    bare(0);

    std::vector<double> markMs;
    std::vector<double> bareMs;
    for (int round = 0; round < kRounds; ++round) {
        dictation.startAgain();
        untilOut();
        QCoreApplication::processEvents();
        for (int i = 0; i < kMarks; ++i) {
            QTest::keyClick(&form, Qt::Key_Space);  // the answer, as the learner asks for it
            page.repaint();
            const auto mark = [&] {
                const auto start = Clock::now();
                QTest::keyClick(&form, Qt::Key_R);
                untilOut();
                page.repaint();
                markMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            };
            const auto work = [&] {
                const auto start = Clock::now();
                bare(std::size_t(i + 1));
                bareMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            };
            if (i % 2 == 0) {
                mark();
                work();
            } else {
                work();
                mark();
            }
            if (form.MediaPlayer1().fileName() != player.fileName() || !form.MediaPlayer1().isPlaying()) {
                std::fprintf(stderr, "the mark played %s, the bare work %s\n", form.MediaPlayer1().fileName().c_str(),
                             player.fileName().c_str());
                return 1;
            }
        }
    }
    form.answers().waitUntilDone();
    const double marked = median(markMs);
    const double work = median(bareMs);
    std::printf("mark to next word (%d rounds of %d marks each side)\n", kRounds, kMarks);
    std::printf("  mark key -> next word drawn, playing : %7.3f ms median\n", marked);
    std::printf("  bare (2 x decodeJpeg + play)         : %7.3f ms median\n", work);
    std::printf("  ratio mark/bare                      : %7.2f\n", marked / work);
    return reported ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    lesson::testing::OffscreenApp app(argc, argv);
    return run();
}
