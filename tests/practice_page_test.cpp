// SPDX-License-Identifier: GPL-3.0-or-later
// The Practice page through the real window: made a while after the first
// paint or when first shown, answered by the keys 1 to 4, feedback at once,
// sound on SDL's disk driver, answers kept in the learner's store; and the
// progress grid coloured from a store.
#include "GuiFixture.h"
#include "WaitFor.h"

#include "app/Translations.h"
#include "dictation/Dictation.h"
#include "practice/PracticePage.h"
#include "practice/ProgressGrid.h"
#include "progress/AnswerStore.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdlib>

namespace lesson {
namespace {

using testing::LessonWindow;
using testing::TempDir;

// Settings and sound of the test's own: the settings in a folder that goes
// with the test, the sound into a file.
class PracticeEnvironment {
public:
    PracticeEnvironment()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(m_dir.dir()));
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", (m_dir.dir() + "sound.raw").c_str(), 1);
    }
    ~PracticeEnvironment() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }

private:
    TempDir m_dir;
};

class PracticePageTest : public ::testing::Test {
protected:
    static constexpr int practiceTab() { return 30; }
    PracticePage* openPractice()
    {
        lesson.form->show();
        lesson.form->PageControl1()->setCurrentIndex(practiceTab());
        QApplication::processEvents();
        return lesson.form->practicePage();
    }
    std::string playing() const { return lesson.form->MediaPlayer1().fileName(); }
    std::string voice(const std::string& recording) const { return lesson.form->folders().VoiceDir + recording; }
    static void press(QWidget* page, int key) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page, Qt::Key(key)); }

    PracticeEnvironment environment;
    LessonWindow lesson;
};

TEST_F(PracticePageTest, IsTheThirtyFirstTabAndCostsTheStartUpNothing)
{
    QTabWidget* tabs = lesson.form->PageControl1();
    ASSERT_GE(tabs->count(), 31);
    EXPECT_EQ(tabs->tabText(30), "Practice");
    EXPECT_EQ(tabs->widget(30)->objectName(), "TabSheet31");
    EXPECT_EQ(tabs->tabText(29), "Dictation");
    EXPECT_EQ(lesson.form->practicePage(), nullptr);
    PracticePage* page = openPractice();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join(" | ").toStdString();
    // Its controls fit the extent the window reserved for it.
    for (const QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(QRect(QPoint(), PracticePage::kExtent).contains(control->geometry())) << control->objectName().toStdString();
}

// Made while the learner looks at the first page, so that opening it is a
// switch like any other, and matched to its style sheet then too: a page made
// at its first opening cost the switch several frames.
TEST_F(PracticePageTest, IsMadeAWhileAfterTheFirstPaintWithoutBeingOpened)
{
    EXPECT_EQ(lesson.form->practicePage(), nullptr);
    lesson.form->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return lesson.form->practicePage() != nullptr; },
                                TForm1::kPracticeAheadMs + 5000));
    EXPECT_EQ(lesson.form->PageControl1()->currentIndex(), 0) << "made, not opened";
    EXPECT_FALSE(lesson.form->practicePage()->isVisible());
    const QPushButton* start = lesson.form->practicePage()->findChild<QPushButton*>("StartRound");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->testAttribute(Qt::WA_WState_Polished)) << "matched to its style sheet ahead too";
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join(" | ").toStdString();
}

// A page that cannot be made ahead says so when the learner opens it, once,
// and not while the learner is on another page.
TEST(PracticePageAhead, WhatStopsItIsToldWhenItsTabIsOpened)
{
    TempDir dir;
    testing::copyFromLesson(dir, "files/m.txt");
    // A folder where the list of what the voice says should be.
    std::filesystem::create_directories(dir.path() / "voice" / "voice.tsv");
    LessonWindow lesson(dir.dir() + "Project1");
    lesson.form->show();
    QTest::qWait(TForm1::kPracticeAheadMs + 1000);
    EXPECT_EQ(lesson.form->practicePage(), nullptr);
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join(" | ").toStdString();

    QTabWidget* tabs = lesson.form->PageControl1();
    tabs->setCurrentIndex(30);
    ASSERT_EQ(lesson.shown.size(), 1);
    EXPECT_TRUE(lesson.shown[0].contains(QStringLiteral("voice.tsv"))) << lesson.shown[0].toStdString();
}

