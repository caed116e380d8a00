// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/LetterForms.h"

#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// What a stroke of a letter is, as Naskh is taught: the body first, then
// the marks made apart from it.
enum class StrokeKind {
    Body,  // the letter's main line, one pen movement
    Dot,   // one dot: a tap, or a short stroke, at its place
    Bar,   // kāf's oblique top stroke, or the small sign inside its end form
    Stem,  // the upright of ط and ظ, written after the loop
};

std::string_view kindName(StrokeKind kind);

// A point of a stroke in thousandths of an em of the lesson's Naskh face,
// measured from where the form's text starts on its baseline: x to the
// right, y downwards (ink above the baseline has y below 0).
struct StrokePoint {
    double x = 0;
    double y = 0;
};

struct ReferenceStroke {
    StrokeKind kind = StrokeKind::Body;
    // In the order the pen moves; a dot has one point, its middle.
    std::vector<StrokePoint> points;
};

struct FormStrokes {
    std::string letter;  // as written alone: "ب"
    LetterForm form = LetterForm::Isolated;
    std::vector<ReferenceStroke> strokes;  // in writing order
};

// How every form of every letter is written (lessons/strokes.tsv): rows
// "letter | form | stroke | kind | points", one per stroke, a form's strokes
// numbered from 1 in writing order, points "x,y x,y ...".
class StrokeTable {
public:
    // Throws LessonError naming the line of the first malformed row.
    static StrokeTable parse(std::string_view text);

    const std::vector<FormStrokes>& forms() const { return m_forms; }
    // The form's strokes, or nullptr when the table has none for it.
    const FormStrokes* find(std::string_view letter, LetterForm form) const;

private:
    std::vector<FormStrokes> m_forms;
};

}  // namespace lesson
