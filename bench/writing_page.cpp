// SPDX-License-Identifier: GPL-3.0-or-later
// The Writing page, measured in the lesson window on the offscreen platform,
// each side by side with a floor doing the bare work in the same run:
//  - a mouse move over the pad until its new ink is drawn, move by move over
//    200-point strokes, against a bare widget of the pad's size that adds the
//    point to a path and repaints the same dirty rectangle, alternating;
//  - the release of a 200-point stroke until the verdict is drawn (the
//    feedback line and the ink kept, or fading), against a bare label of the
//    feedback line's size and face given the same text, alternating;
//  - the page's first show, from making its tab current until it is drawn,
//    against the Practice page's first show measured the same way; each in a
//    fresh process of its own, alternating.
//   bench_writing_page
//   QT_SCALE_FACTOR=2 bench_writing_page
#include "BenchMain.h"
#include "LessonWindow.h"
#include "Measure.h"

#include "practice/PracticePage.h"
#include "writing/StrokeCheck.h"
#include "writing/WritingPad.h"
#include "writing/WritingPage.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPoints = 200;
constexpr int kMoveStrokes = 5;
constexpr int kVerdicts = 25;  // of each kind: kept and faded
constexpr int kFirstShows = 9;  // fresh processes of each page
constexpr double kFrameMs = 1000.0 / 60;
const char* const kLetter = "ب";

// Whether a widget has been painted since it was last asked, and where.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted = true;
            rect = static_cast<QPaintEvent*>(event)->rect();
        }
        return false;
    }
    // Runs the events until the widget has been painted; the milliseconds
    // since `start`. The events run in whole turns, so a turn that painted
    // the widget has also painted the rest of its window and handed the
    // picture on.
    double until(Clock::time_point start) { return untilBoth(start, *this); }
    double untilBoth(Clock::time_point start, PaintWatch& other)
    {
        while (!painted || !other.painted) {
            QCoreApplication::processEvents();
            if (Clock::now() - start > std::chrono::seconds(5))
                bench::fail("a widget was never painted");
        }
        painted = other.painted = false;
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    bool painted = false;
    QRect rect;
};

// Lets what is pending be drawn, then forgets that it was.
void settle(std::initializer_list<PaintWatch*> watches)
{
    bench::letEventsRun(std::chrono::milliseconds(30));
    for (PaintWatch* watch : watches)
        watch->painted = false;
}

void send(QWidget* widget, QEvent::Type type, QPointF at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The floor of the ink: the paper, and the stroke as one path with a round
// pen, redrawn in the rectangle the move dirtied.
class BareInk : public QWidget {
public:
    double penWidth = 1;
    // The pad's dirty rectangle of each move, by the point it moved to.
    std::vector<QRect> dirty;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_path = QPainterPath(event->position());
        m_points = 1;
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        m_path.lineTo(event->position());
        update(dirty.at(std::size_t(m_points++)));
    }
    void mouseReleaseEvent(QMouseEvent*) override {}
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(event->rect(), QColor(0xff, 0xfd, 0xf6));
        QPen pen(QColor(0x22, 0x22, 0x22), penWidth);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.strokePath(m_path, pen);
    }

private:
    QPainterPath m_path;
    int m_points = 0;
};

double worst(const std::vector<double>& values)
{
    return values.empty() ? NAN : *std::max_element(values.begin(), values.end());
}

const char* verdict(double ms)
{
    return ms <= kFrameMs ? "met" : "MISSED";
}

int tabNamed(QTabWidget* tabs, const char* name)
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->objectName() == QLatin1String(name))
            return i;
    }
    bench::fail(std::string("no tab ") + name);
}

// One first show, in this fresh process: the window shown and settled on its
// first page, then the tab made current until its page is drawn. Prints the
// milliseconds.
int firstShow(const std::string& which)
{
    bench::LessonWindow window;
    window.form.show();
    QTabWidget* tabs = window.form.PageControl1();
    const int tab = tabNamed(tabs, which == "writing" ? "TabSheet32" : "TabSheet31");
    // As a learner finds them a second after the start: both pages made
    // ahead of their first opening, the store read.
    for (const auto until = Clock::now() + std::chrono::seconds(10);
         (!window.form.practiceStore().isLoaded() || !window.form.practicePage() || !window.form.writingPage()) &&
         Clock::now() < until;)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    bench::letEventsRun(std::chrono::milliseconds(500));

    const auto start = Clock::now();
    tabs->setCurrentIndex(tab);
    QWidget* page = which == "writing" ? static_cast<QWidget*>(window.form.writingPage())
                                       : static_cast<QWidget*>(window.form.practicePage());
    if (!page)
        bench::fail("no " + which + " page");
    PaintWatch painted(page);
    std::printf("%.3f\n", painted.until(start));
    return window.reported ? 1 : 0;
}

