// SPDX-License-Identifier: GPL-3.0-or-later
// The stroke table's draft, taken from the lesson's Naskh face, and the
// sheets a teacher reviews it on; run by hand, never by the build:
//   make_stroke_table draft <strokes.tsv>
//       writes a draft table for every form of every letter (it replaces
//       the file, and with it every correction made by hand)
//   make_stroke_table sheets <strokes.tsv> <folder>
//       draws every form with the table's strokes numbered and arrowed,
//       seven letters to a sheet (or only the letters named, "ب ت"), and
//       prints how much of each form's skeleton the strokes cover
#include "lessons/LetterForms.h"
#include "lessons/StrokeTable.h"
#include "tools/GlyphSkeleton.h"
#include "writing/FormGlyph.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

using namespace lesson;

namespace {

// Branches of the skeleton shorter than this are the thinning's whiskers at
// a thick stroke's end, not strokes.
constexpr double kWhisker = 56;
// How far a drafted line may stray from the skeleton, and how far apart its
// points may lie, so that an animation through them follows the ink.
constexpr double kTolerance = 4;
constexpr double kLongestStep = 60;

using Pixel = QPoint;

struct PixelLess {
    bool operator()(QPoint a, QPoint b) const { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); }
    bool operator()(const std::pair<QPoint, QPoint>& a, const std::pair<QPoint, QPoint>& b) const
    {
        return a.first != b.first ? (*this)(a.first, b.first) : (*this)(a.second, b.second);
    }
};

// The skeleton as a graph: nodes where lines end or meet, edges the pixel
// chains between them.
struct Edge {
    int from = 0;
    int to = 0;
    std::vector<Pixel> pixels;  // from `from`'s pixel to `to`'s
    bool removed = false;
    double length() const { return double(pixels.size()) * GlyphRaster::kUnitsPerPixel; }
};

struct Graph {
    std::vector<Pixel> nodes;
    std::vector<Edge> edges;

    std::vector<int> edgesAt(int node) const
    {
        std::vector<int> at;
        for (std::size_t i = 0; i < edges.size(); ++i) {
            if (edges[i].removed)
                continue;
            if (edges[i].from == node)
                at.push_back(int(i));
            if (edges[i].to == node && edges[i].from != node)
                at.push_back(int(i));
        }
        return at;
    }
    int degree(int node) const
    {
        int d = 0;
        for (const Edge& e : edges) {
            if (!e.removed)
                d += (e.from == node) + (e.to == node);
        }
        return d;
    }
};

// Neighbours that join two pixels: a diagonal step is left out where a
// pixel beside both makes the same join, so a staircase is a line, not a
// chain of little triangles.
std::vector<Pixel> linked(const GlyphRaster& skeleton, Pixel p)
{
    std::vector<Pixel> out;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if ((dx == 0 && dy == 0) || !skeleton.ink(p + Pixel(dx, dy)))
                continue;
            if (dx != 0 && dy != 0 && (skeleton.ink(p + Pixel(dx, 0)) || skeleton.ink(p + Pixel(0, dy))))
                continue;
            out.push_back(p + Pixel(dx, dy));
        }
    }
    return out;
}

