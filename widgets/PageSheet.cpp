// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PageSheet.h"

#include <QResizeEvent>
#include <QScrollArea>

namespace lesson {

PageSheet::PageSheet(QWidget* page, const QString& name, QSize extent, FirstShown firstShown)
    : m_page(page), m_firstShown(std::move(firstShown))
{
    setObjectName(name);
    m_page->setMinimumSize(extent);
    // Hidden with the sheet until the scroll area takes it.
    m_page->setParent(this);
}

void PageSheet::setVisible(bool visible)
{
    // Before the sheet shows its children, so the page is shown inside the
    // scroll area, never on its own.
    if (visible && !m_scroll)
        makeScrollArea();
    QWidget::setVisible(visible);
}

void PageSheet::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_scroll)
        m_scroll->setGeometry(rect());
}

void PageSheet::makeScrollArea()
{
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes straight from the tabs to the page's controls, each of which
    // shows its focus; the scroll area brings the focused one into view.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(true);
    m_scroll->setGeometry(rect());
    if (m_firstShown)
        m_firstShown(*m_page);
    m_scroll->setWidget(m_page);
}

}  // namespace lesson
