// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/StrokeTable.h"

#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <string_view>
#include <vector>

namespace lesson {

// A form's ink as pixels, coarse enough that a stroke of the face is some
// twenty pixels wide and its skeleton a clean line, fine enough that a dot
// stays a blob of its own.
class GlyphRaster {
public:
    static constexpr double kUnitsPerPixel = 4;

    // The outline filled, in the stroke table's units, with a blank margin.
    explicit GlyphRaster(const QPainterPath& outline);
    GlyphRaster(int width, int height, QPointF origin);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool ink(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < m_width && y < m_height && m_pixels[std::size_t(y) * m_width + x];
    }
    bool ink(QPoint p) const { return ink(p.x(), p.y()); }
    void set(QPoint p, bool value) { m_pixels[std::size_t(p.y()) * m_width + p.x()] = value; }
    int inkCount() const;

    // A pixel's centre in the table's units, and the pixel a point falls in.
    QPointF unitsOf(QPoint pixel) const;
    QPoint pixelOf(QPointF units) const;
    // Whether any ink lies within `reach` units of the point.
    bool inkNear(QPointF units, double reach) const;
    // The same frame, blank.
    GlyphRaster blank() const { return GlyphRaster(m_width, m_height, m_origin); }

private:
    int m_width = 0;
    int m_height = 0;
    QPointF m_origin;  // the table's units at pixel (0, 0)'s top left corner
    std::vector<std::uint8_t> m_pixels;
};

// The stroke that joins a letter to the one before it runs along the
// baseline, its middle some forty units above it: a join lies between
// kJoinBand above the baseline and a quarter of that below it.
constexpr double kJoinBand = 100;

// What a separate piece of a form's ink is in writing.
enum class InkRole {
    Body,  // the largest piece: the letter's main line
    Dot,
    Sign,  // the small sign inside kāf's isolated and final forms
};

struct InkPiece {
    InkRole role = InkRole::Dot;
    std::vector<QPoint> pixels;
    QRectF bounds;  // in the table's units
    QPointF centre;
};

// The form's pieces of ink (pixels touching at a corner join), the body
// first, the rest right to left.
std::vector<InkPiece> inkPieces(const GlyphRaster& raster, std::string_view letter);
GlyphRaster pieceRaster(const GlyphRaster& frame, const InkPiece& piece);

// The ink thinned to lines one pixel wide (Zhang and Suen's thinning).
GlyphRaster skeletonOf(const GlyphRaster& raster);

// Where three or more of the skeleton's lines meet, and where a line ends,
// in the table's units.
std::vector<QPointF> skeletonForks(const GlyphRaster& skeleton);
std::vector<QPointF> skeletonEnds(const GlyphRaster& skeleton);

// The share of the skeleton's pixels that lie within `reach` units of some
// stroke: of a line between two of its points, or of a dot's point.
double skeletonCoverage(const GlyphRaster& skeleton, const std::vector<ReferenceStroke>& strokes, double reach);

// Distance from a point to a stroke's line (or to its one point).
double distanceToStroke(QPointF point, const ReferenceStroke& stroke);

}  // namespace lesson
