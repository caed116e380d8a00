// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiFixture.h"
#include "ScopedEnvironment.h"
#include "ShippedContent.h"

#include "dictation/DictationPage.h"
#include "widgets/PictureLoader.h"
#include "dictation/WordList.h"
#include "widgets/PictureView.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace lesson {
namespace {

using testing::LessonWindow;

class DictationPageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(lesson.openSound()); }
    template <typename T>
    T* control(const char* name)
    {
        T* found = lesson.form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void showDictation() { lesson.form->PageControl1()->setCurrentIndex(29); }
    // A tick of Timer1, delivered the way the event loop delivers it.
    void tick() { lesson.errors.run([this] { lesson.form->dictationPage()->Timer1Timer(); }); }

    LessonWindow lesson;
};

TEST_F(DictationPageTest, ControlsStartInTheirDesignState)
{
    EXPECT_EQ(control<PictureView>("Image286")->geometry(), QRect(296, 56, 380, 145));
    EXPECT_EQ(control<PictureView>("Image285")->geometry(), QRect(296, 224, 380, 50));
    auto* slider = control<QSlider>("TrackBar1");
    EXPECT_EQ(slider->geometry(), QRect(296, 320, 297, 45));
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 5);
    EXPECT_EQ(slider->value(), 2);
    EXPECT_EQ(slider->tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(slider->tickInterval(), 1);
    EXPECT_EQ(control<QPushButton>("Button5")->text(), "Begin");
    EXPECT_EQ(control<QPushButton>("Button5")->geometry(), QRect(304, 472, 97, 33));
    EXPECT_TRUE(control<QPushButton>("Button6")->isHidden());
    EXPECT_EQ(control<QLabel>("Label3")->text(), "Time to Finish");
    EXPECT_EQ(control<QLabel>("Label1")->pos(), QPoint(296, 360));
    EXPECT_FALSE(lesson.form->dictationPage()->Timer1().enabled());
    EXPECT_FALSE(lesson.form->dictationPage()->clock().isActive());
    EXPECT_EQ(lesson.form->dictationPage()->Timer1().interval(), 3000);

    // Where the learner is makes sense before the first Begin.
    EXPECT_EQ(control<QLabel>("Label4")->text(), "2 s");
    EXPECT_EQ(control<QLabel>("Label5")->text(), QStringLiteral("Next: word 1 of %1").arg(testing::shippedWordCount()));

    // The word picture is the one control of the page that plays on a click.
    auto* picture = control<PictureView>("Image286");
    EXPECT_TRUE(picture->isClickable());
    EXPECT_EQ(picture->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(picture->toolTip().isEmpty());
    EXPECT_FALSE(picture->accessibleName().isEmpty());
}

TEST_F(DictationPageTest, WhereAmILabelsCoverNoOtherControl)
{
    // The design's own controls touch (the slider's box reaches into its
    // caption); the labels added to them must not.
    lesson.form->show();
    showDictation();
    QWidget* page = lesson.form->dictationPage();
    const QList<QWidget*> controls = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const char* name : {"Label4", "Label5"}) {
        const QWidget* label = control<QLabel>(name);
        EXPECT_TRUE(page->rect().contains(label->geometry())) << name << " leaves the page";
        for (const QWidget* other : controls) {
            if (other != label && !other->isHidden()) {
                EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                    << name << " covers " << other->objectName().toStdString();
            }
        }
    }
}

TEST_F(DictationPageTest, ShowingThePageAndMovingTheSliderSetThePace)
{
    lesson.form->show();
    showDictation();
    // Two seconds a word at first, then five.
    const int words = testing::shippedWordCount();
    EXPECT_EQ(control<QLabel>("Label3")->text(), QStringLiteral("Time to Finish : %1 secondes").arg(2 * words));
    EXPECT_EQ(lesson.form->dictationPage()->Timer1().interval(), 2000);
    control<QSlider>("TrackBar1")->setValue(5);
    EXPECT_EQ(control<QLabel>("Label3")->text(), QStringLiteral("Time to Finish : %1 secondes").arg(5 * words));
    EXPECT_EQ(lesson.form->dictationPage()->Timer1().interval(), 5000);
    EXPECT_EQ(control<QLabel>("Label4")->text(), "5 s");
}

