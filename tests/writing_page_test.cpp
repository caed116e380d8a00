// SPDX-License-Identifier: GPL-3.0-or-later
// The Writing page driven as a learner drives it: strokes by mouse, pen and
// finger over a small table of ب's strokes, and the keys for its buttons.
#include "writing/WritingPad.h"
#include "writing/WritingPage.h"
#include "practice/PracticePage.h"
#include "practice/ProgressGrid.h"
#include "practice/Schedule.h"
#include "progress/AnswerStore.h"

#include "GuiFixture.h"
#include "WaitFor.h"
#include "QtPrinters.h"

#include <QFile>
#include <QTabWidget>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QTabletEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace lesson {
namespace {

constexpr const char* kStrokes =
    "ب | isolated | 1 | body | 700,-300 690,-60 500,0 200,0 60,-40 40,-200\n"
    "ب | isolated | 2 | dot  | 380,200\n"
    "ب | final    | 1 | body | 700,-300 690,-60 500,0 200,0 60,-40 40,-200\n"
    "ب | final    | 2 | dot  | 380,200\n"
    "ت | isolated | 1 | body | 700,-300 690,-60 500,0 200,0 60,-40 40,-200\n"
    "ت | isolated | 2 | dot  | 440,-320\n"
    "ت | isolated | 3 | dot  | 320,-320\n";

using Path = std::vector<StrokePoint>;

const Path kBody{{700, -300}, {690, -60}, {500, 0}, {200, 0}, {60, -40}, {40, -200}};

class WritingPageTest : public ::testing::Test {
protected:
    WritingPageTest()
        : page(nullptr, StrokeTable::parse(kStrokes),
               {LessonLetter{"ب", 2, "بَاءْ", "Bá", "Baa", "b.mp3"}, LessonLetter{"ت", 3, "تَاءْ", "Tá", "Taa", "t.mp3"}},
               [this](const WrittenForm& written) { answers.push_back(written); })
    {
        page.resize(900, 560);
        page.show();
        // The page's keys are the window's shortcuts: they need it active.
        page.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
    }

    // The path in the pad's pixels, densely, as a hand moves.
    std::vector<QPointF> onPad(const Path& path) const
    {
        std::vector<QPointF> points;
        for (const StrokePoint& p : resampled(path, 60))
            points.push_back(page.pad()->toPad(p));
        return points;
    }

    void mouseStroke(const Path& path)
    {
        const std::vector<QPointF> points = onPad(path);
        const auto send = [this](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, page.pad()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(page.pad(), &event);
        };
        send(QEvent::MouseButtonPress, points.front(), Qt::LeftButton);
        for (const QPointF& at : points)
            send(QEvent::MouseMove, at, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, points.back(), Qt::NoButton);
    }

    void penStroke(const Path& path, double pressure)
    {
        static const QPointingDevice pen(QStringLiteral("test pen"), 7, QInputDevice::DeviceType::Stylus,
                                         QPointingDevice::PointerType::Pen,
                                         QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
        const std::vector<QPointF> points = onPad(path);
        const auto send = [this](QEvent::Type type, QPointF at, double pressure) {
            QTabletEvent event(type, &pen, at, page.pad()->mapToGlobal(at), pressure, 0, 0, 0, 0, 0, Qt::NoModifier,
                               Qt::LeftButton, type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton);
            QApplication::sendEvent(page.pad(), &event);
        };
        send(QEvent::TabletPress, points.front(), pressure);
        for (const QPointF& at : points)
            send(QEvent::TabletMove, at, pressure);
        send(QEvent::TabletRelease, points.back(), 0);
    }

    void fingerStroke(const Path& path)
    {
        static QPointingDevice* finger = QTest::createTouchDevice();
        const std::vector<QPointF> points = onPad(path);
        QTest::touchEvent(page.pad(), finger).press(0, points.front().toPoint(), page.pad());
        for (const QPointF& at : points)
            QTest::touchEvent(page.pad(), finger).move(0, at.toPoint(), page.pad());
        QTest::touchEvent(page.pad(), finger).release(0, points.back().toPoint(), page.pad());
    }

    void tapAt(StrokePoint p) { mouseStroke({p}); }

    QString feedback() const { return page.findChild<QLabel*>("WritingFeedback")->text(); }
    QString stepLine() const { return page.findChild<QLabel*>("WritingStep")->text(); }
    std::size_t kept() const { return page.session().writing()->done().size(); }

    std::vector<WrittenForm> answers;
    WritingPage page;
};

TEST_F(WritingPageTest, TracedWithTheMouseThenWrittenFromMemoryIsOneAnswer)
{
    EXPECT_EQ(page.session().letter(), "ب");
    EXPECT_EQ(page.session().step(), WritingStep::Watch);
    EXPECT_TRUE(page.pad()->animating());
    EXPECT_TRUE(stepLine().startsWith("Watch how")) << stepLine().toStdString();
    // The forms the letter has, and no more.
    EXPECT_TRUE(page.findChild<QPushButton*>("WritingForm2")->isVisible());
    EXPECT_FALSE(page.findChild<QPushButton*>("WritingForm3")->isVisible());

    // Writing while it is shown stops the showing and starts the tracing.
    mouseStroke(kBody);
    EXPECT_FALSE(page.pad()->animating());
    EXPECT_EQ(page.session().step(), WritingStep::Trace);
    EXPECT_EQ(feedback(), "Right.");
    EXPECT_EQ(kept(), 1u);

    tapAt({380, 200});
    EXPECT_EQ(page.session().step(), WritingStep::FromMemory);
    EXPECT_EQ(feedback(), "Traced right. Now from memory.");
    EXPECT_TRUE(stepLine().startsWith("Now write")) << stepLine().toStdString();
    EXPECT_TRUE(answers.empty());

    // From memory, begun at the wrong end: told, and that stroke written out again.
    mouseStroke(Path(kBody.rbegin(), kBody.rend()));
    EXPECT_EQ(feedback(), "Start at the right");
    EXPECT_TRUE(page.pad()->animating());
    EXPECT_EQ(kept(), 0u);
    mouseStroke(kBody);
    tapAt({380, 200});
    EXPECT_EQ(page.session().step(), WritingStep::Done);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].item, "ب isolated");
    EXPECT_FALSE(answers[0].right);

