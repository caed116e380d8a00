// SPDX-License-Identifier: GPL-3.0-or-later
// The stroke table against the face the Writing page draws: every form is
// there, its strokes lie on the ink and cover it, one dot row per dot, and
// the pen begins where Naskh begins the letter.
#include "base/FileBytes.h"
#include "lessons/LetterForms.h"
#include "lessons/StrokeTable.h"
#include "tools/GlyphSkeleton.h"
#include "writing/FormGlyph.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace lesson {
namespace {

// A point a teacher placed by eye may sit on the ink's edge.
constexpr double kOnInk = 25;
// A stroke "covers" ink it passes within half a stroke's width or so of.
constexpr double kReach = 40;
constexpr double kLeastCoverage = 0.9;
// How far the first point may lie from where the letter is begun.
constexpr double kStartSlack = 60;

bool joinedBefore(LetterForm form)
{
    return form == LetterForm::Medial || form == LetterForm::Final;
}

bool isOneOf(std::string_view letter, std::initializer_list<std::string_view> letters)
{
    return std::find(letters.begin(), letters.end(), letter) != letters.end();
}

// Where Naskh begins a body: most letters at their right-hand end, or, when
// joined on the right, where the join comes in along the baseline; an
// upright, and د ذ ر ز, at the top; the heads of ع غ at the tip on top,
// those of ج ح خ at the hook on their left; joined kāf, its top stroke
// written apart, at the corner where that stroke meets the body; the loops
// of ص ض ط ظ م, when nothing joins them from the right, where the loop's
// line meets the rest of the letter or ends.
enum class Begin { RightEnd, Join, Top, TopEnd, Hook, KafCorner, LoopJoint };

// The first test that matches wins, so the order counts. ل is tested whatever its form and goes to
// Top even when joined, while د is tested only when alone: isolated د gives Top, final د falls
// through to Join. The medial and final forms of ك fall through to Join as well.
Begin beginOf(std::string_view letter, LetterForm form)
{
    const bool alone = !joinedBefore(form);
    if (letter == "ل" || (alone && isOneOf(letter, {"ا", "د", "ذ", "ر", "ز", "ه"})) ||
        (letter == "ك" && form == LetterForm::Isolated))
        return Begin::Top;
    if (letter == "ك" && form == LetterForm::Initial)
        return Begin::KafCorner;
    if (alone && isOneOf(letter, {"ع", "غ"}))
        return Begin::TopEnd;
    if (alone && isOneOf(letter, {"ج", "ح", "خ"}))
        return Begin::Hook;
    if (alone && isOneOf(letter, {"ص", "ض", "ط", "ظ", "م"}))
        return Begin::LoopJoint;
    return alone ? Begin::RightEnd : Begin::Join;
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// One place within kStartSlack is enough. An empty list gives false, so a landmark that can't be
// found on the glyph counts as a fault and doesn't pass unnoticed.
bool near(QPointF start, const std::vector<QPointF>& points)
{
    return std::any_of(points.begin(), points.end(), [&](QPointF p) { return distance(start, p) <= kStartSlack; });
}

// " (at x,y)": where the teacher should move the start to.
std::string at(const std::vector<QPointF>& points)
{
    return points.empty() ? std::string(" (no such place)")
                          : " (at " + std::to_string(int(points.front().x())) + "," +
                                std::to_string(int(points.front().y())) + ")";
}

QPointF pointOf(const StrokePoint& p)
{
    return QPointF(p.x, p.y);
}

struct Check {
    std::vector<std::string> faults;
    double coverage = 0;
};

// Everything wrong with a form's strokes, against the face.
Check check(const FormStrokes& form)
{
    Check result;
    auto fault = [&](const std::string& why) { result.faults.push_back(why); };
    const GlyphRaster raster(formOutline(form.letter, form.form));
    const std::vector<InkPiece> pieces = inkPieces(raster, form.letter);
    const GlyphRaster skeleton = skeletonOf(raster);

    for (std::size_t s = 0; s < form.strokes.size(); ++s) {
        for (const StrokePoint& p : form.strokes[s].points) {
            if (!raster.inkNear(pointOf(p), kOnInk))
                fault("stroke " + std::to_string(s + 1) + ": " + std::to_string(int(p.x)) + "," +
                      std::to_string(int(p.y)) + " is off the ink");
        }
    }

    result.coverage = skeletonCoverage(skeleton, form.strokes, kReach);
    if (result.coverage < kLeastCoverage)
        fault("the strokes cover " + std::to_string(int(result.coverage * 100)) + "% of the skeleton");

    std::size_t dotPieces = 0;
    for (const InkPiece& piece : pieces)
        dotPieces += piece.role == InkRole::Dot;
    std::set<std::size_t> dotsHit;
    std::size_t dotRows = 0;
    for (const ReferenceStroke& stroke : form.strokes) {
        if (stroke.kind != StrokeKind::Dot)
            continue;
        ++dotRows;
        // A dot row is placed by its first point alone, so it must have at least one. The pixel
        // has to be one of the dot's own, without the slack kOnInk gives, and has to come from the
        // raster the pieces were cut from, or the coordinates would not match.
        const QPoint pixel = raster.pixelOf(pointOf(stroke.points.front()));
        bool inside = false;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].role == InkRole::Dot &&
                std::find(pieces[i].pixels.begin(), pieces[i].pixels.end(), pixel) != pieces[i].pixels.end()) {
                inside = true;
                if (!dotsHit.insert(i).second)
                    fault("two dot rows in one dot");
            }
        }
        if (!inside)
            fault("a dot row outside every dot");
    }
    // Needed beside the test above: a dot left without a row leaves the other rows each in a dot
    // of their own, and only the totals, say 1 against 2, tell. Two rows on one of two dots give
    // equal totals, and only dotsHit tells.
    if (dotRows != dotPieces)
        fault(std::to_string(dotRows) + " dot rows for " + std::to_string(dotPieces) + " dots");

    // What follows reads the first stroke as the body, so it can't go on without one. The faults
    // found so far are still returned.
    if (form.strokes.empty() || form.strokes.front().kind != StrokeKind::Body) {
        fault("the first stroke is no body");
        return result;
    }
    const QPointF start = pointOf(form.strokes.front().points.front());
    // Takes the first piece as the body, which depends on inkPieces listing it first and finding
    // at least one piece.
    const InkPiece& body = pieces.front();
    const GlyphRaster bodySkeleton = skeletonOf(pieceRaster(raster, body));
    std::vector<QPointF> ends = skeletonEnds(bodySkeleton);
    // Picks the point that comes first under the ordering given, so it is the top only when that
    // ordering compares y; other callers get the rightmost or leftmost point. No points give an
    // empty list, which near then turns into a fault.
    auto highest = [](const std::vector<QPointF>& points, auto lower) {
        return points.empty() ? std::vector<QPointF>{} : std::vector<QPointF>{*std::min_element(points.begin(), points.end(), lower)};
    };
    std::vector<QPointF> inkUnits;
    for (const QPoint p : body.pixels)
        inkUnits.push_back(raster.unitsOf(p));
    switch (beginOf(form.letter, form.form)) {
    case Begin::RightEnd:
        // Only x is compared, so the start may lie at any height. With the right end at 900, a
        // start at 840 passes and one at 839 is reported as 61 left of it.
        if (start.x() < body.bounds.right() - kStartSlack)
            fault("the body begins " + std::to_string(int(body.bounds.right() - start.x())) + " left of its right end");
        break;
    case Begin::Join: {
        std::vector<QPointF> band = inkUnits;
        // Here y grows downwards, so this keeps ink from kJoinBand above the baseline to a quarter
        // of that below it. The rightmost ink in the band is the join; without the cut, a part of
        // the letter reaching further right at another height could be taken for it.
        std::erase_if(band, [](QPointF p) { return p.y() < -kJoinBand || p.y() > kJoinBand / 4; });
        const std::vector<QPointF> join = highest(band, [](QPointF a, QPointF b) { return a.x() > b.x(); });
        if (!near(start, join))
            fault("the body does not begin where the join comes in" + at(join));
        break;
    }
    case Begin::Top:
    {
        const std::vector<QPointF> top = highest(inkUnits, [](QPointF a, QPointF b) { return a.y() < b.y(); });
        if (!near(start, top))
            fault("the body does not begin at its top" + at(top));
    }
        break;
    case Begin::TopEnd:
        // Chosen among the skeleton's ends, not from all the ink, because the highest ink may
        // belong to the curve of the head and not to a tip.
        if (!near(start, highest(ends, [](QPointF a, QPointF b) { return a.y() < b.y(); })))
            fault("the body does not begin at the tip on its top");
        break;
    case Begin::Hook: {
        // Ends below the middle of the body are dropped first, or the tail of the bowl could lie
        // further left than the hook and win.
        std::erase_if(ends, [&](QPointF p) { return p.y() > body.bounds.center().y(); });
        if (!near(start, highest(ends, [](QPointF a, QPointF b) { return a.x() < b.x(); })))
            fault("the body does not begin at its head's hook");
        break;
    }
    case Begin::KafCorner:
        // Leaves only ink at y = -200 or higher up; otherwise the body's run to the left near the
        // baseline could supply the leftmost point in place of the corner.
        std::erase_if(inkUnits, [](QPointF p) { return p.y() > -200; });
        if (!near(start, highest(inkUnits, [](QPointF a, QPointF b) { return a.x() < b.x(); })))
            fault("the body does not begin at the corner under the top stroke");
        break;
    case Begin::LoopJoint: {
        // Forks and ends are both accepted, and being near any one of them will do. The message
        // names only the first.
        std::vector<QPointF> joints = skeletonForks(bodySkeleton);
        joints.insert(joints.end(), ends.begin(), ends.end());
        if (!near(start, joints))
            fault("the body does not begin where its loop meets the rest");
        break;
    }
    }
    return result;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