TEST_F(PracticePageTest, KeysAnswerFeedbackShowsAtOnceAndBothSoundsOfAMissPlay)
{
    PracticePage* page = openPractice();
    ASSERT_NE(page, nullptr);
    const PracticeSession& session = page->session();
    EXPECT_FALSE(session.active());

    press(page, Qt::Key_Return);
    ASSERT_TRUE(session.active());
    EXPECT_EQ(session.round().number(), 1u);
    EXPECT_EQ(playing(), voice(session.recording())) << "the question is heard at once";
    for (std::size_t i = 0; i < kChoiceCount; ++i) {
        EXPECT_FALSE(page->choice(i)->text().isEmpty());
        EXPECT_TRUE(page->choice(i)->accessibleName().startsWith(QStringLiteral("Choice %1: ").arg(i + 1)));
    }

    // A miss by its key: both marked, the one picked heard, then the right one.
    const Question missed = session.question();
    const std::size_t wrong = (missed.rightPlace + 1) % kChoiceCount;
    const std::string rightSound = session.recording();
    press(page, Qt::Key_1 + int(wrong));
    EXPECT_EQ(page->choice(wrong)->property("mark").toString(), "wrong");
    EXPECT_EQ(page->choice(missed.rightPlace)->property("mark").toString(), "right");
    EXPECT_FALSE(page->findChild<QLabel*>("Feedback")->text().isEmpty());
    EXPECT_TRUE(page->findChild<QPushButton*>("Next")->isVisible());
    EXPECT_NE(playing(), voice(rightSound)) << "the sound of the choice picked comes first";
    EXPECT_TRUE(testing::waitFor(
        [&] {
            QApplication::processEvents();
            return playing() == voice(rightSound);
        },
        std::chrono::seconds(5)))
        << "then the right one";
    // The answer is kept, its item in the first box.
    const std::string& id = page->content().items(missed.drill)[missed.item].id;
    const ItemHistory history = page->store().history(missed.drill, id);
    EXPECT_EQ(history.attempts, 1u);
    EXPECT_EQ(history.right, 0u);
    ASSERT_TRUE(history.box);
    EXPECT_EQ(history.box->box, 1);

    // Nothing moves on until Enter.
    QLabel* number = page->findChild<QLabel*>("QuestionNumber");
    EXPECT_EQ(number->text(), "Question 1 of 20");
    QTest::qWait(PracticePage::kRightPauseMs * 2);
    EXPECT_TRUE(session.answered());
    EXPECT_EQ(number->text(), "Question 1 of 20");
    press(page, Qt::Key_Return);
    EXPECT_FALSE(session.answered());
    EXPECT_EQ(number->text(), "Question 2 of 20");
    EXPECT_FALSE(page->choice(wrong)->property("mark").isValid());

    // Space: the question again.
    lesson.form->MediaPlayer1().play(voice("1.mp3"));
    press(page, Qt::Key_Space);
    EXPECT_EQ(playing(), voice(session.recording()));

    // A right answer is marked, and the next question follows by itself.
    const std::size_t right = session.question().rightPlace;
    press(page, Qt::Key_1 + int(right));
    EXPECT_EQ(page->choice(right)->property("mark").toString(), "right");
    EXPECT_TRUE(testing::waitFor(
        [&] {
            QApplication::processEvents();
            return number->text() == "Question 3 of 20";
        },
        std::chrono::seconds(5)));
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join(" | ").toStdString();
}

TEST_F(PracticePageTest, ARoundOfTwentyEndsWithHowManyWereRightAndWhatWasMissed)
{
    PracticePage* page = openPractice();
    ASSERT_NE(page, nullptr);
    page->findChild<QPushButton*>("StartRound")->click();
    const PracticeSession& session = page->session();
    std::size_t answered = 0;
    std::string missedLetter;
    while (session.active()) {
        ASSERT_LT(answered, 60u);
        const Question& question = session.question();
        // The third question is missed; the others are right.
        const bool miss = answered == 2;
        if (miss)
            missedLetter = page->content().items(question.drill)[question.item].written;
        page->answer(miss ? (question.rightPlace + 1) % kChoiceCount : question.rightPlace);
        page->next();
        ++answered;
    }
    EXPECT_GE(answered, kRoundLength + 0);
    const QString summary = page->findChild<QLabel*>("Feedback")->text();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("%1 of %2 right.").arg(answered - 1).arg(answered)))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(QString::fromStdString(missedLetter))) << summary.toStdString();
    // The grid shows what the round did.
    std::size_t practised = 0;
    for (std::size_t letter = 0; letter < page->content().letters().size(); ++letter)
        practised += page->grid()->standing(letter) != Standing::NotPractised ? 1 : 0;
    EXPECT_GT(practised, 0u);
}

