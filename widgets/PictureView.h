#pragma once

#include <QImage>
#include <QWidget>

namespace lesson {

// A picture at its natural size from the top-left corner, clipped to the
// control, never stretched. A clickable one announces activated() on a click,
// Space or Enter, and shows the hand cursor.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent, bool clickable);

    void setPicture(QImage picture);
    const QImage& picture() const { return m_picture; }
    bool isClickable() const { return m_clickable; }

signals:
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage m_picture;
    bool m_clickable = false;
};

}  // namespace lesson
