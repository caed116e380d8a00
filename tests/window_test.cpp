// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiFixture.h"
#include "ScopedEnvironment.h"
#include "ShippedContent.h"

#include "base/LessonError.h"
#include "dictation/DictationPage.h"
#include "help/HelpPage.h"

#include <QApplication>
#include <QMenu>
#include <QTextBrowser>
#include <QToolButton>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace lesson {
namespace {

using testing::LessonWindow;

TEST(Window, TitleCaptionSizeAndPages)
{
    LessonWindow lesson;
    TForm1& form = *lesson.form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    EXPECT_EQ(QApplication::applicationName(), "Tallovan (lesson 5)");
    EXPECT_EQ(form.windowTitle(), "Tallovan  (Hungarian Version )  Lesson 05");
    EXPECT_EQ(form.frameGeometry().size(), QSize(942, 709));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowSystemMenuHint);

    const QStringList captions{"Alif 2", "Alif 1", "Baa",   "Ta",   "Tha",  "Jim",  "Ha",   "hkaa", "Dal",  "Dhal",
                               "Ra",     "Zin",    "Sin",   "Chin", "Sad",  "thad", "Ta",   "tha",  "aayn", "Ghayn",
                               "Faa",    "Kaaf",   "kaaf",  "Lam",  "Mim",  "Noun", "Haa",  "Waw",  "Yaa",  "Dictation", "Practice", "Writing",
                               "Signs"};
    const QStringList names{"TabSheet3",  "TabSheet8",  "TabSheet1",  "TabSheet2",  "TabSheet4",  "TabSheet5",
                            "TabSheet6",  "TabSheet7",  "TabSheet29", "TabSheet9",  "TabSheet10", "TabSheet11",
                            "TabSheet12", "TabSheet13", "TabSheet14", "TabSheet15", "TabSheet16", "TabSheet17",
                            "TabSheet18", "TabSheet19", "TabSheet20", "TabSheet21", "TabSheet22", "TabSheet23",
                            "TabSheet24", "TabSheet25", "TabSheet26", "TabSheet27", "TabSheet28", "TabSheet30", "TabSheet31", "TabSheet32",
                            "TabSheet33"};
    QTabWidget* pages = form.PageControl1();
    ASSERT_EQ(pages->count(), 33);
    for (int i = 0; i < pages->count(); ++i) {
        EXPECT_EQ(pages->tabText(i), captions[i]);
        EXPECT_EQ(pages->widget(i)->objectName(), names[i]);
    }
    EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheet3");
    EXPECT_TRUE(pages->usesScrollButtons());
    // Every letter tab names its letter; the two "Ta" tabs are told apart.
    for (int i = 0; i < 29; ++i)
        EXPECT_GE(pages->tabToolTip(i).size(), 3) << captions[i].toStdString();
    EXPECT_TRUE(pages->tabToolTip(3).startsWith(QString::fromUtf8("ت"))) << pages->tabToolTip(3).toStdString();
    EXPECT_TRUE(pages->tabToolTip(16).startsWith(QString::fromUtf8("ط"))) << pages->tabToolTip(16).toStdString();
    EXPECT_TRUE(pages->tabToolTip(2).startsWith(QString::fromUtf8("ب"))) << pages->tabToolTip(2).toStdString();
    EXPECT_EQ(form.dictationPage()->dictation().wordIndex(), 0u);
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join("\n").toStdString();

    // The word list was loaded at start-up.
    EXPECT_EQ(form.findChild<QLabel*>("Label2")->text(), QStringLiteral("%1 Words").arg(testing::shippedWordCount()));
    const auto folders = form.folders();
    EXPECT_EQ(folders.VoiceDir, std::string(LESSON_DIR) + "/voice/");
}

