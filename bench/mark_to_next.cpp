// SPDX-License-Identifier: GPL-3.0-or-later
// A mark on the Dictation page (the "I wrote it right" key) until the next
// word is drawn and its recording has started, against the bare work that
// cannot be avoided: decoding the next entry's two pictures with libjpeg and
// starting its recording with a player of its own. The mark's own cost (the
// answer handed to the store's thread, the check's controls, the paint) is
// what the ratio shows.
#include "DictationWindow.h"
#include "Measure.h"

#include "tests/OffscreenApp.h"

#include <QTest>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMarks = 100;
constexpr int kRounds = 5;

int run()
{
    bench::DictationWindow window;
    lesson::TForm1& form = window.form;
    lesson::DictationPage& page = window.page();
    page.setChecksEachWord(true);
    page.setWritesOnPaper(true);
    page.setPace(0);
    lesson::Dictation& dictation = page.dictation();
    bench::BareStep bare(window);
    page.Button5Click();
    bench::untilTheEntryIsOut(dictation);
    bare(0);

    std::vector<double> markMs;
    std::vector<double> bareMs;
    for (int round = 0; round < kRounds; ++round) {
        dictation.startAgain();
        bench::untilTheEntryIsOut(dictation);
        QCoreApplication::processEvents();
        for (int i = 0; i < kMarks; ++i) {
            QTest::keyClick(&form, Qt::Key_Space);  // the answer, as the learner asks for it
            page.repaint();
            const auto mark = [&] {
                const auto start = Clock::now();
                QTest::keyClick(&form, Qt::Key_R);
                bench::untilTheEntryIsOut(dictation);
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
            if (form.MediaPlayer1().fileName() != bare.player().fileName() || !form.MediaPlayer1().isPlaying()) {
                std::fprintf(stderr, "the mark played %s, the bare work %s\n", form.MediaPlayer1().fileName().c_str(),
                             bare.player().fileName().c_str());
                return 1;
            }
        }
    }
    form.answers().waitUntilDone();
    const double marked = bench::median(markMs);
    const double work = bench::median(bareMs);
    std::printf("mark to next word (%d rounds of %d marks each side)\n", kRounds, kMarks);
    std::printf("  mark key -> next word drawn, playing : %7.3f ms median\n", marked);
    std::printf("  bare (2 x decodeJpeg + play)         : %7.3f ms median\n", work);
    std::printf("  ratio mark/bare                      : %7.2f\n", marked / work);
    return window.reported ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    lesson::testing::OffscreenApp app(argc, argv);
    return run();
}
