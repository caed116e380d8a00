// SPDX-License-Identifier: GPL-3.0-or-later
// The window on whatever screen the run gives it (LESSON_TEST_SCREEN and
// QT_SCALE_FACTOR, see tests/CMakeLists.txt): it lies on the available area,
// every control of every page can be scrolled into view, no text is clipped,
// and keyboard focus shows.
#include "GuiFixture.h"

#include "dictation/DictationPage.h"
#include "practice/PracticePage.h"
#include "widgets/PictureView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace lesson {
namespace {

using testing::LessonWindow;

constexpr QSize kDesignOuterSize(942, 709);

class WindowFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    QRect available() const { return form.screen()->availableGeometry(); }

    LessonWindow lesson;
    TForm1& form = *lesson.form;
};

TEST_F(WindowFit, LiesOnTheAvailableAreaAtTheDesignSizeOrShrunkToIt)
{
    SCOPED_TRACE(QStringLiteral("available %1x%2, scale %3")
                     .arg(available().width())
                     .arg(available().height())
                     .arg(form.devicePixelRatioF())
                     .toStdString());
    EXPECT_TRUE(available().contains(form.frameGeometry()));
    // At a fractional scale a window that fills the area keeps one pixel
    // spare for the rounding of its frame.
    const qreal ratio = form.devicePixelRatioF();
    const int spare = ratio != std::floor(ratio) ? 1 : 0;
    const QSize wanted = kDesignOuterSize.boundedTo(available().size());
    const QSize got = form.frameGeometry().size();
    EXPECT_GE(got.width(), wanted.width() - spare);
    EXPECT_GE(got.height(), wanted.height() - spare);
    EXPECT_LE(got.width(), wanted.width());
    EXPECT_LE(got.height(), wanted.height());
}

// Every control of every page, scrolled to, lies wholly inside its page's
// visible area and inside the window; when the page fits, nothing scrolls.
TEST_F(WindowFit, EveryControlCanBeScrolledIntoView)
{
    QTabWidget* pages = form.PageControl1();
    int seen = 0;
    for (int i = 0; i < pages->count(); ++i) {
        SCOPED_TRACE(pages->tabText(i).toStdString());
        pages->setCurrentIndex(i);
        QScrollArea* sheet = form.sheet(i)->scrollArea();
        ASSERT_NE(sheet, nullptr);
        QWidget* page = sheet->widget();
        ASSERT_EQ(page, form.sheet(i)->page());
        QCoreApplication::processEvents();

        const bool fits = sheet->viewport()->width() >= page->minimumWidth() &&
                          sheet->viewport()->height() >= page->minimumHeight();
        const bool scrolls = sheet->horizontalScrollBar()->isVisible() || sheet->verticalScrollBar()->isVisible();
        EXPECT_NE(fits, scrolls);

        // The Practice page sits below its guidance line, in the sheet's
        // page: its controls are what must come into view.
        QList<QWidget*> controls;
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<PracticePage*>(child))
                controls += child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            else
                controls += child;
        }
        for (QWidget* control : controls) {
            if (control->isHidden())
                continue;
            ++seen;
            sheet->ensureWidgetVisible(control, 0, 0);
            const QRect shown(control->mapTo(&form, QPoint(0, 0)), control->size());
            const QRect viewport(sheet->viewport()->mapTo(&form, QPoint(0, 0)), sheet->viewport()->size());
            EXPECT_TRUE(viewport.contains(shown)) << control->objectName().toStdString();
            EXPECT_TRUE(form.rect().contains(shown)) << control->objectName().toStdString();
        }
    }
    EXPECT_GT(seen, 29 * 4) << "the pages' controls were not found";
}

TEST_F(WindowFit, NoTabCaptionOrLabelIsClipped)
{
    QTabBar* tabs = form.PageControl1()->tabBar();
    const QFontMetrics metrics(tabs->font());
    for (int i = 0; i < tabs->count(); ++i) {
        form.PageControl1()->setCurrentIndex(i);
        const QString caption = tabs->tabText(i);
        EXPECT_GE(tabs->tabRect(i).width(), metrics.horizontalAdvance(caption) + 2 * 9) << caption.toStdString();
        EXPECT_GE(tabs->tabRect(i).height(), metrics.height()) << caption.toStdString();
    }

    DictationPage* dictation = form.dictationPage();
    form.PageControl1()->setCurrentIndex(form.PageControl1()->count() - 1);
    int texts = 0;
    for (QWidget* control : dictation->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(control))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            text = button->text();
        if (text.isEmpty() || control->isHidden())
            continue;
        ++texts;
        const QRect needed = control->fontMetrics().boundingRect(text);
        EXPECT_LE(needed.width(), control->contentsRect().width()) << text.toStdString();
        EXPECT_LE(control->fontMetrics().height(), control->contentsRect().height()) << text.toStdString();
    }
    EXPECT_GE(texts, 4);
}

