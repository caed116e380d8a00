// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/GlyphSkeleton.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace lesson {

namespace {

// Enough blank around the ink that a pixel's neighbours always exist and a
// reach of a few dozen units never leaves the frame.
constexpr int kMargin = 16;

// Neighbours clockwise from north, as the thinning counts them.
constexpr std::array<QPoint, 8> kAround{QPoint(0, -1), QPoint(1, -1), QPoint(1, 0), QPoint(1, 1),
                                        QPoint(0, 1),  QPoint(-1, 1), QPoint(-1, 0), QPoint(-1, -1)};

// Projects p onto the line through a and b and clamps to the segment, so a point past an end is
// measured to that end: for a (0,0), b (10,0), p (13,4), t is 1.3, cut to 1, and the distance is
// 5. When a and b coincide, t stays 0, which avoids dividing by zero.
double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

}  // namespace

GlyphRaster::GlyphRaster(int width, int height, QPointF origin)
    : m_width(width), m_height(height), m_origin(origin), m_pixels(std::size_t(width) * height, 0)
{
}

GlyphRaster::GlyphRaster(const QPainterPath& outline)
{
    const QRectF box = outline.boundingRect();
    // The origin lies on a whole multiple of the pixel size: a left edge at 10 units gives
    // floor(2.5) - 16 = -14 pixels, so -56 units.
    m_origin = QPointF(std::floor(box.left() / kUnitsPerPixel) - kMargin, std::floor(box.top() / kUnitsPerPixel) - kMargin) *
               kUnitsPerPixel;
    // The extra pixel covers a box that starts partway into one: 8 units from 10 to 18 is two
    // pixels wide but touches three columns.
    m_width = int(std::ceil(box.width() / kUnitsPerPixel)) + 2 * kMargin + 1;
    m_height = int(std::ceil(box.height() / kUnitsPerPixel)) + 2 * kMargin + 1;
    m_pixels.assign(std::size_t(m_width) * m_height, 0);

    QImage image(m_width, m_height, QImage::Format_Grayscale8);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Points pass through these in reverse order: the origin is taken off in units first, then
        // the result is scaled to pixels.
        painter.scale(1 / kUnitsPerPixel, 1 / kUnitsPerPixel);
        painter.translate(-m_origin);
        painter.fillPath(outline, Qt::white);
    }
    for (int y = 0; y < m_height; ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < m_width; ++x)
            m_pixels[std::size_t(y) * m_width + x] = line[x] >= 128;
    }
}

int GlyphRaster::inkCount() const
{
    // Counting the value 1 is enough because both the constructor and set store a bool, so a pixel
    // is 0 or 1.
    return int(std::count(m_pixels.begin(), m_pixels.end(), 1));
}

QPointF GlyphRaster::unitsOf(QPoint pixel) const
{
    return m_origin + QPointF(pixel.x() + 0.5, pixel.y() + 0.5) * kUnitsPerPixel;
}