    // A button's key presses it as a click would, shown pressed a moment.
    QTest::keyClick(&page, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return page.session().formIndex() == 1; }, 2000));
    EXPECT_EQ(page.session().step(), WritingStep::Watch);
}

// From memory, nothing on the page shows the shape asked for: not the step
// line, not the form buttons, not the letter strip, not the strokes in words.
TEST_F(WritingPageTest, FromMemoryTheShapeIsNamedNotShown)
{
    const QString ba = QString::fromUtf8("ب");
    const auto shapesShown = [this, &ba] {
        QStringList shown;
        for (QWidget* w : page.findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            QString t;
            if (auto* label = qobject_cast<QLabel*>(w))
                t = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                t = button->text();
            if (t.contains(ba))
                shown << w->objectName() + QStringLiteral(": ") + t;
        }
        return shown;
    };
    page.chooseForm(1);  // at the end: ـب
    EXPECT_FALSE(shapesShown().isEmpty());  // watching, the shapes are there to learn from
    mouseStroke(kBody);
    tapAt({380, 200});
    ASSERT_EQ(page.session().step(), WritingStep::FromMemory);
    EXPECT_EQ(shapesShown(), QStringList());
    EXPECT_EQ(stepLine(), "Now write Baa (at the end) from memory, in the box.");
    EXPECT_FALSE(page.pad()->accessibleDescription().contains("Strokes in order"))
        << page.pad()->accessibleDescription().toStdString();
    EXPECT_FALSE(page.findChild<QWidget*>("WritingLetter2")->isVisible());
    // Written: the shapes come back, the strip in the room it kept.
    QApplication::processEvents();  // laid out again
    const int formsAt = page.findChild<QWidget*>("WritingForm1")->y();
    mouseStroke(kBody);
    tapAt({380, 200});
    ASSERT_EQ(page.session().step(), WritingStep::Done);
    QApplication::processEvents();
    EXPECT_TRUE(page.findChild<QWidget*>("WritingLetter2")->isVisible());
    EXPECT_EQ(page.findChild<QWidget*>("WritingForm1")->y(), formsAt);
    EXPECT_TRUE(page.findChild<QPushButton*>("WritingForm2")->text().contains(ba));
}

TEST_F(WritingPageTest, PenAndFingerWriteLikeTheMouse)
{
    page.session();
    penStroke(kBody, 0.8);
    EXPECT_EQ(feedback(), "Right.");
    EXPECT_EQ(kept(), 1u);
    // A dot first, with a finger: the order is wrong.
    page.chooseLetter("ت");
    fingerStroke({{440, -320}, {444, -318}});
    EXPECT_EQ(feedback(), "The dots come last");
    fingerStroke(kBody);
    EXPECT_EQ(feedback(), "Right.");
    // ت's two dots in either order.
    penStroke({{320, -320}}, 0.5);
    penStroke({{440, -320}}, 0.5);
    EXPECT_EQ(page.session().step(), WritingStep::FromMemory);
}

// While a stroke is drawn, no move of the pointer is merged into the next:
// the stroke keeps its curve however far behind the program is.
TEST_F(WritingPageTest, EveryMoveOfAStrokeIsKept)
{
    // As on X11, where merging moves is the default.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, true);
    const QPointF at = page.pad()->toPad(kBody.front());
    QMouseEvent press(QEvent::MouseButtonPress, at, page.pad()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(page.pad(), &press);
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_CompressHighFrequencyEvents));
    QMouseEvent release(QEvent::MouseButtonRelease, at, page.pad()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(page.pad(), &release);
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_CompressHighFrequencyEvents));
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
}

