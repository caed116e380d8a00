// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/LessonError.h"
#include "dictation/Dictation.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <set>

namespace lesson {
namespace {

// Shows nothing, records everything, and fails on the files it is told to.
class FakeView : public DictationView {
public:
    void showCaptionPicture(const std::string& path) override { load("caption", path); }
    // An empty path is no picture at all: a checked word without a
    // picture of its own.
    void showWordPicture(const std::string& path) override
    {
        if (path.empty())
            events.push_back("picture (none)");
        else
            load("picture", path);
    }
    void showTypedCheck(const TypedCheck& shown) override { check = shown; }
    void revealWordPicture(const std::string& path) override { revealed.push_back(path.substr(path.rfind('/') + 1)); }
    void playRecording(const std::string& path) override { load("play", path); }
    void showWordCount(const Message& message) override { const std::string text = message.text(); wordCount = text; }
    void showTimeToFinish(const Message& message) override { const std::string text = message.text(); timeToFinish = text; }
    void showButton(const Message& message) override { caption = message.text(); }
    void showNotice(const Message& message) override { notice = *message.pattern ? message.text() : ""; }
    void showCheckStage(CheckStage shown) override { stage = shown; }
    void showAnswer(const std::optional<std::string>& written) override { answer = written.value_or("(none)"); }
    void showSummary(const PassSummary& shown) override { summary = shown; }
    void showProgress(const Message& message) override { const std::string text = message.text(); progress = text; }
    void showSliderSetting(const Message& message) override { const std::string text = message.text(); sliderSetting = text; }

    std::vector<std::string> events;
    // The pictures with their word shown once a checked word is answered.
    std::vector<std::string> revealed;
    std::set<std::string> failing;
    std::string wordCount = "Number of Words";
    std::string timeToFinish = "Time to Finish";
    std::string caption = "Begin";
    std::string progress;
    std::string sliderSetting;
    std::string notice;
    CheckStage stage = CheckStage::Off;
    std::string answer;
    PassSummary summary;
    TypedCheck check;

private:
    void load(const std::string& what, const std::string& path)
    {
        const std::string name = path.substr(path.rfind('/') + 1);
        if (failing.count("device") && what == "play")
            throw DeviceFailure(LessonError("no sound device"));
        if (failing.count(name) || name.empty())
            throw LessonError("cannot show " + what + " '" + name + "'");
        events.push_back(what + " " + name);
    }
};

class ManualClock : public TimerBackend {
public:
    void start(int ms) override { runningMs = ms; }
    void stop() override { runningMs = 0; }
    int runningMs = 0;  // 0: no tick will come
};

class DictationTest : public ::testing::Test {
protected:
    void writeList(std::string_view text) { dir.write("files/m.txt", text); }
    // What one step presented: caption, picture, recording.
    std::vector<std::string> presented()
    {
        std::vector<std::string> shown;
        shown.swap(view.events);
        return shown;
    }
    // A tick of the running timer, as the event loop would deliver it.
    void tick()
    {
        ASSERT_GT(clock.runningMs, 0) << "the timer is not running";
        dictation.tick();
    }

