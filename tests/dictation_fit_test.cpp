// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the Dictation page fits its control, in every state the page
// can be in, in English and in Hungarian. Built at one and at two device
// pixels to the pixel, where fonts round differently.
#include "GuiFixture.h"

#include "app/Translations.h"
#include "dictation/DictationPage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace lesson {
namespace {

// The controls whose text does not fit, with their text and room.
QStringList cutTexts(const QWidget& page)
{
    QStringList cut;
    for (const QWidget* control : page.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&page))
            continue;
        const QFontMetrics metrics(control->font());
        QString text;
        bool fits = true;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            text = label->text();
            if (text.isEmpty())
                continue;
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                const QRect needed =
                    metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text);
                fits = needed.height() <= room.height() && needed.width() <= room.width();
                if (!fits)
                    text += QStringLiteral(" (needs %1x%2)").arg(needed.width()).arg(needed.height());
            } else {
                fits = metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            text = button->text();
            if (text.isEmpty())
                continue;
            // The style's own room for the text: what it asks for is at most
            // what it has.
            fits = button->sizeHint().width() <= button->width();
        } else {
            continue;
        }
        if (!fits) {
            cut << QStringLiteral("%1 \"%2\" in %3x%4")
                       .arg(control->objectName(), text)
                       .arg(control->width())
                       .arg(control->height());
        }
    }
    return cut;
}

class TextsFit : public ::testing::TestWithParam<const char*> {};

TEST_P(TextsFit, InEveryStateOfTheDictationPage)
{
    const Translations translations(*qApp, QLocale(QString::fromLatin1(GetParam())));
    testing::LessonWindow lesson;
    ASSERT_TRUE(lesson.openSound());
    lesson.form->show();
    QTabWidget* tabs = lesson.form->PageControl1();
    tabs->setCurrentIndex(tabs->indexOf(lesson.form->findChild<QWidget*>(QStringLiteral("TabSheet30"))));
    DictationPage* page = lesson.form->dictationPage();
    auto* begin = page->findChild<QPushButton*>(QStringLiteral("Button5"));
    ASSERT_NE(begin, nullptr);
    const auto expectFits = [&](const char* state) {
        EXPECT_EQ(cutTexts(*page), QStringList()) << state;
    };
    const auto press = [&](QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(lesson.picturesArrive());
    };

    expectFits("idle");
    page->findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(0);
    expectFits("by hand, idle");
    press(begin);
    expectFits("by hand, running");
    press(begin);
    page->findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(2);
    press(begin);
    expectFits("running");
    press(begin);

    page->setChecksEachWord(true);
    press(begin);
    expectFits("typing a word");
    page->findChild<QPushButton*>(QStringLiteral("Button12"))->click();
    expectFits("a typed word checked");
    press(page->findChild<QPushButton*>(QStringLiteral("Button13")));
    page->setWritesOnPaper(true);
    press(begin);  // stopped: the summary of the one word answered
    expectFits("the summary of a stopped pass");
    press(begin);
    expectFits("a word written on paper");
    page->findChild<QPushButton*>(QStringLiteral("Button7"))->click();
    expectFits("marking a word written on paper");
}

INSTANTIATE_TEST_SUITE_P(Locales, TextsFit, ::testing::Values("en_US", "hu_HU"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace lesson