Graph graphOf(const GlyphRaster& skeleton)
{
    Graph graph;
    std::map<Pixel, int, PixelLess> nodeOf;
    std::vector<Pixel> all;
    for (int y = 0; y < skeleton.height(); ++y) {
        for (int x = 0; x < skeleton.width(); ++x) {
            if (skeleton.ink(x, y))
                all.push_back(Pixel(x, y));
        }
    }
    // Neighbouring fork pixels are one fork.
    for (const Pixel p : all) {
        const std::size_t n = linked(skeleton, p).size();
        if (n == 2 || nodeOf.count(p))
            continue;
        const int id = int(graph.nodes.size());
        graph.nodes.push_back(p);
        std::vector<Pixel> todo{p};
        nodeOf[p] = id;
        while (!todo.empty()) {
            const Pixel q = todo.back();
            todo.pop_back();
            for (const Pixel r : linked(skeleton, q)) {
                if (!nodeOf.count(r) && linked(skeleton, r).size() > 2 && n > 2) {
                    nodeOf[r] = id;
                    todo.push_back(r);
                }
            }
        }
    }
    // Steps out of a node already walked, so that no edge is walked twice.
    std::set<std::pair<Pixel, Pixel>, PixelLess> walked;
    std::set<Pixel, PixelLess> onEdge;
    auto walk = [&](Pixel start, Pixel next) {
        Edge edge;
        edge.from = nodeOf.at(start);
        edge.pixels = {start};
        Pixel previous = start;
        Pixel here = next;
        while (!nodeOf.count(here)) {
            edge.pixels.push_back(here);
            onEdge.insert(here);
            Pixel step = previous;
            for (const Pixel r : linked(skeleton, here)) {
                if (r != previous && !(nodeOf.count(r) && nodeOf.at(r) == edge.from && edge.pixels.size() < 3)) {
                    step = r;
                    break;
                }
            }
            if (step == previous)
                break;
            previous = here;
            here = step;
        }
        if (!nodeOf.count(here))
            return;  // a line ending where no node is: only a thinning's stray pixel
        edge.pixels.push_back(here);
        edge.to = nodeOf.at(here);
        walked.insert({here, previous});
        graph.edges.push_back(std::move(edge));
    };
    for (const auto& [p, id] : nodeOf) {
        for (const Pixel r : linked(skeleton, p)) {
            if (nodeOf.count(r) || walked.count({p, r}) || onEdge.count(r))
                continue;
            walked.insert({p, r});
            walk(p, r);
        }
    }
    // Rings with no fork on them (ه alone, a dot's hole): one node anywhere.
    for (const Pixel p : all) {
        if (nodeOf.count(p) || onEdge.count(p))
            continue;
        const int id = int(graph.nodes.size());
        graph.nodes.push_back(p);
        nodeOf[p] = id;
        const std::vector<Pixel> around = linked(skeleton, p);
        walk(p, around.front());
    }
    return graph;
}

// Drops whiskers, and joins the two edges of a node left with two.
void prune(Graph& graph)
{
    for (int round = 0; round < 3; ++round) {
        for (Edge& e : graph.edges) {
            if (e.removed || e.length() >= kWhisker || e.from == e.to)
                continue;
            const int df = graph.degree(e.from);
            const int dt = graph.degree(e.to);
            if ((df == 1 && dt >= 3) || (dt == 1 && df >= 3))
                e.removed = true;
        }
    }
    for (std::size_t node = 0; node < graph.nodes.size(); ++node) {
        const std::vector<int> at = graph.edgesAt(int(node));
        if (at.size() != 2 || graph.degree(int(node)) != 2)
            continue;
        Edge& a = graph.edges[std::size_t(at[0])];
        Edge& b = graph.edges[std::size_t(at[1])];
        if (a.from == a.to)
            continue;
        std::vector<Pixel> ap = a.pixels;
        if (a.from == int(node))
            std::reverse(ap.begin(), ap.end());  // ends at node
        std::vector<Pixel> bp = b.pixels;
        int bFar = b.to;
        if (b.to == int(node)) {
            std::reverse(bp.begin(), bp.end());
            bFar = b.from;
        }
        const int aFar = a.from == int(node) ? a.to : a.from;
        ap.insert(ap.end(), bp.begin() + 1, bp.end());
        b.removed = true;
        a.from = aFar;
        a.to = bFar;
        a.pixels = std::move(ap);
    }
}

// The edge's pixels walked away from `node`.
std::vector<Pixel> walkFrom(const Edge& edge, int node, bool reversed)
{
    std::vector<Pixel> p = edge.pixels;
    if ((edge.from != node) != reversed)
        std::reverse(p.begin(), p.end());
    return p;
}

std::vector<double> distancesTo(const Graph& graph, int target)
{
    std::vector<double> d(graph.nodes.size(), std::numeric_limits<double>::infinity());
    if (target < 0)
        return std::vector<double>(graph.nodes.size(), 0);
    d[std::size_t(target)] = 0;
    for (std::size_t round = 0; round < graph.nodes.size(); ++round) {
        for (const Edge& e : graph.edges) {
            if (e.removed)
                continue;
            d[std::size_t(e.from)] = std::min(d[std::size_t(e.from)], d[std::size_t(e.to)] + e.length());
            d[std::size_t(e.to)] = std::min(d[std::size_t(e.to)], d[std::size_t(e.from)] + e.length());
        }
    }
    return d;
}