    testing::TempDir dir;
    FakeView view;
    ManualClock clock;
    PacedTimer timer{clock, 3000};
    Dictation dictation{foldersForExecutable(dir.dir() + "Project1"), view, timer};
};

const char* const kThreeWords =
    "[hu0.jpg] (en0.jpg) {a0.mp3}\r\n"
    "[hu1.jpg] (en1.jpg) {a1.mp3}\r\n"
    "[hu2.jpg] (en2.jpg) {a2.mp3}\r\n";

std::vector<std::string> entry(int i)
{
    const std::string n = std::to_string(i);
    return {"caption hu" + n + ".jpg", "picture en" + n + ".jpg", "play a" + n + ".mp3"};
}

TEST_F(DictationTest, BeginAndStopEachPresentOneEntryAndTheListWraps)
{
    writeList(kThreeWords);
    dictation.loadList();
    EXPECT_EQ(view.wordCount, "3 Words");

    dictation.beginOrStop(2);
    EXPECT_EQ(dictation.phase(), Dictation::Phase::Running);
    EXPECT_EQ(view.caption, "Stop");
    EXPECT_EQ(clock.runningMs, 2000);
    EXPECT_EQ(view.timeToFinish, "Time to Finish : 6 secondes");
    EXPECT_EQ(presented(), entry(0));

    tick();
    EXPECT_EQ(presented(), entry(1));
    tick();
    EXPECT_EQ(presented(), entry(2));
    tick();  // after the last entry, the end of the list is said first
    EXPECT_TRUE(presented().empty());
    EXPECT_EQ(view.notice, "End of the list: starting again");
    tick();  // then the first entry again
    EXPECT_EQ(presented(), entry(0));
    EXPECT_EQ(view.notice, "");

    dictation.beginOrStop(2);
    EXPECT_EQ(dictation.phase(), Dictation::Phase::Idle);
    EXPECT_EQ(view.caption, "Begin");
    EXPECT_EQ(clock.runningMs, 0);
    EXPECT_EQ(presented(), entry(1)) << "Stop still presents one entry";

    // The position survives Stop and Begin.
    dictation.beginOrStop(2);
    EXPECT_EQ(presented(), entry(2));
}

TEST_F(DictationTest, AtPaceZeroTheWordsGoOnByHand)
{
    writeList(kThreeWords);
    dictation.beginOrStop(0);
    EXPECT_EQ(view.timeToFinish, "By hand: each press of Next word (or Enter) shows the next word");
    EXPECT_EQ(presented(), entry(0));
    EXPECT_EQ(clock.runningMs, 0);
    EXPECT_EQ(dictation.phase(), Dictation::Phase::Running);
    EXPECT_EQ(view.caption, "Next word");
    // Each press is the next word, not Stop.
    dictation.beginOrStop(0);
    EXPECT_EQ(presented(), entry(1));
    EXPECT_EQ(dictation.phase(), Dictation::Phase::Running);
    EXPECT_EQ(clock.runningMs, 0);
    // A pace again: the button stops, the timer runs.
    dictation.evaluatePace(3);
    EXPECT_EQ(view.caption, "Stop");
    EXPECT_EQ(clock.runningMs, 3000);
}

TEST_F(DictationTest, ABadLineIsReportedOnceAndSkippedWhileTheNextEntryPlays)
{
    writeList(kThreeWords);
    dictation.beginOrStop(1);
    presented();

    for (const char* broken : {"hu1.jpg", "en1.jpg", "a1.mp3"}) {
        SCOPED_TRACE(broken);
        dictation.setWordIndex(1);
        view.failing = {broken};
        try {
            tick();
            ADD_FAILURE() << "the bad line must be reported";
        } catch (const BadLines& bad) {
            EXPECT_EQ(std::string(bad.what()).rfind("m.txt:2: cannot show ", 0), 0u) << bad.what();
            ASSERT_EQ(bad.lines().size(), 1u);
            EXPECT_EQ(bad.lines()[0].number, 2u);
        }
        // Skipped: the next entry is out, and the list goes on from there.
        const auto shown = presented();
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(shown.end() - 3, shown.end()), entry(2));
        EXPECT_EQ(dictation.wordIndex(), 3u);
        EXPECT_EQ(dictation.phase(), Dictation::Phase::Running);
        EXPECT_EQ(clock.runningMs, 1000);
    }