TEST_F(PracticePageTest, TheLetterLimitAndTheDrillAreRemembered)
{
    PracticePage* page = openPractice();
    ASSERT_NE(page, nullptr);
    page->findChild<QComboBox*>("LetterLimit")->setCurrentIndex(9);
    page->findChild<QRadioButton*>("WordDrill")->click();
    page->findChild<QPushButton*>("StartRound")->click();
    for (int i = 0; i < 25 && page->session().active(); ++i) {
        const Question& question = page->session().question();
        EXPECT_EQ(question.drill, Drill::Words);
        EXPECT_LT(page->content().items(Drill::Words)[question.item].letter, 10u) << "only the first ten letters' words";
        page->answer(question.rightPlace);
        page->next();
    }

    LessonWindow again;
    again.form->show();
    again.form->PageControl1()->setCurrentIndex(practiceTab());
    PracticePage* later = again.form->practicePage();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->letterLimit(), 10u);
    EXPECT_EQ(later->drill(), Drill::Words);
}

// Each cell takes its standing's colour; a click starts a round on that
// letter and its look-alikes.
TEST_F(PracticePageTest, GridCellsAreColouredFromTheStore)
{
    const LessonContent tables = loadLessonContent();
    PracticeContent content(tables.table, loadConfusableLetters(tables.table), {});
    MemoryPracticeStore store;
    const std::vector<PracticeItem> letters = content.items(Drill::Letters);
    const auto answer = [&](std::size_t letter, bool right, int box) {
        store.save({Drill::Letters, letters[letter].id, letters[letter].written, right, std::chrono::milliseconds(900)},
                   ReviewBox{box, 0});
    };
    for (int i = 0; i < 5; ++i)
        answer(1, false, 1);  // ب: mostly wrong
    answer(2, true, 2);  // ت: mixed
    answer(2, false, 1);
    for (int i = 0; i < 4; ++i)
        answer(3, true, 3);  // ث: mostly right
    answer(4, true, 4);  // ج: mastered
    PracticePage page(nullptr, std::move(content), lesson.form->folders(), lesson.form->MediaPlayer1(), lesson.errors,
                      store);
    page.show();
    const std::pair<std::size_t, Standing> expected[] = {{0, Standing::NotPractised},
                                                         {1, Standing::MostlyWrong},
                                                         {2, Standing::Mixed},
                                                         {3, Standing::MostlyRight},
                                                         {4, Standing::Mastered}};
    for (const auto& [letter, standing] : expected) {
        QPushButton* cell = page.grid()->cell(letter);
        const QImage drawn = cell->grab().toImage();
        // Beside the letter, inside the frame.
        EXPECT_EQ(QColor(drawn.pixel(6, drawn.height() / 2)), standingColour(standing)) << "cell " << letter;
        EXPECT_TRUE(cell->toolTip().contains(QString::fromStdString(letters[letter].written)));
    }
    EXPECT_TRUE(page.grid()->cell(1)->toolTip().contains(QStringLiteral("0 of 5 answers right")))
        << page.grid()->cell(1)->toolTip().toStdString();

    // Writing beside hearing: a form written right fills one of the letter's
    // dots, and the screen reader hears the count.
    QPushButton* ba = page.grid()->cell(1);
    const auto dotPixels = [ba] {
        // The cell's right margin, where the dots are, apart from the letter.
        const QImage drawn = ba->grab().toImage();
        int marked = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = drawn.width() - 12; x < drawn.width() - 3; ++x)
                marked += QColor(drawn.pixel(x, y)) == standingColour(Standing::MostlyWrong) ? 0 : 1;
        return marked;
    };
    EXPECT_EQ(page.grid()->writing(1), (WritingStanding{4, 0, 0}));
    EXPECT_TRUE(ba->accessibleDescription().contains(QStringLiteral("writing: 0 of 4 forms written right")))
        << ba->accessibleDescription().toStdString();
    const int hollow = dotPixels();
    store.restoreWriting("ب initial", ItemHistory{ReviewBox{2, 0}, 2, 1, {false, true}});
    store.restoreWriting("ب final", ItemHistory{ReviewBox{1, 0}, 1, 0, {false}});
    page.refreshGrid();
    EXPECT_EQ(page.grid()->writing(1), (WritingStanding{4, 2, 1}));
    EXPECT_EQ(page.grid()->standing(1), Standing::MostlyWrong) << "writing leaves the hearing's colour";
    EXPECT_TRUE(ba->accessibleDescription().contains(QStringLiteral("writing: 1 of 4 forms written right")))
        << ba->accessibleDescription().toStdString();
    EXPECT_GT(dotPixels(), hollow) << "a filled dot";
    EXPECT_EQ(page.grid()->writing(0).forms, 2u) << "ا has two forms";

    page.grid()->cell(1)->click();
    ASSERT_TRUE(page.session().active());
    const auto family = letterAndAlikes(page.content(), 1);
    for (int i = 0; i < 25 && page.session().active(); ++i) {
        EXPECT_TRUE(std::count(family.begin(), family.end(), page.session().question().item));
        page.answer(page.session().question().rightPlace);
        page.next();
    }
}