// Parsed at the first call and then shared by the tests for the rest of the run. It is const, so a
// test that wants to alter a form has to copy it first.
const StrokeTable& shippedTable()
{
    static const StrokeTable table = StrokeTable::parse(readFileBytes(STROKE_TABLE));
    return table;
}

class StrokesOfLetter : public ::testing::TestWithParam<std::string_view> {};

TEST_P(StrokesOfLetter, LieOnTheFaceCoverItAndBeginWhereNaskhBegins)
{
    const std::string_view letter = GetParam();
    std::string coverage;
    for (const LetterForm form : formsOf(letter)) {
        const FormStrokes* strokes = shippedTable().find(letter, form);
        if (!strokes) {
            ADD_FAILURE() << "the table has no " << writingItem(letter, form);
            continue;
        }
        const Check result = check(*strokes);
        EXPECT_TRUE(result.faults.empty()) << writingItem(letter, form) << ":" << joined(result.faults);
        char figure[48];
        std::snprintf(figure, sizeof figure, " %s %.1f%%", std::string(formName(form)).c_str(), result.coverage * 100);
        coverage += figure;
    }
    std::printf("coverage of %s:%s\n", std::string(letter).c_str(), coverage.c_str());
    RecordProperty("coverage", coverage);
}

// GoogleTest allows only ASCII letters, digits and underscores in these names, so the letter's
// place stands for the letter: the first is letter1.
INSTANTIATE_TEST_SUITE_P(Alphabet, StrokesOfLetter, ::testing::ValuesIn(alphabet()),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                             return "letter" + std::to_string(info.index + 1);
                         });