    // Two bad lines in a row make one report; at the end of the list the
    // pass ends with it.
    dictation.setWordIndex(1);
    view.failing = {"en1.jpg", "a2.mp3"};
    try {
        tick();
        ADD_FAILURE() << "the bad lines must be reported";
    } catch (const BadLines& bad) {
        ASSERT_EQ(bad.lines().size(), 2u);
        EXPECT_EQ(bad.lines()[1].number, 3u);
        EXPECT_NE(std::string(bad.what()).find("\nm.txt:3: "), std::string::npos);
    }
    EXPECT_EQ(view.notice, "End of the list: starting again");
    // The next pass tries them again: the teacher may have mended the files.
    presented();
    tick();
    EXPECT_EQ(presented(), entry(0));
    EXPECT_THROW(tick(), BadLines);
}

TEST_F(DictationTest, ADeviceFailureLeavesTheEntryToBeTriedAgain)
{
    writeList(kThreeWords);
    dictation.beginOrStop(1);
    presented();
    view.failing = {"device"};
    EXPECT_THROW(tick(), DeviceFailure);
    EXPECT_EQ(dictation.wordIndex(), 1u);
    presented();
    view.failing.clear();
    tick();
    EXPECT_EQ(presented(), entry(1)) << "the same entry is tried again";
}

std::string line(int i)
{
    const std::string n = std::to_string(i);
    return "[hu" + n + ".jpg] (en" + n + ".jpg) {a" + n + ".mp3}";
}

struct BlankLines {
    const char* name;
    std::string text;
    std::string wordCount;
    std::string timeToFinish;  // at two seconds a word
    // The entry each press and tick presents; kFails where the step fails,
    // kEnd where it says the end of the list, kSkipped + n where it skips a
    // bad line and presents entry n.
    std::vector<int> steps;
};
constexpr int kFails = -1;
constexpr int kEnd = -2;
constexpr int kSkipped = 100;

TEST_F(DictationTest, NamesThatClimbOutOfTheFoldersOpenNothingAndNameTheLine)
{
    const struct {
        const char* line;
        const char* name;
        const char* folder;
    } cases[] = {
        {"[../../../../etc/passwd.jpg] (en0.jpg) {a0.mp3}", "../../../../etc/passwd.jpg", "images/"},
        {"[hu0.jpg] (../files/m.jpg) {a0.mp3}", "../files/m.jpg", "images/"},
        {"[hu0.jpg] (en0.jpg) {../../../../etc/shadow}", "../../../../etc/shadow", "voice/"},
        {"[hu0.jpg] (en0.jpg) {sub/../../images/hu0.jpg}", "sub/../../images/hu0.jpg", "voice/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        writeList(std::string(kThreeWords) + "\n" + c.line + "\n");
        dictation.loadList();
        dictation.setWordIndex(3);
        try {
            dictation.step();
            ADD_FAILURE() << "the entry was presented";
        } catch (const LessonError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("m.txt:5: The name ") + c.name +
                                                     " leads outside the folder " + dir.dir() + c.folder);
        }
        EXPECT_EQ(presented(), std::vector<std::string>{}) << "nothing of the line was opened";
        // Refused like any bad line: skipped, and being the last, the pass
        // ends and the list starts over.
        EXPECT_EQ(dictation.wordIndex(), 0u);
    }
    // Names that go down and back up stay inside, and are shown.
    writeList("[a/../hu0.jpg] (./en0.jpg) {b/c/../../a0.mp3}\n");
    dictation.loadList();
    dictation.setWordIndex(0);
    dictation.step();
    EXPECT_EQ(presented(), entry(0));
}

TEST_F(DictationTest, LinesOfBlanksAndTabsAreNoEntries)
{
    const BlankLines cases[] = {
        {"trailing blank line", line(0) + "\r\n" + line(1) + "\r\n\r\n", "2 Words", "Time to Finish : 4 secondes",
         {0, 1, kEnd, 0}},
        {"blank lines between groups", line(0) + "\n" + line(1) + "\n\n\n" + line(2) + "\n\r\n" + line(3),
         "4 Words", "Time to Finish : 8 secondes", {0, 1, 2, 3, kEnd, 0}},
        {"leading blank line, CR line ends", "\r" + line(0) + "\r" + line(1) + "\r", "2 Words",
         "Time to Finish : 4 secondes", {0, 1, kEnd}},
        {"a line of blanks and tabs", line(0) + "\n \t  \t\n" + line(1) + "\n\t\n", "2 Words",
         "Time to Finish : 4 secondes", {0, 1, kEnd}},
        {"only blank lines", "\n  \r\n\t\n\n", "0 Words", "Time to Finish : 0 secondes", {kFails, kFails}},
        // Anything else on a line keeps it an entry, reported and skipped.
        {"a stray full stop", line(0) + "\n  .\t\n" + line(1) + "\n", "3 Words", "Time to Finish : 6 secondes",
         {0, kSkipped + 1, kEnd}},
    };
    for (const BlankLines& c : cases) {
        SCOPED_TRACE(c.name);
        writeList(c.text);
        Dictation fresh{foldersForExecutable(dir.dir() + "Project1"), view, timer};
        presented();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            // Begin, then ticks.
            const auto present = [&] { i == 0 ? fresh.beginOrStop(2) : fresh.step(); };
            if (c.steps[i] == kFails) {
                EXPECT_THROW(present(), LessonError);
                presented();
            } else if (c.steps[i] == kEnd) {
                present();
                EXPECT_TRUE(presented().empty());
                EXPECT_EQ(view.notice, "End of the list: starting again");
            } else if (c.steps[i] >= kSkipped) {
                EXPECT_THROW(present(), BadLines);
                EXPECT_EQ(presented(), entry(c.steps[i] - kSkipped));
            } else {
                present();
                EXPECT_EQ(presented(), entry(c.steps[i]));
            }
        }
        EXPECT_EQ(view.wordCount, c.wordCount);
        EXPECT_EQ(view.timeToFinish, c.timeToFinish);
    }
}

TEST_F(DictationTest, ProgressAndSliderSettingFollowEveryStep)
{
    writeList(kThreeWords);
    dictation.showProgress();
    EXPECT_EQ(view.progress, "No words in the list") << "before the list is read";
    dictation.loadList();
    dictation.showSliderSetting(2);
    EXPECT_EQ(view.progress, "Next: word 1 of 3");
    EXPECT_EQ(view.sliderSetting, "2 s");

    dictation.beginOrStop(2);
    EXPECT_EQ(view.progress, "Word 1 of 3");
    tick();
    EXPECT_EQ(view.progress, "Word 2 of 3");
    tick();
    EXPECT_EQ(view.progress, "Word 3 of 3");
    tick();
    EXPECT_EQ(view.progress, "Next: word 1 of 3") << "the end of the list";
    tick();
    EXPECT_EQ(view.progress, "Word 1 of 3");
    dictation.evaluatePace(5);
    EXPECT_EQ(view.sliderSetting, "5 s");
    dictation.beginOrStop(5);  // Stop presents one more
    EXPECT_EQ(view.progress, "Word 2 of 3");
    EXPECT_EQ(view.sliderSetting, "5 s");
    dictation.evaluatePace(0);
    EXPECT_EQ(view.sliderSetting, "0 s");

    // A failing entry is named by its line in the report; the page says
    // what comes next.
    view.failing = {"en2.jpg"};
    try {
        dictation.step();
        ADD_FAILURE() << "the bad line must be reported";
    } catch (const BadLines& bad) {
        EXPECT_EQ(std::string(bad.what()).rfind("m.txt:3: ", 0), 0u);
    }
    EXPECT_EQ(view.progress, "Next: word 1 of 3");

    // A reload that leaves the shown number beyond the list says what comes.
    writeList(line(0) + "\n" + line(1) + "\n");
    dictation.loadList();
    EXPECT_EQ(view.progress, "Next: word 1 of 2");
    writeList("\n");
    dictation.loadList();
    EXPECT_EQ(view.progress, "No words in the list");
}

