// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/LessonTabs.h"
#include "widgets/TabStyle.h"

#include <QFont>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace lesson {
namespace {

std::vector<QSize> tabSizes(const QTabBar& bar)
{
    std::vector<QSize> sizes;
    for (int i = 0; i < bar.count(); ++i)
        sizes.push_back(bar.tabRect(i).size());
    return sizes;
}

// The bar that measures each caption once sizes every tab as Qt's own bar
// does, in the lesson's style: as built, after a new font, after a new
// caption, and after a new style.
TEST(LessonTabs, SizeEveryTabAsQtsOwnBar)
{
    TabStyle style;
    LessonTabs tabs;
    QTabBar plain;
    QTabBar* measured = tabs.tabBar();
    for (QTabBar* bar : {measured, &plain}) {
        bar->setExpanding(false);
        bar->setStyle(&style);
    }
    // Two tabs share a caption, as the lesson's two "Ta" do.
    for (const char* caption : {"Alif 2", "Baa", "Ta", "Dictation", "Ta"}) {
        tabs.addTab(new QWidget, QString::fromLatin1(caption));
        plain.addTab(QString::fromLatin1(caption));
    }
    const std::vector<QSize> built = tabSizes(*measured);
    EXPECT_EQ(built, tabSizes(plain));

    QFont larger = measured->font();
    larger.setPixelSize(3 * QFontInfo(larger).pixelSize());
    measured->setFont(larger);
    plain.setFont(larger);
    EXPECT_EQ(tabSizes(*measured), tabSizes(plain));
    EXPECT_GT(tabSizes(*measured)[1].width(), built[1].width()) << "a larger font makes wider tabs";

    tabs.setTabText(1, QStringLiteral("Baa, the second letter"));
    plain.setTabText(1, QStringLiteral("Baa, the second letter"));
    EXPECT_EQ(tabSizes(*measured), tabSizes(plain));

    // Qt's own style again: its tabs have their own padding.
    measured->setStyle(nullptr);
    plain.setStyle(nullptr);
    EXPECT_EQ(tabSizes(*measured), tabSizes(plain));
}

}  // namespace
}  // namespace lesson
