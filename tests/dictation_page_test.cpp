// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiFixture.h"
#include "ScopedEnvironment.h"
#include "ShippedContent.h"

#include "dictation/DictationPage.h"
#include "decoding/PictureLoader.h"
#include "dictation/WordList.h"
#include "widgets/PictureView.h"

#include "progress/AnswerLog.h"
#include "base/ArabicLetters.h"

#include "typing/ArabicKeyboard.h"
#include "typing/LetterFeedbackView.h"

#include <QAccessible>
#include <QLineEdit>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace lesson {
namespace {

using testing::LessonWindow;

// Each test gets a fresh window and drives it as a learner would: controls are found by object
// name, input goes in through click(), key() or tick(), and each of these waits for the step's
// pictures before the test looks at the page.
class DictationPageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(lesson.openSound()); }
    // EXPECT_NE records a missing control but does not stop the test, as ASSERT cannot be used in
    // a function that returns a value. The null pointer still reaches the caller, so a misspelt
    // name ends in a crash right after the message.
    template <typename T>
    T* control(const char* name)
    {
        T* found = lesson.form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The page is chosen by its position counted from zero, so a tab put in before it breaks every
    // test that calls this.
    void showDictation() { lesson.form->PageControl1()->setCurrentIndex(29); }
    // A tick of Timer1, delivered the way the event loop delivers it.
    void tick()
    {
        // Calling the handler directly spares the test the real interval of two or more seconds.
        // Running it inside errors.run() lets the test look at reported errors in lesson.shown
        // afterwards.
        lesson.errors.run([this] { lesson.form->dictationPage()->Timer1Timer(); });
        settle();
    }
    // The step's pictures arrive and the entry is out.
    void settle() { ASSERT_TRUE(lesson.picturesArrive()); }
    // The ASSERT in settle() leaves only the helper it stands in. If the pictures do not arrive
    // the test is marked failed but goes on with its next line.
    void click(const char* button)
    {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
        settle();
    }
    // The receiver matters: some tests send the key to the window, to reach a button's shortcut,
    // others to the page or to the field that has the focus.
    void key(QWidget* to, Qt::Key pressed)
    {
        QTest::keyClick(to, pressed);
        settle();
    }

    LessonWindow lesson;
};