TEST_F(DictationTest, ReplayPlaysTheEntryWhosePictureIsShown)
{
    writeList(kThreeWords);
    dictation.loadList();
    dictation.replay();
    EXPECT_TRUE(presented().empty()) << "nothing is shown yet, so nothing plays";

    dictation.beginOrStop(2);
    tick();
    presented();
    dictation.replay();
    EXPECT_EQ(presented(), std::vector<std::string>{"play a1.mp3"}) << "the shown entry, not the next";
    EXPECT_EQ(dictation.wordIndex(), 2u) << "a replay is no step";

    // Entry 2's word picture fails: entry 1's stays on the screen, and so
    // does its recording.
    view.failing = {"en2.jpg"};
    EXPECT_THROW(tick(), LessonError);
    presented();
    dictation.replay();
    EXPECT_EQ(presented(), std::vector<std::string>{"play a1.mp3"});

    // Entry 0's recording fails after its pictures are up: it is skipped,
    // and what replays is the entry now shown.
    view.failing = {"a0.mp3"};
    EXPECT_THROW(tick(), BadLines);
    presented();
    view.failing.clear();
    dictation.replay();
    EXPECT_EQ(presented(), std::vector<std::string>{"play a1.mp3"});
}

TEST_F(DictationTest, EmptyListFailsAtZero)
{
    writeList("");
    dictation.loadList();
    EXPECT_EQ(view.wordCount, "0 Words");
    EXPECT_THROW(dictation.step(), LessonError);
    EXPECT_EQ(dictation.wordIndex(), 0u);
}

TEST_F(DictationTest, ShortenedListStartsOverInsteadOfFailingForever)
{
    writeList(kThreeWords);
    dictation.beginOrStop(1);
    tick();
    tick();
    presented();
    EXPECT_EQ(dictation.wordIndex(), 3u);

    writeList("[hu0.jpg] (en0.jpg) {a0.mp3}\n");
    dictation.beginOrStop(1);  // Stop reloads the shorter list
    EXPECT_EQ(presented(), entry(0));
    EXPECT_EQ(dictation.wordIndex(), 1u);
}

TEST_F(DictationTest, StopWorksWhenTheListFileHasGone)
{
    writeList(kThreeWords);
    dictation.beginOrStop(1);
    presented();
    std::filesystem::remove(dir.path() / "files/m.txt");

    try {
        dictation.beginOrStop(1);
        FAIL() << "the missing list must be reported";
    } catch (const LessonError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + dir.dir() + "files/m.txt");
    }
    EXPECT_EQ(dictation.phase(), Dictation::Phase::Idle);
    EXPECT_EQ(view.caption, "Begin");
    EXPECT_EQ(clock.runningMs, 0);
    EXPECT_TRUE(presented().empty());
    EXPECT_EQ(view.wordCount, "3 Words") << "the count keeps its last text";

    // Begin with the file still missing reports again and stays idle.
    EXPECT_THROW(dictation.beginOrStop(1), LessonError);
    EXPECT_EQ(dictation.phase(), Dictation::Phase::Idle);
    EXPECT_EQ(clock.runningMs, 0);
}

TEST_F(DictationTest, MovingTheSliderWhileRunningChangesThePaceAtOnce)
{
    writeList(kThreeWords);
    dictation.beginOrStop(2);
    dictation.evaluatePace(5);
    EXPECT_EQ(clock.runningMs, 5000);
    EXPECT_EQ(view.timeToFinish, "Time to Finish : 15 secondes");
}

// The check: a list whose words carry their written answers, except one.
const char* const kAnswered =
    "[hu0.jpg] (en0.jpg) {a0.mp3} <أَسَدْ>\r\n"
    "[hu1.jpg] (en1.jpg) {a1.mp3}\r\n"
    "[hu2.jpg] (en2.jpg) {a2.mp3} <بَابْ>\r\n";

// What a checked step presents: the word is not to be seen before it is
// written, and these lines name no picture without it.
std::vector<std::string> checked(int i)
{
    const std::string n = std::to_string(i);
    return {"caption hu" + n + ".jpg", "picture (none)", "play a" + n + ".mp3"};
}

class CheckTest : public DictationTest {
protected:
    void SetUp() override
    {
        writeList(kAnswered);
        dictation.setClock([this] { return now; });
        dictation.setMarkSink([this](const DictationMark& mark) { marks.push_back(mark); });
        dictation.setChecking(true);
        // Written on paper and marked by the learner.
        dictation.setTyping(false);
    }
    std::int64_t now = 1000;
    std::vector<DictationMark> marks;
};