TEST(Window, SoundIsPreparedOnceOnScreenAndOnlyAClickReportsAMissingDevice)
{
    testing::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    for (const bool deviceThere : {true, false}) {
        SCOPED_TRACE(deviceThere ? "with a device" : "without");
        driver.set(deviceThere ? "dummy" : "no-such-driver");
        LessonWindow lesson;
        EXPECT_FALSE(lesson.form->MediaPlayer1().isDeviceOpen()) << "not before the window is on screen";
        lesson.form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lesson.form.get()));
        const bool opened =
            QTest::qWaitFor([&] { return lesson.form->MediaPlayer1().isDeviceOpen(); }, deviceThere ? 5000 : 300);
        EXPECT_EQ(opened, deviceThere);
        EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join("\n").toStdString();

        QTest::mouseClick(lesson.form->findChild<QWidget*>("Image3"), Qt::LeftButton);
        if (deviceThere) {
            EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join("\n").toStdString();
        } else {
            // The device is tried again off the window's thread; its answer
            // comes back to the window.
            QTest::qWaitFor([&] { return !lesson.shown.isEmpty(); }, 5000);
            ASSERT_EQ(lesson.shown.size(), 1);
            EXPECT_TRUE(lesson.shown[0].contains("no-such-driver")) << lesson.shown[0].toStdString();
        }
    }
}

// The Dictation page is made, and its word list read, once the window has
// been painted: a list that is missing is reported then, once, over the
// open lesson, and again neither when its tab is shown nor at a later ask.
TEST(Window, MissingWordListIsReportedOnceAfterTheFirstPaintAndTheLessonStillOpens)
{
    testing::TempDir dir;
    LessonWindow lesson(dir.dir() + "Project1", LessonWindow::Stage::AsBuilt);
    TForm1& form = *lesson.form;
    EXPECT_TRUE(lesson.shown.isEmpty()) << lesson.shown.join("\n").toStdString();
    EXPECT_EQ(form.findChild<QLabel*>("Label2"), nullptr) << "the Dictation page was made before the first paint";
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lesson.shown.isEmpty(); }, 5000));
    ASSERT_EQ(lesson.shown.size(), 1);
    EXPECT_EQ(lesson.shown[0], QString::fromStdString("Cannot open file " + dir.dir() + "files/m.txt."));
    EXPECT_EQ(form.PageControl1()->currentIndex(), 0);
    ASSERT_NE(form.findChild<QLabel*>("Label2"), nullptr);
    EXPECT_EQ(form.findChild<QLabel*>("Label2")->text(), "Number of Words");
    form.PageControl1()->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("TabSheet30")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.dictationPage()->isVisible());
    EXPECT_EQ(lesson.shown.size(), 1) << lesson.shown.join("\n").toStdString();
}

// A box open when the window asks for its Dictation page (one about an
// earlier click, say) holds every other handler back: the word list is then
// read when the page is next asked for, not lost.
TEST(Window, AWordListAskedForWhileABoxIsOpenIsReadWhenAskedAgain)
{
    QStringList shown;
    TForm1* window = nullptr;
    ErrorDisplay errors([&](const QString& text) {
        shown << text;
        // While this box is open.
        window->dictationPage();
    });
    SoundDevice sound{soundPluginIn(LESSON_DIR "/")};
    TForm1 form(LESSON_DIR "/Project1", errors, sound);
    window = &form;
    errors.run([] { throw LessonError("an earlier fault"); });
    ASSERT_EQ(shown, QStringList{QStringLiteral("an earlier fault.")});
    ASSERT_NE(form.findChild<QLabel*>("Label2"), nullptr) << "the page is made all the same";
    EXPECT_EQ(form.findChild<QLabel*>("Label2")->text(), "Number of Words") << "read while the box was open";
    form.dictationPage();
    EXPECT_EQ(form.findChild<QLabel*>("Label2")->text(), QStringLiteral("%1 Words").arg(testing::shippedWordCount()));
    EXPECT_EQ(shown.size(), 1);
}