double firstShowInAFreshProcess(const char* program, const char* which)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(program), {QStringLiteral("--first-show"), QString::fromLatin1(which)});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        bench::fail(std::string("the first show of the ") + which + " page did not measure");
    bool ok = false;
    const double ms = child.readAllStandardOutput().trimmed().toDouble(&ok);
    if (!ok)
        bench::fail(std::string("the first show of the ") + which + " page printed no time");
    return ms;
}

int run(const char* program)
{
    bench::LessonWindow window;
    window.form.show();
    QTabWidget* tabs = window.form.PageControl1();
    tabs->setCurrentIndex(tabNamed(tabs, "TabSheet32"));
    lesson::WritingPage* page = window.form.writingPage();
    if (!page)
        bench::fail("no writing page");
    page->chooseLetter(kLetter);
    lesson::WritingPad* pad = page->pad();
    auto* feedback = page->findChild<QLabel*>(QStringLiteral("WritingFeedback"));
    if (!feedback)
        bench::fail("the page has no feedback line");
    // The strokes are measured while tracing, as a learner writes most.
    for (const auto until = Clock::now() + std::chrono::seconds(20);
         page->session().step() == lesson::WritingStep::Watch && Clock::now() < until;)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (page->session().step() != lesson::WritingStep::Trace || !page->session().strokes())
        bench::fail("the page did not come to tracing");
    const lesson::ReferenceStroke& body = page->session().strokes()->strokes.front();
    if (page->session().strokes()->strokes.size() < 2 || body.kind != lesson::StrokeKind::Body)
        bench::fail("the letter's first stroke is not a body followed by more");

    // The body as a hand draws it, and drawn backwards: a stroke kept, and
    // one faded away.
    std::vector<QPointF> right;
    for (const lesson::StrokePoint& p : lesson::resampled(body.points, kPoints))
        right.push_back(pad->toPad(p));
    for (std::size_t i = 1; i < right.size(); ++i) {
        // The pad draws nothing for a move within a pixel: every move here must draw.
        if (std::hypot(right[i].x() - right[i - 1].x(), right[i].y() - right[i - 1].y()) < 1.05)
            bench::fail("the pad is too small for 200 points a pixel apart");
    }
    const std::vector<QPointF> backwards(right.rbegin(), right.rend());

    PaintWatch padPainted(pad);
    PaintWatch feedbackPainted(feedback);

    // An unmeasured stroke: the pad's dirty rectangles, for the floor.
    BareInk bareInk;
    bareInk.resize(pad->size());
    bareInk.dirty.resize(right.size());
    settle({&padPainted});
    send(pad, QEvent::MouseButtonPress, right.front());
    padPainted.until(Clock::now());
    for (std::size_t i = 1; i < right.size(); ++i) {
        send(pad, QEvent::MouseMove, right[i]);
        padPainted.until(Clock::now());
        bareInk.dirty[i] = padPainted.rect;
    }
    send(pad, QEvent::MouseButtonRelease, right.back());
    if (feedback->text() != lesson::WritingPage::tr("Right."))
        bench::fail("the body drawn was not judged right: " + feedback->text().toStdString());
    page->undo();
    // The dirty rectangle is the segment widened by the pen on every side.
    const QRect& first = bareInk.dirty[1];
    bareInk.penWidth = (first.width() - std::abs(right[1].x() - right[0].x())) / 2;
    bareInk.show();
    PaintWatch inkPainted(&bareInk);

    // A move to its ink drawn.
    std::vector<double> moveMs;
    std::vector<double> bareMoveMs;
    for (int s = 0; s < kMoveStrokes; ++s) {
        settle({&padPainted, &inkPainted});
        send(pad, QEvent::MouseButtonPress, right.front());
        send(&bareInk, QEvent::MouseButtonPress, right.front());
        settle({&padPainted, &inkPainted});
        for (std::size_t i = 1; i < right.size(); ++i) {
            const auto lesson = [&] {
                const auto start = Clock::now();
                send(pad, QEvent::MouseMove, right[i]);
                moveMs.push_back(padPainted.until(start));
            };
            const auto bare = [&] {
                const auto start = Clock::now();
                send(&bareInk, QEvent::MouseMove, right[i]);
                bareMoveMs.push_back(inkPainted.until(start));
            };
            (i + std::size_t(s)) % 2 ? (lesson(), bare()) : (bare(), lesson());
        }
        send(pad, QEvent::MouseButtonRelease, right.back());
        send(&bareInk, QEvent::MouseButtonRelease, right.back());
        page->undo();
    }
    bareInk.hide();

    // A release to its verdict drawn, the stroke kept or fading. The floor
    // is given the text the page says; the faded stroke's is learnt from an
    // unmeasured one.
    const auto drawAllButTheRelease = [&](const std::vector<QPointF>& stroke) {
        settle({&padPainted, &feedbackPainted});
        send(pad, QEvent::MouseButtonPress, stroke.front());
        padPainted.until(Clock::now());
        for (std::size_t p = 1; p < stroke.size(); ++p) {
            send(pad, QEvent::MouseMove, stroke[p]);
            padPainted.until(Clock::now());
        }
    };
    const auto startOver = [&](bool kept) {
        kept ? page->undo() : page->clear();
        pad->stopAnimation();
    };
    drawAllButTheRelease(backwards);
    send(pad, QEvent::MouseButtonRelease, backwards.back());
    const QString keptText = lesson::WritingPage::tr("Right.");
    const QString fadedText = feedback->text();
    if (fadedText.isEmpty() || fadedText == keptText)
        bench::fail("the body drawn backwards was not judged wrong");
    startOver(false);

    QLabel bareLabel;
    bareLabel.setFont(feedback->font());
    bareLabel.resize(feedback->size());
    bareLabel.show();
    PaintWatch labelPainted(&bareLabel);
    std::vector<double> keptMs, fadedMs, bareKeptMs, bareFadedMs;
    for (int i = 0; i < 2 * kVerdicts; ++i) {
        const bool kept = i % 2 == 0;
        const std::vector<QPointF>& stroke = kept ? right : backwards;
        const QString& said = kept ? keptText : fadedText;
        drawAllButTheRelease(stroke);
        settle({&padPainted, &feedbackPainted, &labelPainted});
        const auto lesson = [&] {
            const auto start = Clock::now();
            send(pad, QEvent::MouseButtonRelease, stroke.back());
            (kept ? keptMs : fadedMs).push_back(padPainted.untilBoth(start, feedbackPainted));
        };
        const auto bare = [&] {
            const auto start = Clock::now();
            bareLabel.setText(said);
            (kept ? bareKeptMs : bareFadedMs).push_back(labelPainted.until(start));
        };
        (i / 2) % 2 ? (lesson(), bare()) : (bare(), lesson());
        if (feedback->text() != said)
            bench::fail("the stroke drew another verdict: " + feedback->text().toStdString());
        startOver(kept);
        bareLabel.clear();
    }
    bareLabel.hide();

    // First shows, each in a fresh process.
    std::vector<double> writingShowMs, practiceShowMs;
    for (int i = 0; i < kFirstShows; ++i) {
        const auto writing = [&] { writingShowMs.push_back(firstShowInAFreshProcess(program, "writing")); };
        const auto practice = [&] { practiceShowMs.push_back(firstShowInAFreshProcess(program, "practice")); };
        i % 2 ? (writing(), practice()) : (practice(), writing());
    }

    const double move = bench::median(moveMs);
    const double bareMove = bench::median(bareMoveMs);
    const double kept = bench::median(keptMs);
    const double faded = bench::median(fadedMs);
    const double bareKept = bench::median(bareKeptMs);
    const double bareFaded = bench::median(bareFadedMs);
    const double writingShow = bench::median(writingShowMs);
    const double practiceShow = bench::median(practiceShowMs);
    std::printf("writing page (offscreen, scale %.3g; %d strokes of %d points, each side alternating)\n",
                pad->devicePixelRatioF(), kMoveStrokes, kPoints);
    std::printf("  move -> ink drawn          : %7.3f ms median, %7.3f ms worst of %zu (frame %.1f ms; target "
                "within one frame: median %s, worst %s)\n",
                move, worst(moveMs), moveMs.size(), kFrameMs, verdict(move), verdict(worst(moveMs)));
    std::printf("  bare path, same rectangle  : %7.3f ms median, %7.3f ms worst\n", bareMove, worst(bareMoveMs));
    std::printf("  ratio move/bare            : %7.2f\n", move / bareMove);
    std::printf("  release -> verdict, kept   : %7.3f ms median, %7.3f ms worst of %zu (target within one "
                "frame: median %s, worst %s)\n",
                kept, worst(keptMs), keptMs.size(), verdict(kept), verdict(worst(keptMs)));
    std::printf("  bare label, same text      : %7.3f ms median\n", bareKept);
    std::printf("  ratio kept/bare            : %7.2f\n", kept / bareKept);
    std::printf("  release -> verdict, faded  : %7.3f ms median, %7.3f ms worst of %zu (target within one "
                "frame: median %s, worst %s)\n",
                faded, worst(fadedMs), fadedMs.size(), verdict(faded), verdict(worst(fadedMs)));
    std::printf("  bare label, same text      : %7.3f ms median\n", bareFaded);
    std::printf("  ratio faded/bare           : %7.2f\n", faded / bareFaded);
    std::printf("  first show, writing page   : %7.1f ms median of %d fresh processes\n", writingShow, kFirstShows);
    std::printf("  first show, practice page  : %7.1f ms median of %d fresh processes\n", practiceShow, kFirstShows);
    std::printf("  ratio writing/practice     : %7.2f  (target <= 1.0: %s)\n", writingShow / practiceShow,
                writingShow / practiceShow <= 1.0 ? "met" : "MISSED");
    return window.reported ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--first-show") == 0) {
        const std::string which = argv[2];
        return bench::windowBenchMain(argc, argv, [&] { return firstShow(which); });
    }
    const char* program = argv[0];
    return bench::windowBenchMain(argc, argv, [program] { return run(program); });
}
