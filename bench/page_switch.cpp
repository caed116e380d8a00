// SPDX-License-Identifier: GPL-3.0-or-later
// A switch to a letter page, from the learner's key (or click) until every
// picture of the page has been painted, against the floor: libjpeg-turbo
// decoding the same pictures (the files shown at this screen's scale) into
// fresh memory on one thread, and nothing else. Two kinds of switch: to the
// next page (Ctrl+Tab), which the window prepared while the learner looked
// at the page before, and to a page far away (a click on its tab), which
// nothing prepared. Run it with QT_SCALE_FACTOR=2 for a 2x screen.
#include "LessonWindow.h"
#include "Measure.h"

#include "widgets/PictureView.h"
#include "tests/OffscreenApp.h"
#include "base/Jpeg.h"
#include "lessons/ContentNames.h"
#include "lessons/LessonContent.h"
#include "lessons/LetterPage.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Which picture views have painted a picture since the last clear().
class PaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            if (auto* view = qobject_cast<lesson::PictureView*>(watched); view && !view->picture().isNull())
                painted.insert(view);
        }
        return false;
    }
    std::set<const QObject*> painted;
};

lesson::LetterPage* letterPageAt(QTabWidget* pages, int tab)
{
    return pages->widget(tab)->findChild<lesson::LetterPage*>();
}

// Runs the event loop until `page` has every picture and has painted each
// that can be seen (on a 2x screen the window may be smaller than the page,
// which scrolls; what lies outside its view is not painted until it is
// scrolled to).
void untilPainted(lesson::LetterPage* page, const PaintWatch& watch)
{
    const auto done = [&] {
        if (!page->picturesArrived())
            return false;
        for (const lesson::PictureView* view : page->findChildren<lesson::PictureView*>())
            if (!view->visibleRegion().isEmpty() && !watch.painted.count(view))
                return false;
        return true;
    };
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Until nothing is on its way: the pages beside the one shown are prepared.
void untilIdle(lesson::TForm1& form)
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        while (!form.pictureWorkers().idle())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// The floor for one page: its pictures, as the page would choose them at
// this scale, decoded with libjpeg-turbo and nothing more.
double floorMs(const std::vector<const lesson::PictureRow*>& rows, double scale)
{
    std::vector<QByteArray> files;
    for (const lesson::PictureRow* row : rows) {
        const std::string resource = lesson::letterPictureResource(row->control);
        const lesson::PictureChoice choice = lesson::choosePictureFile(
            resource, scale, [](const std::string& file) { return QFile::exists(QString::fromStdString(file)); });
        QFile file(QString::fromStdString(choice.file));
        file.open(QIODevice::ReadOnly);
        files.push_back(file.readAll());
    }
    const auto start = Clock::now();
    for (const QByteArray& bytes : files) {
        const lesson::RgbImage image =
            lesson::decodeJpeg(std::string_view(bytes.constData(), std::size_t(bytes.size())), "floor");
        static_cast<void>(image);
    }
    return msSince(start);
}

}  // namespace

int main(int argc, char** argv)
{
    lesson::testing::OffscreenApp app(argc, argv);
    bench::LessonWindow window;
    lesson::TForm1& form = window.form;
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    form.show();
    form.activateWindow();
    static_cast<void>(QTest::qWaitForWindowExposed(&form));
    untilIdle(form);

    QTabWidget* pages = form.PageControl1();
    std::vector<int> letterTabs;
    for (int tab = 0; tab < pages->count(); ++tab)
        if (letterPageAt(pages, tab))
            letterTabs.push_back(tab);
    const double scale = form.devicePixelRatioF();
    // Letter page N is the tab N - 1, as the page list orders them.
    const lesson::LessonContent content = lesson::loadLessonContent();

    constexpr int kRounds = 3;
    std::vector<double> next;
    std::vector<double> far;
    std::vector<double> floors;
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t i = 0; i + 1 < letterTabs.size(); ++i) {
            // The next page, by the key the tab widget offers for it.
            pages->setCurrentIndex(letterTabs[i]);
            untilIdle(form);
            lesson::LetterPage* target = letterPageAt(pages, letterTabs[i] + 1);
            if (!target || letterTabs[i] + 1 != letterTabs[i + 1])
                continue;
            watch.painted.clear();
            auto start = Clock::now();
            QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
            untilPainted(target, watch);
            next.push_back(msSince(start));
            untilIdle(form);

            // A page half the lesson away, which nothing has prepared.
            const int farTab = letterTabs[(i + letterTabs.size() / 2) % letterTabs.size()];
            lesson::LetterPage* farPage = letterPageAt(pages, farTab);
            watch.painted.clear();
            start = Clock::now();
            pages->setCurrentIndex(farTab);
            untilPainted(farPage, watch);
            far.push_back(msSince(start));

            floors.push_back(floorMs(content.table.page(farTab + 1), scale));
            floors.push_back(floorMs(content.table.page(letterTabs[i] + 2), scale));
        }
    }

    const double nextMs = bench::median(next);
    const double farMs = bench::median(far);
    const double floor = bench::median(floors);
    std::printf("page switch, key or click to every picture painted (%zu letter pages, %d rounds, device pixel "
                "ratio %.0f)\n",
                letterTabs.size(), kRounds, scale);
    std::printf("  floor: decoding one page's pictures     : %7.2f ms median\n", floor);
    std::printf("  next page (Ctrl+Tab, prepared)          : %7.2f ms median  (target <= 16 ms: %s)\n", nextMs,
                nextMs <= 16 ? "met" : "MISSED");
    std::printf("  ratio next page/floor                   : %7.2f  (target <= 2: %s)\n", nextMs / floor,
                nextMs <= 2 * floor ? "met" : "MISSED");
    std::printf("  far page (its tab, not prepared)        : %7.2f ms median  (target <= 16 ms: %s)\n", farMs,
                farMs <= 16 ? "met" : "MISSED");
    std::printf("  ratio far page/floor                    : %7.2f  (target <= 2: %s)\n", farMs / floor,
                farMs <= 2 * floor ? "met" : "MISSED");
    if (window.reported) {
        std::printf("  %d error box(es) reported on stderr: figures are not of a working lesson\n", window.reported);
        return 1;
    }
    return 0;
}
