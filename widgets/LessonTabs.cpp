// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/LessonTabs.h"

#include <QAccessible>
#include <QEvent>

namespace lesson {

QSize MeasuredOnceTabBar::tabSizeHint(int index) const
{
    const QString caption = tabText(index);
    if (const auto known = m_sizes.constFind(caption); known != m_sizes.cend())
        return *known;
    const QSize size = QTabBar::tabSizeHint(index);
    m_sizes.insert(caption, size);
    return size;
}

void MeasuredOnceTabBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_sizes.clear();
    QTabBar::changeEvent(event);
}

LessonTabs::LessonTabs(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new MeasuredOnceTabBar);
    // A screen reader was told of the bar the tab widget made itself, and
    // that it went; without this it never hears of the bar that replaced it.
    QAccessibleEvent created(tabBar(), QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
}

}  // namespace lesson
