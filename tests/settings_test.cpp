// SPDX-License-Identifier: GPL-3.0-or-later
// What the lesson remembers between runs, and what it ignores when a saved
// value no longer makes sense.
#include "GuiFixture.h"

#include "app/LessonSettings.h"
#include "dictation/DictationPage.h"

#include <QCheckBox>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace lesson {
namespace {

using testing::LessonWindow;

// A saved frame is judged against the list of screens alone, so the cases need no real display. An
// empty optional means the caller gets no frame to restore and must place the window itself.
TEST(RestoredFrame, StaysWhereASceenShowsItAndFallsBackWhereNone)
{
    // The two screens sit side by side: the second covers x from 1280 up to 2304 and is only 768
    // high, so a frame that fits the first may not fit the second.
    const QList<QRect> screens{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1024, 768)};
    const struct {
        const char* name;
        QRect saved;
        // Worked cases: at y 100 a height of 709 reaches 809, 41 past the second screen's 768, so
        // y becomes 59 while x stays. At (-800, -600) a corner of 142 by 109 still overlaps the
        // first screen, yet that is too little to restore.
        std::optional<QRect> restored;
    } cases[] = {
        {"on the first screen", QRect(100, 50, 942, 709), QRect(100, 50, 942, 709)},
        {"on the second screen", QRect(1300, 20, 942, 709), QRect(1300, 20, 942, 709)},
        {"a little off the right edge: moved in", QRect(1300, 100, 942, 709), QRect(1300, 59, 942, 709)},
        {"larger than its screen now: shrunk to it", QRect(1300, 0, 1100, 900), QRect(1280, 0, 1024, 768)},
        {"on a screen that is gone", QRect(2400, 0, 942, 709), std::nullopt},
        {"mostly off every screen", QRect(-800, -600, 942, 709), std::nullopt},
        {"no size", QRect(10, 10, 0, 0), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(restoredFrame(c.saved, screens), c.restored);
    }
}

// The settings outlive a window and are shared by the whole process, so they are cleared on both
// sides of a test; clearing beforehand also covers a run that ended before its teardown.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { QSettings().clear(); }
    void TearDown() override { QSettings().clear(); }
};

TEST_F(SettingsTest, TheWindowComesBackAsItWasLeft)
{
    testing::TempDir dir;
    testing::copyFromLesson(dir, "files/m.txt");
    {
        // The inner scope destroys this window before the second is built, so the two share only
        // what was stored.
        LessonWindow lesson(dir.dir() + "Project1");
        lesson.form->show();
        // Page 29 and pace 4 differ from the defaults 0 and 2, so falling back to defaults could
        // not pass for remembering.
        lesson.form->PageControl1()->setCurrentIndex(29);
        lesson.form->findChild<QSlider*>("TrackBar1")->setValue(4);
        // A click toggles, so the result depends on the box's starting state; this one starts
        // unchecked.
        lesson.form->findChild<QCheckBox*>("CheckBox1")->click();
        // How the checked words are answered, and which words.
        lesson.form->findChild<QCheckBox*>("CheckBox2")->click();
        lesson.form->findChild<QCheckBox*>("CheckBox3")->click();
        lesson.form->findChild<QCheckBox*>("CheckBox4")->click();
        lesson.form->dictationPage()->setListPart(ListPart::Teacher);
        lesson.form->move(40, 30);
        lesson.form->resize(900, 650);
        lesson.form->close();
    }
    LessonWindow lesson(dir.dir() + "Project1");
    EXPECT_EQ(lesson.form->PageControl1()->currentIndex(), 29);
    EXPECT_EQ(lesson.form->findChild<QSlider*>("TrackBar1")->value(), 4);
    EXPECT_TRUE(lesson.form->findChild<QCheckBox*>("CheckBox1")->isChecked());
    EXPECT_TRUE(lesson.form->dictationPage()->dictation().checking());
    EXPECT_TRUE(lesson.form->dictationPage()->writesOnPaper());
    // Checking is on but typing is off, because the words are answered on paper.
    EXPECT_FALSE(lesson.form->dictationPage()->dictation().typing());
    EXPECT_TRUE(lesson.form->dictationPage()->checksVowelSigns());
    EXPECT_FALSE(lesson.form->dictationPage()->showsKeyboard());
    EXPECT_EQ(lesson.form->dictationPage()->listPart(), ListPart::Teacher);
    // The page's choice must also have reached the dictation itself, not just the control showing
    // it.
    EXPECT_EQ(lesson.form->dictationPage()->dictation().part(), ListPart::Teacher);
    lesson.form->show();
    EXPECT_EQ(lesson.form->pos(), QPoint(40, 30));
    EXPECT_EQ(lesson.form->size(), QSize(900, 650));
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join("\n").toStdString();
}

// A lesson closed before its Dictation page was made (it is made once the
// window has been painted) keeps the learner's pace and checking as they were.
TEST_F(SettingsTest, ADictationPageNeverMadeKeepsItsSettings)
{
    testing::TempDir dir;
    testing::copyFromLesson(dir, "files/m.txt");
    {
        QSettings settings;
        settings.setValue("dictation/pace", 4);
        settings.setValue("dictation/checkEachWord", true);
    }
    {
        LessonWindow lesson(dir.dir() + "Project1", LessonWindow::Stage::AsBuilt);
        // Proves the page really is missing; otherwise the close below would only repeat the
        // ordinary case.
        ASSERT_EQ(lesson.form->findChild<QSlider*>("TrackBar1"), nullptr);
        lesson.form->close();
    }
    LessonWindow lesson(dir.dir() + "Project1");
    // A close that stored defaults for the missing page would give 2 here.
    EXPECT_EQ(lesson.form->findChild<QSlider*>("TrackBar1")->value(), 4);
    EXPECT_TRUE(lesson.form->findChild<QCheckBox*>("CheckBox1")->isChecked());
}

TEST_F(SettingsTest, ValuesThatMakeNoSenseFallBackToTheDefaults)
{
    {
        QSettings settings;
        settings.setValue("window/page", 99);
        settings.setValue("window/position", QPoint(5000, 5000));
        settings.setValue("window/size", QSize(900, 650));
        settings.setValue("dictation/pace", 17);
        // Qt turns a string like this into true, so a plain conversion would switch checking on;
        // the test expects it off.
        settings.setValue("dictation/checkEachWord", "perhaps");
        settings.setValue("dictation/keyboard", "perhaps");
        settings.setValue("dictation/words", 7);
    }
    LessonWindow lesson;
    EXPECT_EQ(lesson.form->PageControl1()->currentIndex(), 0);
    EXPECT_EQ(lesson.form->findChild<QSlider*>("TrackBar1")->value(), 2);
    EXPECT_FALSE(lesson.form->findChild<QCheckBox*>("CheckBox1")->isChecked());
    EXPECT_TRUE(lesson.form->dictationPage()->showsKeyboard()) << "the on-screen keyboard is on by default";
    EXPECT_FALSE(lesson.form->dictationPage()->writesOnPaper());
    EXPECT_EQ(lesson.form->dictationPage()->listPart(), ListPart::All);
    lesson.form->show();
    // Placed as on a first run: inside the screen.
    EXPECT_TRUE(lesson.form->screen()->availableGeometry().contains(lesson.form->frameGeometry()));

    // The lower bound needs its own window, as the page is chosen while a window is being built.
    QSettings().setValue("window/page", -1);
    LessonWindow negative;
    EXPECT_EQ(negative.form->PageControl1()->currentIndex(), 0);
}

}  // namespace
}  // namespace lesson