TEST_F(WritingPageTest, KeysUndoClearAndShowAgain)
{
    mouseStroke(kBody);
    ASSERT_EQ(kept(), 1u);
    QTest::keyClick(&page, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return kept() == 0; }, 2000));
    mouseStroke(kBody);
    ASSERT_EQ(kept(), 1u);
    QTest::keyClick(&page, Qt::Key_Delete);
    EXPECT_TRUE(QTest::qWaitFor([this] { return kept() == 0; }, 2000));
    EXPECT_EQ(page.session().step(), WritingStep::Trace);
    QTest::keyClick(&page, Qt::Key_F5);
    EXPECT_TRUE(QTest::qWaitFor([this] { return page.session().step() == WritingStep::Watch; }, 2000));
    EXPECT_TRUE(page.pad()->animating());
    // The showing ends, and the tracing is next.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !page.pad()->animating(); }, 10000));
    EXPECT_EQ(page.session().step(), WritingStep::Trace);
}

TEST_F(WritingPageTest, FollowsTheLetterPageSeenLastUnlessMidForm)
{
    page.hide();
    page.followLetter("ت");
    page.show();
    EXPECT_EQ(page.session().letter(), "ت");
    // With a stroke kept, the learner's form stays.
    mouseStroke(kBody);
    page.hide();
    page.followLetter("ب");
    page.show();
    EXPECT_EQ(page.session().letter(), "ت");
    EXPECT_TRUE(page.findChild<QAbstractButton*>("WritingLetter3")->isChecked());
}

// Through the window: the page is its own tab, made when first shown, and a
// form written there is kept in the learner's store with its own box, which
// the Practice grid shows beside the hearing.
TEST(WritingInTheWindow, AFormWrittenIsStoredWithItsBoxAndShownInTheGrid)
{
    const QString path = AnswerLog::standardPath();
    for (const char* part : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(part));
    testing::LessonWindow lesson;
    QTabWidget* tabs = lesson.form->PageControl1();
    ASSERT_EQ(tabs->widget(31)->objectName(), "TabSheet32");
    EXPECT_EQ(tabs->tabText(31), "Writing");
    EXPECT_EQ(lesson.form->writingPage(), nullptr);
    lesson.form->show();
    ASSERT_TRUE(testing::waitFor([&] {
        QApplication::processEvents();
        return lesson.form->practiceStore().isLoaded();
    }));
    // The letter page seen last is the letter the page opens on.
    tabs->setCurrentIndex(3);  // ت
    tabs->setCurrentIndex(31);
    WritingPage* page = lesson.form->writingPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->session().letter(), "ت");
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join(" | ").toStdString();

    const auto write = [page] {
        for (const ReferenceStroke& stroke : page->session().strokes()->strokes)
            emit page->pad()->strokeDrawn(stroke.points);
    };
    write();  // traced
    ASSERT_EQ(page->session().step(), WritingStep::FromMemory);
    write();  // from memory
    ASSERT_EQ(page->session().step(), WritingStep::Done);

    lesson.form->answers().waitUntilDone();
    const AnswerStore stored(path, AnswerStore::Mode::ReadOnly);
    const auto stats = stored.statsPerItem(activity::writing);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].item, "ت isolated");
    EXPECT_EQ(stats[0].right, 1);
    const auto box = stored.box(activity::writing, "ت isolated");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->box, 2);
    // Hearing the letter has a box of its own, untouched.
    EXPECT_FALSE(stored.box(activity::letterPractice, "ت"));
    EXPECT_EQ(writingStandingOf("ت", lesson.form->practiceStore()).written, 1u);
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join(" | ").toStdString();
}

// Made while the learner looks at the first page, as the Practice page is,
// so that opening it is a switch like any other; hidden, it writes nothing
// out, and it starts when shown.
TEST(WritingInTheWindow, IsMadeAheadAndWritesOutOnlyWhenShown)
{
    testing::LessonWindow lesson;
    EXPECT_EQ(lesson.form->writingPage(), nullptr);
    lesson.form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lesson.form->writingPage() != nullptr; },
                                TForm1::kWritingAheadMs + 5000));
    WritingPage* page = lesson.form->writingPage();
    EXPECT_EQ(lesson.form->PageControl1()->currentIndex(), 0) << "made, not opened";
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(page->session().step(), WritingStep::Watch);
    EXPECT_FALSE(page->pad()->animating());
    lesson.form->PageControl1()->setCurrentIndex(31);
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(page->pad()->animating());
    // Left while writing out: it stops, and starts over when the learner is back.
    lesson.form->PageControl1()->setCurrentIndex(0);
    EXPECT_FALSE(page->pad()->animating());
    lesson.form->PageControl1()->setCurrentIndex(31);
    EXPECT_TRUE(page->pad()->animating());
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join(" | ").toStdString();
}

}  // namespace
}  // namespace lesson
