// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/WritingPad.h"

#include "lessons/LessonPalette.h"
#include "writing/StrokeCheck.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace lesson {

namespace {

// Turns mouse, pen and touch input into one stroke at a time and paints it over the form. Points
// are kept in the stroke table's units, so they follow a resize; ink widths are in pixels. Each
// input goes through begin, extend and finish. finish emits strokeDrawn and leaves the ink in
// m_current until keepLastStroke or fadeLastStroke moves it, or another stroke replaces it. Two
// timers advance the fading of a stroke and the writing out of the reference strokes; they change
// state and ask for a repaint, and paintEvent draws everything from that state.
const QColor kPaper = QColor::fromRgba(palette::kPaper);
const QColor kGreyForm(0xd4, 0xd4, 0xd0);
const QColor kGuide = QColor::fromRgba(palette::kFrame);
const QColor kLetterBlue = QColor::fromRgba(palette::kLetterBlue);
const QColor kInk = QColor::fromRgba(palette::kInk);
const QColor kWrong(0xa5, 0x2a, 0x2a);
const QColor kShown(0xe0, 0x7a, 0x10);
const QColor kStart(0x1b, 0x7a, 0x2a);

// The margin around the form, in its own height: room for a learner who
// writes a little larger than the grey shape.
constexpr double kMargin = 0.18;
// The pen's width as a share of the em: about the Naskh face's own stroke.
constexpr double kPenWidth = 55;
constexpr int kFrameMs = 16;
constexpr int kFadeMs = 700;
// How fast the strokes are written out: slow enough to follow with the
// eyes, the way a teacher writes on the board.
constexpr double kMsPerUnit = 1.1;
constexpr double kLeastStrokeMs = 450;
constexpr double kDotMs = 350;
constexpr double kPauseMs = 250;

double durationOf(const ReferenceStroke& stroke)
{
    if (stroke.kind == StrokeKind::Dot)
        return kDotMs;
    // A stroke 1000 units long takes 1100 ms; one of 300 would take 330 and is held to 450, so
    // that short strokes can still be followed.
    return std::max(kLeastStrokeMs, pathLength(stroke.points) * kMsPerUnit);
}

}  // namespace

WritingPad::WritingPad(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    // paintEvent fills the whole pad itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 240);
    m_fadeTimer.setInterval(kFrameMs);
    connect(&m_fadeTimer, &QTimer::timeout, this, [this] {
        // Each tick takes off 16/700 of the opacity, so a stroke is gone after 44 ticks. The fade
        // counts ticks, not time: late ticks make it longer.
        m_fade -= double(kFrameMs) / kFadeMs;
        if (m_fade <= 0) {
            m_fading.clear();
            m_fadeTimer.stop();
        }
        update();
    });
    m_animation.setInterval(kFrameMs);
    connect(&m_animation, &QTimer::timeout, this, [this] { stepAnimation(); });
}

void WritingPad::setForm(const QPainterPath& outline, const std::vector<ReferenceStroke>& strokes)
{
    // What belongs to the previous form goes first: its animation, hint and ink. place comes last,
    // since it measures the new outline and strokes.
    stopAnimation();
    m_outline = outline;
    m_strokes = strokes;
    m_startHint.reset();
    clearInk();
    place();
}

void WritingPad::setFormShown(bool shown)
{
    m_formShown = shown;
    update();
}

void WritingPad::setStartHint(std::optional<StrokePoint> start)
{
    m_startHint = start;
    update();
}

void WritingPad::place()
{
    QRectF view = m_outline.boundingRect();
    for (const ReferenceStroke& stroke : m_strokes) {
        // A bare point would be an empty rectangle, which united ignores, so each point counts as
        // a box of 1 by 1.
        for (StrokePoint p : stroke.points)
            view = view.united(QRectF(p.x, p.y, 1, 1));
    }
    // Without an outline or strokes there is still a view to scale by: from 800 above the baseline
    // to 400 below it.
    if (view.isEmpty())
        view = QRectF(0, -800, 1000, 1200);
    const double margin = kMargin * std::max(view.height(), 400.0);
    m_view = view.adjusted(-margin, -margin, margin, margin);
    // The smaller ratio lets the whole view fit, and the offset centres it. A 1000 by 1200 form
    // gets margins of 216, making 1432 by 1632; on a pad of 320 by 240 the scale is 240/1632,
    // about 0.147, leaving some 55 pixels free on each side.
    m_scale = std::min(width() / m_view.width(), height() / m_view.height());
    m_offset = QPointF((width() - m_view.width() * m_scale) / 2, (height() - m_view.height() * m_scale) / 2);
    // The form in the pad's pixels, mapped once a size rather than each paint.
    QTransform toPixels;
    // QTransform applies the last call first: move the view's corner to the origin, scale, then
    // centre. This must match toPad, or the ink would not lie on the grey form.
    toPixels.translate(m_offset.x(), m_offset.y());
    toPixels.scale(m_scale, m_scale);
    toPixels.translate(-m_view.left(), -m_view.top());
    m_shownOutline = toPixels.map(m_outline);
    update();
}