TEST(Window, CentredOnTheAvailableScreen)
{
    LessonWindow lesson;
    TForm1& form = *lesson.form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_NE(form.screen(), nullptr);
    const QRect available = form.screen()->availableGeometry();
    // Integer halves of odd sizes may differ by one.
    const QPoint offset = form.frameGeometry().center() - available.center();
    EXPECT_LE(offset.manhattanLength(), 2) << "window " << ::testing::PrintToString(form.frameGeometry())
                                           << ", available " << ::testing::PrintToString(available);
}

// The real box, read while it is open and then closed with its OK button.
QString textOfTheBoxFor(const QString& message)
{
    QString seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible()) {
                seen = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    poll.start(10);
    ErrorDisplay::messageBox()(message);
    return seen;
}

TEST(ErrorDisplay, TheBoxShowsAtMostTheFirstTwoThousandCharacters)
{
    const QString path = "/lesson/images/" + QString(3000, QChar('a')) + ".jpg";
    const QString longMessage = "Cannot open file " + path + ".";
    const QString shown = textOfTheBoxFor(longMessage);
    EXPECT_EQ(shown.size(), 2001);
    EXPECT_EQ(shown, longMessage.left(2000) + QString::fromUtf8("…"));

    const QString exactly = QString(2000, QChar('b'));
    EXPECT_EQ(textOfTheBoxFor(exactly), exactly) << "a message of the limit is shown whole";
}

TEST(ErrorDisplay, NothingRunsWhileABoxIsOpenAndTheLoopGoesOn)
{
    int presented = 0;
    int ranInside = 0;
    ErrorDisplay* self = nullptr;
    ErrorDisplay display([&](const QString& text) {
        ++presented;
        EXPECT_EQ(text, "Cannot open file /x/m.txt.");
        // A tick arriving while the box is open: neither it nor its error runs.
        self->run([&] {
            ++ranInside;
            throw LessonError("second");
        });
    });
    self = &display;
    display.run([] { throw LessonError("Cannot open file /x/m.txt"); });
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(ranInside, 0);
    EXPECT_FALSE(display.isOpen());

    int ranAfter = 0;
    display.run([&] { ++ranAfter; });
    EXPECT_EQ(ranAfter, 1) << "handlers run again once the box is closed";
}

// Each kind of page tells the learner what to do in one line at its top,
// which covers none of the page's controls.
TEST(Window, EveryPageHasAGuidanceLineThatCoversNoControl)
{
    LessonWindow lesson;
    TForm1& form = *lesson.form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTabWidget* pages = form.PageControl1();
    for (int i = 0; i < pages->count(); ++i) {
        SCOPED_TRACE(pages->tabText(i).toStdString());
        pages->setCurrentIndex(i);
        QCoreApplication::processEvents();
        QWidget* page = form.sheet(i)->page();
        auto* guidance = page->findChild<QLabel*>(QStringLiteral("Guidance"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(guidance, nullptr);
        const QString kind = pages->widget(i)->objectName();
        EXPECT_EQ(guidance->text(), kind == QStringLiteral("TabSheet30")
                                        ? QStringLiteral("Pick the pace, press Begin, and write down each word you hear.")
                                    : kind == QStringLiteral("TabSheet31")
                                        ? QStringLiteral("Listen, then pick the letter or the word you heard.")
                                    : kind == QStringLiteral("TabSheet32")
                                        ? QStringLiteral("Watch a letter being written, trace it, then write it from memory.")
                                    : kind == QStringLiteral("TabSheet33")
                                        ? QStringLiteral("The signs written over and under the letters: click an example to hear it.")
                                    // The pages of the letters the voice says as plain ones say so.
                                    : kind == QStringLiteral("TabSheet15")
                                        ? QString::fromUtf8("Click a picture to hear it. The computer voice says ض like د: listen for "
                                                            "the deep vowel beside it. A teacher's own recording (voice/15.mp3 in "
                                                            "the teacher's folder) can say it truly.")
                                    : kind == QStringLiteral("TabSheet17")
                                        ? QString::fromUtf8("Click a picture to hear it. The computer voice says ظ like ذ: listen for "
                                                            "the deep vowel beside it. A teacher's own recording (voice/17.mp3 in "
                                                            "the teacher's folder) can say it truly.")
                                        : QStringLiteral("Click a picture to hear it."));
        EXPECT_TRUE(guidance->isVisible());
        // The text fits its place.
        EXPECT_LE(guidance->heightForWidth(guidance->width()), guidance->height());
        for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control != guidance && !control->isHidden())
                EXPECT_FALSE(control->geometry().intersects(guidance->geometry())) << control->objectName().toStdString();
        }
    }
}