QPoint GlyphRaster::pixelOf(QPointF units) const
{
    const QPointF p = (units - m_origin) / kUnitsPerPixel;
    // Floor, not a plain cast, keeps points left of or above the frame outside it: -0.25 becomes
    // -1, where a cast would give 0.
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

bool GlyphRaster::inkNear(QPointF units, double reach) const
{
    const QPoint centre = pixelOf(units);
    // One pixel more than the reach, since the point need not lie at a pixel's centre. The square
    // may stick out of the frame, where ink() answers false; the exact distance is tested below.
    const int r = int(std::ceil(reach / kUnitsPerPixel)) + 1;
    for (int y = centre.y() - r; y <= centre.y() + r; ++y) {
        for (int x = centre.x() - r; x <= centre.x() + r; ++x) {
            if (!ink(x, y))
                continue;
            const QPointF d = unitsOf(QPoint(x, y)) - units;
            if (std::hypot(d.x(), d.y()) <= reach)
                return true;
        }
    }
    return false;
}

std::vector<InkPiece> inkPieces(const GlyphRaster& raster, std::string_view letter)
{
    std::vector<InkPiece> pieces;
    std::vector<std::uint8_t> seen(std::size_t(raster.width()) * raster.height(), 0);
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            if (!raster.ink(x, y) || seen[std::size_t(y) * raster.width() + x])
                continue;
            InkPiece piece;
            std::vector<QPoint> todo{QPoint(x, y)};
            // Pixels are marked when queued, not when taken out, so none enters the list twice.
            seen[std::size_t(y) * raster.width() + x] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                piece.pixels.push_back(p);
                for (const QPoint step : kAround) {
                    const QPoint q = p + step;
                    // This index is formed before ink(q) checks the range, so ink must not touch
                    // the frame's edge; the margin around an outline sees to that.
                    std::uint8_t& mark = seen[std::size_t(q.y()) * raster.width() + q.x()];
                    if (raster.ink(q) && !mark) {
                        mark = 1;
                        todo.push_back(q);
                    }
                }
            }
            QPointF sum;
            double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
            for (const QPoint p : piece.pixels) {
                const QPointF u = raster.unitsOf(p);
                sum += u;
                left = std::min(left, u.x());
                right = std::max(right, u.x());
                top = std::min(top, u.y());
                bottom = std::max(bottom, u.y());
            }
            piece.centre = sum / double(piece.pixels.size());
            // The extremes are pixel centres, so half a pixel is added on each side: a piece of
            // one pixel measures 4 by 4 units.
            piece.bounds = QRectF(QPointF(left, top), QPointF(right, bottom))
                               .adjusted(-GlyphRaster::kUnitsPerPixel / 2, -GlyphRaster::kUnitsPerPixel / 2,
                                         GlyphRaster::kUnitsPerPixel / 2, GlyphRaster::kUnitsPerPixel / 2);
            pieces.push_back(std::move(piece));
        }
    }
    if (pieces.empty())
        return pieces;
    // The largest piece must come first before roles are given out; the second sort starts after
    // it and leaves it in front.
    std::sort(pieces.begin(), pieces.end(),
              [](const InkPiece& a, const InkPiece& b) { return a.pixels.size() > b.pixels.size(); });
    pieces.front().role = InkRole::Body;
    // Kāf has no dots: the small piece beside its body is its sign.
    for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece)
        piece->role = letter == "ك" ? InkRole::Sign : InkRole::Dot;
    std::sort(pieces.begin() + 1, pieces.end(), [](const InkPiece& a, const InkPiece& b) {
        // Y grows downwards, so of two pieces at the same x the upper comes first.
        return a.centre.x() != b.centre.x() ? a.centre.x() > b.centre.x() : a.centre.y() < b.centre.y();
    });
    return pieces;
}

// The piece keeps the whole form's frame, so pixel and unit positions mean the same in both
// rasters.
GlyphRaster pieceRaster(const GlyphRaster& frame, const InkPiece& piece)
{
    GlyphRaster raster = frame.blank();
    for (const QPoint p : piece.pixels)
        raster.set(p, true);
    return raster;
}

GlyphRaster skeletonOf(const GlyphRaster& raster)
{
    GlyphRaster thin = raster;
    std::vector<QPoint> doomed;
    for (bool changed = true; changed;) {
        changed = false;
        // The first pass takes pixels whose east or south side is blank, or whose north and west
        // both are; the second swaps the sides. Peeling from opposite sides in turn keeps a line
        // two pixels thick from vanishing in one go.
        for (int pass = 0; pass < 2; ++pass) {
            // Pixels are only collected during the scan and erased after it, so every decision in
            // a pass sees the same picture, whatever the scan order.
            doomed.clear();
            for (int y = 1; y + 1 < thin.height(); ++y) {
                for (int x = 1; x + 1 < thin.width(); ++x) {
                    const QPoint p(x, y);
                    if (!thin.ink(p))
                        continue;
                    std::array<bool, 8> n{};
                    int count = 0;
                    for (std::size_t i = 0; i < 8; ++i)
                        count += n[i] = thin.ink(p + kAround[i]);
                    // With fewer than two neighbours it is a line's end or a lone pixel, and
                    // erasing it would shorten the line; with more than six it is still inside the
                    // ink.
                    if (count < 2 || count > 6)
                        continue;
                    int rises = 0;
                    for (std::size_t i = 0; i < 8; ++i)
                        rises += !n[i] && n[(i + 1) % 8];
                    // Exactly one change from blank to ink means the neighbours form a single run,
                    // so erasing the pixel cannot part them. In an upright line, north and south
                    // make two runs and the pixel stays.
                    if (rises != 1)
                        continue;
                    // n[0] north, n[2] east, n[4] south, n[6] west
                    const bool first = pass == 0 ? !(n[0] && n[2] && n[4]) && !(n[2] && n[4] && n[6])
                                                 : !(n[0] && n[2] && n[6]) && !(n[0] && n[4] && n[6]);
                    if (first)
                        doomed.push_back(p);
                }
            }
            for (const QPoint p : doomed)
                thin.set(p, false);
            changed = changed || !doomed.empty();
        }
    }
    return thin;
}

