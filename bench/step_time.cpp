// SPDX-License-Identifier: GPL-3.0-or-later
// One dictation step, until its entry is out, against the bare work it cannot
// avoid: decoding its two pictures with libjpeg and opening its recording with
// the mixer. Whatever the step costs above that is the page's own overhead.
#include "widgets/ErrorDisplay.h"
#include "tests/OffscreenApp.h"
#include "app/SoundPlugin.h"
#include "app/TForm1.h"
#include "audio/RecordingPlayer.h"
#include "dictation/DictationPage.h"
#include "base/FileBytes.h"
#include "dictation/WordList.h"
#include "base/Jpeg.h"

#include <QApplication>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSteps = 200;
constexpr int kRounds = 5;
constexpr double kTarget = 1.5;

struct Entry {
    std::string caption;
    std::string picture;
    std::string recording;
};

// The step's pictures decode on the window's threads of their own; the
// entry is out once they have come back through the event loop.
void untilTheEntryIsOut(const lesson::Dictation& dictation)
{
    while (dictation.stepUnderWay())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The entries as the step reads them, with the folders it prefixes.
std::vector<Entry> entriesOf(const lesson::WordList& list, const lesson::ProgramFolders& folders)
{
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < list.count(); ++i) {
        const std::string& line = list.entry(i);
        const lesson::EntryFields fields = lesson::fieldsOf(line);
        entries.push_back({folders.ImagesDir + fields.caption, folders.ImagesDir + fields.picture,
                           folders.VoiceDir + fields.recording});
    }
    return entries;
}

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
    int reported = 0;
    lesson::ErrorDisplay errors([&reported](const QString& text) {
        ++reported;
        std::fprintf(stderr, "error box: %s\n", qPrintable(text));
    });
    lesson::SoundDevice sound(lesson::soundPluginIn(lesson::foldersForExecutable(LESSON_DIR "/Project1").ProgramDir));
    lesson::TForm1 form(LESSON_DIR "/Project1", errors, sound);
    form.show();
    form.PageControl1()->setCurrentIndex(form.PageControl1()->count() - 1);
    QCoreApplication::processEvents();
    if (reported)
        return 1;

    lesson::DictationPage& page = *form.dictationPage();
    lesson::Dictation& dictation = page.dictation();
    const std::vector<Entry> entries = entriesOf(dictation.list(), form.folders());
    if (entries.empty()) {
        std::fprintf(stderr, "the word list %s is empty\n", dictation.listPath().c_str());
        return 1;
    }

    // A second view of the same device, as every player is.
    lesson::RecordingPlayer player(sound);
    const auto bare = [&](std::size_t index) {
        const Entry& entry = entries[index % entries.size()];
        const lesson::RgbImage caption = lesson::decodeJpeg(lesson::readFileBytes(entry.caption), entry.caption);
        const lesson::RgbImage picture = lesson::decodeJpeg(lesson::readFileBytes(entry.picture), entry.picture);
        player.play(entry.recording);
    };

    // Both sides open the audio device on their first recording; that is paid
    // once per program, not per step.
    // Running by hand: every tick is a step, and no timer of its own comes.
    page.setPace(0);
    page.Button5Click();
    untilTheEntryIsOut(dictation);
    dictation.setWordIndex(0);
    page.Timer1Timer();
    untilTheEntryIsOut(dictation);
    bare(0);

    std::vector<double> stepMs;
    std::vector<double> bareMs;
    for (int round = 0; round < kRounds; ++round) {
        const std::size_t first = dictation.wordIndex() % entries.size();
        // The tick that says the end of the list presents nothing; the step
        // after it is counted with it, so that both sides walk the same entries.
        const auto steps = [&] {
            stepMs.push_back(perCallMs([&](int) {
                if (dictation.wordIndex() >= entries.size()) {
                    page.Timer1Timer();
                    untilTheEntryIsOut(dictation);
                }
                page.Timer1Timer();
                untilTheEntryIsOut(dictation);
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
        if (form.MediaPlayer1().fileName() != player.fileName()) {
            std::fprintf(stderr, "the step played %s, the bare work %s\n", form.MediaPlayer1().fileName().c_str(),
                         player.fileName().c_str());
            return 1;
        }
        // The pictures are painted between ticks, as the event loop would.
        QCoreApplication::processEvents();
    }

    const double step = median(stepMs);
    const double work = median(bareMs);
    std::printf("dictation step (%zu words, %d rounds of %d steps each side)\n", entries.size(), kRounds, kSteps);
    std::printf("  step (Timer1Timer)             : %7.3f ms median\n", step);
    std::printf("  bare (2 x decodeJpeg + play)   : %7.3f ms median\n", work);
    std::printf("  ratio step/bare                : %7.2f  (target <= %.1f: %s)\n", step / work, kTarget,
                step / work <= kTarget ? "met" : "MISSED");
    return reported ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    lesson::testing::OffscreenApp app(argc, argv);
    try {
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
