// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory of the lesson window once shown, and once every page has
// been shown and a picture on each clicked: what a learner who goes through
// the whole lesson pays. Then the time to switch to a page already seen.
// Run it with QT_SCALE_FACTOR=2 for a 2x screen.
#include "Rss.h"

#include "LessonWindow.h"
#include "Measure.h"
#include "decoding/PictureWorkers.h"
#include "widgets/PictureView.h"
#include "tests/OffscreenApp.h"
#include "lessons/LetterPage.h"

#include <QApplication>
#include <QProcess>
#include <QSize>
#include <QStringList>
#include <QTabWidget>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Lets the pending show, layout and paint events run, as the event loop
// would before the learner sees the page, until the page shown has its
// pictures and has painted them.
void settle(QTabWidget* pages)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (auto* letters = pages->currentWidget()->findChild<lesson::LetterPage*>()) {
        while (!letters->picturesArrived())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The resident memory of the text window bench_minimal_window --text, on the
// same platform, once it has shown its window: the floor a lesson window's
// memory is compared with. Given a size, the text window takes it, and holds
// as many pixels as a window of that size.
long textWindowKiB(const char* program, QSize size = {})
{
    QProcess text;
    // The offscreen platform with its own default screen: this process's
    // screen file is gone once its application was made.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    text.setProcessEnvironment(environment);
    QStringList arguments{QStringLiteral("--text")};
    if (size.isValid())
        arguments << QStringLiteral("--size") << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    text.start(QString::fromLocal8Bit(program), arguments);
    if (!text.waitForStarted())
        return -1;
    // It has nothing to say once shown; a second is ample on any machine.
    QThread::msleep(1000);
    long kib = -1;
    std::ifstream status("/proc/" + std::to_string(text.processId()) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            kib = std::stol(line.substr(6));
    text.kill();
    text.waitForFinished();
    return kib;
}

// Plays the page's first picture that plays anything, as a click would.
void clickAPicture(QWidget* page)
{
    for (lesson::PictureView* view : page->findChildren<lesson::PictureView*>()) {
        if (view->isClickable()) {
            emit view->activated();
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    lesson::testing::OffscreenApp app(argc, argv);
    const long atStart = bench::residentKiB();

    bench::LessonWindow window;
    lesson::TForm1& form = window.form;
    const auto showStart = Clock::now();
    form.show();
    settle(form.PageControl1());
    const double firstMs = msSince(showStart);
    // What the window does once on screen (opening the audio device) is part
    // of the start.
    bench::letEventsRun(std::chrono::milliseconds(300));
    const long afterShow = bench::residentKiB();

    QTabWidget* pages = form.PageControl1();
    const int count = pages->count();
    const auto walkStart = Clock::now();
    for (int i = 0; i < count; ++i) {
        pages->setCurrentIndex(i);
        settle(pages);
        clickAPicture(pages->widget(i));
        settle(pages);
    }
    const double walkMs = msSince(walkStart);
    const long afterAll = bench::residentKiB();
    const double allMs = firstMs + walkMs;
    // Then a learner looking at the last page for a few seconds: what the
    // pages let go of is handed back once the decoding has rested.
    bench::letEventsRun(std::chrono::milliseconds(lesson::PictureWorkers::kRestBeforeGivingBackMs + 500));
    const long atRest = bench::residentKiB();

    // Every page has been seen: each switch now is one a learner makes
    // going back, shown and painted as the event loop would.
    std::vector<double> switches;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < count; ++i) {
            const auto start = Clock::now();
            pages->setCurrentIndex((i * 7 + round) % count);
            settle(pages);
            switches.push_back(msSince(start));
        }
    }
    const long afterSwitches = bench::residentKiB();

    // Of a switch, the part that is decoding the shown page's pictures again.
    auto* shown = pages->widget(0)->findChild<lesson::LetterPage*>();
    pages->setCurrentIndex(0);
    settle(pages);
    std::vector<double> decodes;
    for (int i = 0; i < 30; ++i) {
        shown->releasePictures();
        const auto start = Clock::now();
        shown->loadPictures();
        while (!shown->picturesArrived())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        decodes.push_back(msSince(start));
    }
    const long textWindow = textWindowKiB(BENCH_TEXT_WINDOW);
    const long sizedTextWindow = textWindowKiB(BENCH_TEXT_WINDOW, form.size());
    const double switchMs = bench::median(switches);
    const double growth = bench::mib(afterAll - afterShow);
    const double scale = form.devicePixelRatioF();
    const double allowed = scale > 1 ? 30 : 15;

    std::printf("pages memory (%d pages, offscreen, device pixel ratio %.0f)\n", count, scale);
    std::printf("  VmRSS with QApplication only : %7.1f MB\n", bench::mib(atStart));
    std::printf("  VmRSS after show (start)     : %7.1f MB\n", bench::mib(afterShow));
    std::printf("  VmRSS after every page shown\n");
    std::printf("    and a picture on each played: %6.1f MB\n", bench::mib(afterAll));
    std::printf("  growth after use             : %7.1f MB  (target <= %.0f MB: %s)\n", growth, allowed,
                growth <= allowed ? "met" : "MISSED");
    std::printf("  the same, %d ms later at rest : %6.1f MB\n", lesson::PictureWorkers::kRestBeforeGivingBackMs + 500,
                bench::mib(atRest));
    if (textWindow > 0) {
        const double ratio = double(afterAll) / double(textWindow);
        const double restRatio = double(atRest) / double(textWindow);
        std::printf("  VmRSS of the text window     : %7.1f MB  (bench_minimal_window --text, same platform)\n",
                    bench::mib(textWindow));
        std::printf("  ratio after use/text window  : %7.2f  (target <= 1.3%s: %s)\n", ratio,
                    scale > 1 ? ", set for 1x" : "", ratio <= 1.3 ? "met" : "MISSED");
        std::printf("  ratio at rest/text window    : %7.2f  (information)\n", restRatio);
    }
    if (sizedTextWindow > 0)
        std::printf("  the text window at the lesson's size (%dx%d): %.1f MB, ratio after use/it %.2f  (information)\n",
                    form.width(), form.height(), bench::mib(sizedTextWindow), double(afterAll) / double(sizedTextWindow));
    std::printf("  VmRSS after %zu more switches : %7.1f MB\n", switches.size(), bench::mib(afterSwitches));
    std::printf("  switch to a page seen before : %7.2f ms median  (target < 16 ms: %s)\n", switchMs,
                switchMs < 16 ? "met" : "MISSED");
    std::printf("    of which a page's pictures  : %7.2f ms median  (information)\n", bench::median(decodes));
    std::printf("  show, first page             : %7.1f ms\n", firstMs);
    std::printf("  show, then every page once   : %7.1f ms\n", allMs);
    std::printf("  ratio all/first              : %7.2f  (information)\n", allMs / firstMs);
    if (window.reported) {
        std::printf("  %d error box(es) reported on stderr: figures are not of a working lesson\n", window.reported);
        return 1;
    }
    return 0;
}