// How high the first stretch of an edge climbs, walked from `node`: rings
// are begun upwards.
double rise(const Edge& edge, int node, bool reversed)
{
    const std::vector<Pixel> p = walkFrom(edge, node, reversed);
    const std::size_t n = std::min<std::size_t>(p.size() - 1, 8);
    return p.front().y() - p[n].y();
}

// One pen movement over every edge: from `start`, dead ends and rings taken
// before the way on to `end`, the pen going back over ink only where the
// shape leaves no other way.
std::vector<Pixel> trace(const Graph& graph, int start, int end)
{
    const std::vector<double> toEnd = distancesTo(graph, end);
    std::vector<bool> done(graph.edges.size(), false);
    for (std::size_t i = 0; i < graph.edges.size(); ++i)
        done[i] = graph.edges[i].removed;
    std::vector<Pixel> path{graph.nodes[std::size_t(start)]};
    int here = start;
    auto farEnd = [&](const Edge& e, int node) { return e.from == node ? e.to : e.from; };
    auto go = [&](int edgeIndex, bool reversed) {
        const Edge& e = graph.edges[std::size_t(edgeIndex)];
        const std::vector<Pixel> p = walkFrom(e, here, reversed);
        path.insert(path.end(), p.begin() + 1, p.end());
        here = e.from == e.to ? here : farEnd(e, here);
    };
    while (true) {
        int best = -1;
        double bestScore = -1e18;
        bool bestReversed = false;
        for (const int i : graph.edgesAt(here)) {
            if (done[std::size_t(i)])
                continue;
            const Edge& e = graph.edges[std::size_t(i)];
            const int far = farEnd(e, here);
            // A ring back to here, or a second way to the same fork, is a ring.
            bool ring = e.from == e.to;
            for (const int j : graph.edgesAt(here)) {
                if (j != i && !done[std::size_t(j)] && farEnd(graph.edges[std::size_t(j)], here) == far)
                    ring = true;
            }
            double score = toEnd[std::size_t(far)] + (ring ? 1e6 + rise(e, here, false) : 0);
            bool reversed = false;
            if (e.from == e.to && rise(e, here, true) > rise(e, here, false)) {
                reversed = true;
                score = toEnd[std::size_t(far)] + 1e6 + rise(e, here, true);
            }
            if (score > bestScore) {
                bestScore = score;
                best = i;
                bestReversed = reversed;
            }
        }
        if (best >= 0) {
            done[std::size_t(best)] = true;
            go(best, bestReversed);
            continue;
        }
        // Back over ink to the nearest fork with an edge not yet drawn.
        std::vector<double> d(graph.nodes.size(), std::numeric_limits<double>::infinity());
        std::vector<int> via(graph.nodes.size(), -1);
        d[std::size_t(here)] = 0;
        for (std::size_t round = 0; round < graph.nodes.size(); ++round) {
            for (std::size_t i = 0; i < graph.edges.size(); ++i) {
                const Edge& e = graph.edges[i];
                if (e.removed)
                    continue;
                for (const auto& [a, b] : {std::pair(e.from, e.to), std::pair(e.to, e.from)}) {
                    if (d[std::size_t(a)] + e.length() < d[std::size_t(b)]) {
                        d[std::size_t(b)] = d[std::size_t(a)] + e.length();
                        via[std::size_t(b)] = int(i);
                    }
                }
            }
        }
        int target = -1;
        for (std::size_t n = 0; n < graph.nodes.size(); ++n) {
            bool open = false;
            for (const int i : graph.edgesAt(int(n)))
                open = open || !done[std::size_t(i)];
            if (open && (target < 0 || d[n] < d[std::size_t(target)]))
                target = int(n);
        }
        if (target < 0 || std::isinf(d[std::size_t(target)]))
            break;
        std::vector<int> route;
        for (int n = target; n != here; n = farEnd(graph.edges[std::size_t(via[std::size_t(n)])], n))
            route.push_back(via[std::size_t(n)]);
        std::reverse(route.begin(), route.end());
        for (const int i : route)
            go(i, false);
    }
    return path;
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

void simplify(const std::vector<QPointF>& in, std::size_t first, std::size_t last, std::vector<bool>& keep)
{
    double worst = 0;
    std::size_t at = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        ReferenceStroke segment{StrokeKind::Body, {{in[first].x(), in[first].y()}, {in[last].x(), in[last].y()}}};
        const double d = distanceToStroke(in[i], segment);
        if (d > worst) {
            worst = d;
            at = i;
        }
    }
    if (worst > kTolerance) {
        keep[at] = true;
        simplify(in, first, at, keep);
        simplify(in, at, last, keep);
    }
}

