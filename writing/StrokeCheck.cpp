// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/StrokeCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lesson {

namespace {

// Points both paths are resampled to before they are compared: enough that
// the bowl of ن or the head of ع keeps its shape.
constexpr int kSamples = 32;

// Forms are measured against at least this height (in thousandths of an em),
// the height of the Naskh body zone where ب ن س sit: a medial ب is a tooth
// barely 150 high, and judging a learner against that alone would ask a
// precision no other form asks.
constexpr double kLeastHeight = 400;

// How much a learner's first stroke from memory may differ in size from the
// form before the difference counts against its shape.
constexpr double kLeastScale = 0.6;
constexpr double kMostScale = 1.6;

// Starts inside out, so the first point added sets all four sides. A box with no points has no
// usable middle or diagonal.
struct Box {
    double left = std::numeric_limits<double>::max();
    double top = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double bottom = std::numeric_limits<double>::lowest();

    void add(StrokePoint p)
    {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    StrokePoint middle() const { return {(left + right) / 2, (top + bottom) / 2}; }
    double diagonal() const { return std::hypot(right - left, bottom - top); }
};

Box boxOf(const std::vector<StrokePoint>& points)
{
    Box box;
    for (StrokePoint p : points)
        box.add(p);
    return box;
}

double distance(StrokePoint a, StrokePoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The mean distance between the paths' corresponding points, the reference
// taken forwards or backwards.
double meanDistance(const std::vector<StrokePoint>& trace, const std::vector<StrokePoint>& reference, bool backwards)
{
    // Both paths must have the same number of points and at least one; judge passes two paths of
    // kSamples points.
    double sum = 0;
    const std::size_t n = trace.size();
    for (std::size_t i = 0; i < n; ++i)
        sum += distance(trace[i], reference[backwards ? n - 1 - i : i]);
    return sum / double(n);
}

StrokePoint centroid(const std::vector<StrokePoint>& points)
{
    StrokePoint sum;
    for (StrokePoint p : points) {
        sum.x += p.x;
        sum.y += p.y;
    }
    return {sum.x / double(points.size()), sum.y / double(points.size())};
}

}  // namespace

double pathLength(const std::vector<StrokePoint>& points)
{
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += distance(points[i - 1], points[i]);
    return length;
}

std::vector<StrokePoint> resampled(const std::vector<StrokePoint>& points, int count)
{
    // No points give an empty result. A path without length, such as a tap repeated on one spot,
    // gives its first point count times, which also keeps the step below from dividing by zero.
    if (points.empty() || count <= 0)
        return {};
    const double total = pathLength(points);
    if (total <= 0 || count == 1)
        return std::vector<StrokePoint>(std::size_t(count), points.front());
    std::vector<StrokePoint> result;
    result.reserve(std::size_t(count));
    // The ends are included, so count points make count - 1 steps: a path 310 long in 32 points
    // has steps of 10.
    const double step = total / double(count - 1);
    std::size_t segment = 1;
    double walked = 0;  // along the path to points[segment - 1]
    for (int i = 0; i < count; ++i) {
        const double target = std::min(step * double(i), total);
        // Targets only grow, so the walk goes on from the segment it reached and passes over the
        // path once. It stops at the last segment, where rounding may leave the target a hair
        // beyond the end.
        while (segment + 1 < points.size() && walked + distance(points[segment - 1], points[segment]) < target) {
            walked += distance(points[segment - 1], points[segment]);
            ++segment;
        }
        const StrokePoint a = points[segment - 1];
        const StrokePoint b = points[segment];
        const double length = distance(a, b);
        // Two equal points in a row make a segment without length; its start is taken instead of
        // dividing by zero.
        const double t = length > 0 ? std::clamp((target - walked) / length, 0.0, 1.0) : 0.0;
        result.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
    return result;
}

StartSide startSide(const ReferenceStroke& stroke)
{
    // The start is compared with the middle of the stroke's box, and the larger offset names the
    // side. A start 400 right of the middle and 100 below it is Right; a tie goes to the
    // horizontal side. The stroke needs at least one point.
    const StrokePoint middle = boxOf(stroke.points).middle();
    const StrokePoint start = stroke.points.front();
    const double across = start.x - middle.x;
    const double down = start.y - middle.y;
    if (std::abs(across) >= std::abs(down))
        return across >= 0 ? StartSide::Right : StartSide::Left;
    return down <= 0 ? StartSide::Top : StartSide::Bottom;
}

// Keeps a pointer to the form, which must outlive this object. The height spans all strokes
// together, dots included, so one measure serves every tolerance: for a form 600 high, a start
// tolerance of 0.2 allows 120 units.
FormWriting::FormWriting(const FormStrokes& form, Placement placement, StrokeTolerance tolerance)
    : m_form(&form), m_placement(placement), m_tolerance(tolerance)
{
    Box box;
    for (const ReferenceStroke& stroke : form.strokes) {
        for (StrokePoint p : stroke.points)
            box.add(p);
    }
    m_height = std::max(box.bottom - box.top, kLeastHeight);
}

int FormWriting::due() const
{
    // Dots may be done out of order, so the number of strokes kept does not tell which is next;
    // the lowest index not yet in m_done does.
    for (int i = 0; i < int(m_form->strokes.size()); ++i) {
        if (std::find(m_done.begin(), m_done.end(), i) == m_done.end())
            return i;
    }
    return -1;
}

bool FormWriting::isDotDue(int index) const
{
    const int first = due();
    if (first < 0 || index < first)
        return false;
    // A dot is due only if nothing but dots lies between the first stroke due and it. With a body
    // at 0 and dots at 1, 2 and 3, once 0 and 2 are done, 1 and 3 are due, while 2 is already
    // taken.
    for (int i = first; i <= index; ++i) {
        if (m_form->strokes[std::size_t(i)].kind != StrokeKind::Dot)
            return false;
    }
    return std::find(m_done.begin(), m_done.end(), index) == m_done.end();
}

StrokePoint FormWriting::Frame::toTable(StrokePoint p) const
{
    return {tableMiddle.x + (p.x - learnerMiddle.x) * scale, tableMiddle.y + (p.y - learnerMiddle.y) * scale};
}

StrokePoint FormWriting::Frame::toLearner(StrokePoint p) const
{
    return {learnerMiddle.x + (p.x - tableMiddle.x) / scale, learnerMiddle.y + (p.y - tableMiddle.y) / scale};
}

StrokePoint FormWriting::toLearner(StrokePoint p) const
{
    return m_frame ? m_frame->toLearner(p) : p;
}

StrokeResult FormWriting::add(const std::vector<StrokePoint>& trace)
{
    std::optional<Frame> frame = m_frame;
    if (m_placement == Placement::OwnFrame && m_done.empty() && !trace.empty() && due() >= 0 &&
        m_form->strokes[std::size_t(due())].kind != StrokeKind::Dot) {
        // From memory the learner's first stroke sets where and how large
        // the form is: its box is laid over the first stroke's. Kept only
        // if the stroke is.
        const Box learner = boxOf(trace);
        const Box table = boxOf(m_form->strokes[std::size_t(due())].points);
        // A learner's diagonal of 500 against the table's 1000 asks for a scale of 2 and gets 1.6,
        // so the stroke is judged at 800 and the rest of the difference counts against its shape.
        // A trace without extent keeps its size.
        frame = Frame{learner.diagonal() > 0
                          ? std::clamp(table.diagonal() / learner.diagonal(), kLeastScale, kMostScale)
                          : 1.0,
                      learner.middle(), table.middle()};
    }
    const StrokeResult result = judge(trace, frame);
    if (result.verdict == StrokeVerdict::Right) {
        // The stroke judge matched is recorded, not the one due: with dots these can differ. The
        // frame is stored along with it, so a rejected first stroke leaves the next try free to
        // set its own.
        m_done.push_back(result.stroke);
        m_frame = frame;
    } else {
        ++m_mistakes;
    }
    return result;
}

StrokeResult FormWriting::judge(const std::vector<StrokePoint>& learnerTrace, const std::optional<Frame>& frame) const
{
    const int dueIndex = due();
    // With nothing due or nothing drawn, the result still names a valid index when the form has
    // strokes, and add counts it as a mistake.
    if (dueIndex < 0 || learnerTrace.empty())
        return {StrokeVerdict::OffShape, std::max(dueIndex, 0)};
    std::vector<StrokePoint> trace;
    trace.reserve(learnerTrace.size());
    for (StrokePoint p : learnerTrace)
        trace.push_back(frame ? frame->toTable(p) : p);

    const ReferenceStroke& reference = m_form->strokes[std::size_t(dueIndex)];
    const double length = pathLength(trace);
    if (reference.kind == StrokeKind::Dot) {
        // Length tells a tap from a stroke, measured after the frame is applied. At the least
        // height of 400 and a tapLength of 0.25, anything from 100 units up is a stroke.
        if (length >= m_tolerance.tapLength * m_height)
            return {StrokeVerdict::DotDue, dueIndex};
        // Any dot of the group still due may come first.
        const StrokePoint place = centroid(trace);
        int nearest = -1;
        double nearestDistance = std::numeric_limits<double>::max();
        for (int i = dueIndex; i < int(m_form->strokes.size()) && m_form->strokes[std::size_t(i)].kind == StrokeKind::Dot;
             ++i) {
            if (!isDotDue(i))
                continue;
            const double d = distance(place, m_form->strokes[std::size_t(i)].points.front());
            if (d < nearestDistance) {
                nearestDistance = d;
                nearest = i;
            }
        }
        if (nearest < 0 || nearestDistance > m_tolerance.dotPlace * m_height)
            return {StrokeVerdict::DotMisplaced, dueIndex};
        return {StrokeVerdict::Right, nearest};
    }

    const double referenceLength = pathLength(reference.points);
    // A short reference stroke must not be mistaken for a tap when it is written correctly, so the
    // limit falls to half its length: 75 for a reference of 150, instead of 100.
    if (length < std::min(m_tolerance.tapLength * m_height, referenceLength / 2)) {
        bool dotsLater = false;
        for (std::size_t i = std::size_t(dueIndex); i < m_form->strokes.size(); ++i)
            dotsLater = dotsLater || m_form->strokes[i].kind == StrokeKind::Dot;
        return {dotsLater ? StrokeVerdict::DotsComeLast : StrokeVerdict::OffShape, dueIndex};
    }
    const std::vector<StrokePoint> drawn = resampled(trace, kSamples);
    const std::vector<StrokePoint> wanted = resampled(reference.points, kSamples);
    const double forwards = meanDistance(drawn, wanted, false);
    const double backwards = meanDistance(drawn, wanted, true);
    const double allowed = m_tolerance.shape * m_height;
    // Tested before the start, because a reversed stroke also begins in the wrong place and would
    // be reported as StartElsewhere. It must fit better backwards than forwards, so a nearly
    // closed shape that fits both ways is not called reversed without cause.
    if (backwards < forwards && backwards <= allowed)
        return {StrokeVerdict::Reversed, dueIndex};
    if (distance(drawn.front(), wanted.front()) > m_tolerance.start * m_height)
        return {StrokeVerdict::StartElsewhere, dueIndex};
    if (forwards > allowed)
        return {StrokeVerdict::OffShape, dueIndex};
    return {StrokeVerdict::Right, dueIndex};
}

void FormWriting::undo()
{
    // Strokes come off in the order written, which for dots need not be the table's order. With
    // the last one gone the frame goes too, and the next first stroke sets a new one. The count of
    // mistakes stays.
    if (!m_done.empty())
        m_done.pop_back();
    if (m_done.empty())
        m_frame.reset();
}

void FormWriting::clear()
{
    m_done.clear();
    m_frame.reset();
}

}  // namespace lesson
