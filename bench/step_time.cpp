// SPDX-License-Identifier: GPL-3.0-or-later
// One dictation step, until its entry is out, against the bare work it cannot avoid: decoding its two
// pictures with libjpeg and opening its recording with the mixer. Whatever the
// step costs above that is the page's own overhead.
#include "DictationWindow.h"
#include "BenchMain.h"
#include "Measure.h"


#include <chrono>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSteps = 200;
constexpr int kRounds = 5;
constexpr double kTarget = 1.5;

// Mean milliseconds of one call over `kSteps` calls.
template <typename Call>
double perCallMs(Call call)
{
    const auto start = Clock::now();
    for (int i = 0; i < kSteps; ++i)
        call(i);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kSteps;
}

int run()
{
    bench::DictationWindow window;
    if (window.reported)
        return 1;
    lesson::DictationPage& page = window.page();
    lesson::Dictation& dictation = page.dictation();
    bench::BareStep bare(window);
    if (bare.entries() == 0) {
        std::fprintf(stderr, "the word list %s is empty\n", dictation.listPath().c_str());
        return 1;
    }
    const std::size_t entryCount = bare.entries();

    // Both sides open the audio device on their first recording; that is paid
    // once per program, not per step.
    // Running by hand: every tick is a step, and no timer of its own comes.
    page.setPace(0);
    page.Button5Click();
    dictation.setWordIndex(0);
    page.Timer1Timer();
    bench::untilTheEntryIsOut(dictation);
    bare(0);

    std::vector<double> stepMs;
    std::vector<double> bareMs;
    for (int round = 0; round < kRounds; ++round) {
        const std::size_t first = dictation.wordIndex() % entryCount;
        // The tick that says the end of the list presents nothing; the step
        // after it is counted with it, so that both sides walk the same entries.
        const auto steps = [&] {
            stepMs.push_back(perCallMs([&](int) {
                if (dictation.wordIndex() >= entryCount) {
                    page.Timer1Timer();
                    bench::untilTheEntryIsOut(dictation);
                }
                page.Timer1Timer();
                bench::untilTheEntryIsOut(dictation);
            }));
        };
        const auto bares = [&] { bareMs.push_back(perCallMs([&](int i) { bare(first + std::size_t(i)); })); };
        // Alternating which goes first keeps warm caches from favouring one.
        if (round % 2 == 0) {
            steps();
            bares();
        } else {
            bares();
            steps();
        }
        // Both must have ended on the same recording, or they did not do the same work.
        if (window.form.MediaPlayer1().fileName() != bare.player().fileName()) {
            std::fprintf(stderr, "the step played %s, the bare work %s\n",
                         window.form.MediaPlayer1().fileName().c_str(), bare.player().fileName().c_str());
            return 1;
        }
        // The pictures are painted between ticks, as the event loop would.
        QCoreApplication::processEvents();
    }

    const double step = bench::median(stepMs);
    const double work = bench::median(bareMs);
    std::printf("dictation step (%zu words, %d rounds of %d steps each side)\n", entryCount, kRounds, kSteps);
    std::printf("  step (Timer1Timer)             : %7.3f ms median\n", step);
    std::printf("  bare (2 x decodeJpeg + play)   : %7.3f ms median\n", work);
    std::printf("  ratio step/bare                : %7.2f  (target <= %.1f: %s)\n", step / work, kTarget,
                step / work <= kTarget ? "met" : "MISSED");
    return window.reported ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    return bench::windowBenchMain(argc, argv, run);
}