// The window is never shown here, so these are the values from before the page's first showing.
// That is why Label3 has no seconds in it yet.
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
    // isHidden() asks whether the control itself was hidden. isVisible() would be false for every
    // control while the window is not shown, and would prove nothing.
    EXPECT_TRUE(control<QPushButton>("Button6")->isHidden());
    EXPECT_EQ(control<QLabel>("Label3")->text(), "Time to Finish");
    EXPECT_EQ(control<QLabel>("Label1")->pos(), QPoint(296, 360));
    EXPECT_FALSE(lesson.form->dictationPage()->Timer1().enabled());
    EXPECT_FALSE(lesson.form->dictationPage()->clock().isActive());
    // Still 3000 ms although the slider stands at 2: the pace is taken from the slider when the
    // page is first shown, which makes it 2000.
    EXPECT_EQ(lesson.form->dictationPage()->Timer1().interval(), 3000);

    // Where the learner is makes sense before the first Begin.
    EXPECT_EQ(control<QLabel>("Label4")->text(), "2 s");
    // "Next: word 1" is the wording before anything was shown. Once the first entry is out the
    // same label reads "Word 1 of" the count.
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
    // Direct children only: a widget's geometry is given in its parent's coordinates, so only
    // siblings can be compared with each other.
    const QList<QWidget*> controls = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const char* name : {"Label4", "Label5"}) {
        const QWidget* label = control<QLabel>(name);
        EXPECT_TRUE(page->rect().contains(label->geometry())) << name << " leaves the page";
        for (const QWidget* other : controls) {
            // Hidden controls may share the place of a label, since they take up no room until
            // they are shown. The two labels are also compared with each other.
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
    // The time is the pace times the number of words: a list of 100 words gives 200 at pace 2 and
    // 500 at pace 5. The interval is the pace in milliseconds.
    EXPECT_EQ(control<QLabel>("Label3")->text(), QStringLiteral("Time to Finish : %1 secondes").arg(2 * words));
    EXPECT_EQ(lesson.form->dictationPage()->Timer1().interval(), 2000);
    // Moving the slider is enough: the caption, the interval and the pace label all follow without
    // a new showing of the page or a press of Begin.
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
    click("Button5");
    EXPECT_EQ(button->text(), "Stop");
    EXPECT_TRUE(lesson.form->dictationPage()->clock().isActive());
    EXPECT_EQ(lesson.form->dictationPage()->clock().interval(), 2000);
    // Begin shows the first entry at once, without waiting for a tick. The index then already
    // stands on the entry to come, so it is 1 while entry 0 is on the page.
    EXPECT_EQ(lesson.form->dictationPage()->dictation().wordIndex(), 1u);

    click("Button5");
    EXPECT_EQ(button->text(), "Begin");
    EXPECT_FALSE(lesson.form->dictationPage()->clock().isActive());
    // No tick() lies between the two presses, yet the index goes from 1 to 2: the press that stops
    // moves it on as well. Leaving the page does not, as the test of pausing shows.
    EXPECT_EQ(lesson.form->dictationPage()->dictation().wordIndex(), 2u);
    // The reported messages are joined into the failure text, so that a failing run tells which
    // error came up and not only that there was one.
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
    // The test reads the word list for itself, so the expected pictures and recordings follow the
    // list when its content changes.
    list.load(lessonDir + "/files/m.txt");
    RecordingPlayer& player = lesson.form->MediaPlayer1();

    click("Button5");
    // Begin has already shown entry 0, so a tick is needed only from the second round on. In round
    // i the page shows entry i, while the index and the label both say i + 1: for i = 2 that is
    // entry 2, index 3 and "Word 3".
    for (std::uint32_t i = 0; i < 3; ++i) {
        if (i > 0)
            tick();
        const std::string& line = list.entry(i);
        SCOPED_TRACE(line);
        // The brackets of a line tell its parts apart: [ ] names the caption for Image285, ( ) the
        // picture for Image286 and { } the recording.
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

    // A plain click without settle(), because no pictures are on their way: nothing has been
    // started yet.
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_TRUE(player.fileName().empty()) << "before any entry is shown a click plays nothing";

    click("Button5");
    tick();
    // After Begin and one tick the page shows entry 1 while the index is already 2. A replay has
    // to use the shown entry and not the index.
    const std::string shown = lessonDir + "/voice/" + ExtractBetween(list.entry(1), '{', '}');
    ASSERT_EQ(player.fileName(), shown);
    // A precondition of the test: if entries 1 and 2 had the same recording, a replay that wrongly
    // took the next entry would go unnoticed.
    ASSERT_NE(ExtractBetween(list.entry(2), '{', '}'), ExtractBetween(list.entry(1), '{', '}'));

    // Another recording in between, so that a replay is seen to happen.
    player.play(lessonDir + "/voice/1.mp3");
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_EQ(player.fileName(), shown);
    EXPECT_TRUE(player.isPlaying());

    // Qt tells the Return key from the Enter key of the number pad, so both are tried. Another
    // recording is played before each key, or the name left by the key before would pass for a
    // replay.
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

TEST(DictationPageErrors, ABadLineIsReportedOnceWithItsLineAndSkippedWhileTheNextEntryPlays)
{
    // Declared before the window, so it is destroyed after it: the window reads its list, pictures
    // and recordings from this folder for as long as it lives.
    testing::TempDir dir;
    testing::copyFromLesson(dir, "voice/a1.mp3");
    testing::copyFromLesson(dir, "voice/a2.mp3");
    testing::copyFromLesson(dir, "images/oroszlan.jpg");
    testing::copyFromLesson(dir, "images/lion.jpg");
    dir.write("files/m.txt",
              "[oroszlan.jpg] (lion.jpg) {a1.mp3}\n"
              "[oroszlan.jpg] (kitten.jpg) {a1.mp3}\n"
              "[oroszlan.jpg] (lion.jpg) {a2.mp3}\n");
    // The path stands for the program's own place. The lesson's folders are looked for beside it,
    // which is how a test puts its own content under the window.
    LessonWindow lesson(dir.dir() + "Project1");
    auto* page = lesson.form->dictationPage();
    lesson.form->show();
    lesson.form->PageControl1()->setCurrentIndex(29);

    QTest::mouseClick(lesson.form->findChild<QPushButton*>("Button5"), Qt::LeftButton);
    ASSERT_TRUE(lesson.picturesArrive());
    EXPECT_TRUE(lesson.shown.isEmpty());
    // One tick does two things here: it reports entry 1 and goes on to entry 2, so the learner
    // does not sit through an empty step.
    lesson.errors.run([page] { page->Timer1Timer(); });
    ASSERT_TRUE(lesson.picturesArrive());
    ASSERT_EQ(lesson.shown.size(), 1);
    // The message counts lines from one, while entries count from zero: entry 1 is m.txt:2.
    EXPECT_EQ(lesson.shown[0],
              QString::fromStdString("m.txt:2: Cannot open file " + dir.dir() + "images/kitten.jpg."));
    // The next entry plays, and the dictation goes on from it.
    EXPECT_EQ(lesson.form->MediaPlayer1().fileName(), dir.dir() + "voice/a2.mp3");
    // Two entries were passed in that tick, the bad one and the one that plays, so the index went
    // from 1 to 3.
    EXPECT_EQ(page->dictation().wordIndex(), 3u);
    EXPECT_TRUE(page->clock().isActive());
    // The end of the list takes a tick of its own, which only shows the notice. The tick after it
    // plays entry 0 again and clears the notice.
    lesson.errors.run([page] { page->Timer1Timer(); });  // the end of the list
    ASSERT_TRUE(lesson.picturesArrive());
    EXPECT_EQ(lesson.form->findChild<QLabel*>("Label6")->text(), "End of the list: starting again");
    lesson.errors.run([page] { page->Timer1Timer(); });
    ASSERT_TRUE(lesson.picturesArrive());
    EXPECT_EQ(lesson.shown.size(), 1) << "reported once in a pass";
    EXPECT_EQ(lesson.form->MediaPlayer1().fileName(), dir.dir() + "voice/a1.mp3");
    EXPECT_EQ(lesson.form->findChild<QLabel*>("Label6")->text(), "");
}

// The check through the real page, on the bundled list: its last three words.
// A screen reader toggles the box through its accessible action, which
// clicks nothing: the dictation must follow the box all the same.
TEST_F(DictationPageTest, TheCheckBoxToggledByAnAssistiveToolSwitchesTheCheck)
{
    showDictation();
    auto* box = control<QCheckBox>("CheckBox1");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    Dictation& dictation = lesson.form->dictationPage()->dictation();
    // The order true, false relies on the box being off in a new window: the first toggle turns it
    // on, the second off again.
    for (const bool on : {true, false}) {
        actions->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(box->isChecked(), on);
        EXPECT_EQ(dictation.checking(), on);
    }
}

// Starts each test with the check switched on and three words left to go, so that a whole pass up
// to its summary takes three steps. Tests compare the page with what the list says about those
// words.
class CheckPageTest : public DictationPageTest {
protected:
    // This replaces the SetUp of the base fixture, so openSound() is not called. The tests built
    // on it ask which recording was chosen, through fileName(), and not whether it is playing.
    void SetUp() override
    {
        lesson.form->show();
        // Keys go to shortcuts of the active window only.
        lesson.form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(lesson.form.get()));
        showDictation();
        list.load(std::string(LESSON_DIR) + "/files/m.txt");
        QTest::mouseClick(control<QCheckBox>("CheckBox1"), Qt::LeftButton);
        ASSERT_TRUE(page()->checksEachWord());
        // Guards the subtraction below: with fewer than three entries the unsigned last - 2 would
        // wrap round to a huge index.
        ASSERT_GE(list.count(), 3u);
        last = std::uint32_t(list.count()) - 1;
        // With 100 entries last is 99 and the index is set to 97, so Begin shows entry 97 and the
        // pass ends after 98 and 99.
        page()->dictation().setWordIndex(last - 2);
    }
    DictationPage* page() { return lesson.form->dictationPage(); }
    std::string playing() { return lesson.form->MediaPlayer1().fileName(); }
    // The list holds the bare file name, but the player reports the full path, so the folder is
    // put in front to make the two comparable.
    std::string recordingOf(std::size_t i)
    {
        return std::string(LESSON_DIR) + "/voice/" + fieldsOf(list.entry(i)).recording;
    }
    QString answerOf(std::size_t i) { return QString::fromStdString(fieldsOf(list.entry(i)).answer); }

    WordList list;
    // The last entry of the list; the test checks the three ending with it.
    std::uint32_t last = 0;
};

// Three words go through the three ways to see the answer (timer, Space, button) and are marked
// right, wrong, wrong. The summary, the second pass over the wrong ones and the stored answers all
// follow from these marks.
TEST_F(CheckPageTest, RevealMarkSummaryAndTheWrongOnes)
{
    QTest::mouseClick(control<QCheckBox>("CheckBox2"), Qt::LeftButton);
    ASSERT_TRUE(page()->writesOnPaper());
    auto* answer = control<QLabel>("Label7");
    auto* reveal = control<QPushButton>("Button7");
    auto* right = control<QPushButton>("Button8");
    auto* wrong = control<QPushButton>("Button9");
    click("Button5");
    EXPECT_EQ(playing(), recordingOf(last - 2));
    EXPECT_TRUE(reveal->isVisible());
    EXPECT_FALSE(answer->isVisible());
    // A word written on paper keeps the timer running, because the timer is what brings its answer
    // out. A typed word has no running timer.
    EXPECT_TRUE(page()->clock().isActive());

    // By the timer.
    tick();
    EXPECT_TRUE(answer->isVisible());
    EXPECT_EQ(answer->text(), answerOf(last - 2));
    EXPECT_EQ(answer->font().family(), "Noto Naskh Arabic");
    EXPECT_FALSE(page()->clock().isActive()) << "no timer while a mark waits";
    EXPECT_TRUE(right->isVisible());
    EXPECT_TRUE(right->text().endsWith("[R]"));
    EXPECT_TRUE(wrong->text().endsWith("[W]"));
    // Sent to the window and not to the button, so it arrives only if the shortcut works. The mark
    // itself leads to the next word; no tick is needed.
    key(lesson.form.get(), Qt::Key_R);  // the key shown on the button
    EXPECT_EQ(playing(), recordingOf(last - 1));
    EXPECT_FALSE(answer->isVisible());

    // By Space, then marked wrong by its key.
    QTest::keyClick(page(), Qt::Key_Space);
    EXPECT_TRUE(answer->isVisible());
    EXPECT_EQ(answer->text(), answerOf(last - 1));
    key(lesson.form.get(), Qt::Key_W);
    EXPECT_EQ(playing(), recordingOf(last));
    // By the button, then by Enter nothing more: the answer is out.
    QTest::mouseClick(reveal, Qt::LeftButton);
    EXPECT_EQ(answer->text(), answerOf(last));
    // The mark of the third word ends the pass, as the list has no more entries: the summary comes
    // up in place of a next word.
    QTest::mouseClick(wrong, Qt::LeftButton);
    settle();

    // The summary: two of three wrong, in list order.
    EXPECT_EQ(control<QLabel>("Label8")->text(), "1 of 3 right");
    EXPECT_TRUE(control<QLabel>("Label8")->isVisible());
    auto* wrongWords = control<QListWidget>("ListBox1");
    // Fatal, because the lines below use items 0 and 1 and would follow null pointers in a shorter
    // list.
    ASSERT_EQ(wrongWords->count(), 2);
    EXPECT_EQ(wrongWords->item(0)->text(), answerOf(last - 1));
    EXPECT_EQ(wrongWords->item(1)->text(), answerOf(last));
    EXPECT_FALSE(page()->clock().isActive());
    EXPECT_EQ(control<QPushButton>("Button5")->text(), "Begin");

    // A wrong word clicked: heard again and shown.
    QTest::mouseClick(wrongWords->viewport(), Qt::LeftButton, {},
                      wrongWords->visualItemRect(wrongWords->item(0)).center());
    settle();
    EXPECT_EQ(playing(), recordingOf(last - 1));
    EXPECT_EQ(answer->text(), answerOf(last - 1));

    // Only the wrong ones.
    click("Button10");
    // The second pass holds only the two words marked wrong: last - 1, then last. Both are marked
    // right this time, which gives "2 of 2" and leaves the button for wrong words with nothing to
    // do.
    EXPECT_EQ(playing(), recordingOf(last - 1));
    key(page(), Qt::Key_Return);
    key(lesson.form.get(), Qt::Key_R);
    EXPECT_EQ(playing(), recordingOf(last));
    key(page(), Qt::Key_Enter);
    key(lesson.form.get(), Qt::Key_R);
    EXPECT_EQ(control<QLabel>("Label8")->text(), "2 of 2 right");
    EXPECT_EQ(control<QListWidget>("ListBox1")->count(), 0);
    EXPECT_FALSE(control<QPushButton>("Button10")->isEnabled());

    // Start again: the whole list from its first word.
    click("Button11");
    // Entry 0, not last - 2: starting again does not go back to where this test set the index.
    EXPECT_EQ(playing(), recordingOf(0));
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join("\n").toStdString();

    // Every mark is in the learner's store, which opened once the window
    // was painted.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The store opens some time after the window is painted, so one wait is not enough. Each round
    // lets the event loop run and then waits for the pending writes, until the store works or ten
    // seconds have gone.
    do {
        QTest::qWait(20);
        lesson.form->answers().waitUntilDone();
    } while (!lesson.form->answers().works() && std::chrono::steady_clock::now() < deadline);
    // Read through a store object of its own, opened read-only, so the check sees what was really
    // written and not what the window holds in memory.
    const AnswerStore store(AnswerLog::standardPath(), AnswerStore::Mode::ReadOnly);
    const auto stats = store.statsPerItem("dictation");
    // Five answers, three from the first pass and two from the second, fall on three items. The
    // exact count also means that the store may hold no dictation answers from elsewhere.
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[1].item, fieldsOf(list.entry(last - 1)).recording);
    EXPECT_EQ(stats[1].written, fieldsOf(list.entry(last - 1)).answer);
    // The second word was marked wrong in the first pass and right in the second: two attempts,
    // one of them right.
    EXPECT_EQ(stats[1].attempts, 2);
    EXPECT_EQ(stats[1].right, 1);
}

// The on-screen key that types `letter`.
QPushButton* keyFor(ArabicKeyboard& keyboard, const std::string& letter)
{
    // The table and the keyboard share one order: the place of a letter in kArabicKeys is the
    // number of its key.
    for (std::size_t i = 0; i < kArabicKeys.size(); ++i) {
        if (kArabicKeys[i] == letter)
            return keyboard.key(i);
    }
    // The failure does not stop the test, so a caller has to check for null before it presses the
    // key.
    ADD_FAILURE() << "no key for " << letter;
    return nullptr;
}

std::vector<std::string> lettersOfWord(const std::string& written)
{
    // Keeps only what isArabicLetter() accepts, so one element is one key to press. Each letter is
    // turned back into UTF-8 because the table of keys is compared as strings.
    std::vector<std::string> letters;
    for (const char32_t c : codePointsOf(written)) {
        if (isArabicLetter(c))
            letters.push_back(utf8Of(c));
    }
    return letters;
}

TEST_F(CheckPageTest, ATypedWordIsCheckedLetterByLetterAndOnlyThenShown)
{
    auto* field = control<QLineEdit>("Edit1");
    auto* answer = control<QLabel>("Label7");
    auto* keyboard = control<ArabicKeyboard>("Keyboard1");
    auto* picture = control<PictureView>("Image286");
    click("Button5");
    EXPECT_EQ(playing(), recordingOf(last - 2));
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(keyboard->isVisible()) << "the on-screen keyboard is there from the start";
    EXPECT_EQ(field->window()->focusWidget(), field) << "typing goes straight into the field";
    EXPECT_FALSE(answer->isVisible());
    EXPECT_FALSE(page()->clock().isActive()) << "no timer takes the word away while it is typed";
    // Not the picture with the word written on it.
    const QImage withWord = loadPicture(std::string(LESSON_DIR) + "/images/" + fieldsOf(list.entry(last - 2)).picture);
    // The picture must not give the answer away. The one that has the word on it is kept in
    // withWord, and is expected only after the answer was checked.
    EXPECT_NE(picture->picture(), withWord);

    // The word with its second letter wrong, typed on the on-screen keys,
    // one of them pressed as a screen reader presses it.
    std::vector<std::string> letters = lettersOfWord(answerOf(last - 2).toStdString());
    ASSERT_GE(letters.size(), 2u);
    // Picks a letter sure to be wrong: ب as a rule, and ت where the word's second letter is itself
    // ب.
    const std::string wrongLetter = letters[1] == "ب" ? "ت" : "ب";
    letters[1] = wrongLetter;
    std::string typed;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        QPushButton* key = keyFor(*keyboard, letters[i]);
        ASSERT_NE(key, nullptr);
        if (i == 0) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(key);
            ASSERT_NE(accessible, nullptr);
            // The press through accessibility takes effect later, from the event loop. Without the
            // wait below, the second letter could come into the field before the first.
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            // A pressed button clicks a moment later, as it is seen pressed.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !field->text().isEmpty(); }, 2000));
        } else {
            QTest::mouseClick(key, Qt::LeftButton);
        }
        typed += letters[i];
    }
    EXPECT_EQ(field->text().toStdString(), typed);
    EXPECT_EQ(field->window()->focusWidget(), field) << "a key pressed leaves the focus in the field";
    // Takes the last letter away and types it again, so the text ends as it was. keyFor() needs no
    // check for null here, since the loop above has already found this key.
    QTest::mouseClick(keyboard->backspaceKey(), Qt::LeftButton);
    QTest::mouseClick(keyFor(*keyboard, letters.back()), Qt::LeftButton);
    EXPECT_EQ(field->text().toStdString(), typed);

    key(field, Qt::Key_Return);
    auto* feedback = control<LetterFeedbackView>("Feedback1");
    EXPECT_TRUE(feedback->isVisible());
    // Typed and expected letters are equal in number, so a replaced letter has to show as one
    // wrong letter, not as one missing and one too many. The assertion also guards the index 1
    // below.
    ASSERT_EQ(feedback->check().letters.size(), letters.size());
    EXPECT_EQ(feedback->check().letters[1].mark, LetterMark::Wrong);
    EXPECT_EQ(feedback->check().letters[1].typed, wrongLetter);
    EXPECT_FALSE(feedback->check().right);
    EXPECT_TRUE(answer->isVisible());
    EXPECT_EQ(answer->text(), answerOf(last - 2));
    // Large: the letter pages' size, unless the column is too narrow for it.
    const bool full = answer->font().pixelSize() >= 56;
    EXPECT_TRUE(full || QFontMetrics(answer->font()).horizontalAdvance(answer->text()) > answer->width() / 2)
        << answer->font().pixelSize();
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(playing(), recordingOf(last - 2)) << "the word again, with its written form";
    // The picture is loaded apart from the check of the answer, so it may come a little after the
    // feedback; hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return picture->picture() == withWord; }, 5000))
        << "answered, the picture shows its word";

    // The same key that checked the word now leads on. No mark is asked for, since the comparison
    // has already decided right or wrong.
    key(page(), Qt::Key_Return);
    EXPECT_EQ(playing(), recordingOf(last - 1));
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(field->text().isEmpty());

    // The typed answer is in the learner's store.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
        QTest::qWait(20);
        lesson.form->answers().waitUntilDone();
    } while (!lesson.form->answers().works() && std::chrono::steady_clock::now() < deadline);
    const AnswerStore store(AnswerLog::standardPath(), AnswerStore::Mode::ReadOnly);
    // Asks for the latest answer only. Its written form is the word of the list, not the letters
    // typed, so it can be compared with the list although the answer was wrong.
    const auto answers = store.recentAnswers(fieldsOf(list.entry(last - 2)).recording, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].right);
    EXPECT_EQ(answers[0].written, fieldsOf(list.entry(last - 2)).answer);
}

