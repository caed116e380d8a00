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
    void showWordPicture(const std::string& path) override { load("picture", path); }
    void playRecording(const std::string& path) override { load("play", path); }
    void showWordCount(const std::string& text) override { wordCount = text; }
    void showTimeToFinish(const std::string& text) override { timeToFinish = text; }
    void showRunning(bool running) override { caption = running ? "Stop" : "Begin"; }

    std::vector<std::string> events;
    std::set<std::string> failing;
    std::string wordCount = "Number of Words";
    std::string timeToFinish = "Time to Finish";
    std::string caption = "Begin";

private:
    void load(const std::string& what, const std::string& path)
    {
        const std::string name = path.substr(path.rfind('/') + 1);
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
        dictation.step();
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
    tick();  // after the last entry, the first again
    EXPECT_EQ(presented(), entry(0));

    dictation.beginOrStop(2);
    EXPECT_EQ(dictation.phase(), Dictation::Phase::Idle);
    EXPECT_EQ(view.caption, "Begin");
    EXPECT_EQ(clock.runningMs, 0);
    EXPECT_EQ(presented(), entry(1)) << "Stop still presents one entry";

    // The position survives Stop and Begin.
    dictation.beginOrStop(2);
    EXPECT_EQ(presented(), entry(2));
}

TEST_F(DictationTest, SliderAtZeroPresentsOnceAndNeverTicks)
{
    writeList(kThreeWords);
    dictation.beginOrStop(0);
    EXPECT_EQ(view.timeToFinish, "Time to Finish : 0 secondes");
    EXPECT_EQ(presented(), entry(0));
    EXPECT_EQ(clock.runningMs, 0);
    EXPECT_EQ(dictation.phase(), Dictation::Phase::Running);
}

TEST_F(DictationTest, AFailingPictureOrRecordingDoesNotAdvance)
{
    writeList(kThreeWords);
    dictation.beginOrStop(1);
    presented();

    for (const char* broken : {"hu1.jpg", "en1.jpg", "a1.mp3"}) {
        SCOPED_TRACE(broken);
        view.failing = {broken};
        EXPECT_THROW(tick(), LessonError);
        EXPECT_EQ(dictation.wordIndex(), 1u);
        EXPECT_TRUE(view.events.size() < 3) << "nothing after the failure runs";
        presented();
    }
    view.failing.clear();
    tick();
    EXPECT_EQ(presented(), entry(1)) << "the same entry is tried again";
}

TEST_F(DictationTest, BlankLineHoldsTheDictationAndEmptyListFailsAtZero)
{
    writeList("[hu0.jpg] (en0.jpg) {a0.mp3}\n\n[hu2.jpg] (en2.jpg) {a2.mp3}\n");
    dictation.beginOrStop(1);
    presented();
    for (int i = 0; i < 3; ++i) {
        EXPECT_THROW(tick(), LessonError);
        EXPECT_EQ(dictation.wordIndex(), 1u);
    }

    writeList("");
    dictation.setWordIndex(0);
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

}  // namespace
}  // namespace lesson
