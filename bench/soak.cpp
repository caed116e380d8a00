// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: in one process, 10,000 dictation steps through the real window
// (offscreen), then 10,000 recordings alternating a good, a missing and a
// corrupt file. Prints resident memory after a warm-up and at the end; the
// lesson is meant to stay within 2 MB of growth over such a run.
//   bench_soak [lesson folder]      (the build's generated lesson by default)
// Exits non-zero when a step shows an error, a recording does other than
// expected, or, outside a sanitizer build, memory grows by 2 MB or more.
#include "LessonWindow.h"
#include "Rss.h"

#include "widgets/ErrorDisplay.h"
#include "app/SoundPlugin.h"
#include "app/TForm1.h"
#include "tests/OffscreenApp.h"
#include "audio/RecordingPlayer.h"
#include "dictation/DictationPage.h"

#include <QApplication>
#include <QTabWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define LESSON_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LESSON_SOAK_SANITIZED 1
#endif
#endif

namespace {

constexpr int kSteps = 10000;
constexpr int kRecordings = 10000;
constexpr long kGrowthLimitKb = 2048;

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    lesson::testing::OffscreenApp app(argc, argv);
    const std::string lessonDir = argc > 1 ? argv[1] : LESSON_DIR;

    QStringList shown;
    lesson::ErrorDisplay errors([&shown](const QString& text) { shown << text; });
    lesson::SoundDevice sound(lesson::soundPluginIn(lesson::foldersForExecutable(lessonDir + "/Project1").ProgramDir));
    lesson::TForm1 form(lessonDir + "/Project1", errors, sound);
    form.show();
    lesson::DictationPage* page = form.dictationPage();
    // Found by its page, not as the last tab: the Practice page follows it.
    QTabWidget* tabs = form.PageControl1();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(page))
            tabs->setCurrentIndex(i);
    }
    QCoreApplication::processEvents();
    const std::size_t entries = page->dictation().list().count();
    if (!shown.isEmpty() || entries == 0) {
        std::fprintf(stderr, "bench_soak: the lesson in %s does not open cleanly: %s\n", lessonDir.c_str(),
                     qPrintable(shown.join(QStringLiteral("; "))));
        return 1;
    }

    // What the window does once on screen (opening the sound device and the
    // answer store, preparing the pages beside the one shown) is part of
    // its start, not of the soak.
    bench::letEventsRun(std::chrono::milliseconds(500));

    // A tick of Timer1 as the event loop delivers it, its pictures' arrival,
    // then the repaint it asked for. The timer ticks only while the dictation
    // runs: at the end of the list it stops, and Begin starts it again.
    long moved = 0;
    const auto step = [&] {
        const std::uint32_t before = page->dictation().wordIndex();
        if (page->dictation().phase() == lesson::Dictation::Phase::Running)
            errors.run([page] { page->Timer1Timer(); });
        else
            errors.run([page] { page->Button5Click(); });
        while (page->dictation().stepUnderWay())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        moved += page->dictation().wordIndex() != before;
    };

    char folder[] = "/tmp/lesson-soak-XXXXXX";
    if (!::mkdtemp(folder)) {
        std::perror("bench_soak: mkdtemp");
        return 1;
    }
    const std::string good = lessonDir + "/voice/a1.mp3";
    const std::string missing = std::string(folder) + "/missing.mp3";
    const std::string corrupt = std::string(folder) + "/corrupt.mp3";
    std::ofstream(corrupt, std::ios::binary) << std::string(4096, 'Z');
    long unexpected = 0;
    const auto play = [&](int i) {
        const bool shouldOpen = i % 3 == 0;
        try {
            form.MediaPlayer1().play(shouldOpen ? good : i % 3 == 1 ? missing : corrupt);
            unexpected += !shouldOpen;
        } catch (const lesson::EMCIDeviceError&) {
            unexpected += shouldOpen;
        }
    };

    // Warm-up: one pass over the list, and a few hundred recordings, so that
    // caches, the audio device and the allocator's pools are in place.
    for (std::size_t i = 0; i < entries; ++i)
        step();
    for (int i = 0; i < 300; ++i)
        play(i);
    const long atStart = bench::residentKiB();

    moved = 0;
    auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i)
        step();
    const double stepSeconds = secondsSince(started);
    const long afterSteps = bench::residentKiB();
    // Each step moves one entry on, but for the tick that ends the list.
    const bool wentRound = moved >= kSteps - kSteps / long(entries) - 2;

    started = std::chrono::steady_clock::now();
    for (int i = 0; i < kRecordings; ++i)
        play(i);
    const double playSeconds = secondsSince(started);
    const long atEnd = bench::residentKiB();
    std::filesystem::remove_all(folder);

    const long growth = atEnd - atStart;
    std::printf("soak over %s (%zu entries)\n", lessonDir.c_str(), entries);
    std::printf("  %d dictation steps:     %7.1f s, %6.2f ms a step, %lld error boxes, %ld moved a word on%s\n",
                kSteps, stepSeconds, 1000 * stepSeconds / kSteps, static_cast<long long>(shown.size()), moved,
                wentRound ? "" : " (too few: the dictation did not run)");
    std::printf("  %d recordings (good, missing, corrupt in turn): %7.1f s, %ld unexpected outcomes\n",
                kRecordings, playSeconds, unexpected);
    std::printf("  resident memory: %ld KB after warm-up, %ld KB after the steps, %ld KB at the end\n", atStart,
                afterSteps, atEnd);
    std::printf("  growth: %+ld KB (steps %+ld KB, recordings %+ld KB); target under %ld KB\n", growth,
                afterSteps - atStart, atEnd - afterSteps, kGrowthLimitKb);

    int status = 0;
    if (!shown.isEmpty()) {
        std::printf("  first error box: %s\n", qPrintable(shown.front()));
        status = 1;
    }
    if (unexpected != 0 || !wentRound)
        status = 1;
#ifdef LESSON_SOAK_SANITIZED
    std::printf("  (sanitizer build: its allocator keeps freed memory in quarantine, so growth is not judged)\n");
#else
    if (growth >= kGrowthLimitKb)
        status = 1;
#endif
    return status;
}
