// Resident memory of the lesson window once shown, and once every page has
// been shown: each letter page decodes its pictures on first show and keeps
// them, so the growth is what a learner who visits every page pays.
#include "Rss.h"

#include "widgets/ErrorDisplay.h"
#include "tests/OffscreenApp.h"
#include "app/TForm1.h"

#include <QApplication>
#include <QTabWidget>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Lets the pending show, layout and paint events run, as the event loop
// would before the learner sees the page.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    lesson::testing::OffscreenApp app(argc, argv);
    int reported = 0;
    lesson::ErrorDisplay errors([&reported](const QString& text) {
        ++reported;
        std::fprintf(stderr, "error box: %s\n", qPrintable(text));
    });
    const long atStart = bench::residentKiB();

    lesson::TForm1 form(LESSON_DIR "/Project1", errors);
    const auto showStart = Clock::now();
    form.show();
    settle();
    const double firstMs = msSince(showStart);
    const long afterShow = bench::residentKiB();

    QTabWidget* pages = form.PageControl1();
    const int count = pages->count();
    const auto walkStart = Clock::now();
    for (int i = 0; i < count; ++i) {
        pages->setCurrentIndex(i);
        settle();
    }
    const double walkMs = msSince(walkStart);
    const long afterAll = bench::residentKiB();
    const double allMs = firstMs + walkMs;

    std::printf("pages memory (%d pages, offscreen)\n", count);
    std::printf("  VmRSS with QApplication only : %7.1f MB\n", bench::mib(atStart));
    std::printf("  VmRSS after show             : %7.1f MB\n", bench::mib(afterShow));
    std::printf("  VmRSS after every page shown : %7.1f MB\n", bench::mib(afterAll));
    std::printf("  growth                       : %7.1f MB\n", bench::mib(afterAll - afterShow));
    std::printf("  show, first page             : %7.1f ms\n", firstMs);
    std::printf("  show, then every page once   : %7.1f ms\n", allMs);
    std::printf("  ratio all/first              : %7.2f  (information)\n", allMs / firstMs);
    if (reported) {
        std::printf("  %d error box(es) reported on stderr: figures are not of a working lesson\n", reported);
        return 1;
    }
    return 0;
}