// The pixel path as the table's points: few, but never far apart.
std::vector<StrokePoint> pointsOf(const GlyphRaster& frame, const std::vector<Pixel>& path)
{
    std::vector<QPointF> units;
    for (const Pixel p : path)
        units.push_back(frame.unitsOf(p));
    std::vector<bool> keep(units.size(), false);
    keep.front() = keep.back() = true;
    if (units.size() > 2)
        simplify(units, 0, units.size() - 1, keep);
    std::vector<QPointF> kept;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (keep[i])
            kept.push_back(units[i]);
    }
    std::vector<StrokePoint> points;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) {
            const int steps = int(std::ceil(distance(kept[i - 1], kept[i]) / kLongestStep));
            for (int s = 1; s < steps; ++s) {
                const QPointF p = kept[i - 1] + (kept[i] - kept[i - 1]) * (double(s) / steps);
                points.push_back({std::round(p.x()), std::round(p.y())});
            }
        }
        points.push_back({std::round(kept[i].x()), std::round(kept[i].y())});
    }
    return points;
}

// Where the letter's body begins.
enum class Start {
    RightEnd,   // its right-hand end, or the fork nearest it
    Top,        // the top of its upright, or of its head
    Hook,       // the tip of the hook on the left of its head
    LoopJoint,  // the fork where its loop meets the rest, the loop then begun upwards
};

Start startOf(std::string_view letter, LetterForm form)
{
    const bool joinedBefore = form == LetterForm::Medial || form == LetterForm::Final;
    // ل is begun at its top in every form; ا alone too, but joined it rises
    // from the stroke that joins it. The heads of ج ح خ are begun at their
    // hook's tip, those of ع غ at the tip of the open head, and joined kāf,
    // once its top stroke is cut off, at the corner the two met.
    if (letter == "ل" || (letter == "ا" && !joinedBefore) || (letter == "ك" && (form == LetterForm::Isolated || form == LetterForm::Initial)))
        return Start::Top;
    if (!joinedBefore && (letter == "ج" || letter == "ح" || letter == "خ"))
        return Start::Hook;
    if (!joinedBefore && (letter == "ع" || letter == "غ"))
        return Start::Top;
    if (!joinedBefore && (letter == "ص" || letter == "ض" || letter == "ط" || letter == "ظ" || letter == "م"))
        return Start::LoopJoint;
    return Start::RightEnd;
}

int pickStart(const Graph& graph, Start rule, double rightmost, double middle = 0)
{
    int best = -1;
    auto better = [&](int n, auto key) { return best < 0 || key(graph.nodes[std::size_t(n)]) > key(graph.nodes[std::size_t(best)]); };
    for (std::size_t n = 0; n < graph.nodes.size(); ++n) {
        const int d = graph.degree(int(n));
        if (d == 0)
            continue;
        switch (rule) {
        case Start::Top:
            if (d == 1 && better(int(n), [](Pixel p) { return -p.y(); }))
                best = int(n);
            break;
        case Start::Hook:
            if (d == 1 && graph.nodes[n].y() < middle && better(int(n), [](Pixel p) { return -p.x(); }))
                best = int(n);
            break;
        case Start::LoopJoint:
            if (d >= 3 && better(int(n), [](Pixel p) { return p.x(); }))
                best = int(n);
            break;
        case Start::RightEnd:
            if (d == 1 && better(int(n), [](Pixel p) { return p.x(); }))
                best = int(n);
            break;
        }
    }
    if (best < 0 || (rule == Start::RightEnd && rightmost - graph.nodes[std::size_t(best)].x() > 15)) {
        best = -1;
        for (std::size_t n = 0; n < graph.nodes.size(); ++n) {
            if (graph.degree(int(n)) > 0 && better(int(n), [](Pixel p) { return p.x(); }))
                best = int(n);
        }
    }
    if (best < 0)
        throw std::runtime_error("the skeleton has no line");
    return best;
}