TEST_F(DictationPageTest, BeginRunsTheTimerAndStopHaltsIt)
{
    lesson.form->show();
    showDictation();
    auto* button = control<QPushButton>("Button5");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), "Stop");
    EXPECT_TRUE(lesson.form->dictationPage()->clock().isActive());
    EXPECT_EQ(lesson.form->dictationPage()->clock().interval(), 2000);
    EXPECT_EQ(lesson.form->dictationPage()->dictation().wordIndex(), 1u);

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), "Begin");
    EXPECT_FALSE(lesson.form->dictationPage()->clock().isActive());
    EXPECT_EQ(lesson.form->dictationPage()->dictation().wordIndex(), 2u);
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join("\n").toStdString();
}

TEST_F(DictationPageTest, ThreeStepsShowAndPlayThreeEntriesInOrder)
{
    testing::TempDir dir;
    const std::string output = dir.dir() + "played.raw";
    const testing::ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    const testing::ScopedEnvironment file("SDL_DISKAUDIOFILE", output);

    const std::string lessonDir = LESSON_DIR;
    WordList list;
    list.load(lessonDir + "/files/m.txt");
    RecordingPlayer& player = lesson.form->MediaPlayer1();

    QTest::mouseClick(control<QPushButton>("Button5"), Qt::LeftButton);
    for (std::uint32_t i = 0; i < 3; ++i) {
        if (i > 0)
            tick();
        const std::string& line = list.entry(i);
        SCOPED_TRACE(line);
        const QImage caption = loadPicture(lessonDir + "/images/" + ExtractBetween(line, '[', ']'));
        const QImage picture = loadPicture(lessonDir + "/images/" + ExtractBetween(line, '(', ')'));
        EXPECT_EQ(control<PictureView>("Image285")->picture(), caption);
        EXPECT_EQ(control<PictureView>("Image286")->picture(), picture);
        EXPECT_EQ(player.fileName(), lessonDir + "/voice/" + ExtractBetween(line, '{', '}'));
        EXPECT_TRUE(player.isPlaying());
        EXPECT_EQ(lesson.form->dictationPage()->dictation().wordIndex(), i + 1);
        EXPECT_EQ(control<QLabel>("Label5")->text(), QStringLiteral("Word %1 of %2").arg(i + 1).arg(testing::shippedWordCount()));
    }
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join("\n").toStdString();
}

TEST_F(DictationPageTest, TheWordPictureReplaysTheShownEntry)
{
    const std::string lessonDir = LESSON_DIR;
    WordList list;
    list.load(lessonDir + "/files/m.txt");
    RecordingPlayer& player = lesson.form->MediaPlayer1();
    auto* picture = control<PictureView>("Image286");
    lesson.form->show();
    showDictation();

    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_TRUE(player.fileName().empty()) << "before any entry is shown a click plays nothing";

    QTest::mouseClick(control<QPushButton>("Button5"), Qt::LeftButton);
    tick();
    const std::string shown = lessonDir + "/voice/" + ExtractBetween(list.entry(1), '{', '}');
    ASSERT_EQ(player.fileName(), shown);
    ASSERT_NE(ExtractBetween(list.entry(2), '{', '}'), ExtractBetween(list.entry(1), '{', '}'));

    // Another recording in between, so that a replay is seen to happen.
    player.play(lessonDir + "/voice/1.mp3");
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_EQ(player.fileName(), shown);
    EXPECT_TRUE(player.isPlaying());

    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        player.play(lessonDir + "/voice/1.mp3");
        picture->setFocus();
        QTest::keyClick(picture, key);
        EXPECT_EQ(player.fileName(), shown) << key;
    }
    EXPECT_EQ(lesson.form->dictationPage()->dictation().wordIndex(), 2u) << "a replay moves nothing on";
    EXPECT_EQ(control<QLabel>("Label5")->text(), QStringLiteral("Word 2 of %1").arg(testing::shippedWordCount()));
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join("\n").toStdString();
}

