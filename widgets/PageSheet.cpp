// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PageSheet.h"

#include <QResizeEvent>
#include <QScrollArea>

#include <utility>

namespace lesson {

PageSheet::PageSheet(QWidget* page, const QString& name, QSize extent, FirstShown firstShown)
    : PageSheet(name, nullptr, std::move(firstShown))
{
    page->setMinimumSize(extent);
    adopt(page);
}

PageSheet::PageSheet(const QString& name, MakePage makePage, FirstShown firstShown)
    : m_makePage(std::move(makePage)), m_firstShown(std::move(firstShown))
{
    setObjectName(name);
}

QWidget* PageSheet::page()
{
    if (!m_page)
        adopt(std::exchange(m_makePage, nullptr)());
    return m_page;
}

void PageSheet::adopt(QWidget* page)
{
    m_page = page;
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
    QWidget* shown = page();
    if (m_firstShown)
        m_firstShown(*shown);
    m_scroll->setWidget(shown);
}

}  // namespace lesson