// The upright of ط ظ and the oblique top of joined kāf: the branch that
// rises highest, cut off the body at its fork.
std::vector<Pixel> cutTopBranch(Graph& graph)
{
    int best = -1;
    int top = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < graph.edges.size(); ++i) {
        const Edge& e = graph.edges[i];
        if (e.removed || e.from == e.to)
            continue;
        for (const int end : {e.from, e.to}) {
            const int other = end == e.from ? e.to : e.from;
            if (graph.degree(end) == 1 && graph.degree(other) >= 3 && graph.nodes[std::size_t(end)].y() < top) {
                top = graph.nodes[std::size_t(end)].y();
                best = int(i);
            }
        }
    }
    if (best < 0)
        throw std::runtime_error("no branch rises above the body");
    Edge& e = graph.edges[std::size_t(best)];
    e.removed = true;
    const int topNode = graph.degree(e.from) == 0 ? e.from : e.to;
    std::vector<Pixel> branch = walkFrom(e, topNode, false);
    prune(graph);
    return branch;
}

// Joined kāf's oblique top stroke: from the top down to the sharp corner
// where it turns back to the right, the first point where the branch stops
// going left. It is cut off there, the corner left as the body's top.
std::vector<Pixel> cutKafBar(Graph& graph)
{
    int top = -1;
    for (std::size_t n = 0; n < graph.nodes.size(); ++n) {
        if (graph.degree(int(n)) == 1 && (top < 0 || graph.nodes[n].y() < graph.nodes[std::size_t(top)].y()))
            top = int(n);
    }
    if (top < 0)
        throw std::runtime_error("kāf has no top");
    const int edgeIndex = graph.edgesAt(top).front();
    Edge& edge = graph.edges[std::size_t(edgeIndex)];
    const std::vector<Pixel> pixels = walkFrom(edge, top, false);
    const int other = edge.from == top ? edge.to : edge.from;
    std::size_t corner = 0;
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        if (pixels[i].x() < pixels[corner].x())
            corner = i;
        else if (pixels[i].x() > pixels[corner].x() + 5)
            break;
    }
    if (corner == 0 || corner + 1 >= pixels.size())
        throw std::runtime_error("kāf's top stroke has no corner");
    edge.removed = true;
    const int cornerNode = int(graph.nodes.size());
    graph.nodes.push_back(pixels[corner]);
    Edge rest;
    rest.from = cornerNode;
    rest.to = other;
    rest.pixels.assign(pixels.begin() + std::ptrdiff_t(corner), pixels.end());
    graph.edges.push_back(std::move(rest));
    return std::vector<Pixel>(pixels.begin(), pixels.begin() + std::ptrdiff_t(corner) + 1);
}

FormStrokes draft(std::string_view letter, LetterForm form)
{
    const GlyphRaster raster(formOutline(letter, form));
    const std::vector<InkPiece> pieces = inkPieces(raster, letter);
    FormStrokes strokes{std::string(letter), form, {}};
    const GlyphRaster body = pieceRaster(raster, pieces.front());
    Graph graph = graphOf(skeletonOf(body));
    prune(graph);

    std::vector<ReferenceStroke> after;
    const bool joinedAfter = form == LetterForm::Initial || form == LetterForm::Medial;
    if (letter == "ط" || letter == "ظ")
        after.push_back({StrokeKind::Stem, pointsOf(raster, cutTopBranch(graph))});
    if (letter == "ك" && joinedAfter)
        after.push_back({StrokeKind::Bar, pointsOf(raster, cutKafBar(graph))});

    int rightmost = 0;
    int top = std::numeric_limits<int>::max();
    int bottom = 0;
    for (const Pixel p : pieces.front().pixels) {
        rightmost = std::max(rightmost, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    int start = pickStart(graph, startOf(letter, form), rightmost, (top + bottom) / 2.0);
    // A form joined on its right is begun where the join comes in, even
    // where a tail reaches further right (final ع).
    if ((form == LetterForm::Medial || form == LetterForm::Final) && startOf(letter, form) == Start::RightEnd) {
        int join = -1;
        for (std::size_t n = 0; n < graph.nodes.size(); ++n) {
            const QPointF at = raster.unitsOf(graph.nodes[n]);
            if (graph.degree(int(n)) == 1 && at.y() > -kJoinBand && at.y() < kJoinBand / 4 &&
                (join < 0 || graph.nodes[n].x() > graph.nodes[std::size_t(join)].x()))
                join = int(n);
        }
        if (join >= 0)
            start = join;
    }
    // The pen ends at the end farthest along the ink from where it began.
    const std::vector<double> fromStart = distancesTo(graph, start);
    int end = -1;
    for (std::size_t n = 0; n < graph.nodes.size(); ++n) {
        if (int(n) != start && graph.degree(int(n)) == 1 && !std::isinf(fromStart[n]) &&
            (end < 0 || fromStart[n] > fromStart[std::size_t(end)]))
            end = int(n);
    }
    strokes.strokes.push_back({StrokeKind::Body, pointsOf(raster, trace(graph, start, end))});
    strokes.strokes.insert(strokes.strokes.end(), after.begin(), after.end());

    for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
        if (piece->role == InkRole::Sign) {
            Graph sign = graphOf(skeletonOf(pieceRaster(raster, *piece)));
            prune(sign);
            const int from = pickStart(sign, Start::RightEnd, piece->bounds.right());
            strokes.strokes.push_back({StrokeKind::Bar, pointsOf(raster, trace(sign, from, -1))});
        }
    }
    for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
        if (piece->role == InkRole::Dot)
            strokes.strokes.push_back({StrokeKind::Dot, {{std::round(piece->centre.x()), std::round(piece->centre.y())}}});
    }
    return strokes;
}

