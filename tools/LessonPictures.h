// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/LessonTable.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <string>
#include <vector>

class QPainter;

namespace lesson {

// A word (or a letter's form) shaped once in one right-to-left line, the way
// the pictures draw it. Colouring some letters never reshapes the line, so
// they stay joined to the letters around them.
class ShapedWord {
public:
    ShapedWord(const QString& text, const QFont& font);

    qreal width() const { return m_width; }
    qreal height() const { return m_height; }
    // The ink of the whole line, relative to the line's top left corner.
    QRectF ink() const { return m_ink; }
    int letterCount() const { return int(m_letters.size()); }

    // Draws the line with its top right corner at `topRight`: the letters
    // numbered in `highlighted` (1-based, vowel signs not counted) with their
    // signs in `highlight`, the rest in `ink`.
    void draw(QPainter& painter, QPointF topRight, const QColor& ink, const std::vector<int>& highlighted,
              const QColor& highlight) const;

    // How far another letter reaches over the `letter`-th one: the widest
    // horizontal overlap of the two letters' own glyphs (vowel signs left
    // out), in ems of the font. Letters side by side share only the stroke
    // that joins them (up to about 0.06 em in Noto Naskh); a letter
    // stacked on or under another shares a good part of its width, and one
    // merged with a neighbour into a single glyph counts as 1.
    double overlap(int letter) const;

    // Left and right edge of the ink of the `letter`-th letter's own glyphs
    // (its vowel signs left out), relative to the line's left end.
    std::pair<qreal, qreal> letterInk(int letter) const;
    // The same letter's ink box, relative to the line's top left corner;
    // empty for a letter drawn by its neighbour's glyph.
    QRectF letterInkBox(int letter) const;

private:
    struct Letter {
        int from = 0;  // UTF-16 range of the letter and its signs
        int length = 0;
    };

    QTextLayout m_layout;
    std::vector<Letter> m_letters;
    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_left = 0;  // where the right-aligned line starts inside the layout
    qreal m_em = 1;  // the font's size in pixels
    QRectF m_ink;
};

// One cell of a letter picture: a form of the letter (or a syllable showing
// it at work), which of its letters are the taught one, and its label.
struct FormCell {
    QString text;
    std::vector<int> taught;
    QString label;
    bool atWork = false;  // a syllable: its other letters in ink, not the joining blue
};
// The cells of a letter row's picture, from right to left: its isolated,
// initial, medial and final forms (a letter that never joins the next has
// only the isolated and the joined one), then the syllables at work.
std::vector<FormCell> letterForms(const PictureRow& row);

// Draws the pictures of the letter pages and of the dictation from the
// content table's rows. Needs a QGuiApplication and the fonts it names.
class PicturePainter {
public:
    // Throws LessonError when a font it draws with is not installed.
    PicturePainter();

    // The row's picture at `scale` times its control's size, drawn at that
    // resolution (not enlarged from the smaller one).
    QImage render(const PictureRow& row, int scale) const;
    // A word row's picture without its written word: the illustration alone,
    // for the dictation's check, where the word on screen would give the
    // answer away.
    QImage wordlessPicture(const PictureRow& row, int scale) const;

    // A word picture's word exactly as `render` shapes it, and where the
    // picture puts the top right corner of its line.
    ShapedWord shapedWord(const PictureRow& row) const;
    QPointF wordTopRight(const PictureRow& row, const ShapedWord& word) const;

private:
    QImage letterPicture(const PictureRow& row, int scale) const;
    QImage wordPicture(const PictureRow& row, int scale) const;
    QImage signPicture(const PictureRow& row, int scale) const;
    QImage stripPicture(const PictureRow& row, int scale) const;

    QFont m_arabic;
    QFont m_latin;
    QFont m_emoji;
};

class ContentFiles;

// Every picture the table asks for, each at every scale of kPictureScales
// (see lessons/ContentNames.h for their names): the letter-page pictures into
// a folder beside `qrcPath`, listed for the resource compiler one scale to a
// list, named `qrcPath` at that scale; the dictation pictures into
// <lessonDir>/images with their word list in <lessonDir>/files. The first
// page's pictures are also kept decoded beside them, listed apart in
// keptPixelsList(`qrcPath`) at each scale. `files` learns of each.
void writeLessonPictures(const QString& tablePath, const QString& qrcPath, const QString& lessonDir,
                         ContentFiles& files);

}  // namespace lesson
