// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a learner's strokes against a form's reference strokes, on a
// small form shaped like ب: a body from right to left, one dot below.
#include "writing/StrokeCheck.h"
#include "writing/WritingSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace lesson;

namespace {

// 500 high, so a quarter of the letter's height is 125.
FormStrokes baLike()
{
    FormStrokes form{"ب", LetterForm::Isolated, {}};
    form.strokes.push_back({StrokeKind::Body, {{900, -300}, {880, -60}, {700, 0}, {300, 0}, {100, -40}, {60, -200}}});
    form.strokes.push_back({StrokeKind::Dot, {{480, 200}}});
    return form;
}

// Two dots side by side, after the body, as in ت.
FormStrokes taLike()
{
    FormStrokes form = baLike();
    form.strokes[1].points = {{560, -350}};
    form.strokes.push_back({StrokeKind::Dot, {{400, -350}}});
    return form;
}

using Path = std::vector<StrokePoint>;

Path transformed(const Path& path, const std::function<StrokePoint(StrokePoint)>& f)
{
    Path out;
    for (StrokePoint p : path)
        out.push_back(f(p));
    return out;
}

Path body()
{
    return baLike().strokes[0].points;
}

Path reversed(const Path& path)
{
    return Path(path.rbegin(), path.rend());
}

Path tapAt(double x, double y)
{
    return {{x, y}, {x + 4, y + 3}};
}

// A learner's trace is denser than the table's points, and wobbles a little.
Path traced(const Path& reference)
{
    Path points = resampled(reference, 120);
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i].y += 12 * std::sin(double(i));
    return points;
}

}  // namespace