QPointF WritingPad::toPad(StrokePoint p) const
{
    return m_offset + QPointF(p.x - m_view.left(), p.y - m_view.top()) * m_scale;
}

StrokePoint WritingPad::toTable(QPointF p) const
{
    const QPointF at = (p - m_offset) / m_scale;
    return {at.x() + m_view.left(), at.y() + m_view.top()};
}

void WritingPad::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void WritingPad::keepLastStroke()
{
    // Call this after finish, not during a stroke: extend reads the last point of m_current.
    if (!m_current.empty())
        m_kept.push_back(std::move(m_current));
    m_current.clear();
    update();
}

void WritingPad::fadeLastStroke()
{
    m_fading = std::move(m_current);
    m_current.clear();
    m_fade = 1;
    m_fadeTimer.start();
    update();
}

void WritingPad::dropKeptStroke()
{
    if (!m_kept.empty())
        m_kept.pop_back();
    update();
}

WritingPad::~WritingPad()
{
    // The setting belongs to the whole application, so a pad destroyed in the middle of a stroke
    // must put it back.
    keepEveryMove(false);
}

void WritingPad::clearInk()
{
    m_kept.clear();
    m_current.clear();
    m_fading.clear();
    m_fadeTimer.stop();
    // A stroke in progress is dropped too: the release that follows finds m_drawing false and
    // emits nothing.
    m_drawing = false;
    keepEveryMove(false);
    update();
}

void WritingPad::animate(const std::vector<ReferenceStroke>& strokes)
{
    m_animated = strokes;
    // Evenly spaced once, so that each frame shows a share of the points.
    for (ReferenceStroke& stroke : m_animated) {
        if (stroke.kind != StrokeKind::Dot)
            stroke.points = resampled(stroke.points, 64);
    }
    m_animationAt = 0;
    m_animationClock.start();
    m_animation.start();
    update();
}

void WritingPad::stopAnimation()
{
    // Stopping early does not emit animationFinished; only running to the end does.
    if (!m_animation.isActive())
        return;
    m_animation.stop();
    m_animated.clear();
    update();
}

void WritingPad::stepAnimation()
{
    // Time is read from the clock, so late ticks skip ahead instead of slowing the writing.
    m_animationAt = double(m_animationClock.elapsed());
    double total = 0;
    // Every stroke has its pause, the last one included, so the finished form stays for 250 ms
    // before it is cleared.
    for (const ReferenceStroke& stroke : m_animated)
        total += durationOf(stroke) + kPauseMs;
    if (m_animationAt >= total) {
        m_animation.stop();
        m_animated.clear();
        update();
        // Emitted after the state is cleared, so a receiver can call animate at once.
        emit animationFinished();
        return;
    }
    update();
}

void WritingPad::keepEveryMove(bool keep)
{
    // The window system's moves arrive merged when the program is behind:
    // good for a scrolling list, but a stroke that lost the points of its
    // curve would be judged a straight line. Only while a stroke is drawn.
    if (keep == m_keepingEveryMove)
        return;
    m_keepingEveryMove = keep;
    // Saved only on switching on. The early return above keeps a second begin from saving the
    // value this pad itself has set.
    if (keep)
        m_movesWereMerged = QCoreApplication::testAttribute(Qt::AA_CompressHighFrequencyEvents);
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, keep ? false : m_movesWereMerged);
}

void WritingPad::begin(QPointF at, double width)
{
    stopAnimation();
    keepEveryMove(true);
    m_drawing = true;
    m_current = {{toTable(at), width}};
    update();
}

void WritingPad::extend(QPointF at, double width)
{
    if (!m_drawing)
        return;
    const QPointF last = toPad(m_current.back().at);
    // The pad's pixels are the finest a learner can aim at.
    if (std::hypot(at.x() - last.x(), at.y() - last.y()) < 1)
        return;
    m_current.push_back({toTable(at), width});
    // Only the new segment's surroundings are repainted. A stroke going left or up gives a
    // negative size, which normalized turns round before the box is widened.
    update(QRectF(last, at).normalized().adjusted(-width, -width, width, width).toAlignedRect());
}

void WritingPad::finish()
{
    if (!m_drawing)
        return;
    // The stroke is closed before the signal, and the points are a copy, so a receiver may keep,
    // fade or clear the ink while it handles them.
    m_drawing = false;
    keepEveryMove(false);
    std::vector<StrokePoint> points;
    points.reserve(m_current.size());
    for (const InkPoint& p : m_current)
        points.push_back(p.at);
    emit strokeDrawn(points);
}

void WritingPad::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        begin(event->position(), kPenWidth * m_scale);
}

void WritingPad::mouseMoveEvent(QMouseEvent* event)
{
    extend(event->position(), kPenWidth * m_scale);
}

void WritingPad::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The button may come up somewhere no move event reported.
        extend(event->position(), kPenWidth * m_scale);
        finish();
    }
}