TEST_F(CheckTest, EachWordWaitsForItsAnswerAndItsMark)
{
    dictation.beginOrStop(2);
    EXPECT_EQ(presented(), checked(0));
    EXPECT_EQ(view.stage, CheckStage::Waiting);
    EXPECT_EQ(clock.runningMs, 2000) << "the answer comes after the pace's interval";

    now += 2000;
    tick();  // the answer, by the timer
    EXPECT_EQ(view.stage, CheckStage::Marking);
    EXPECT_EQ(view.answer, "أَسَدْ");
    EXPECT_EQ(clock.runningMs, 0) << "no timer while a mark waits";
    EXPECT_TRUE(presented().empty());
    EXPECT_EQ(view.revealed, std::vector<std::string>{"en0.jpg"}) << "the picture with its word, once answered";

    now += 1500;
    dictation.mark(true);
    EXPECT_EQ(presented(), checked(1));
    EXPECT_EQ(view.stage, CheckStage::Waiting);
    EXPECT_EQ(clock.runningMs, 2000);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].recording, "a0.mp3");
    EXPECT_EQ(marks[0].written, "أَسَدْ");
    EXPECT_TRUE(marks[0].right);
    EXPECT_EQ(marks[0].msTaken, 3500);

    dictation.reveal();  // before its time: the button, Space or Enter
    EXPECT_EQ(view.answer, "(none)") << "the list has no written answer for this word";
    dictation.mark(false);
    EXPECT_EQ(presented(), checked(2));
    dictation.mark(true);  // no answer shown yet: a mark means nothing
    EXPECT_EQ(marks.size(), 2u);
    tick();
    dictation.mark(false);

    // The end of the pass: the summary, and nothing runs.
    EXPECT_EQ(view.stage, CheckStage::Summary);
    EXPECT_EQ(clock.runningMs, 0);
    EXPECT_EQ(view.summary.right, 1u);
    EXPECT_EQ(view.summary.marked, 3u);
    ASSERT_EQ(view.summary.wrong.size(), 2u);
    EXPECT_EQ(view.summary.wrong[0].listIndex, 1u);
    EXPECT_EQ(view.summary.wrong[1].written, "بَابْ");
    EXPECT_TRUE(presented().empty());

    // A wrong word again, with its answer.
    dictation.review(1);
    EXPECT_EQ(presented(), checked(2));
    EXPECT_EQ(view.answer, "بَابْ");
    EXPECT_EQ(view.stage, CheckStage::Summary);

    // Only the wrong ones, in list order, then a summary of those.
    dictation.practiseWrong();
    EXPECT_EQ(presented(), checked(1));
    dictation.reveal();
    dictation.mark(true);
    EXPECT_EQ(presented(), checked(2));
    dictation.reveal();
    dictation.mark(false);
    EXPECT_EQ(view.stage, CheckStage::Summary);
    EXPECT_EQ(view.summary.marked, 2u);
    EXPECT_EQ(view.summary.right, 1u);
    ASSERT_EQ(view.summary.wrong.size(), 1u);
    EXPECT_EQ(view.summary.wrong[0].listIndex, 2u);

    // Start again: the whole list from its first word.
    dictation.startAgain();
    EXPECT_EQ(presented(), checked(0));
    EXPECT_EQ(view.stage, CheckStage::Waiting);
    EXPECT_EQ(marks.size(), 5u);
}

TEST_F(CheckTest, TurningTheCheckOffLetsTheWordsGoOn)
{
    dictation.beginOrStop(2);
    tick();
    EXPECT_EQ(view.stage, CheckStage::Marking);
    dictation.setChecking(false);
    EXPECT_EQ(view.stage, CheckStage::Off);
    EXPECT_EQ(clock.runningMs, 2000);
    presented();
    tick();
    EXPECT_EQ(presented(), entry(1));
    EXPECT_TRUE(marks.empty());
}

TEST_F(DictationTest, LeavingThePagePausesAndTheButtonGoesOnAtTheNextWord)
{
    writeList(kThreeWords);
    dictation.beginOrStop(2);
    presented();
    dictation.pause();
    EXPECT_EQ(dictation.phase(), Dictation::Phase::Paused);
    EXPECT_EQ(clock.runningMs, 0);
    EXPECT_EQ(view.caption, "Go on");
    EXPECT_TRUE(presented().empty());

    dictation.beginOrStop(2);
    EXPECT_EQ(dictation.phase(), Dictation::Phase::Running);
    EXPECT_EQ(clock.runningMs, 2000);
    EXPECT_EQ(view.caption, "Stop");
    EXPECT_EQ(presented(), entry(1));

    // Nothing to pause when nothing runs.
    dictation.beginOrStop(2);
    presented();
    dictation.pause();
    EXPECT_EQ(dictation.phase(), Dictation::Phase::Idle);
    EXPECT_EQ(view.caption, "Begin");
}