// The other direction from StrokesOfLetter, which looks for forms that are missing: here a row for
// an unknown letter, or for a form its letter doesn't have, fails.
TEST(StrokeTable, HasNoFormOutsideTheAlphabet)
{
    for (const FormStrokes& form : shippedTable().forms()) {
        const std::vector<LetterForm> forms = formsOf(form.letter);
        EXPECT_TRUE(std::find(alphabet().begin(), alphabet().end(), form.letter) != alphabet().end() &&
                    std::find(forms.begin(), forms.end(), form.form) != forms.end())
            << writingItem(form.letter, form.form);
    }
}

// The check itself, on sound rows spoilt one way each: a spoilt row is
// caught, and caught for its own fault.
struct Spoilt {
    // Becomes the test's name with spaces turned to underscores, so it may hold only letters,
    // digits and spaces and must differ from the other rows' names.
    const char* name;
    std::string_view letter;
    LetterForm form;
    void (*spoil)(FormStrokes&);
    const char* fault;
};

// The edits rely on how the table's rows are laid out, such as a dot coming last or the bowl
// following the third point. If a form is redrawn in the table, its edit here may have to be
// chosen again.
const Spoilt kSpoilt[] = {
    {"a point moved off the ink", "ب", LetterForm::Isolated,
     [](FormStrokes& f) { f.strokes[0].points[1].y -= 300; }, "is off the ink"},
    {"a dot left out", "ت", LetterForm::Isolated, [](FormStrokes& f) { f.strokes.pop_back(); }, "1 dot rows for 2 dots"},
    {"both dots on one", "ت", LetterForm::Isolated,
     [](FormStrokes& f) { f.strokes.back().points = f.strokes[f.strokes.size() - 2].points; }, "two dot rows in one dot"},
    {"a dot beside its place", "ن", LetterForm::Isolated,
     [](FormStrokes& f) { f.strokes.back().points[0].y += 200; }, "outside every dot"},
    {"the bowl left out", "ن", LetterForm::Isolated,
     [](FormStrokes& f) { f.strokes[0].points.resize(3); }, "of the skeleton"},
    {"the body drawn left to right", "ب", LetterForm::Isolated,
     [](FormStrokes& f) { std::reverse(f.strokes[0].points.begin(), f.strokes[0].points.end()); }, "left of its right end"},
    {"the upright drawn bottom up", "ل", LetterForm::Isolated,
     [](FormStrokes& f) { std::reverse(f.strokes[0].points.begin(), f.strokes[0].points.end()); }, "does not begin at its top"},
    {"the loop begun at its right end", "ص", LetterForm::Initial,
     [](FormStrokes& f) {
         auto& p = f.strokes[0].points;
         p.insert(p.begin(), *std::max_element(p.begin(), p.end(), [](auto a, auto b) { return a.x < b.x; }));
     },
     "where its loop meets"},
    {"the head begun at its beak", "ح", LetterForm::Isolated,
     [](FormStrokes& f) {
         auto& p = f.strokes[0].points;
         p.insert(p.begin(), *std::max_element(p.begin(), p.begin() + 8, [](auto a, auto b) { return a.x < b.x; }));
     },
     "head's hook"},
    {"the join left out", "ع", LetterForm::Final,
     [](FormStrokes& f) { f.strokes[0].points.erase(f.strokes[0].points.begin(), f.strokes[0].points.begin() + 3); },
     "where the join comes in"},
    {"the dots before the body", "ب", LetterForm::Medial,
     [](FormStrokes& f) { std::rotate(f.strokes.begin(), f.strokes.end() - 1, f.strokes.end()); }, "no body"},
};

class SpoiltStrokes : public ::testing::TestWithParam<Spoilt> {};

TEST_P(SpoiltStrokes, AreCaught)
{
    const Spoilt& spoilt = GetParam();
    const FormStrokes* sound = shippedTable().find(spoilt.letter, spoilt.form);
    ASSERT_NE(sound, nullptr);
    // The form must pass before it is spoilt, or a fault found afterwards could have been there
    // all along.
    ASSERT_TRUE(check(*sound).faults.empty()) << joined(check(*sound).faults);
    FormStrokes form = *sound;
    spoilt.spoil(form);
    const std::vector<std::string> faults = check(form).faults;
    // One edit can bring several faults, for example a point off the ink and too little coverage,
    // so the expected one need only be among them.
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                            [&](const std::string& f) { return f.find(spoilt.fault) != std::string::npos; }))
        << spoilt.name << ":" << joined(faults);
}

INSTANTIATE_TEST_SUITE_P(Table, SpoiltStrokes, ::testing::ValuesIn(kSpoilt),
                         [](const ::testing::TestParamInfo<Spoilt>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}  // namespace
}  // namespace lesson

int main(int argc, char** argv)
{
    // Has to be set before the application object is made, since Qt chooses its platform plugin
    // then. Offscreen lets the test run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
