// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiFixture.h"
#include "ShippedContent.h"

#include "base/FileBytes.h"
#include "lessons/ContentNames.h"
#include "lessons/LetterPage.h"
#include "widgets/PictureView.h"

#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace lesson {
namespace {

using testing::LessonWindow;

// Drives a real lesson window and checks its picture pages against the rows of the content table,
// which hold the expected places, captions and recordings. The fixture shows the window, waits
// until it is exposed and opens the sound before a test body runs. A test reaches a page by
// picking its tab, which makes that page's views; decoded pictures follow through the event loop,
// so checks on pixels wait for them first. Clicks and keys are judged by the file name the media
// player holds afterwards. The last test builds its own window on a folder without recordings.
class LetterPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        lesson.form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lesson.form.get()));
        ASSERT_TRUE(lesson.openSound());
    }
    // The tab of a page of the picture table: the letter pages come first, in
    // its order; the Signs page after the others.
    int tabOf(int number) const
    {
        // Pages count from 1 and tabs from 0, so page 29 is tab 28. A higher number, such as 30,
        // has no such sum: its tab is found by looking for the sheet.
        return number <= kLetterPages ? number - 1 : lesson.form->PageControl1()->indexOf(signsSheet());
    }
    QWidget* signsSheet() const { return lesson.form->PageControl1()->findChild<QWidget*>(QStringLiteral("TabSheet33")); }
    QWidget* page(int number) { return lesson.form->PageControl1()->widget(tabOf(number)); }
    static constexpr int kLetterPages = 29;
    PictureView* picture(int number, const std::string& control)
    {
        // Null until the page has made its views, so a test picks the tab before asking for a
        // picture on any page but the first.
        return page(number)->findChild<PictureView*>(QString::fromStdString(control));
    }

    LessonWindow lesson;
    const LessonTable table = LessonTable::parse(readFileBytes(CONTENT_TABLE));
};

TEST_F(LetterPages, EveryPictureIsPlacedAndEveryClickPlaysItsOwnRecording)
{
    RecordingPlayer& player = lesson.form->MediaPlayer1();
    const std::string voice = lesson.form->folders().VoiceDir;
    int clickable = 0;
    for (const PictureRow& row : table.rows()) {
        SCOPED_TRACE(row.control);
        lesson.form->PageControl1()->setCurrentIndex(tabOf(row.page));
        ASSERT_TRUE(lesson.picturesArrive());
        PictureView* view = picture(row.page, row.control);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->geometry(), QRect(row.left, row.top, row.width, row.height));
        // QImage::size counts the file's own pixels, so this equality holds on a screen of ratio
        // 1.
        EXPECT_EQ(view->picture().size(), view->size()) << "shown at natural size";
        EXPECT_EQ(view->accessibleName(), QString::fromStdString(row.caption()));

        // The player keeps the name of the last recording from row to row, so a strip is checked
        // for leaving that name alone, not for an empty one.
        const std::string before = player.fileName();
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, 10));
        if (row.clickable()) {
            ++clickable;
            EXPECT_EQ(player.fileName(), voice + row.sound);
            EXPECT_TRUE(player.isOpen());
            EXPECT_EQ(view->cursor().shape(), Qt::PointingHandCursor);
        } else {
            EXPECT_EQ(player.fileName(), before) << "a strip plays nothing";
            const QPoint centre = view->geometry().center();
            // QTest hands the click above straight to the view, wherever the mouse could reach.
            // childAt does the hit test a real click goes through, and it passes over widgets that
            // are transparent to the mouse.
            EXPECT_FALSE(qobject_cast<PictureView*>(page(row.page)->childAt(centre)))
                << "clicks on a strip reach no picture";
        }
    }
    // Every page's letter, every word and every sign.
    const auto signs = std::count_if(table.rows().begin(), table.rows().end(),
                                     [](const PictureRow& row) { return row.role == PictureRole::Sign; });
    // Without a sign in the table the sum below could still agree, and the Signs page would go
    // unchecked.
    EXPECT_GT(signs, 0);
    // One letter for each of the 29 pages, plus the words and the signs; a row that wrongly became
    // a strip, or stopped being one, changes the count.
    EXPECT_EQ(clickable, kLetterPages + testing::shippedWordCount() + int(signs));
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join("\n").toStdString();
}

TEST_F(LetterPages, SharedAndLookalikeBindings)
{
    RecordingPlayer& player = lesson.form->MediaPlayer1();
    const std::string voice = lesson.form->folders().VoiceDir;
    // Image1 and Image73 share 1.mp3 from different pages, and page 4 plays 3.mp3, so a recording
    // can't be worked out from the page number. The names aa70 and a70, or aa72 and a72, differ by
    // one letter and must not be swapped.
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "Image1", "1.mp3"},     {2, "Image73", "1.mp3"},   {4, "Image14", "3.mp3"},
        {17, "Image149", "16.mp3"}, {9, "Image279", "aa70.mp3"}, {9, "Image281", "aa72.mp3"},
        {19, "Image173", "a70.mp3"}, {20, "Image181", "a72.mp3"},
    };
    for (const auto& [pageNumber, control, sound] : cases) {
        lesson.form->PageControl1()->setCurrentIndex(pageNumber - 1);
        // No wait for decoding here: the views exist as soon as the tab is picked, and a click
        // needs no pixels.
        QTest::mouseClick(picture(pageNumber, control), Qt::LeftButton);
        EXPECT_EQ(player.fileName(), voice + sound) << control;
    }
}

