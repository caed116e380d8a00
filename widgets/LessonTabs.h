// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QTabBar>
#include <QTabWidget>

namespace lesson {

// A tab bar that measures each caption once. Qt lays out every tab again
// whenever one is added, and measures each caption twice at each layout (a
// text layout and the style's advance): adding the lesson's 31 tabs cost
// nearly 500 measurements, a few milliseconds of the start-up. A tab's size
// here depends on its caption, the bar's font and its style alone (TabStyle
// sizes a tab the same chosen or not), so that is what is remembered; a new
// font or style forgets it.
class MeasuredOnceTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit MeasuredOnceTabBar(QWidget* parent = nullptr) : QTabBar(parent) {}

protected:
    QSize tabSizeHint(int index) const override;
    void changeEvent(QEvent* event) override;

private:
    mutable QHash<QString, QSize> m_sizes;
};

// The lesson's tabs: a tab widget on the bar above.
class LessonTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit LessonTabs(QWidget* parent = nullptr);
};

}  // namespace lesson