TEST(EntryFields, TheWrittenAnswerBesideTheThreeNames)
{
    using A = EntryFields::Answer;
    const struct {
        const char* line;
        A state;
        const char* answer;
        const char* picture;
        const char* recording;
    } cases[] = {
        {"[oroszlan.jpg] (lion.jpg) {a1.mp3} <أَسَدْ>", A::Written, "أَسَدْ", "lion.jpg", "a1.mp3"},
        {"[oroszlan.jpg] (lion.jpg) {a1.mp3}", A::None, "", "lion.jpg", "a1.mp3"},
        {"<أَسَدْ> {a1.mp3} (lion.jpg) [oroszlan.jpg]", A::Written, "أَسَدْ", "lion.jpg", "a1.mp3"},
        {"[oroszlan.jpg] (lion.jpg) {a1.mp3} <>", A::Empty, "", "lion.jpg", "a1.mp3"},
        {"[oroszlan.jpg] (lion.jpg) {a1.mp3} <أَسَدْ", A::Unclosed, "", "lion.jpg", "a1.mp3"},
        {"[oroszlan.jpg] (lion.jpg) {a1.mp3} >x<", A::Unclosed, "", "lion.jpg", "a1.mp3"},
        // Brackets in the Arabic belong to the answer, not to the names.
        {"[oroszlan.jpg] (lion.jpg) {a1.mp3} <أَسَدْ (x) {y} [z] <>>", A::Written, "أَسَدْ (x) {y} [z] <>",
         "lion.jpg", "a1.mp3"},
        {"", A::None, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const EntryFields fields = fieldsOf(c.line);
        EXPECT_EQ(fields.answerState, c.state);
        EXPECT_EQ(fields.answer, c.answer);
        EXPECT_EQ(fields.picture, c.picture);
        EXPECT_EQ(fields.recording, c.recording);
        EXPECT_EQ(fields.caption, *c.line ? "oroszlan.jpg" : "");
    }
}

}  // namespace
}  // namespace lesson

namespace lesson {
namespace {

// A view that decodes elsewhere: the pictures are ready when the test says.
class LaterView : public FakeView {
public:
    void preparePictures(const std::string&, const std::string&, std::function<void()> ready) override
    {
        waiting = std::move(ready);
    }
    void arrive()
    {
        ASSERT_TRUE(waiting) << "no pictures were asked for";
        auto ready = std::move(waiting);
        waiting = nullptr;
        ready();
    }
    std::function<void()> waiting;
};

class LaterDictationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.write("files/m.txt", kThreeWords);
        dictation.loadList();
    }
    std::vector<std::string> presented()
    {
        std::vector<std::string> shown;
        shown.swap(view.events);
        return shown;
    }

    testing::TempDir dir;
    LaterView view;
    ManualClock clock;
    PacedTimer timer{clock, 3000};
    Dictation dictation{foldersForExecutable(dir.dir() + "Project1"), view, timer};
};

TEST_F(LaterDictationTest, AnEntryIsOutOnceItsPicturesArriveAndNoStepIsAddedMeanwhile)
{
    dictation.beginOrStop(2);
    EXPECT_TRUE(dictation.stepUnderWay());
    EXPECT_TRUE(presented().empty()) << "nothing is shown or played before the pictures";
    EXPECT_EQ(view.progress, "Word 1 of 3");
    EXPECT_EQ(dictation.wordIndex(), 0u);
    // Ticks while the pictures decode add no step of their own.
    dictation.tick();
    dictation.tick();
    view.arrive();
    EXPECT_FALSE(dictation.stepUnderWay());
    EXPECT_EQ(presented(), entry(0));
    EXPECT_EQ(dictation.wordIndex(), 1u);
    EXPECT_FALSE(view.waiting) << "no second step was asked for";

    dictation.tick();
    view.arrive();
    EXPECT_EQ(presented(), entry(1));
}

TEST_F(LaterDictationTest, ABadLineIsSkippedWhenItsPicturesFailAndReportedWithTheNextEntry)
{
    view.failing = {"en1.jpg"};
    dictation.beginOrStop(2);
    view.arrive();
    EXPECT_EQ(presented(), entry(0));
    dictation.tick();
    // The line's caption is shown, its picture fails; the next line is
    // asked for in the same step, and the report comes once it is out.
    view.arrive();
    EXPECT_EQ(presented(), std::vector<std::string>{"caption hu1.jpg"});
    EXPECT_TRUE(dictation.stepUnderWay());
    try {
        view.arrive();
        FAIL() << "the skipped line was not reported";
    } catch (const BadLines& bad) {
        ASSERT_EQ(bad.lines().size(), 1u);
        EXPECT_EQ(bad.lines()[0].number, 2u);
        EXPECT_STREQ(bad.lines()[0].error.what(), "cannot show picture 'en1.jpg'");
    }
    EXPECT_EQ(presented(), entry(2));
    EXPECT_EQ(dictation.wordIndex(), 3u);
}