// What earlier runs left in the learner's store: the page may be made before
// the store is read, and shows it once it is in. Its answers go to the store
// with their boxes.
TEST_F(PracticePageTest, TheGridShowsTheStoredResultsOnceReadAndAnswersAreStored)
{
    const QString path = AnswerLog::standardPath();
    // What an earlier test of this process left.
    for (const char* part : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(part));
    {
        AnswerStore store(path, AnswerStore::Mode::ReadWrite);
        const auto answer = [&store](const char* letter, bool right, int box) {
            store.record(Answer{AnswerStore::currentTime(), activity::letterPractice, letter, letter, right, 900},
                         LeitnerBox{box, AnswerStore::currentTime()});
        };
        for (int i = 0; i < 5; ++i)
            answer("ب", false, 1);
        answer("ت", true, 2);
        answer("ت", false, 1);
        for (int i = 0; i < 4; ++i)
            answer("ث", true, 3);
        answer("ج", true, 4);
        // Another exercise's answers on a letter are not the drill's.
        store.record(Answer{AnswerStore::currentTime(), activity::dictation, "ح", "ح", true, 900});
    }

    // Chosen before the window is painted: made before the store is read.
    lesson.form->PageControl1()->setCurrentIndex(practiceTab());
    PracticePage* page = lesson.form->practicePage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(lesson.form->practiceStore().isLoaded());
    EXPECT_EQ(page->grid()->standing(1), Standing::NotPractised);

    lesson.form->show();
    ASSERT_TRUE(testing::waitFor([&] {
        QApplication::processEvents();
        return lesson.form->practiceStore().isLoaded();
    }));
    const std::vector<PracticeItem>& letters = page->content().items(Drill::Letters);
    const std::pair<std::size_t, Standing> expected[] = {{0, Standing::NotPractised}, {1, Standing::MostlyWrong},
                                                         {2, Standing::Mixed},        {3, Standing::MostlyRight},
                                                         {4, Standing::Mastered},     {5, Standing::NotPractised}};
    for (const auto& [letter, standing] : expected) {
        EXPECT_EQ(page->grid()->standing(letter), standing) << letters[letter].written;
        const QImage drawn = page->grid()->cell(letter)->grab().toImage();
        EXPECT_EQ(QColor(drawn.pixel(6, drawn.height() / 2)), standingColour(standing)) << letters[letter].written;
    }
    EXPECT_EQ(letters[1].id, "ب");
    EXPECT_EQ(letters[5].id, "ح");

    // An answer through the page, in the store once its thread has written it.
    page->findChild<QRadioButton*>("LetterDrill")->click();
    page->startRound();
    ASSERT_TRUE(page->session().active());
    const Question question = page->session().question();
    const std::string id = letters[question.item].id;
    const std::size_t before = page->store().history(Drill::Letters, id).attempts;
    page->answer(question.rightPlace);
    lesson.form->answers().waitUntilDone();
    const AnswerStore stored(path, AnswerStore::Mode::ReadOnly);
    const auto stats = stored.statsPerItem(activity::letterPractice);
    const auto found = std::find_if(stats.begin(), stats.end(), [&id](const ItemStats& s) { return s.item == id; });
    ASSERT_NE(found, stats.end()) << id;
    EXPECT_EQ(std::size_t(found->attempts), before + 1);
    const auto box = page->store().box(Drill::Letters, id);
    ASSERT_TRUE(box && stored.box(activity::letterPractice, id));
    EXPECT_EQ(stored.box(activity::letterPractice, id)->box, box->box);
    EXPECT_EQ(stored.box(activity::letterPractice, id)->due, startOfDay(box->due));
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join(" | ").toStdString();
}