// The Practice page is made while the learner is elsewhere; it must not take
// the keys from the word being typed.
TEST_F(CheckPageTest, ThePracticePageMadeMeanwhileTakesNoKeysFromTheTypedWord)
{
    click("Button5");
    auto* field = control<QLineEdit>("Edit1");
    ASSERT_EQ(field->window()->focusWidget(), field);
    // Nothing here opens the Practice page. That its button can be found shows that the page was
    // made by itself, which may take some time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lesson.form->findChild<QPushButton*>("StartRound") != nullptr; }, 10000))
        << "the Practice page was not made ahead";
    // Lets events still in the queue run first, so that a change of focus caused by the new page
    // would show in the check below.
    QCoreApplication::processEvents();
    EXPECT_EQ(field->window()->focusWidget(), field);
    // A key on the window goes where the focus is.
    QTest::keyClick(field->window()->windowHandle(), Qt::Key_B);
    EXPECT_EQ(field->text(), QStringLiteral("b"));
}

// Space shows the answer and nothing else: never the focused Stop button.
TEST_F(CheckPageTest, SpaceNeverEndsACheckedDictation)
{
    auto* answer = control<QLabel>("Label7");
    auto* button = control<QPushButton>("Button5");
    page()->setWritesOnPaper(true);
    click("Button5");
    // A focused push button is clicked by Space as Qt's default. With the focus on Stop, an
    // unhandled Space would therefore end the dictation.
    button->setFocus();
    tick();  // the answer, by the timer
    ASSERT_TRUE(answer->isVisible());
    key(button, Qt::Key_Space);
    EXPECT_EQ(page()->dictation().phase(), Dictation::Phase::Running);
    EXPECT_EQ(button->text(), "Stop");
    EXPECT_TRUE(answer->isVisible()) << "the word still waits for its mark";

    // Typed: the next word takes the focus into the field, where a blank
    // is only a blank.
    page()->setWritesOnPaper(false);
    key(lesson.form.get(), Qt::Key_R);
    auto* field = control<QLineEdit>("Edit1");
    EXPECT_EQ(field->window()->focusWidget(), field);
    key(field, Qt::Key_Space);
    EXPECT_EQ(page()->dictation().phase(), Dictation::Phase::Running);
    // Still waiting for an answer: in the field Space neither brings the answer out nor checks the
    // text.
    EXPECT_EQ(page()->dictation().stage(), CheckStage::Waiting);
}