// A tab that changed size when chosen or focused would move every tab after
// it under the learner's pointer, and have the whole bar laid out again at
// every page switch.
TEST_F(WindowFit, TabsKeepTheirPlacesWhenThePageChanges)
{
    QTabWidget* pages = form.PageControl1();
    QTabBar* tabs = pages->tabBar();
    pages->setCurrentIndex(0);
    QCoreApplication::processEvents();
    const auto places = [tabs] {
        std::vector<QRect> rects;
        for (int i = 0; i < tabs->count(); ++i)
            rects.push_back(tabs->tabRect(i).translated(tabs->tabRect(0).topLeft() * -1));
        return rects;
    };
    const std::vector<QRect> first = places();
    for (const bool focused : {false, true}) {
        if (focused) {
            tabs->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
        }
        for (const int i : {1, 2, tabs->count() / 2, tabs->count() - 1, 0}) {
            pages->setCurrentIndex(i);
            QCoreApplication::processEvents();
            EXPECT_EQ(places(), first) << "after choosing tab " << i << (focused ? " with the tab bar focused" : "");
        }
    }
}

// Focus must show on the teal: a focused control paints gold where the same
// control without focus paints less or none.
int goldPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - 0xf5) < 24 && std::abs(c.green() - 0xc5) < 24 && std::abs(c.blue() - 0x42) < 40)
                ++count;
        }
    }
    return count;
}

TEST_F(WindowFit, KeyboardFocusShowsInGold)
{
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The page Begin and the slider are on, as the learner sees it.
    for (int tab = 0; tab < form.PageControl1()->count(); ++tab) {
        if (form.PageControl1()->widget(tab)->isAncestorOf(form.dictationPage()))
            form.PageControl1()->setCurrentIndex(tab);
    }
    ASSERT_TRUE(form.dictationPage()->isVisible());
    const std::pair<const char*, std::function<QWidget*()>> controls[] = {
        {"tabs", [&] { return static_cast<QWidget*>(form.PageControl1()->tabBar()); }},
        {"Begin", [&] { return static_cast<QWidget*>(form.findChild<QPushButton*>("Button5")); }},
        {"slider", [&] { return static_cast<QWidget*>(form.findChild<QSlider*>("TrackBar1")); }},
        {"picture", [&] {
             form.PageControl1()->setCurrentIndex(0);
             return static_cast<QWidget*>(form.findChild<PictureView*>("Image1"));
         }},
    };
    for (const auto& [name, find] : controls) {
        SCOPED_TRACE(name);
        QWidget* control = find();
        ASSERT_NE(control, nullptr);
        form.setFocus();
        QCoreApplication::processEvents();
        const QImage without = control->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(control->hasFocus());
        const QImage with = control->grab().toImage();
        EXPECT_EQ(goldPixels(without), 0);
        EXPECT_GT(goldPixels(with), 0);
    }
}

// Every stop of the Tab chain shows its focus (more gold with focus than
// without), and every control it reaches is scrolled into view.
TEST_F(WindowFit, EveryTabStopShowsFocus)
{
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (const int index : {0, form.PageControl1()->count() - 1}) {
        form.PageControl1()->setCurrentIndex(index);
        QScrollArea* sheet = form.sheet(index)->scrollArea();
        ASSERT_NE(sheet, nullptr);
        form.PageControl1()->tabBar()->setFocus(Qt::TabFocusReason);
        int stops = 0;
        for (int step = 0; step < 40; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            if (focused == form.PageControl1()->tabBar())
                break;
            ++stops;
            const int withFocus = goldPixels(focused->grab().toImage());
            form.setFocus();
            const int withoutFocus = goldPixels(focused->grab().toImage());
            focused->setFocus(Qt::TabFocusReason);
            EXPECT_GT(withFocus, withoutFocus) << "Tab stops on a " << focused->metaObject()->className() << " \""
                                               << focused->objectName().toStdString() << "\" that shows no focus";
            if (sheet->isAncestorOf(focused)) {
                const QRect shown(focused->mapTo(sheet->viewport(), QPoint(0, 0)), focused->size());
                EXPECT_TRUE(sheet->viewport()->rect().contains(shown)) << focused->objectName().toStdString();
            }
        }
        EXPECT_GE(stops, 2) << "Tab reached no control of page " << index + 1;
    }
}

}  // namespace
}  // namespace lesson
