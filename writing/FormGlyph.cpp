// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/FormGlyph.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace lesson {

// Lays a letter form out as right-to-left text in one fixed font and gathers its glyphs' outlines
// into a single path. Font merging is off, so a missing glyph is not borrowed from another face.
QFont strokeTableFont()
{
    QFont font(QStringLiteral("Noto Naskh Arabic"));
    font.setPixelSize(1000);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::ForceOutline));
    return font;
}

QPainterPath formOutline(std::string_view letter, LetterForm form)
{
    const std::string text = formText(letter, form);
    QTextLayout layout(QString::fromUtf8(text.data(), qsizetype(text.size())), strokeTableFont());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(layout.text().size()));
    // A line's top would sit at y 0; raised by its ascent, the line has its baseline there, and
    // what stands above it has negative y.
    line.setPosition(QPointF(0, -line.ascent()));
    layout.endLayout();

    QPainterPath outline;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outline.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    // Under the default odd-even rule, joined glyphs would show holes where they overlap.
    outline.setFillRule(Qt::WindingFill);
    return outline;
}

}  // namespace lesson