constexpr std::string_view kHeader = R"(# SPDX-License-Identifier: GPL-3.0-or-later
# How every form of every letter is written, for the Writing page: its
# animation draws these strokes, and a learner's strokes are checked against
# them. One row per stroke, a form's strokes in writing order.
#
# letter  the letter as written alone
# form    isolated, initial, medial or final
# stroke  the stroke's number in the form, from 1
# kind    body: the letter's main line, one pen movement, always stroke 1
#         bar:  kāf's oblique top stroke, or the small sign inside its end form
#         stem: the upright of ط and ظ, written after the loop
#         dot:  one dot; the form's dots come last, right to left
# points  "x,y x,y ..." in the order the pen moves; a dot is one point, its
#         middle. In thousandths of an em of the lesson's face (Noto Naskh
#         Arabic), from where the form's text starts on its baseline, x to the
#         right, y downwards: ink above the baseline has y below 0.
#
# Drafted from the face by tools/make_stroke_table (its skeleton traced from
# the body's right-hand end), then reviewed on the tool's sheets against how
# Naskh is taught (a teacher's review is still to come) and corrected by hand
# where the draft and Naskh disagree: ه alone begun at
# its ear, ه initial traced as one line through both its eyes, final و begun
# at its join, and joined ص ض ط ظ running along the baseline to the loop's
# joint and closing the loop from there, as they do alone. Drafting again
# drops those corrections.
# letter | form | stroke | kind | points
)";

// False when some form could not be drafted; the others are written.
bool writeDraft(const char* path)
{
    bool whole = true;
    std::ostringstream out;
    out << kHeader;
    for (const std::string_view letter : alphabet()) {
        for (const LetterForm form : formsOf(letter)) {
            FormStrokes strokes;
            try {
                strokes = draft(letter, form);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "make_stroke_table: %s: %s\n", writingItem(letter, form).c_str(), error.what());
                whole = false;
                continue;
            }
            for (std::size_t i = 0; i < strokes.strokes.size(); ++i) {
                const ReferenceStroke& s = strokes.strokes[i];
                out << letter << " | " << formName(form) << " | " << i + 1 << " | " << kindName(s.kind) << " |";
                for (const StrokePoint& p : s.points)
                    out << ' ' << int(p.x) << ',' << int(p.y);
                out << '\n';
            }
        }
    }
    std::ofstream(path) << out.str();
    return whole;
}

void drawArrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1e-6)
        return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const double size = 28;
    QPolygonF head{to, to - u * size + n * size * 0.45, to - u * size - n * size * 0.45};
    painter.setBrush(colour);
    painter.drawPolygon(head);
}