TEST_F(LetterPages, KeyboardPlaysTheFocusedPictureAndTooltipsName)
{
    RecordingPlayer& player = lesson.form->MediaPlayer1();
    PictureView* lion = picture(1, "Image3");
    EXPECT_EQ(lion->toolTip(), QString::fromUtf8("oroszlán (lion)"));
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        // Puts another name in the player before each key. Otherwise a1.mp3 left by Space would
        // let Return and Enter pass without playing anything.
        player.play(lesson.form->folders().VoiceDir + "1.mp3");
        QTest::keyClick(lion, key);
        EXPECT_EQ(player.fileName(), lesson.form->folders().VoiceDir + "a1.mp3");
    }
    // StrongFocus lets both Tab and a click give the picture the focus that key presses need; a
    // picture with NoFocus is passed over.
    EXPECT_EQ(lion->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(picture(1, "Image69")->focusPolicy(), Qt::NoFocus);
}

TEST_F(LetterPages, PressOnAPictureReleasedOutsideItPlaysNothing)
{
    RecordingPlayer& player = lesson.form->MediaPlayer1();
    PictureView* lion = picture(1, "Image3");
    // The learner thinks better of it and drags away before letting go.
    for (const QPoint outside : {QPoint(lion->width() + 5, 10), QPoint(10, -5), QPoint(-1, lion->height())}) {
        QTest::mousePress(lion, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(lion, Qt::LeftButton, {}, outside);
        // Nothing has played in this fresh window, so the name is still empty; a recording started
        // in any round would show here.
        EXPECT_EQ(player.fileName(), "") << "released at " << outside.x() << ", " << outside.y();
        EXPECT_FALSE(player.isOpen());
    }
    // Pressed and released on it, the same picture plays.
    QTest::mousePress(lion, Qt::LeftButton, {}, QPoint(10, 10));
    // The last pixel still inside, the counterpart of the near misses above.
    QTest::mouseRelease(lion, Qt::LeftButton, {}, QPoint(lion->width() - 1, lion->height() - 1));
    EXPECT_EQ(player.fileName(), lesson.form->folders().VoiceDir + "a1.mp3");
}

TEST_F(LetterPages, PagesAreMadeWhenFirstShown)
{
    auto* yaa = page(29)->findChild<LetterPage*>();
    ASSERT_NE(yaa, nullptr);
    // The LetterPage itself exists from the start; only its picture views wait for the first
    // showing.
    EXPECT_FALSE(yaa->picturesLoaded());
    EXPECT_EQ(picture(29, "Image267"), nullptr);
    EXPECT_NE(picture(1, "Image1"), nullptr) << "the first page is shown at start";

    lesson.form->PageControl1()->setCurrentIndex(28);
    // Loaded means the pictures have been asked for, and is true at once. Their arrival is a
    // separate, later state, hence the wait that follows.
    EXPECT_TRUE(yaa->picturesLoaded());
    ASSERT_TRUE(lesson.picturesArrive());
    PictureView* letter = picture(29, "Image267");
    ASSERT_NE(letter, nullptr);
    EXPECT_TRUE(letter->isVisible());
    EXPECT_EQ(letter->picture().size(), letter->size());

    // Showing the page again makes nothing twice.
    lesson.form->PageControl1()->setCurrentIndex(0);
    lesson.form->PageControl1()->setCurrentIndex(28);
    // A second set of views would double this count against the table's rows.
    EXPECT_EQ(page(29)->findChildren<PictureView*>().size(), table.page(29).size());
}

TEST_F(LetterPages, PicturesAreKeptForThePageShownAndThoseBesideIt)
{
    const auto letterPage = [this](int tab) { return page(tab + 1)->findChild<LetterPage*>(); };
    // Runs the event loop for up to ten seconds, since pictures are delivered through it; false
    // means they did not come in time.
    const auto prepared = [&](int tab) {
        return QTest::qWaitFor([&] { return letterPage(tab)->picturesArrived(); }, 10000);
    };
    LetterPage* alif = letterPage(0);
    ASSERT_TRUE(prepared(0));
    ASSERT_TRUE(prepared(1)) << "the page beside the one shown is prepared once it is painted";
    EXPECT_FALSE(letterPage(2)->picturesLoaded());
    const QList<PictureView*> views = alif->findChildren<PictureView*>();
    ASSERT_EQ(views.size(), qsizetype(table.page(1).size()));
    std::vector<QImage> shown;
    for (PictureView* view : views) {
        ASSERT_FALSE(view->picture().isNull()) << view->objectName().toStdString();
        // QImage copies share their pixels until one is written to, so these hold on to the memory
        // the views are about to let go. A decoder that reused it regardless would spoil them.
        shown.push_back(view->picture());
    }

    // From tab 3 the pages kept are tabs 2, 3 and 4, so both tab 0 and its neighbour tab 1 must
    // let go. The views stay, only their pictures are emptied.
    lesson.form->PageControl1()->setCurrentIndex(3);
    EXPECT_FALSE(alif->picturesLoaded());
    EXPECT_FALSE(letterPage(1)->picturesLoaded());
    for (PictureView* view : views)
        EXPECT_TRUE(view->picture().isNull()) << view->objectName().toStdString() << " kept two pages away";
    for (const int tab : {2, 3, 4})
        EXPECT_TRUE(prepared(tab)) << "tab " << tab;

    // The pictures let go were decoded into again; what the first page
    // shows once back is what it showed before, and no copy of it changed.
    lesson.form->PageControl1()->setCurrentIndex(0);
    ASSERT_TRUE(prepared(0));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QString name = views[qsizetype(i)]->objectName();
        EXPECT_EQ(views[qsizetype(i)]->picture(), shown[i]) << name.toStdString();
        // The check above could pass with both sides spoiled in the same shared memory; a fresh
        // decoding settles what the pixels should be.
        EXPECT_EQ(shown[i], loadLetterPicture(letterPictureResource(name.toStdString()))) << name.toStdString();
    }
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join("\n").toStdString();
}