TEST(DictationPageErrors, BrokenEntryIsReportedAndTriedAgain)
{
    testing::TempDir dir;
    testing::copyFromLesson(dir, "voice/a1.mp3");
    testing::copyFromLesson(dir, "images/oroszlan.jpg");
    testing::copyFromLesson(dir, "images/lion.jpg");
    dir.write("files/m.txt", "[oroszlan.jpg] (lion.gif) {a1.mp3}\n");
    LessonWindow lesson(dir.dir() + "Project1");
    auto* page = lesson.form->dictationPage();

    QTest::mouseClick(lesson.form->findChild<QPushButton*>("Button5"), Qt::LeftButton);
    ASSERT_EQ(lesson.shown.size(), 1);
    EXPECT_EQ(lesson.shown[0], "Unknown picture file extension (.gif)");
    EXPECT_FALSE(lesson.form->findChild<PictureView*>("Image285")->picture().isNull())
        << "what loaded before the failure stays shown";
    EXPECT_EQ(page->dictation().wordIndex(), 0u);

    dir.write("files/m.txt", "[oroszlan.jpg] (lion.jpg) {a1.mp3}\n");
    page->Button6Click();
    lesson.errors.run([page] { page->Timer1Timer(); });
    EXPECT_EQ(lesson.shown.size(), 1);
    EXPECT_EQ(page->dictation().wordIndex(), 1u);
}

TEST(DictationPageNames, LinesThatClimbOutOfTheFoldersShowABoxAndOpenNothing)
{
    testing::TempDir dir;
    for (const char* file : {"images/oroszlan.jpg", "images/lion.jpg", "voice/a1.mp3"})
        testing::copyFromLesson(dir, file);
    // Each name reaches a file that exists and would work.
    testing::copyFromLesson(dir, "images/nyul.jpg");
    std::filesystem::rename(dir.path() / "images/nyul.jpg", dir.path() / "outside.jpg");
    testing::copyFromLesson(dir, "voice/a2.mp3");
    std::filesystem::rename(dir.path() / "voice/a2.mp3", dir.path() / "outside.mp3");
    const struct {
        const char* line;
        const char* name;
        const char* folder;
    } cases[] = {
        {"[../outside.jpg] (lion.jpg) {a1.mp3}", "../outside.jpg", "images/"},
        {"[oroszlan.jpg] (sub/../../outside.jpg) {a1.mp3}", "sub/../../outside.jpg", "images/"},
        {"[oroszlan.jpg] (lion.jpg) {../outside.mp3}", "../outside.mp3", "voice/"},
        {"[oroszlan.jpg] (lion.jpg) {../../../../../../../../etc/passwd}", "../../../../../../../../etc/passwd",
         "voice/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        dir.write("files/m.txt", std::string(c.line) + "\n");
        LessonWindow lesson(dir.dir() + "Project1");
        ASSERT_TRUE(lesson.openSound());
        QTest::mouseClick(lesson.form->findChild<QPushButton*>("Button5"), Qt::LeftButton);
        ASSERT_EQ(lesson.shown.size(), 1);
        EXPECT_EQ(lesson.shown[0].toStdString(), std::string("m.txt, line 1: the name ") + c.name +
                                                     " leads outside the folder " + dir.dir() + c.folder + ".");
        EXPECT_TRUE(lesson.form->findChild<PictureView*>("Image285")->picture().isNull()) << "no caption shown";
        EXPECT_TRUE(lesson.form->findChild<PictureView*>("Image286")->picture().isNull()) << "no picture shown";
        EXPECT_EQ(lesson.form->MediaPlayer1().fileName(), "") << "no recording opened";
    }
}

}  // namespace
}  // namespace lesson