TEST_F(DictationPageTest, LeavingThePagePausesAndComingBackGoesOn)
{
    lesson.form->show();
    showDictation();
    auto* button = control<QPushButton>("Button5");
    click("Button5");
    EXPECT_TRUE(lesson.form->dictationPage()->clock().isActive());
    lesson.form->PageControl1()->setCurrentIndex(3);
    EXPECT_FALSE(lesson.form->dictationPage()->clock().isActive()) << "it must not speak over the letter pages";
    EXPECT_EQ(button->text(), "Go on");
    // Remembered so that the end of the test can tell going on from repeating the word that was on
    // when the page was left.
    const std::string before = lesson.form->MediaPlayer1().fileName();

    showDictation();
    EXPECT_FALSE(lesson.form->dictationPage()->clock().isActive()) << "coming back alone starts nothing";
    click("Button5");
    EXPECT_TRUE(lesson.form->dictationPage()->clock().isActive());
    EXPECT_EQ(button->text(), "Stop");
    // The pause left the index at 1, and going on showed entry 1 and moved it to 2. No word is
    // skipped and none is shown twice.
    EXPECT_EQ(lesson.form->dictationPage()->dictation().wordIndex(), 2u) << "on at the next word";
    EXPECT_NE(lesson.form->MediaPlayer1().fileName(), before);
}