TEST_F(LetterPages, APageShownBeforeItsPicturesArePaintsAndTheyFillItIn)
{
    // Tab 14 is far from tab 0, so it has not been prepared as a neighbour of the page shown at
    // start.
    constexpr int kFarPage = 15;
    auto* far = page(kFarPage)->findChild<LetterPage*>();
    ASSERT_FALSE(far->picturesLoaded());
    lesson.form->PageControl1()->setCurrentIndex(kFarPage - 1);
    // Nothing has been delivered: arrivals come through the event loop.
    const QList<PictureView*> views = far->findChildren<PictureView*>();
    ASSERT_EQ(views.size(), qsizetype(table.page(kFarPage).size()));
    for (PictureView* view : views)
        EXPECT_TRUE(view->picture().isNull()) << view->objectName().toStdString();
    EXPECT_FALSE(far->picturesArrived());
    // grab paints the page directly, without running the event loop, so no picture can slip in
    // before this blank state is taken.
    const QPixmap before = page(kFarPage)->grab();

    ASSERT_TRUE(lesson.picturesArrive());
    ASSERT_TRUE(far->picturesArrived());
    for (PictureView* view : views) {
        const std::string name = view->objectName().toStdString();
        QImage expected = loadLetterPicture(letterPictureResource(name));
        EXPECT_EQ(view->picture().size() / view->picture().devicePixelRatio(), view->size()) << name;
        // On a finer screen the view may hold the double-size file, whose pixels differ from the
        // one decoded here, so only the size is compared there.
        if (view->picture().devicePixelRatio() == 1)
            EXPECT_EQ(view->picture(), expected) << name;
    }
    EXPECT_NE(page(kFarPage)->grab().toImage(), before.toImage()) << "the pictures reach the screen";
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join("\n").toStdString();
}

TEST(LetterPagesWithoutVoice, MissingRecordingIsReportedAndLaterClicksWork)
{
    testing::TempDir dir;
    testing::copyFromLesson(dir, "files/m.txt");
    // The window takes its folders from the program path, so it looks for recordings in the
    // temporary folder, which holds just the word list.
    LessonWindow lesson(dir.dir() + "Project1");
    lesson.form->show();
    ASSERT_TRUE(lesson.openSound());
    RecordingPlayer& player = lesson.form->MediaPlayer1();
    auto* lion = lesson.form->PageControl1()->widget(0)->findChild<PictureView*>("Image3");

    QTest::mouseClick(lion, Qt::LeftButton);
    // Stops the test if there is no report, because the next line reads the first entry.
    ASSERT_EQ(lesson.shown.size(), 1);
    EXPECT_FALSE(lesson.shown[0].isEmpty());
    EXPECT_FALSE(player.isOpen());

    // The recordings appear while the window is open, so the second click must look for the file
    // afresh and not remember the failure. The count staying at 1 shows no further report.
    testing::copyFromLesson(dir, "voice");
    QTest::mouseClick(lion, Qt::LeftButton);
    EXPECT_EQ(lesson.shown.size(), 1);
    EXPECT_TRUE(player.isOpen());
    EXPECT_EQ(player.fileName(), dir.dir() + "voice/a1.mp3");
}

}  // namespace
}  // namespace lesson