// The taskbar shows the lesson's own icon, read from the program's resources
// as bare pixels: the same picture as the installed icon of that size, in
// the right byte order and with its soft edges.
TEST(Window, CarriesTheLessonsIcon)
{
    LessonWindow lesson;
    const QIcon icon = lesson.form->windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(64, 64))) << icon.availableSizes().size();
    const QImage shown = icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = QImage(QStringLiteral(WINDOW_ICON_PNG)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(drawn.size(), QSize(64, 64));
    // The letter's teal tile, not an empty or default picture.
    EXPECT_GT(shown.pixelColor(32, 8).alpha(), 0);
    int differing = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QColor a = shown.pixelColor(x, y);
            const QColor b = drawn.pixelColor(x, y);
            // Premultiplied and back may move a faint edge pixel by a step.
            if (std::abs(a.alpha() - b.alpha()) > 1 ||
                (b.alpha() > 32 && (std::abs(a.red() - b.red()) > 2 || std::abs(a.green() - b.green()) > 2 ||
                                    std::abs(a.blue() - b.blue()) > 2)))
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

// The window fills its own background: wherever no tab or page covers it,
// its teal shows, never what the screen's memory held before.
TEST(Window, PaintsItsTealUnderEverything)
{
    LessonWindow lesson;
    QImage painted(lesson.form->size(), QImage::Format_RGB32);
    painted.fill(Qt::magenta);
    // The window alone, with neither its children nor a background Qt
    // would fill for it.
    lesson.form->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
    const QRgb teal = qRgb(0x00, 0x80, 0x80);
    int other = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x)
            other += painted.pixel(x, y) != teal;
    }
    EXPECT_EQ(other, 0) << "of " << painted.width() * painted.height();
}

TEST(Window, F1OpensTheHelpPageAndTheMenuTheAboutBox)
{
    LessonWindow lesson;
    TForm1& form = *lesson.form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(form.helpPage(), nullptr);
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_NE(form.helpPage(), nullptr);
    EXPECT_TRUE(form.helpPage()->isVisible());
    const QString help = form.helpPage()->text()->toPlainText();
    for (const char* part : {"Dictation", "Practice", "F1", "Space", "Ctrl+Tab", "--teacher-folder", "--check-list"})
        EXPECT_TRUE(help.contains(QString::fromLatin1(part))) << part;
    // The teacher's folder in this run's data folder.
    EXPECT_TRUE(help.contains(QString::fromLocal8Bit(form.folders().TeacherDir))) << help.toStdString();
    EXPECT_TRUE(form.folders().TeacherDir.find("tallovan/lesson5/") != std::string::npos);

    // The "?" button's menu offers Help and About.
    ASSERT_NE(form.helpButton(), nullptr);
    QStringList entries;
    for (QAction* action : form.helpButton()->menu()->actions())
        entries << action->text();
    EXPECT_EQ(entries, QStringList({"&Help", "&About Tallovan, lesson 5"}));

    QString about;
    QTimer::singleShot(0, [&about] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            about = box->text();
            box->accept();
        }
    });
    form.showAbout();
    for (const char* credit : {"5.0", "GPL-3.0-or-later", "Noto Naskh Arabic", "Noto Sans", "Noto Color Emoji",
                               "espeak-ng"})
        EXPECT_TRUE(about.contains(QString::fromLatin1(credit))) << credit << ": " << about.toStdString();
}

}  // namespace
}  // namespace lesson
