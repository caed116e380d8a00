// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/StrokeTable.h"

#include <QElapsedTimer>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace lesson {

// The paper a learner writes a form on, with a mouse, a pen or a finger.
// It shows the form (grey, or only its box and baseline), the learner's ink,
// and the form's strokes written out one after another; it judges nothing:
// each finished stroke goes out in the stroke table's units.
class WritingPad : public QWidget {
    Q_OBJECT
public:
    explicit WritingPad(QWidget* parent = nullptr);
    ~WritingPad() override;

    // The form's outline and strokes, in the table's units. `showForm`
    // false leaves the box and the baseline only.
    void setForm(const QPainterPath& outline, const std::vector<ReferenceStroke>& strokes);
    void setFormShown(bool shown);
    // Where the next stroke begins, marked with a dot; nothing to hide it.
    void setStartHint(std::optional<StrokePoint> start);

    // The stroke just drawn stays, in the lesson's blue, or fades away.
    void keepLastStroke();
    void fadeLastStroke();
    void dropKeptStroke();  // the last kept one (undo)
    void clearInk();

    // Writes the strokes out one after another, each from its start; with
    // `only`, that one stroke alone.
    void animate(const std::vector<ReferenceStroke>& strokes);
    void stopAnimation();
    bool animating() const { return m_animation.isActive(); }

    // Small: the pad takes what room the page has, and a word-wrapped line
    // above it must not ask the sheet for more height than the pad needs.
    QSize sizeHint() const override { return {360, 240}; }

    // Table units to the pad's pixels, and back.
    QPointF toPad(StrokePoint p) const;
    StrokePoint toTable(QPointF p) const;

signals:
    void strokeDrawn(const std::vector<StrokePoint>& points);
    void animationFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct InkPoint {
        StrokePoint at;
        double width = 0;  // in pixels
    };
    using Ink = std::vector<InkPoint>;

    void begin(QPointF at, double width);
    void extend(QPointF at, double width);
    void finish();
    void place();
    void drawInk(QPainter& painter, const Ink& ink, const QColor& colour) const;
    void stepAnimation();
    void keepEveryMove(bool keep);

    QPainterPath m_outline;
    QPainterPath m_shownOutline;
    std::vector<ReferenceStroke> m_strokes;
    bool m_formShown = true;
    std::optional<StrokePoint> m_startHint;
    QRectF m_view;  // the table's units shown
    double m_scale = 1;
    QPointF m_offset;

    std::vector<Ink> m_kept;
    Ink m_current;
    bool m_drawing = false;
    bool m_keepingEveryMove = false;
    bool m_movesWereMerged = true;
    Ink m_fading;
    double m_fade = 0;
    QTimer m_fadeTimer;

    std::vector<ReferenceStroke> m_animated;
    QTimer m_animation;
    QElapsedTimer m_animationClock;
    double m_animationAt = 0;  // in ms along the whole animation
};

}  // namespace lesson