void writeSheets(const char* tablePath, const QString& folder, const std::vector<std::string_view>& letters)
{
    QFile file(QString::fromLocal8Bit(tablePath));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("cannot read ") + tablePath);
    const QByteArray bytes = file.readAll();
    const StrokeTable table = StrokeTable::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    QDir().mkpath(folder);
    constexpr int kPerSheet = 7;
    constexpr double kCell = 1400;  // units
    // Letters asked for by name are drawn at twice the size.
    const double kScale = letters.size() < alphabet().size() ? 0.5 : 0.25;
    const std::array<QColor, 6> colours{QColor(200, 30, 30), QColor(30, 90, 220), QColor(20, 150, 40),
                                        QColor(200, 120, 0), QColor(150, 30, 180), QColor(0, 150, 160)};
    for (std::size_t first = 0; first < letters.size(); first += kPerSheet) {
        const std::size_t rows = std::min<std::size_t>(kPerSheet, letters.size() - first);
        QImage sheet(int(4 * kCell * kScale), int(double(rows) * kCell * kScale), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        for (std::size_t row = 0; row < kPerSheet && first + row < letters.size(); ++row) {
            const std::string_view letter = letters[first + row];
            for (const LetterForm form : formsOf(letter)) {
                // Forms read right to left: isolated in the right-hand column.
                const int column = 3 - int(form);
                painter.save();
                painter.scale(kScale, kScale);
                painter.translate(column * kCell + 250, row * kCell + 950);
                painter.setPen(QPen(QColor(220, 220, 220), 4));
                painter.drawRect(QRectF(-250, -950, kCell, kCell));
                const QPainterPath outline = formOutline(letter, form);
                painter.fillPath(outline, QColor(175, 175, 175));
                painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
                painter.drawLine(QPointF(-200, 0), QPointF(kCell - 300, 0));
                const FormStrokes* strokes = table.find(letter, form);
                if (!strokes) {
                    painter.restore();
                    continue;
                }
                QFont font;
                font.setPixelSize(70);
                font.setBold(true);
                painter.setFont(font);
                for (std::size_t i = 0; i < strokes->strokes.size(); ++i) {
                    const ReferenceStroke& s = strokes->strokes[i];
                    const QColor colour = colours[i % colours.size()];
                    QPolygonF line;
                    for (const StrokePoint& p : s.points)
                        line << QPointF(p.x, p.y);
                    painter.setPen(QPen(colour, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                    painter.setBrush(Qt::NoBrush);
                    painter.drawPolyline(line);
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(colour);
                    for (const QPointF p : line)
                        painter.drawEllipse(p, 9, 9);
                    painter.drawEllipse(line.front(), 24, 24);
                    for (qsizetype k = 1; k < line.size(); k += 3)
                        drawArrow(painter, line[k - 1], line[k], colour);
                    if (line.size() > 1)
                        drawArrow(painter, line[line.size() - 2], line.back(), colour);
                    painter.setPen(colour);
                    painter.drawText(line.front() + QPointF(26, -26), QString::number(i + 1));
                }
                const GlyphRaster raster(outline);
                const double coverage = skeletonCoverage(skeletonOf(raster), strokes->strokes, 40);
                painter.setPen(Qt::black);
                font.setPixelSize(60);
                font.setBold(false);
                painter.setFont(font);
                painter.drawText(QPointF(-200, 380),
                                 QStringLiteral("%1 %2  %3%").arg(QString::fromUtf8(letter.data(), letter.size()),
                                                                  QString::fromUtf8(formName(form).data(), formName(form).size()))
                                     .arg(coverage * 100, 0, 'f', 0));
                painter.restore();
                std::printf("%s %s coverage %.1f%%\n", std::string(letter).c_str(), std::string(formName(form)).c_str(),
                            coverage * 100);
            }
        }
        painter.end();
        sheet.save(QStringLiteral("%1/strokes-%2.png").arg(folder).arg(first / kPerSheet + 1));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        if (argc == 3 && std::string_view(argv[1]) == "draft") {
            return writeDraft(argv[2]) ? 0 : 1;
        }
        if ((argc == 4 || argc == 5) && std::string_view(argv[1]) == "sheets") {
            std::vector<std::string_view> letters = alphabet();
            if (argc == 5) {
                // Only these letters, on one sheet of their own.
                letters.clear();
                std::string_view asked = argv[4];
                while (!asked.empty()) {
                    const std::size_t space = std::min(asked.find(' '), asked.size());
                    if (space > 0)
                        letters.push_back(asked.substr(0, space));
                    asked.remove_prefix(std::min(space + 1, asked.size()));
                }
            }
            writeSheets(argv[2], QString::fromLocal8Bit(argv[3]), letters);
            return 0;
        }
        std::fputs("usage: make_stroke_table draft <strokes.tsv>\n"
                   "       make_stroke_table sheets <strokes.tsv> <folder> [letters]\n",
                   stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_stroke_table: %s\n", error.what());
    }
    return 1;
}
