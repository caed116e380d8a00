#include "widgets/PictureView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lesson {

PictureView::PictureView(QWidget* parent, bool clickable) : QWidget(parent), m_clickable(clickable)
{
    if (m_clickable) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    } else {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void PictureView::setPicture(QImage picture)
{
    m_picture = std::move(picture);
    update();
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawImage(QPoint(0, 0), m_picture);
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0xf5, 0xc5, 0x42), 3));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_clickable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated();
    else
        QWidget::mouseReleaseEvent(event);
}

void PictureView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_clickable && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter))
        emit activated();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace lesson
