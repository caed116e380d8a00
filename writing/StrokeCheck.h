// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/StrokeTable.h"

#include <optional>
#include <vector>

namespace lesson {

// What was wrong with a stroke, or that it was right.
enum class StrokeVerdict {
    Right,
    StartElsewhere,  // begun away from where the stroke starts
    Reversed,        // the stroke's shape, drawn from its end
    OffShape,        // begun right, but not along the stroke
    DotsComeLast,    // a dot (a tap) while a stroke is due
    DotDue,          // a stroke while a dot is due
    DotMisplaced,    // a tap away from every dot still due
};

// The side of the letter a stroke starts on, for telling where to begin.
enum class StartSide { Right, Left, Top, Bottom };
StartSide startSide(const ReferenceStroke& stroke);

// Where strokes are judged: over the form as drawn, or (from memory) in the
// learner's own place and size, taken from their first stroke.
enum class Placement { OnTheForm, OwnFrame };

struct StrokeResult {
    StrokeVerdict verdict = StrokeVerdict::Right;
    // The reference stroke the verdict is about: the one accepted, or the
    // one that was due.
    int stroke = 0;
};

// How far a stroke may stray, in the letter's height (see StrokeCheck.cpp).
struct StrokeTolerance {
    double start = 0.2;
    double shape = 0.15;
    double dotPlace = 0.2;
    double tapLength = 0.25;
};

// One attempt at writing one form: the learner's strokes, each checked as it
// ends against the stroke due next. A wrong stroke is not kept. Dots of one
// group may come in any order, as writers differ in it.
class FormWriting {
public:
    explicit FormWriting(const FormStrokes& form, Placement placement = Placement::OnTheForm,
                         StrokeTolerance tolerance = {});

    // Points in the table's units (y down), in the order drawn.
    StrokeResult add(const std::vector<StrokePoint>& trace);
    // Takes back the last stroke kept.
    void undo();
    void clear();

    bool finished() const { return m_done.size() == m_form->strokes.size(); }
    // The reference stroke due next (the first of a group of dots), or -1.
    int due() const;
    // The strokes kept, as their reference strokes' indexes, in the order written.
    const std::vector<int>& done() const { return m_done; }
    int mistakes() const { return m_mistakes; }
    const FormStrokes& form() const { return *m_form; }
    // The form's height as the checks measure it.
    double letterHeight() const { return m_height; }
    // A reference point where the learner's own frame puts it: in the
    // learner's place and size once the first stroke is kept; as it is before.
    StrokePoint toLearner(StrokePoint p) const;

private:
    // Learner to table: a scale about the learner's first stroke's middle,
    // then a move onto the reference's middle.
    struct Frame {
        double scale = 1;
        StrokePoint learnerMiddle{};
        StrokePoint tableMiddle{};
        StrokePoint toTable(StrokePoint p) const;
        StrokePoint toLearner(StrokePoint p) const;
    };

    StrokeResult judge(const std::vector<StrokePoint>& trace, const std::optional<Frame>& frame) const;
    bool isDotDue(int index) const;

    const FormStrokes* m_form;
    Placement m_placement;
    StrokeTolerance m_tolerance;
    double m_height = 0;
    std::vector<int> m_done;
    int m_mistakes = 0;
    // Set by the first stroke kept from memory; none on the form.
    std::optional<Frame> m_frame;
};

// The geometry the checks share.
double pathLength(const std::vector<StrokePoint>& points);
// `count` points spaced evenly along the path (the path's one point repeated
// for a single point).
std::vector<StrokePoint> resampled(const std::vector<StrokePoint>& points, int count);

}  // namespace lesson