void WritingPad::tabletEvent(QTabletEvent* event)
{
    // A pen's pressure is drawn as the width of its line, as ink would be.
    const double width = kPenWidth * m_scale * (0.35 + 1.3 * std::clamp(event->pressure(), 0.0, 1.0));
    switch (event->type()) {
    case QEvent::TabletPress:
        begin(event->position(), width);
        break;
    case QEvent::TabletMove:
        extend(event->position(), width);
        break;
    case QEvent::TabletRelease:
        extend(event->position(), width);
        finish();
        break;
    default:
        break;
    }
    // Qt turns a tablet event left unaccepted into a mouse event, which would draw the stroke a
    // second time.
    event->accept();
}

bool WritingPad::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->points().isEmpty())
            return true;
        // One finger writes; a second one is the hand resting, not a stroke.
        const QPointF at = touch->points().first().position();
        const double width = kPenWidth * m_scale;
        if (event->type() == QEvent::TouchBegin)
            begin(at, width);
        else if (event->type() == QEvent::TouchUpdate)
            extend(at, width);
        else if (event->type() == QEvent::TouchEnd)
            finish();
        else {
            // A cancelled touch drops its ink without strokeDrawn, so it does not count as an
            // attempt.
            m_drawing = false;
            keepEveryMove(false);
            m_current.clear();
            update();
        }
        event->accept();
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

void WritingPad::drawInk(QPainter& painter, const Ink& ink, const QColor& colour) const
{
    if (ink.empty())
        return;
    // One point has no segment to draw, so a tap is shown as a filled circle as wide as the pen.
    if (ink.size() == 1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(toPad(ink.front().at), ink.front().width / 2, ink.front().width / 2);
        return;
    }
    QPen pen(colour);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (colour.alpha() < 255) {
        // A see-through stroke in one piece: its segments drawn one by one
        // would darken where they overlap.
        QPainterPath path(toPad(ink.front().at));
        double width = 0;
        for (const InkPoint& p : ink) {
            path.lineTo(toPad(p.at));
            width += p.width;
        }
        // One path has one pen width, so the mean stands in for the varying widths.
        pen.setWidthF(width / double(ink.size()));
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        return;
    }
    for (std::size_t i = 1; i < ink.size(); ++i) {
        // Each segment takes the mean of its two ends, so a change of pressure shows gradually.
        pen.setWidthF((ink[i - 1].width + ink[i].width) / 2);
        painter.setPen(pen);
        painter.drawLine(toPad(ink[i - 1].at), toPad(ink[i].at));
    }
}

void WritingPad::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), kPaper);

    // The baseline, and the form's box where the learner writes alone.
    painter.setPen(QPen(kGuide, 2));
    painter.drawLine(QPointF(0, toPad({0, 0}).y()), QPointF(width(), toPad({0, 0}).y()));
    const QRectF formBox(toPad({m_outline.boundingRect().left(), m_outline.boundingRect().top()}),
                         toPad({m_outline.boundingRect().right(), m_outline.boundingRect().bottom()}));
    if (m_formShown) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kGreyForm);
        painter.drawPath(m_shownOutline);
    } else {
        painter.setPen(QPen(kGuide, 1.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(formBox.adjusted(-12, -12, 12, 12));
    }

    if (m_startHint) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kStart);
        // The mark is 33 table units in radius, but at least 5 pixels, so it stays visible on a
        // small pad.
        const double radius = std::max(5.0, kPenWidth * m_scale * 0.6);
        painter.drawEllipse(toPad(*m_startHint), radius, radius);
    }

    for (const Ink& ink : m_kept)
        drawInk(painter, ink, kLetterBlue);
    if (!m_fading.empty()) {
        QColor fading = kWrong;
        fading.setAlphaF(float(std::clamp(m_fade, 0.0, 1.0)));
        drawInk(painter, m_fading, fading);
    }
    drawInk(painter, m_current, kInk);

    // The strokes written out so far, the one being written up to its pen.
    double at = m_animationAt;
    const double width = kPenWidth * m_scale;
    for (const ReferenceStroke& stroke : m_animated) {
        const double duration = durationOf(stroke);
        if (at <= 0)
            break;
        const double share = std::min(1.0, at / duration);
        Ink ink;
        if (stroke.kind == StrokeKind::Dot) {
            ink.push_back({stroke.points.front(), width * (0.6 + 0.8 * share)});
        } else {
            const std::vector<StrokePoint>& points = stroke.points;
            // With the points evenly spaced, a share of them is the same share of the length: half
            // of 64 shows 32. At least one is shown, since the pen's mark below needs a last
            // point.
            const std::size_t shown = std::max<std::size_t>(1, std::size_t(std::ceil(share * double(points.size()))));
            for (std::size_t i = 0; i < shown; ++i)
                ink.push_back({points[i], width});
        }
        drawInk(painter, ink, kShown);
        if (share < 1) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kStart);
            painter.drawEllipse(toPad(ink.back().at), width * 0.7, width * 0.7);
        }
        at -= duration + kPauseMs;
    }
}

}  // namespace lesson