namespace {

// Skeleton pixels by the number of lines leaving them: runs of ink around.
std::vector<QPointF> skeletonPixels(const GlyphRaster& skeleton, bool (*wanted)(int lines))
{
    std::vector<QPointF> forks;
    for (int y = 0; y < skeleton.height(); ++y) {
        for (int x = 0; x < skeleton.width(); ++x) {
            const QPoint p(x, y);
            if (!skeleton.ink(p))
                continue;
            // Lines leaving the pixel: runs of ink around it.
            int lines = 0;
            // A run is counted where blank turns to ink, wrapping from north-west to north, so ink
            // at north and north-east is one line, not two. A lone pixel counts 0 and is neither
            // an end nor a fork.
            for (std::size_t i = 0; i < 8; ++i)
                lines += !skeleton.ink(p + kAround[i]) && skeleton.ink(p + kAround[(i + 1) % 8]);
            if (wanted(lines))
                forks.push_back(skeleton.unitsOf(p));
        }
    }
    return forks;
}

}  // namespace

std::vector<QPointF> skeletonForks(const GlyphRaster& skeleton)
{
    // Each pixel is judged alone and nothing is merged, so neighbouring pixels that both qualify
    // are both returned.
    return skeletonPixels(skeleton, [](int lines) { return lines >= 3; });
}

std::vector<QPointF> skeletonEnds(const GlyphRaster& skeleton)
{
    return skeletonPixels(skeleton, [](int lines) { return lines == 1; });
}

double distanceToStroke(QPointF point, const ReferenceStroke& stroke)
{
    // A stroke without points keeps this value, which puts it out of any ordinary reach.
    double best = 1e9;
    if (stroke.points.size() == 1) {
        const QPointF d = point - QPointF(stroke.points[0].x, stroke.points[0].y);
        return std::hypot(d.x(), d.y());
    }
    for (std::size_t i = 0; i + 1 < stroke.points.size(); ++i) {
        best = std::min(best, distanceToSegment(point, QPointF(stroke.points[i].x, stroke.points[i].y),
                                                QPointF(stroke.points[i + 1].x, stroke.points[i + 1].y)));
    }
    return best;
}

double skeletonCoverage(const GlyphRaster& skeleton, const std::vector<ReferenceStroke>& strokes, double reach)
{
    int pixels = 0;
    int covered = 0;
    for (int y = 0; y < skeleton.height(); ++y) {
        for (int x = 0; x < skeleton.width(); ++x) {
            if (!skeleton.ink(x, y))
                continue;
            ++pixels;
            const QPointF u = skeleton.unitsOf(QPoint(x, y));
            // A pixel counts once however many strokes run near it: 150 of 200 pixels within reach
            // give 0.75.
            covered += std::any_of(strokes.begin(), strokes.end(),
                                   [&](const ReferenceStroke& s) { return distanceToStroke(u, s) <= reach; });
        }
    }
    // A blank skeleton gives 0 rather than a division by zero.
    return pixels ? double(covered) / pixels : 0.0;
}

}  // namespace lesson
