// SPDX-License-Identifier: GPL-3.0-or-later
// Click to sound: the time from a click on a word picture until the word is
// audible, for the lesson and for a floor program that does nothing but play
// the same recording with the same device period.
//   bench_click_to_sound <build folder> [lesson program]   (under an X server: click_to_sound.sh)
// The lesson program defaults to the build's lesson5/Project1; another one
// (an earlier build, say) must sit in the same lesson folder.
//
// Each program runs on SDL's disk audio driver. Every write the driver makes
// is timestamped as it lands (inotify on the file); a frame's time is its
// write's time plus its place in the period. The click goes through the X
// test extension, as from a mouse, at a random moment within the audio
// period; the latency is from just before the click until the first frame at
// or above -30 dBFS.
#include "DiskAudio.h"
#include "Measure.h"

#include "app/SoundPlugin.h"
#include "app/TForm1.h"
#include "lessons/LetterPage.h"
#include "tests/OffscreenApp.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/PictureView.h"

#include <QTabWidget>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using bench::DiskAudio;
using bench::fail;
using bench::kLoud;
using bench::kRate;
using bench::median;
using bench::now;

constexpr int kLaterClicks = 30;
// A click waits for the next period of the device, up to 11.6 ms, at a
// random phase, and each launch's clicks sit a little apart from another's:
// with five first clicks set against the later clicks of one launch, the
// ratio moved from 0.98 to 1.38 from one run to the next. So there are more
// launches, and each also clicks a few times later, so that the later clicks
// come from every launch the first clicks come from.
constexpr int kLaunches = 25;
constexpr int kLaterPerLaunch = 2;
constexpr int kBackToBack = 20;
constexpr double kSettleSeconds = 1.0;  // a learner's first click comes no sooner

// The X side: finds a program's window by its title and clicks into it.
class Screen {
public:
    Screen() : m_display(XOpenDisplay(nullptr))
    {
        int event = 0, error = 0, major = 0, minor = 0;
        if (!m_display || !XTestQueryExtension(m_display, &event, &error, &major, &minor))
            fail("no X server with the test extension");
    }
    ~Screen() { XCloseDisplay(m_display); }

    // The top-left corner of the window's client area on the screen.
    bool findWindow(const std::string& title, int& x, int& y)
    {
        const Window window = find(DefaultRootWindow(m_display), title);
        if (!window)
            return false;
        Window child = 0;
        XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
        return true;
    }
    void moveTo(int x, int y)
    {
        XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
        XFlush(m_display);
    }
    // Returns the moment just before the press left for the server.
    double click()
    {
        const double at = now();
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XFlush(m_display);
        return at;
    }

private:
    std::string titleOf(Window window)
    {
        char* name = nullptr;
        std::string title;
        if (XFetchName(m_display, window, &name) && name) {
            title = name;
            XFree(name);
        }
        return title;
    }
    Window find(Window root, const std::string& title)
    {
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, root, &root, &parent, &children, &count))
            return 0;
        Window found = 0;
        for (unsigned int i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(m_display, children[i], &attributes) && attributes.map_state == IsViewable &&
                titleOf(children[i]).find(title) != std::string::npos)
                found = children[i];
            else
                found = find(children[i], title);
        }
        if (children)
            XFree(children);
        return found;
    }

    Display* m_display;
};

// Two processes that keep both cores busy while they live.
class Load {
public:
    Load()
    {
        for (pid_t& child : m_children) {
            child = fork();
            if (child == 0) {
                setpriority(PRIO_PROCESS, 0, 0);
                volatile unsigned long spin = 0;
                for (;;)
                    spin = spin + 1;
            }
        }
    }
    ~Load()
    {
        for (const pid_t child : m_children) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }

private:
    pid_t m_children[2] = {};
};

struct Program {
    std::string title;
    std::vector<std::string> argv;
    int x;  // where to click, inside the window
    int y;
};

