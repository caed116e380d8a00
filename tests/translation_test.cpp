// SPDX-License-Identifier: GPL-3.0-or-later
// The interface speaks Hungarian under a Hungarian locale and keeps its
// English texts under every other one.
#include "GuiFixture.h"
#include "ShippedContent.h"

#include "app/Translations.h"
#include "dictation/DictationPage.h"
#include "lessons/PageList.h"
#include "practice/PracticePage.h"
#include "practice/ProgressGrid.h"
#include "writing/WritingPad.h"
#include "writing/WritingPage.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace lesson {
namespace {

// The word count (%1) and a round's seconds at two seconds a word (%2) come
// from the lesson as built.
struct Expected {
    // Serves both to build the QLocale and as the test's name, so it may hold only letters, digits
    // and underscores.
    const char* locale;
    bool hungarian;
    const char* wordCount;
    const char* button;
    const char* paceLabel;
    const char* timeToFinish;
    const char* sliderSetting;
    const char* progress;
    // Here %1 is the folder, filled in by ErrorMessages itself; withCounts would put the word
    // count in its place.
    const char* missingList;  // after the folder
    const char* dictationTab;
    const char* letterGuidance;
};

const Expected kLocales[] = {
    {"hu_HU", true, "%1 szó", "Kezdés", "Másodperc két szó között", "Teljes idő: %2 másodperc", "2 mp",
     "Következik: 1. szó (összesen %1)", "Nem nyitható meg a fájl: %1files/m.txt.", "Diktálás", "Kattints egy képre, és hallgasd meg!"},
    {"en_US", false, "%1 Words", "Begin", "Seconds between two words", "Time to Finish : %2 secondes", "2 s",
     "Next: word 1 of %1", "Cannot open file %1files/m.txt.", "Dictation", "Click a picture to hear it."},
    {"de_DE", false, "%1 Words", "Begin", "Seconds between two words", "Time to Finish : %2 secondes", "2 s",
     "Next: word 1 of %1", "Cannot open file %1files/m.txt.", "Dictation", "Click a picture to hear it."},
    {"C", false, "%1 Words", "Begin", "Seconds between two words", "Time to Finish : %2 secondes", "2 s",
     "Next: word 1 of %1", "Cannot open file %1files/m.txt.", "Dictation", "Click a picture to hear it."},
};

// Uses replace and not arg, because arg fills the lowest-numbered marker present: given a text
// with only %2, it would put the word count there. With 10 words, %1 becomes 10 and %2 becomes 20,
// and a text without one of the markers is not affected by that step.
QString withCounts(const char* text)
{
    const int words = testing::shippedWordCount();
    return QString::fromUtf8(text).replace(QStringLiteral("%1"), QString::number(words))
        .replace(QStringLiteral("%2"), QString::number(2 * words));
}

class Translated : public ::testing::TestWithParam<Expected> {};

// Looks through the whole tree under the widget. For a missing label it returns a text that names
// it, so the comparison fails with that name in its message and no null pointer is followed.
QString labelText(const QWidget& form, const char* name)
{
    const auto* label = form.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

TEST_P(Translated, DictationPageTexts)
{
    const Expected& e = GetParam();
    // Made before the window, so it is in force while the window's texts are set, and, as locals
    // go in reverse order, destroyed after it.
    const Translations translations(*qApp, QLocale(QString::fromLatin1(e.locale)));
    testing::LessonWindow lesson;
    TForm1& form = *lesson.form;
    form.PageControl1()->setCurrentIndex(
        form.PageControl1()->indexOf(form.findChild<QWidget*>(QStringLiteral("TabSheet30"))));
    form.show();
    // shown collects the messages the window puts up. The shipped lesson should give none;
    // ErrorMessages below provokes one.
    EXPECT_TRUE(lesson.shown.isEmpty());

    EXPECT_EQ(labelText(form, "Label2"), withCounts(e.wordCount));
    EXPECT_EQ(labelText(form, "Label1"), QString::fromUtf8(e.paceLabel));
    EXPECT_EQ(labelText(form, "Label3"), withCounts(e.timeToFinish));
    EXPECT_EQ(labelText(form, "Label4"), QString::fromUtf8(e.sliderSetting));
    EXPECT_EQ(labelText(form, "Label5"), withCounts(e.progress));
    auto* button = form.findChild<QPushButton*>(QStringLiteral("Button5"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8(e.button));
    // The tab is found by its page's object name. If none matches, the index stays -1, for which
    // Qt gives an empty text, so the comparison below fails.
    int dictationTab = -1;
    for (int i = 0; i < form.PageControl1()->count(); ++i) {
        if (form.PageControl1()->widget(i)->objectName() == QStringLiteral("TabSheet30"))
            dictationTab = i;
    }
    EXPECT_EQ(form.PageControl1()->tabText(dictationTab), QString::fromUtf8(e.dictationTab));
    // A page's guidance line is made when the page is first shown.
    form.PageControl1()->setCurrentIndex(0);
    // The search starts at this page, not at the window, where a label of the same name on another
    // page could be found first.
    const QWidget* firstPage = form.sheet(0)->page();
    EXPECT_EQ(labelText(*firstPage, "Guidance"), QString::fromUtf8(e.letterGuidance));
    // The window's own caption is the same in every language.
    EXPECT_EQ(form.windowTitle(), kWindowCaption);
}

TEST_P(Translated, ErrorMessages)
{
    const Expected& e = GetParam();
    const Translations translations(*qApp, QLocale(QString::fromLatin1(e.locale)));
    testing::TempDir dir;
    // The window is given a program path in a temporary folder that lacks the word list. The
    // folder's name must end in a separator, as both this path and the expected one are joined on
    // without adding any.
    testing::LessonWindow lesson(dir.dir() + "Project1");
    ASSERT_EQ(lesson.shown.size(), 1);
    EXPECT_EQ(lesson.shown[0], QString::fromUtf8(e.missingList).arg(QString::fromStdString(dir.dir())));
}

// Each tab's caption is the page list's, in Hungarian where it gives one.
TEST_P(Translated, TabCaptions)
{
    const Expected& e = GetParam();
    const Translations translations(*qApp, QLocale(QString::fromLatin1(e.locale)));
    testing::LessonWindow lesson;
    const QTabWidget* tabs = lesson.form->PageControl1();
    // The expected captions are read from the page list itself, so this test checks that the
    // window follows the list, not what the captions say; the next test spells them out.
    const PageList list = PageList::parse(readFileBytes(PAGE_LIST));
    ASSERT_EQ(std::size_t(tabs->count()), list.pages().size());
    for (int i = 0; i < tabs->count(); ++i) {
        const PageEntry& page = list.pages()[std::size_t(i)];
        EXPECT_EQ(tabs->widget(i)->objectName(), QString::fromStdString(page.sheet));
        EXPECT_EQ(tabs->tabText(i), QString::fromStdString(page.captionIn(e.hungarian))) << page.sheet;
    }
}

// Letter tabs read the letter and its Hungarian name under a Hungarian
// locale, so that Ta and Ta, Kaaf and kaaf, Ha and Haa are told apart; under
// any other they keep the series' captions.
TEST_P(Translated, LetterTabsReadTheLetterAndItsHungarianName)
{
    const Expected& e = GetParam();
    const Translations translations(*qApp, QLocale(QString::fromLatin1(e.locale)));
    testing::LessonWindow lesson;
    const QTabWidget* pages = lesson.form->PageControl1();
    const QStringList english{"Alif 2", "Alif 1", "Baa",   "Ta",    "Tha", "Jim",   "Ha",   "hkaa",
                              "Dal",    "Dhal",   "Ra",    "Zin",   "Sin", "Chin",  "Sad",  "thad",
                              "Ta",     "tha",    "aayn",  "Ghayn", "Faa", "Kaaf",  "kaaf", "Lam",
                              "Mim",    "Noun",   "Haa",   "Waw",   "Yaa", "Dictation"};
    const QStringList hungarian{
        "أ Alif", "ا Alif (á)", "ب Bá",   "ت Tá",  "ث selypes Ṯá",  "ج Dzsím", "ح erős Ḥá",  "خ kaparós Ḫá", "د Dál",  "ذ selypes Ḏál",
        "ر Rá",   "ز Záj",      "س Szín", "ش Sín", "ص vastag Szád", "ض vastag Ḍád",  "ط vastag Ṭá",  "ظ vastag Ẓá", "ع ʿAjn", "غ Ġajn",
        "ف Fá",   "ق mély Qáf",      "ك Káf",  "ل Lám", "م Mím", "ن Nún",   "ه Há",  "و Wáw", "ي Já",  "Diktálás"};
    const QStringList& expected = e.hungarian ? hungarian : english;
    // The lists hold 30 tabs, indices 0 to 29 with Dictation last. More may follow, such as the
    // practice and writing tabs at 30 and 31 used below, so the count need only be at least that.
    ASSERT_GE(pages->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(pages->tabText(i), expected[i]) << i;
}

// The practice grid's writing dots: the legend, and the count a screen
// reader hears on each letter.
TEST_P(Translated, PracticeGridTellsTheWriting)
{
    const Expected& e = GetParam();
    const Translations translations(*qApp, QLocale(QString::fromLatin1(e.locale)));
    testing::LessonWindow lesson;
    QTabWidget* tabs = lesson.form->PageControl1();
    tabs->setCurrentIndex(30);
    lesson.form->show();
    // Delivers the events that showing the window queued, before the page is read.
    QApplication::processEvents();
    const PracticePage* page = lesson.form->practicePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(labelText(*page, "WritingLegend"),
              e.hungarian ? QStringLiteral("helyesen leírt alak") : QStringLiteral("a form written right"));
    // A freshly built window has nothing written, hence 0 of 4. Only a part is looked for, so the
    // description may hold other things besides the writing count.
    const QString description = page->grid()->cell(1)->accessibleDescription();
    EXPECT_TRUE(description.contains(e.hungarian ? QStringLiteral("írás: 4 alakjából 0 helyesen leírva")
                                                 : QStringLiteral("writing: 0 of 4 forms written right")))
        << description.toStdString();
}

// The Writing page: its step line, a stroke's verdict, and the strokes told
// in words to a learner who hears the pad.
TEST_P(Translated, WritingPageSpeaksTheLanguage)
{
    const Expected& e = GetParam();
    const Translations translations(*qApp, QLocale(QString::fromLatin1(e.locale)));
    testing::LessonWindow lesson;
    QTabWidget* tabs = lesson.form->PageControl1();
    EXPECT_EQ(tabs->tabText(31), e.hungarian ? QStringLiteral("Írás") : QStringLiteral("Writing"));
    // The order matters: the Writing page takes the letter of the lesson tab opened before it, so
    // opening ب first is what makes the expected texts speak of ب.
    tabs->setCurrentIndex(2);  // ب
    tabs->setCurrentIndex(31);
    lesson.form->show();
    QApplication::processEvents();
    WritingPage* page = lesson.form->writingPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(labelText(*page, "WritingStep"),
              e.hungarian ? QString::fromUtf8("Nézd meg vonásról vonásra, hogyan írjuk: ب. Aztán rajzold át.")
                          : QString::fromUtf8("Watch how ب is written, stroke by stroke. Then trace it."));
    EXPECT_TRUE(page->pad()->accessibleDescription().contains(
        e.hungarian ? QStringLiteral("A vonások sorrendben: 1. a törzs, jobbról kezdd; 2. egy pont.")
                    : QStringLiteral("Strokes in order: 1. the body, start at the right; 2. a dot.")))
        << page->pad()->accessibleDescription().toStdString();
    // The body begun at its end.
    std::vector<StrokePoint> backwards = page->session().strokes()->strokes.front().points;
    // Reverses a copy, so the session's own strokes stay in order for the tracing further on.
    std::reverse(backwards.begin(), backwards.end());
    // Emitting the pad's signal takes the place of drawing on it. No events are run before the
    // label is read, so the verdict has to be set while the signal is handled.
    emit page->pad()->strokeDrawn(backwards);
    EXPECT_EQ(labelText(*page, "WritingFeedback"), e.hungarian ? QStringLiteral("Jobbról kezdd") : QStringLiteral("Start at the right"));
    // Traced: from memory the letter and its form are named, not shown.
    for (const ReferenceStroke& stroke : page->session().strokes()->strokes)
        emit page->pad()->strokeDrawn(stroke.points);
    // After the stroke drawn backwards, the whole letter is drawn again from its first stroke, and
    // that must finish the tracing. If it didn't, the step line would belong to another step and
    // comparing it would say little.
    ASSERT_EQ(page->session().step(), WritingStep::FromMemory);
    EXPECT_EQ(labelText(*page, "WritingStep"),
              e.hungarian ? QString::fromUtf8("Most írd le emlékezetből a keretbe: Bá (önállóan).")
                          : QString::fromUtf8("Now write Baa (alone) from memory, in the box."));
}

INSTANTIATE_TEST_SUITE_P(Locales, Translated, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return std::string(info.param.locale); });

}  // namespace
}  // namespace lesson