TEST_F(LaterDictationTest, LeavingThePageDropsAWordOnItsWayAndGoingOnPresentsIt)
{
    dictation.beginOrStop(2);
    view.arrive();
    presented();
    dictation.tick();
    dictation.pause();
    EXPECT_FALSE(dictation.stepUnderWay());
    view.arrive();
    EXPECT_TRUE(presented().empty()) << "it must not speak over the page the learner went to";
    EXPECT_EQ(dictation.phase(), Dictation::Phase::Paused);

    dictation.beginOrStop(2);
    view.arrive();
    EXPECT_EQ(presented(), entry(1));
}

}  // namespace
}  // namespace lesson

namespace lesson {
namespace {

const char* const kTyped =
    "[hu0.jpg] (en0.jpg) {a0.mp3} |w0.jpg| <أَسَدْ>\r\n"
    "[hu1.jpg] (en1.jpg) {a1.mp3} <ثَعْلَبْ>\r\n"
    "[hu2.jpg] (en2.jpg) {a2.mp3} |w2.jpg| <بَابْ>\r\n"
    "[hu3.jpg] (en3.jpg) {a3.mp3}\r\n";

class TypedTest : public DictationTest {
protected:
    void SetUp() override
    {
        writeList(kTyped);
        dictation.setClock([this] { return now; });
        dictation.setMarkSink([this](const DictationMark& mark) { marks.push_back(mark); });
        dictation.setChecking(true);
    }
    std::int64_t now = 1000;
    std::vector<DictationMark> marks;
};

TEST_F(TypedTest, TheWordIsHiddenUntilTypedThenCheckedLetterByLetter)
{
    dictation.beginOrStop(2);
    // The picture without the word; the timer never takes a word away from
    // a learner typing it.
    EXPECT_EQ(presented(), (std::vector<std::string>{"caption hu0.jpg", "picture w0.jpg", "play a0.mp3"}));
    EXPECT_EQ(view.stage, CheckStage::Waiting);
    EXPECT_EQ(clock.runningMs, 0);
    EXPECT_EQ(view.answer, "") << "no answer before the learner's";

    now += 4000;
    dictation.submitTyped("أصد");
    EXPECT_EQ(view.stage, CheckStage::Checked);
    EXPECT_FALSE(view.check.right);
    ASSERT_EQ(view.check.letters.size(), 3u);
    EXPECT_EQ(view.check.letters[1].mark, LetterMark::Wrong);
    EXPECT_EQ(view.answer, "أَسَدْ") << "the right form, once answered";
    EXPECT_EQ(presented(), std::vector<std::string>{"play a0.mp3"}) << "the word again, beside its written form";
    EXPECT_EQ(view.revealed, std::vector<std::string>{"en0.jpg"}) << "and its picture with the word";
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].typed, std::optional<std::string>("أصد"));
    EXPECT_FALSE(marks[0].right);
    EXPECT_EQ(marks[0].msTaken, 4000);
    EXPECT_EQ(marks[0].confusions, (std::vector<LetterConfusion>{{"س", "ص"}}));
    EXPECT_EQ(clock.runningMs, 0) << "the learner reads the check as long as they like";

    dictation.submitTyped("أسد");  // once checked, a second answer counts for nothing
    EXPECT_EQ(marks.size(), 1u);

    dictation.next();
    EXPECT_EQ(presented(), checked(1)) << "a line with no picture of its own shows none";
    dictation.submitTyped("ثعلب");
    EXPECT_TRUE(marks.back().right);
    EXPECT_TRUE(marks.back().confusions.empty());
    dictation.next();
    presented();
    dictation.submitTyped("باب");
    dictation.next();
    presented();

    // No written form to check against: the learner sees the answer's
    // place and marks it, as on paper.
    dictation.submitTyped("شيء");
    EXPECT_EQ(view.stage, CheckStage::Marking);
    EXPECT_EQ(view.answer, "(none)");
    dictation.mark(true);
    EXPECT_EQ(marks.back().typed, std::nullopt);
    EXPECT_EQ(view.stage, CheckStage::Summary);
    EXPECT_EQ(view.summary.marked, 4u);
    EXPECT_EQ(view.summary.right, 3u);
}

TEST_F(TypedTest, OnlyTheCheckHidesTheWord)
{
    dictation.setChecking(false);
    dictation.beginOrStop(2);
    EXPECT_EQ(presented(), entry(0)) << "plain mode keeps the picture with the word";
    dictation.beginOrStop(2);
    presented();
    dictation.setChecking(true);
    dictation.setWordIndex(2);
    dictation.beginOrStop(2);
    EXPECT_EQ(presented(), (std::vector<std::string>{"caption hu2.jpg", "picture w2.jpg", "play a2.mp3"}));
}