class Running {
public:
    Running(const Program& program, const DiskAudio& audio, const std::string& shim, const std::string& output)
    {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("SDL_AUDIODRIVER=", 0) != 0 &&
                entry.rfind("SDL_DISKAUDIOFILE=", 0) != 0 && entry.rfind("LD_PRELOAD=", 0) != 0)
                env.push_back(entry);
        }
        env.push_back("SDL_AUDIODRIVER=disk");
        env.push_back("SDL_DISKAUDIOFILE=" + audio.path());
        env.push_back("LD_PRELOAD=" + shim);
        std::vector<char*> envp, argv;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> args = program.argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            fail("cannot start " + program.argv[0]);
        posix_spawn_file_actions_destroy(&actions);
        // The measuring thread wakes first whenever a write lands, so a busy
        // machine delays the program measured, not the measurement. Raised
        // after the start, so the program runs at the ordinary priority.
        setpriority(PRIO_PROCESS, 0, -10);
    }
    ~Running()
    {
        setpriority(PRIO_PROCESS, 0, 0);
        kill(m_pid, SIGTERM);
        for (int i = 0; i < 50 && waitpid(m_pid, nullptr, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }

private:
    pid_t m_pid = 0;
};

struct Heard {
    double latency;  // seconds from the click to the first loud frame
    long loudFrames;  // frames from the first loud one to the last
};

class Bench {
public:
    Bench(std::string shim, std::string scratch) : m_shim(std::move(shim)), m_scratch(std::move(scratch)) {}

    // One launch: the first click after the window appears, then `later`
    // clicks, each once the recording before has ended.
    std::vector<Heard> launch(const Program& program, int later, bool randomPhase = true)
    {
        DiskAudio audio(m_scratch + "/played.raw");
        Running running(program, audio, m_shim, m_scratch + "/output.txt");
        int left = 0, top = 0;
        const double deadline = now() + 20;
        while (!m_screen.findWindow(program.title, left, top)) {
            if (now() > deadline)
                fail("no window \"" + program.title + "\" appeared");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        m_screen.moveTo(left + program.x, top + program.y);
        const double settled = now() + kSettleSeconds;
        while (now() < settled)
            audio.next(settled - now());
        std::vector<Heard> heard;
        // Only what is heard counts: from the first click on.
        audio.resetLateWrites();
        for (int i = 0; i <= later; ++i) {
            if (randomPhase)
                waitForRandomPhase(audio);
            heard.push_back(clickAndListen(audio));
        }
        m_lateWrites = audio.lateWrites();
        m_period = audio.period();
        return heard;
    }
    int lateWrites() const { return m_lateWrites; }
    // Frames per period of the last launch's device.
    long period() const { return m_period; }

private:
    // Just after a write, then a random part of a period: the click lands
    // anywhere in the audio period, as a learner's does.
    void waitForRandomPhase(DiskAudio& audio)
    {
        if (!audio.next(0.2) || audio.period() == 0)
            return;  // the device is not open yet
        std::uniform_real_distribution<double> phase(0, double(audio.period()) / kRate);
        std::this_thread::sleep_for(std::chrono::duration<double>(phase(m_random)));
    }

    Heard clickAndListen(DiskAudio& audio)
    {
        audio.frames().clear();
        const double clicked = m_screen.click();
        long first = -1, last = -1, seen = 0;
        const double deadline = clicked + 10;
        // Until the word has been heard and 0.4 s of quiet followed it.
        while (now() < deadline) {
            audio.next(0.5);
            const auto& frames = audio.frames();
            for (; seen < long(frames.size()); ++seen) {
                if (frames[seen].peak >= kLoud) {
                    if (first < 0)
                        first = seen;
                    last = seen;
                }
            }
            if (first >= 0 && seen - last > kRate * 4 / 10)
                return {frames[first].time - clicked, last - first + 1};
        }
        fail(first < 0 ? "no sound within 10 s of a click" : "the recording did not end");
    }

    std::string m_shim;
    std::string m_scratch;
    Screen m_screen;
    std::mt19937 m_random{std::random_device{}()};
    int m_lateWrites = 0;
    long m_period = 0;
};

struct Word {
    std::string recording;
    int x;
    int y;
};

// The first word picture of the first page, where the lesson lays it out,
// and the recording it plays.
Word firstWord(int& argc, char** argv, const std::string& lessonDir)
{
    lesson::testing::OffscreenApp app(argc, argv);
    lesson::ErrorDisplay errors([](const QString& text) { fail("error box: " + text.toStdString()); });
    lesson::SoundDevice sound(lesson::soundPluginIn(lesson::foldersForExecutable(lessonDir + "/Project1").ProgramDir));
    lesson::TForm1 form(lessonDir + "/Project1", errors, sound);
    form.show();
    QCoreApplication::processEvents();
    QWidget* page = form.PageControl1()->widget(0);
    std::string played;
    for (lesson::PictureView* view : page->findChildren<lesson::PictureView*>()) {
        if (!view->isClickable() || view->height() < 100)  // the letter's strip is lower
            continue;
        const QPoint centre = view->mapTo(&form, view->rect().center());
        emit view->activated();
        played = form.MediaPlayer1().fileName();
        ::unsetenv("QT_QPA_PLATFORM");
        ::unsetenv("SDL_AUDIODRIVER");
        return {played, centre.x(), centre.y()};
    }
    fail("no word picture on the first page");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fputs("usage: bench_click_to_sound <build folder> [lesson program]   (under an X server)\n", stderr);
        return 2;
    }
    const std::string build = argv[1];
    const std::string lessonDir = build + "/lesson5";
    const std::string lessonProgram = argc == 3 ? argv[2] : lessonDir + "/Project1";
    argc = 1;
    try {
        const Word word = firstWord(argc, argv, lessonDir);
        char scratchTemplate[] = "/tmp/click-to-sound-XXXXXX";
        const std::string scratch = mkdtemp(scratchTemplate);
        Bench bench(build + "/bench/libunbuffered_disk_audio.so", scratch);

        const Program lesson{lesson::kWindowCaption.toStdString(), {lessonProgram}, word.x, word.y};
        std::vector<Heard> lessonFirst, floorFirst;
        std::vector<Heard> lessonLater = bench.launch(lesson, kLaterClicks);
        const int lateLessonUnloaded = bench.lateWrites();
        lessonFirst.push_back(lessonLater.front());
        lessonLater.erase(lessonLater.begin());
        // The floor's device runs at the period the lesson's writes showed.
        const long period = bench.period();
        if (period == 0)
            fail("the lesson wrote no sound");
        const Program floor{"Bench click floor",
                            {build + "/bench/bench_click_floor", word.recording, std::to_string(period)},
                            word.x,
                            word.y};
        std::vector<Heard> floorLater = bench.launch(floor, kLaterClicks);
        const int lateFloorUnloaded = bench.lateWrites();
        floorFirst.push_back(floorLater.front());
        floorLater.erase(floorLater.begin());
        // Later clicks of every launch, for the first clicks to be set against.
        std::vector<Heard> lessonEveryLater(lessonLater.begin(), lessonLater.begin() + kLaterPerLaunch);
        std::vector<Heard> floorEveryLater(floorLater.begin(), floorLater.begin() + kLaterPerLaunch);
        for (int i = 1; i < kLaunches; ++i) {
            for (auto [program, first, later] : {std::tuple{&lesson, &lessonFirst, &lessonEveryLater},
                                                 std::tuple{&floor, &floorFirst, &floorEveryLater}}) {
                const std::vector<Heard> heard = bench.launch(*program, kLaterPerLaunch);
                first->push_back(heard.front());
                later->insert(later->end(), heard.begin() + 1, heard.end());
            }
        }

        // Recordings back to back on a machine whose both cores are busy.
        std::vector<Heard> loaded;
        int lateLesson = 0, lateFloor = 0;
        {
            Load load;
            loaded = bench.launch(lesson, kBackToBack - 1, false);
            lateLesson = bench.lateWrites();
            bench.launch(floor, kBackToBack - 1, false);
            lateFloor = bench.lateWrites();
        }
        const auto ms = [](const std::vector<Heard>& heard) {
            std::vector<double> values;
            for (const Heard& h : heard)
                values.push_back(h.latency * 1000);
            return values;
        };
        const auto frames = [](const std::vector<Heard>& heard) {
            std::vector<double> values;
            for (const Heard& h : heard)
                values.push_back(double(h.loudFrames));
            return values;
        };
        const double lessonMs = median(ms(lessonLater));
        const double floorMs = median(ms(floorLater));
        const double firstMs = median(ms(lessonFirst));
        const double floorFirstMs = median(ms(floorFirst));
        const double everyLaterMs = median(ms(lessonEveryLater));
        const double floorEveryLaterMs = median(ms(floorEveryLater));
        std::vector<double> leadIns;
        if (FILE* out = std::fopen((scratch + "/output.txt").c_str(), "r")) {
            double value = 0;
            while (std::fscanf(out, "lead-in %lf ms\n", &value) == 1)
                leadIns.push_back(value);
            std::fclose(out);
        }
        const double reference = median(frames(floorLater));
        long shortest = long(reference), longest = long(reference);
        for (const Heard& h : loaded) {
            shortest = std::min(shortest, h.loudFrames);
            longest = std::max(longest, h.loudFrames);
        }
        const std::vector<double> all = ms(lessonLater);

        std::printf("click to sound (disk audio driver on Xvfb, %ld-frame period = %.1f ms, word %s)\n", period,
                    period * 1000.0 / kRate, word.recording.substr(word.recording.rfind('/') + 1).c_str());
        std::printf("  floor, later clicks       : %6.1f ms median of %d\n", floorMs, kLaterClicks);
        std::printf("  lesson, later clicks      : %6.1f ms median of %d  (target <= 30 ms: %s)\n", lessonMs,
                    kLaterClicks, lessonMs <= 30 ? "met" : "MISSED");
        std::printf("  ratio lesson/floor        : %6.2f\n", lessonMs / floorMs);
        std::printf("  lesson less the lead-in   : %6.1f ms  (the program's and the device's part)\n",
                    lessonMs - median(leadIns));
        std::printf("  lesson, first click       : %6.1f ms median of %d launches; first/later %.2f  (target <= 1.2: %s)\n",
                    firstMs, kLaunches, firstMs / everyLaterMs, firstMs / everyLaterMs <= 1.2 ? "met" : "MISSED");
        std::printf("    against %6.1f ms, the median of %d later clicks, %d from each of those launches\n",
                    everyLaterMs, int(lessonEveryLater.size()), kLaterPerLaunch);
        std::printf("  floor, first click        : %6.1f ms median of %d launches; first/later %.2f\n", floorFirstMs,
                    kLaunches, floorFirstMs / floorEveryLaterMs);
        std::printf("  recording's lead-in       : %6.1f ms as the mixer decodes it (median of %zu)\n",
                    median(leadIns), leadIns.size());
        std::printf("  under load (2 busy processes), %d recordings back to back:\n", kBackToBack);
        std::printf("    late writes, more than 2 periods after the one before (a device holding two\n"
                    "    would have run dry), from the first click on:\n");
        std::printf("      late writes under load: lesson %d  (target 0: %s), floor %d\n", lateLesson,
                    lateLesson == 0 ? "met" : "MISSED", lateFloor);
        std::printf("      without the load, over %d clicks: lesson %d, floor %d\n", kLaterClicks + 1,
                    lateLessonUnloaded, lateFloorUnloaded);
        std::printf("    frames from first to last loud sample: %ld..%ld against %.0f unloaded (%s)\n", shortest,
                    longest, reference,
                    longest - shortest <= period ? "no gaps" : "GAPS");
        std::printf("  lesson later clicks (ms):");
        for (const double v : all)
            std::printf(" %.1f", v);
        std::printf("\n");
        std::string rm = "rm -rf " + scratch;
        std::system(rm.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "click to sound: %s\n", error.what());
        return 1;
    }
    return 0;
}