TEST(StrokeCheck, JudgesEachStrokeAndSaysWhatWasWrong)
{
    const FormStrokes form = baLike();
    const double quarter = 125;
    const StrokePoint start = body().front();
    struct Case {
        const char* name;
        std::vector<Path> strokes;  // all but the last are kept first
        StrokeVerdict verdict;
    };
    const std::vector<Case> cases{
        {"the reference itself", {body()}, StrokeVerdict::Right},
        {"a careful trace", {traced(body())}, StrokeVerdict::Right},
        {"the body, then its dot", {body(), tapAt(490, 190)}, StrokeVerdict::Right},
        {"a short stroke for the dot", {body(), {{520, 190}, {450, 205}}}, StrokeVerdict::Right},
        {"drawn from the left", {reversed(body())}, StrokeVerdict::Reversed},
        {"the dot first", {tapAt(480, 200)}, StrokeVerdict::DotsComeLast},
        {"the dot away from its place", {body(), tapAt(480, -400)}, StrokeVerdict::DotMisplaced},
        {"the body again where the dot is due", {body(), body()}, StrokeVerdict::DotDue},
        {"shifted down a quarter of the height",
         {transformed(body(), [&](StrokePoint p) { return StrokePoint{p.x, p.y + quarter}; })},
         StrokeVerdict::StartElsewhere},
        {"shifted left a quarter of the height",
         {transformed(body(), [&](StrokePoint p) { return StrokePoint{p.x - quarter, p.y}; })},
         StrokeVerdict::StartElsewhere},
        {"grown by a quarter from its start",
         {transformed(body(),
                      [&](StrokePoint p) {
                          return StrokePoint{start.x + (p.x - start.x) * 1.25, start.y + (p.y - start.y) * 1.25};
                      })},
         StrokeVerdict::OffShape},
        {"a straight line from the right start",
         {{start, {60, -300}}}, StrokeVerdict::OffShape},
        {"a scribble from the right start",
         {{start, {700, -250}, {800, 0}, {500, -300}, {600, 100}, {200, -350}, {300, 50}}}, StrokeVerdict::OffShape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormWriting writing(form);
        StrokeResult result;
        for (const Path& stroke : c.strokes)
            result = writing.add(stroke);
        EXPECT_EQ(result.verdict, c.verdict);
        const bool allRight = c.verdict == StrokeVerdict::Right;
        EXPECT_EQ(writing.done().size(), c.strokes.size() - (allRight ? 0 : 1));
        EXPECT_EQ(writing.mistakes(), allRight ? 0 : 1);
    }
}

TEST(StrokeCheck, DotsOfOneGroupComeInEitherOrder)
{
    const FormStrokes form = taLike();
    FormWriting writing(form);
    ASSERT_EQ(writing.add(body()).verdict, StrokeVerdict::Right);
    const StrokeResult left = writing.add(tapAt(400, -350));
    EXPECT_EQ(left.verdict, StrokeVerdict::Right);
    EXPECT_EQ(left.stroke, 2);
    EXPECT_FALSE(writing.finished());
    // The same dot twice is not the other one.
    EXPECT_EQ(writing.add(tapAt(400, -350)).verdict, StrokeVerdict::DotMisplaced);
    EXPECT_EQ(writing.add(tapAt(565, -345)).verdict, StrokeVerdict::Right);
    EXPECT_TRUE(writing.finished());
    EXPECT_EQ(writing.due(), -1);
}

TEST(StrokeCheck, FromMemoryThePlaceAndSizeAreTheLearners)
{
    const FormStrokes form = baLike();
    // Written small, far down and to the left of where the form stands.
    const auto own = [](StrokePoint p) { return StrokePoint{p.x * 0.7 - 2000, p.y * 0.7 + 900}; };
    {
        FormWriting writing(form, Placement::OwnFrame);
        EXPECT_EQ(writing.add(transformed(body(), own)).verdict, StrokeVerdict::Right);
        // The dot is judged in the learner's frame, not the page's.
        const StrokePoint dot = own(form.strokes[1].points.front());
        EXPECT_EQ(writing.add(tapAt(480, 200)).verdict, StrokeVerdict::DotMisplaced);
        const StrokePoint shown = writing.toLearner(form.strokes[1].points.front());
        EXPECT_NEAR(shown.x, dot.x, 1);
        EXPECT_NEAR(shown.y, dot.y, 1);
        EXPECT_EQ(writing.add(tapAt(dot.x, dot.y)).verdict, StrokeVerdict::Right);
        EXPECT_TRUE(writing.finished());
    }
    {
        // Placed freely, but still begun at the wrong end.
        FormWriting writing(form, Placement::OwnFrame);
        EXPECT_EQ(writing.add(reversed(transformed(body(), own))).verdict, StrokeVerdict::Reversed);
        // A wrong first stroke sets no frame: the next is judged afresh.
        EXPECT_EQ(writing.add(transformed(body(), own)).verdict, StrokeVerdict::Right);
    }
    {
        // Over the form, the same body written elsewhere is not where it starts.
        FormWriting writing(form, Placement::OnTheForm);
        EXPECT_EQ(writing.add(transformed(body(), own)).verdict, StrokeVerdict::StartElsewhere);
    }
}

TEST(StrokeCheck, UndoTakesBackTheLastStrokeAndItsFrame)
{
    const FormStrokes form = baLike();
    FormWriting writing(form, Placement::OwnFrame);
    const auto moved = [](StrokePoint p) { return StrokePoint{p.x + 3000, p.y}; };
    ASSERT_EQ(writing.add(transformed(body(), moved)).verdict, StrokeVerdict::Right);
    writing.undo();
    EXPECT_EQ(writing.due(), 0);
    // With the first stroke taken back, the next first stroke sets the frame anew.
    ASSERT_EQ(writing.add(body()).verdict, StrokeVerdict::Right);
    EXPECT_EQ(writing.add(tapAt(480, 200)).verdict, StrokeVerdict::Right);
}

TEST(StrokeCheck, StartSideNamesWhereTheStrokeBegins)
{
    const std::vector<std::pair<Path, StartSide>> cases{
        {body(), StartSide::Right},
        {{{500, -700}, {480, 0}}, StartSide::Top},  // an alif, top down
        {{{100, 0}, {600, 20}}, StartSide::Left},
        {{{300, 0}, {320, -500}}, StartSide::Bottom},
    };
    for (const auto& [points, side] : cases)
        EXPECT_EQ(startSide(ReferenceStroke{StrokeKind::Body, points}), side);
}

TEST(WritingSession, TracedThenWrittenFromMemoryIsOneAnswer)
{
    StrokeTable table = StrokeTable::parse("ب | isolated | 1 | body | 900,-300 880,-60 700,0 300,0 100,-40 60,-200\n"
                                           "ب | isolated | 2 | dot  | 480,200\n"
                                           "ب | final    | 1 | body | 900,-300 880,-60 700,0 300,0 100,-40 60,-200\n"
                                           "ب | final    | 2 | dot  | 480,200\n");
    std::int64_t now = 1000;
    std::vector<WrittenForm> answers;
    WritingSession session(table, [&now] { return now; }, [&answers](const WrittenForm& w) { answers.push_back(w); });
    ASSERT_TRUE(session.chooseLetter("ب"));
    EXPECT_FALSE(session.chooseLetter("ج"));
    // The table has no initial or medial ب: only what it has is offered.
    ASSERT_EQ(session.forms().size(), 2u);
    EXPECT_EQ(session.step(), WritingStep::Watch);

    // Starting to write while watching begins the tracing.
    EXPECT_EQ(session.add(body()).result.verdict, StrokeVerdict::Right);
    EXPECT_EQ(session.step(), WritingStep::Trace);
    const StrokeOutcome traced = session.add(tapAt(480, 200));
    EXPECT_EQ(traced.finished, WritingStep::Trace);
    EXPECT_EQ(session.step(), WritingStep::FromMemory);
    EXPECT_TRUE(answers.empty());

    now += 4000;
    EXPECT_EQ(session.add(tapAt(480, 200)).result.verdict, StrokeVerdict::DotsComeLast);
    session.add(body());
    const StrokeOutcome written = session.add(tapAt(480, 200));
    EXPECT_EQ(written.finished, WritingStep::FromMemory);
    EXPECT_EQ(session.step(), WritingStep::Done);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].item, "ب isolated");
    EXPECT_FALSE(answers[0].right);  // one stroke was wrong from memory
    EXPECT_EQ(answers[0].msTaken, 4000);
    // Nothing more is taken until the next form.
    EXPECT_FALSE(session.add(body()).finished.has_value());

    ASSERT_TRUE(session.nextForm());
    EXPECT_EQ(session.step(), WritingStep::Watch);
    session.startTracing();
    session.add(body());
    session.add(tapAt(480, 200));
    session.add(body());
    session.add(tapAt(480, 200));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].item, "ب final");
    EXPECT_TRUE(answers[1].right);
    EXPECT_FALSE(session.nextForm());
}