TEST_F(DictationPageTest, AtPaceZeroEnterShowsTheNextWord)
{
    lesson.form->show();
    lesson.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(lesson.form.get()));
    showDictation();
    // At pace zero there is no timer: the page moves only when told to, and the button that
    // started the dictation then serves for the next word and no longer for stopping.
    control<QSlider>("TrackBar1")->setValue(0);
    EXPECT_EQ(control<QLabel>("Label3")->text(), "By hand: each press of Next word (or Enter) shows the next word");
    auto* button = control<QPushButton>("Button5");
    click("Button5");
    EXPECT_EQ(button->text(), "Next word");
    EXPECT_EQ(lesson.form->dictationPage()->dictation().wordIndex(), 1u);
    // Return on the page and a press of the button do the same step, each moving the index by one:
    // 1 after Begin, then 2, then 3.
    key(lesson.form->dictationPage(), Qt::Key_Return);
    EXPECT_EQ(lesson.form->dictationPage()->dictation().wordIndex(), 2u);
    click("Button5");
    EXPECT_EQ(lesson.form->dictationPage()->dictation().wordIndex(), 3u);
    EXPECT_FALSE(lesson.form->dictationPage()->clock().isActive());
}

TEST(DictationPageNames, LinesThatClimbOutOfTheFoldersShowABoxAndOpenNothing)
{
    testing::TempDir dir;
    for (const char* file : {"images/oroszlan.jpg", "images/lion.jpg", "voice/a1.mp3"})
        testing::copyFromLesson(dir, file);
    // Each name reaches a file that exists and would work.
    testing::copyFromLesson(dir, "images/nyul.jpg");
    // The copy lands in images/ first and is then moved one level up, to the very place
    // "../outside.jpg" leads to from there. Without a check of the name the picture would open,
    // and the test would see it.
    std::filesystem::rename(dir.path() / "images/nyul.jpg", dir.path() / "outside.jpg");
    testing::copyFromLesson(dir, "voice/a2.mp3");
    std::filesystem::rename(dir.path() / "voice/a2.mp3", dir.path() / "outside.mp3");
    // One case for each part of a line: the caption, the picture and the recording. The second
    // goes through a folder "sub" that was never made and ends in the same place as the first; the
    // last leaves the temporary folder altogether.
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
        // Written before the window is made, with this line as the whole list. Each case has its
        // own window, so no picture or message is left over from the one before.
        dir.write("files/m.txt", std::string(c.line) + "\n");
        LessonWindow lesson(dir.dir() + "Project1");
        ASSERT_TRUE(lesson.openSound());
        QTest::mouseClick(lesson.form->findChild<QPushButton*>("Button5"), Qt::LeftButton);
        // Exactly one message, though the list holds no good entry to go on to: the search for the
        // next one must end and not report the same line again.
        ASSERT_EQ(lesson.shown.size(), 1);
        EXPECT_EQ(lesson.shown[0].toStdString(), std::string("m.txt:1: The name ") + c.name +
                                                     " leads outside the folder " + dir.dir() + c.folder + ".");
        // The other names of the line are good, yet nothing of it is shown or opened: even a bad
        // recording name alone keeps the caption and the picture off the page.
        EXPECT_TRUE(lesson.form->findChild<PictureView*>("Image285")->picture().isNull()) << "no caption shown";
        EXPECT_TRUE(lesson.form->findChild<PictureView*>("Image286")->picture().isNull()) << "no picture shown";
        EXPECT_EQ(lesson.form->MediaPlayer1().fileName(), "") << "no recording opened";
    }
}

}  // namespace
}  // namespace lesson