TEST_F(TypedTest, StopKeepsTheUnansweredWordAndSumsUpTheWordsAnswered)
{
    dictation.beginOrStop(2);
    dictation.submitTyped("أسد");
    dictation.next();
    presented();
    EXPECT_EQ(view.progress, "Word 2 of 4");

    // Stopped while word 2 waits for its answer: the pass so far is summed
    // up, and word 2 is not lost.
    dictation.beginOrStop(2);
    EXPECT_EQ(dictation.phase(), Dictation::Phase::Idle);
    EXPECT_EQ(view.stage, CheckStage::Summary);
    EXPECT_TRUE(view.summary.stopped);
    EXPECT_EQ(view.summary.marked, 1u);
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_TRUE(presented().empty());

    dictation.beginOrStop(2);  // Begin goes on with the same pass, at word 2
    EXPECT_EQ(presented(), checked(1));
    EXPECT_EQ(view.stage, CheckStage::Waiting);
    dictation.submitTyped("ثعلب");
    EXPECT_EQ(dictation.summary().marked, 2u) << "the stopped pass's marks are kept";

    // Leaving the page while typing keeps the word out for the return.
    dictation.next();
    presented();
    dictation.pause();
    EXPECT_EQ(view.stage, CheckStage::Waiting);
    dictation.submitTyped("باب");
    EXPECT_TRUE(marks.back().right);
}

TEST_F(CheckTest, OnPaperLeavingThePageAsksTheUnansweredWordAgain)
{
    dictation.beginOrStop(2);
    EXPECT_EQ(presented(), checked(0));
    dictation.pause();
    dictation.beginOrStop(2);
    EXPECT_EQ(presented(), checked(0)) << "the word heard but not answered";
}

TEST_F(CheckTest, APassOverTheWrongWordsCountsThoseWords)
{
    dictation.beginOrStop(2);
    for (const bool right : {false, true, false}) {
        dictation.reveal();
        dictation.mark(right);
    }
    ASSERT_EQ(view.stage, CheckStage::Summary);
    dictation.practiseWrong();
    EXPECT_EQ(view.progress, "Word 1 of 2");
    dictation.reveal();
    dictation.mark(true);
    EXPECT_EQ(view.progress, "Word 2 of 2");
}

TEST_F(DictationTest, APassCanTakeTheTeachersWordsOrThoseOfTheLettersMet)
{
    // The lesson's list, and the teacher's: the lesson's words and two more.
    dir.write("files/m.txt", std::string(kThreeWords));
    testing::TempDir teacher;
    teacher.write("files/m.txt", std::string(kThreeWords) + "[hu7.jpg] (en7.jpg) {a7.mp3} <تَاجْ>\n" +
                                     "[hu8.jpg] (en8.jpg) {a8.mp3} <بَابْ>\n");
    ProgramFolders folders = foldersForExecutable(dir.dir() + "Project1");
    folders.TeacherDir = teacher.dir();
    Dictation withTeacher{folders, view, timer};
    withTeacher.setPart(ListPart::Teacher);
    withTeacher.beginOrStop(2);
    EXPECT_EQ(presented(), entry(7));
    EXPECT_EQ(view.progress, "Word 1 of 2");
    withTeacher.tick();
    EXPECT_EQ(presented(), entry(8));
    withTeacher.tick();  // the end of the part, then the part again
    withTeacher.tick();
    EXPECT_EQ(presented(), entry(7));
    withTeacher.beginOrStop(2);
    presented();

    // Met so far: ب and ا, but not ت: only باب.
    withTeacher.setLearntLetters({U'ب', U'ا'});
    withTeacher.setPart(ListPart::Learnt);
    withTeacher.beginOrStop(2);
    EXPECT_EQ(presented(), entry(8));
    withTeacher.beginOrStop(2);
    presented();
    withTeacher.setLearntLetters({U'ج'});
    withTeacher.setPart(ListPart::All);
    withTeacher.setPart(ListPart::Learnt);
    EXPECT_THROW(withTeacher.beginOrStop(2), LessonError) << "no word of those letters: said, not an empty pass";

    // The lesson's own list has no teacher's words.
    dictation.setPart(ListPart::Teacher);
    EXPECT_THROW(dictation.beginOrStop(2), LessonError);
}

TEST(EntryFields, ThePictureWithoutTheWordIsBetweenBars)
{
    const struct {
        const char* line;
        const char* wordless;
        const char* picture;
    } cases[] = {
        {"[a.jpg] (b.jpg) {c.mp3} |w.jpg| <أَسَدْ>", "w.jpg", "b.jpg"},
        {"|w.jpg| [a.jpg] (b.jpg) {c.mp3}", "w.jpg", "b.jpg"},
        {"[a.jpg] (b.jpg) {c.mp3}", "", "b.jpg"},
        {"[a.jpg] (b.jpg) {c.mp3} |w.jpg", "", "b.jpg"},
        // A bar inside the answer is the answer's.
        {"[a.jpg] (b.jpg) {c.mp3} <|x|>", "", "b.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const EntryFields fields = fieldsOf(c.line);
        EXPECT_EQ(fields.wordless, c.wordless);
        EXPECT_EQ(fields.picture, c.picture);
        EXPECT_EQ(fields.caption, "a.jpg");
        EXPECT_EQ(fields.recording, "c.mp3");
    }
}

}  // namespace
}  // namespace lesson