TEST_F(PracticePageTest, ChoicesGoByHungarianLetterNamesUnderAHungarianLocale)
{
    for (const char* locale : {"hu_HU", "en_US"}) {
        const Translations translations(*qApp, QLocale(QString::fromLatin1(locale)));
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        LessonWindow window;
        window.form->show();
        window.form->PageControl1()->setCurrentIndex(practiceTab());
        PracticePage* page = window.form->practicePage();
        ASSERT_NE(page, nullptr);
        page->findChild<QRadioButton*>("LetterDrill")->click();
        page->startRound();
        const Question& question = page->session().question();
        const bool hungarian = std::string(locale) == "hu_HU";
        for (std::size_t i = 0; i < question.choices.size(); ++i) {
            const LessonLetter& letter = page->content().letters()[page->content().items(Drill::Letters)[question.choices[i]].letter];
            const QString name = QString::fromStdString(hungarian ? letter.hungarian : letter.latin);
            EXPECT_TRUE(page->choice(i)->accessibleName().endsWith(name)) << page->choice(i)->accessibleName().toStdString();
        }
        EXPECT_EQ(window.form->PageControl1()->tabText(practiceTab()), hungarian ? "Gyakorlás" : "Practice");
        EXPECT_EQ(page->findChild<QPushButton*>("Replay")->text(),
                  hungarian ? "Újra meghallgatom (Szóköz)" : "Hear it again (Space)");
    }
    QLocale::setDefault(QLocale::c());
}

// A word typed wrong in the dictation: its letter is due in the practice that
// same day, in the page's store at once and in the learner's file.
TEST_F(PracticePageTest, ALetterTypedWrongInTheDictationIsDueInThePracticeToday)
{
    const QString path = AnswerLog::standardPath();
    for (const char* part : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(part));
    const Day today = dayOf(AnswerStore::currentTime());
    {
        // ث well learnt, not due before the day after tomorrow.
        AnswerStore store(path, AnswerStore::Mode::ReadWrite);
        store.record(Answer{AnswerStore::currentTime(), activity::letterPractice, "ث", "ث", true, 900},
                     LeitnerBox{3, startOfDay(today + 2)});
    }
    lesson.form->show();
    ASSERT_TRUE(testing::waitFor([&] {
        QApplication::processEvents();
        return lesson.form->practiceStore().isLoaded();
    }));
    ASSERT_EQ(lesson.form->practiceStore().box(Drill::Letters, "ث"), (ReviewBox{3, today + 2}));

    lesson.form->keepMark(DictationMark{"a1.mp3", "ثَوْب", false, 1200, std::string("توب"), {{"ث", "ت"}}});
    // A hamza seat left off is a slip of spelling, not another letter.
    lesson.form->keepMark(DictationMark{"b1.mp3", "أَسَد", false, 900, std::string("اسد"), {{"أ", "ا"}}});
    EXPECT_EQ(lesson.form->practiceStore().box(Drill::Letters, "ث"), (ReviewBox{1, today}));
    EXPECT_FALSE(lesson.form->practiceStore().box(Drill::Letters, "ا"));

    lesson.form->answers().waitUntilDone();
    const AnswerStore stored(path, AnswerStore::Mode::ReadOnly);
    ASSERT_TRUE(stored.box(activity::letterPractice, "ث"));
    EXPECT_EQ(stored.box(activity::letterPractice, "ث")->box, 1);
    EXPECT_EQ(stored.box(activity::letterPractice, "ث")->due, startOfDay(today));
    EXPECT_FALSE(stored.box(activity::letterPractice, "ا"));
    const auto kept = stored.recentAnswers("a1.mp3", 1);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].activity, activity::dictation);
    EXPECT_EQ(kept[0].typed, std::optional<std::string>("توب"));
    EXPECT_EQ(kept[0].confusions, (std::vector<LetterConfusion>{{"ث", "ت"}}));
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join(" | ").toStdString();
}

}  // namespace
}  // namespace lesson
