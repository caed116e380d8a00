// SPDX-License-Identifier: GPL-3.0-or-later
// What a teacher's hand-made files may hold, through the real window: every
// bad word list, picture or recording (and a FIFO, a device or a huge file
// in its place) ends within two seconds of work, without taking much memory,
// in one error box with the learner's text naming the file; and once the
// teacher puts things right the next press of the button presents a word
// again.
#include "GuiFixture.h"

#include "base/ErrorText.h"
#include "dictation/DictationPage.h"
#include "decoding/PictureLoader.h"
#include "widgets/PictureView.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>  // before jpeglib.h, which uses FILE
#include <cstdlib>
#include <fcntl.h>
#include <jpeglib.h>
#include <mutex>
#include <optional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace lesson {
namespace {

using testing::LessonWindow;
using testing::TempDir;

// The first entry of the generated list, which the cases break, and the
// second, which the teacher writes once the fault is found.
const std::string kEntry = "[oroszlan.jpg] (lion.jpg) {a1.mp3}";
const std::string kRepaired = "[nyul.jpg] (rabbit.jpg) {a2.mp3}\r\n";

std::string lessonFile(const std::string& relative)
{
    std::ifstream in(std::string(LESSON_DIR) + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file of the source tree, such as a kept fuzz finding.
std::string sourceFile(const std::string& relative)
{
    std::ifstream in(std::string(LESSON_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a case puts in place of a file instead of bytes.
enum class Special {
    Fifo,
    // A symbolic link to /dev/zero, which never ends.
    LinkToZero,
    // A file of a gigabyte that takes no room on the disk.
    SparseGigabyte,
};

struct BadInput {
    std::string name;
    // m.txt as the teacher left it; nothing when the case makes it otherwise.
    std::optional<std::string> list;
    // Files written into the lesson folder, by path relative to it.
    std::vector<std::pair<std::string, std::string>> files = {};
    // Folders made where a file is expected.
    std::vector<std::string> folders = {};
    // Timer ticks after Begin before the fault is reached.
    int ticks = 0;
    // The box's text; "@" stands for the lesson folder.
    std::string shown = {};
    // The first of `files` is made unreadable.
    bool unreadable = false;
    // Special files, by path relative to the lesson folder.
    std::vector<std::pair<std::string, Special>> specials = {};
    // The fault is met while the window is made, before any press.
    bool atStartUp = false;
};

// Text with NUL bytes in it, all of it.
template <std::size_t N>
std::string withNuls(const char (&text)[N])
{
    return std::string(text, N - 1);
}

// A WAV recording of two 16-bit samples with the header's channels and rate.
std::string wav(std::uint16_t channels, std::uint32_t rate)
{
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += char(value >> (8 * i));
    };
    bytes += "RIFF";
    put(40, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(4, 4);
    bytes += std::string(4, '\x10');
    return bytes;
}

// A small progressive greyscale JPEG whose frame header then claims
// `side` by `side` pixels: libjpeg reads every scan of such a file into a
// buffer for the whole picture before the first row comes out. The scans
// stop early, as they would in a large picture cut short.
std::string progressiveJpegClaiming(int side)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = 64;
    info.image_height = 64;
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> grey(64, 128);
    JSAMPROW row = grey.data();
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, &row, 1);
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    jpeg_destroy_compress(&info);
    std::free(out);
    const auto frame = bytes.find("\xff\xc2", 0, 2);
    const char dimensions[] = {char(side >> 8), char(side & 0xff), char(side >> 8), char(side & 0xff)};
    bytes.replace(frame + 5, 4, dimensions, 4);
    return bytes;
}

// From inside a lesson folder up to the root, however deep the folder is.
const std::string kToRoot = [] {
    std::string up;
    for (int i = 0; i < 40; ++i)
        up += "../";
    return up;
}();

// The header of an 8-bit BMP of `width` by `height` pixels, with its palette
// and without the pixels.
std::string bmpHeader(std::uint32_t width, std::uint32_t height)
{
    std::string bytes = "BM";
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += char(value >> (8 * i));
    };
    put(14 + 40 + 1024, 4);
    put(0, 4);
    put(14 + 40 + 1024, 4);
    put(40, 4);
    put(width, 4);
    put(height, 4);
    put(1, 2);
    put(8, 2);
    for (int i = 0; i < 6; ++i)
        put(0, 4);
    return bytes + std::string(1024, '\x40');
}

std::vector<BadInput> badInputs()
{
    const std::string lion = lessonFile("images/lion.jpg");
    const std::string recording = lessonFile("voice/a1.mp3");
    std::string tenMegabytes = kEntry + "\r\n";
    while (tenMegabytes.size() < 10 * 1024 * 1024)
        tenMegabytes += std::string(200, 'x') + " no fields on this line\r\n";
    const std::string longName = std::string(1024 * 1024, 'a') + ".jpg";
    // A baseline header that claims 20000 by 20000 pixels.
    std::string huge = lion;
    const auto frame = huge.find("\xff\xc0", 0, 2);
    huge.replace(frame + 5, 4, "\x4e\x20\x4e\x20", 4);

    return {
        {.name = "TenMegabyteList",
         .list = tenMegabytes,
         .ticks = 1,
         .shown = "Unknown picture file extension (.)"},
        {.name = "OneMegabyteLine",
         .list = "[" + longName + "] (lion.jpg) {a1.mp3}\r\n",
         .shown = "Cannot open file @images/" + longName + "."},

        // No file name holds a NUL; the name up to it must not be opened instead.
        {.name = "NulInsideAField",
         .list = withNuls("[oroszlan.jpg] (lion.jpg\0x.jpg) {a1.mp3}\r\n"),
         .shown = "Cannot open file @images/lion.jpg\\0x.jpg."},
        {.name = "NulInsideARecording",
         .list = withNuls("[oroszlan.jpg] (lion.jpg) {a1.mp3\0x.mp3}\r\n"),
         .shown = "Couldn't open @voice/a1.mp3\\0x.mp3."},
        {.name = "NulBetweenFields",
         .list = withNuls("[oroszlan.jpg]\0(lion.jpg)\0{missing.mp3}\0\r\n"),
         .shown = "Couldn't open @voice/missing.mp3."},
        {.name = "Latin1ByteInAField",
         .list = "[oroszl\xe1n.jpg] (lion.jpg) {a1.mp3}\r\n",
         .shown = "Cannot open file @images/oroszl\xe1n.jpg."},
        {.name = "InvalidUtf8InAField",
         .list = "[oroszlan.jpg] (\xff\xfe\xc3.jpg) {a1.mp3}\r\n",
         .shown = "Cannot open file @images/\xff\xfe\xc3.jpg."},
        {.name = "CarriageReturnOnlyLineEnds",
         .list = kEntry + "\r[oroszlan.jpg] (missing.jpg) {a1.mp3}\r",
         .ticks = 1,
         .shown = "Cannot open file @images/missing.jpg."},
        {.name = "PictureFieldNamesAFolder",
         .list = "[oroszlan.jpg] (sub.jpg) {a1.mp3}\r\n",
         .folders = {"images/sub.jpg"},
         .shown = "Cannot open file @images/sub.jpg."},
        {.name = "RecordingFieldNamesAFolder",
         .list = "[oroszlan.jpg] (lion.jpg) {sub.mp3}\r\n",
         .folders = {"voice/sub.mp3"},
         .shown = "Couldn't open @voice/sub.mp3."},
        {.name = "WordListIsAFolder",
         .folders = {"files/m.txt"},
         .shown = "Cannot open file @files/m.txt."},
        {.name = "BlanksAroundAName",
         .list = "[ oroszlan.jpg ] (lion.jpg) {a1.mp3}\r\n",
         .shown = "Unknown picture file extension (.jpg )"},
        {.name = "AccentedName",
         .list = "[oroszl\xc3\xa1n.jpg] (lion.jpg) {a1.mp3}\r\n",
         .shown = "Cannot open file @images/oroszl\xc3\xa1n.jpg."},
        {.name = "ParentFolderInAName",
         .list = "[oroszlan.jpg] (../lion.jpg) {a1.mp3}\r\n",
         .shown = "The name ../lion.jpg leads outside the folder @images/."},
        {.name = "ZeroByteJpeg",
         .list = kEntry,
         .files = {{"images/lion.jpg", ""}},
         .shown = "Cannot decode @images/lion.jpg: Empty input file."},
        {.name = "TruncatedJpeg",
         .list = kEntry,
         .files = {{"images/lion.jpg", lion.substr(0, lion.size() / 2)}},
         .shown = "Cannot decode @images/lion.jpg: Premature end of JPEG file."},
        {.name = "TextInAJpeg",
         .list = kEntry,
         .files = {{"images/lion.jpg", "not a picture\r\n"}},
         .shown = "Cannot decode @images/lion.jpg: Not a JPEG file: starts with 0x6e 0x6f."},
        {.name = "JpegHeaderClaimsTooManyPixels",
         .list = kEntry,
         .files = {{"images/lion.jpg", huge}},
         .shown = "Cannot decode @images/lion.jpg: the picture is too large."},
        {.name = "JpegDataInAPng",
         .list = "[oroszlan.jpg] (lion.png) {a1.mp3}\r\n",
         .files = {{"images/lion.png", lion}},
         .shown = "Cannot decode @images/lion.png: Unable to read image data."},

        // Found by fuzzing: libpng set aside the 1.8 GB this text chunk claims.
        {.name = "PngChunkLongerThanTheFile",
         .list = "[oroszlan.jpg] (lion.png) {a1.mp3}\r\n",
         .files = {{"images/lion.png",
                    sourceFile("tests/fuzz/regressions/fuzz_picture_png/text-chunk-claims-1886283557-bytes")}},
         .shown = "Cannot decode @images/lion.png: the file is cut short."},
        {.name = "ZeroByteRecording",
         .list = kEntry,
         .files = {{"voice/a1.mp3", ""}},
         .shown = "Cannot play @voice/a1.mp3: the lesson plays MP3, WAV and AIFF recordings only."},
        {.name = "TextInARecording",
         .list = kEntry,
         .files = {{"voice/a1.mp3", "this is a word list, not a recording\r\n"}},
         .shown = "Cannot play @voice/a1.mp3: the lesson plays MP3, WAV and AIFF recordings only."},
        {.name = "TruncatedRecordingHeader",
         .list = kEntry,
         .files = {{"voice/a1.mp3", recording.substr(0, 5)}},
         .shown = "mpg123_getformat: Message: I am done with this track. (@voice/a1.mp3)"},

        // Once ended the program: SDL divides by the channel count's low byte.
        {.name = "WaveClaimingNoChannels",
         .list = kEntry,
         .files = {{"voice/a1.mp3", wav(256, 8000)}},
         .shown = "Invalid source channels (@voice/a1.mp3)"},
        {.name = "WaveWithAnAbsurdRate",
         .list = kEntry,
         .files = {{"voice/a1.mp3", wav(1, 500000000)}},
         .shown = "Source rate is too high (@voice/a1.mp3)"},
        {.name = "UnreadablePicture",
         .list = kEntry,
         .files = {{"images/lion.jpg", lion}},
         .shown = "Cannot open file @images/lion.jpg.",
         .unreadable = true},

        // Opening a FIFO for reading waits for a writer that never comes;
        // a device or a sparse file would be read until memory runs out.
        {.name = "FifoAsPicture",
         .list = kEntry,
         .shown = "Cannot open file @images/lion.jpg.",
         .specials = {{"images/lion.jpg", Special::Fifo}}},
        {.name = "FifoAsRecording",
         .list = kEntry,
         .shown = "Couldn't open @voice/a1.mp3.",
         .specials = {{"voice/a1.mp3", Special::Fifo}}},
        {.name = "FifoAsWordListAtStartUp",
         .shown = "Cannot open file @files/m.txt.",
         .specials = {{"files/m.txt", Special::Fifo}},
         .atStartUp = true},

        // The name climbs out of the lesson to the device itself.
        {.name = "CharacterDeviceAsRecording",
         .list = "[oroszlan.jpg] (lion.jpg) {" + kToRoot + "dev/zero}\r\n",
         .shown = "The name " + kToRoot + "dev/zero leads outside the folder @voice/."},
        {.name = "LinkToADeviceAsRecording",
         .list = kEntry,
         .shown = "Couldn't open @voice/a1.mp3.",
         .specials = {{"voice/a1.mp3", Special::LinkToZero}}},
        {.name = "LinkToADeviceAsPicture",
         .list = kEntry,
         .shown = "Cannot open file @images/lion.jpg.",
         .specials = {{"images/lion.jpg", Special::LinkToZero}}},
        {.name = "LinkToADeviceAsWordListAtStartUp",
         .shown = "Cannot open file @files/m.txt.",
         .specials = {{"files/m.txt", Special::LinkToZero}},
         .atStartUp = true},
        {.name = "SparseGigabyteWordListAtStartUp",
         .shown = "Cannot open file @files/m.txt: the word list is too large (more than 16 MB)",
         .specials = {{"files/m.txt", Special::SparseGigabyte}},
         .atStartUp = true},
        {.name = "SparseGigabytePicture",
         .list = kEntry,
         .shown = "Cannot open file @images/lion.jpg: the picture is too large (more than 32 MB)",
         .specials = {{"images/lion.jpg", Special::SparseGigabyte}}},
        {.name = "SparseGigabyteRecording",
         .list = kEntry,
         .shown = "Cannot open file @voice/a1.mp3: the recording is too large (more than 64 MB)",
         .specials = {{"voice/a1.mp3", Special::SparseGigabyte}}},

        // Once decoded for seconds into gigabytes before its size was checked.
        {.name = "ProgressiveJpegClaimsTooManyPixels",
         .list = kEntry,
         .files = {{"images/lion.jpg", progressiveJpegClaiming(32000)}},
         .shown = "Cannot decode @images/lion.jpg: the picture is too large."},

        // Qt set aside a byte for each of the 134 million pixels first.
        {.name = "BitmapHeaderClaimsTooManyPixels",
         .list = "[oroszlan.jpg] (lion.bmp) {a1.mp3}\r\n",
         .files = {{"images/lion.bmp", bmpHeader(16384, 8192)}},
         .shown = "Cannot decode @images/lion.bmp: the picture is too large."},
    };
}

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadInput& input, std::ostream* out)
{
    *out << input.name;
}

std::string inLesson(std::string text, const std::string& folder)
{
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at + folder.size()))
        text.replace(at, 1, folder);
    return text;
}

// A case that never returns would hold the whole run: past its deadline the
// guard opens every FIFO of the case for writing and closes it again, which
// lets a reader stuck in open() or read() go on, and the case fails.
class HangGuard {
public:
    HangGuard(std::chrono::seconds deadline, std::vector<std::string> fifos)
        : m_fifos(std::move(fifos)), m_thread([this, deadline] { watch(deadline); })
    {
    }
    ~HangGuard() { finish(); }
    // Whether the deadline passed first.
    bool finish()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_expired;
    }

private:
    void watch(std::chrono::seconds deadline)
    {
        std::unique_lock lock(m_mutex);
        if (m_changed.wait_for(lock, deadline, [this] { return m_done; }))
            return;
        m_expired = true;
        while (!m_done) {
            for (const std::string& fifo : m_fifos) {
                const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
            }
            m_changed.wait_for(lock, std::chrono::milliseconds(50));
        }
    }

    std::vector<std::string> m_fifos;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_done = false;
    bool m_expired = false;
    std::thread m_thread;
};

// The sanitizers make every step several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSlowdown = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSlowdown = 5;
#else
constexpr int kSlowdown = 1;
#endif
#else
constexpr int kSlowdown = 1;
#endif
// What a case may cost is measured in the processor time this process spends,
// which a busy machine does not stretch as it stretches the wall clock.
constexpr std::chrono::microseconds kMostWork = std::chrono::seconds(2) * kSlowdown;
// A case waiting on a FIFO spends no processor time at all: the wall clock
// ends that wait, far past any time a working case could take.
constexpr std::chrono::seconds kHangDeadline = std::chrono::seconds(10) * kSlowdown;

// User and system time of every thread of this process so far.
std::chrono::microseconds processorTime()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto of = [](const timeval& t) { return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec); };
    return of(usage.ru_utime) + of(usage.ru_stime);
}

long peakResidentKb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Set in the unprivileged copy of this process that runs a case which needs
// a file its user cannot read.
constexpr char kUnprivilegedChild[] = "LESSON_BAD_INPUT_UNPRIVILEGED";

// Runs the current test alone in a copy of this process under the user
// nobody; its exit status tells whether it passed.
int runCurrentTestAsNobody()
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::string self(4096, '\0');
    self.resize(std::size_t(std::max<ssize_t>(0, ::readlink("/proc/self/exe", self.data(), self.size()))));
    std::vector<std::string> words = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", self, filter};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    ::setenv(kUnprivilegedChild, "1", 1);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, "setpriv", nullptr, nullptr, argv.data(), environ);
    ::unsetenv(kUnprivilegedChild);
    if (spawned != 0)
        return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class BadInputTest : public ::testing::TestWithParam<BadInput> {
protected:
    void SetUp() override
    {
        for (const char* file : {"images/oroszlan.jpg", "images/lion.jpg", "voice/a1.mp3", "images/nyul.jpg",
                                 "images/rabbit.jpg", "voice/a2.mp3"})
            testing::copyFromLesson(dir, file);
        dir.write("files/m.txt", kEntry + "\r\n");
        if (!GetParam().atStartUp) {
            openWindow();
            ASSERT_TRUE(lesson->shown.isEmpty()) << shown().toStdString();
        }
    }
    void openWindow()
    {
        lesson = std::make_unique<LessonWindow>(dir.dir() + "Project1");
        ASSERT_TRUE(lesson->openSound());
    }
    void pressBeginOrStop()
    {
        QTest::mouseClick(lesson->form->findChild<QPushButton*>("Button5"), Qt::LeftButton);
        EXPECT_TRUE(lesson->picturesArrive());
    }
    void tick()
    {
        lesson->errors.run([this] { lesson->form->dictationPage()->Timer1Timer(); });
        EXPECT_TRUE(lesson->picturesArrive());
    }
    QString shown() const { return lesson->shown.join("\n"); }
    // Puts `special` where the lesson expects the file `relative`; returns
    // the path when it is a FIFO.
    std::optional<std::string> make(const std::string& relative, Special special)
    {
        const std::string path = dir.dir() + relative;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        switch (special) {
        case Special::Fifo:
            EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
            return path;
        case Special::LinkToZero:
            std::filesystem::create_symlink("/dev/zero", path);
            break;
        case Special::SparseGigabyte:
            dir.write(relative, kEntry + "\r\n");
            std::filesystem::resize_file(path, 1024 * 1024 * 1024);
            break;
        }
        return std::nullopt;
    }

    TempDir dir;
    std::unique_ptr<LessonWindow> lesson;
};

TEST_P(BadInputTest, ShowsItsErrorAndTheNextStepWorks)
{
    const BadInput& input = GetParam();
    for (const std::string& folder : input.folders) {
        std::filesystem::remove_all(dir.path() / folder);
        std::filesystem::create_directories(dir.path() / folder);
    }
    if (input.list)
        dir.write("files/m.txt", *input.list);
    for (const auto& [file, bytes] : input.files)
        dir.write(file, bytes);
    std::vector<std::string> fifos;
    for (const auto& [file, special] : input.specials) {
        if (const auto fifo = make(file, special))
            fifos.push_back(*fifo);
    }
    if (input.unreadable) {
        const std::string path = dir.dir() + input.files.front().first;
        ::chmod(path.c_str(), 0);
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd >= 0) {
            ::close(fd);
            // Whoever may read anything (root, in CI) hands the case to a
            // copy of this process that may not.
            ASSERT_EQ(std::getenv(kUnprivilegedChild), nullptr) << "nobody still reads a file of mode 000";
            EXPECT_EQ(runCurrentTestAsNobody(), 0) << "the case failed as the user nobody (output above)";
            return;
        }
    }

    // However the file fails, the box comes after at most two seconds of
    // work, and reading it never takes a large part of the memory.
    const long peakBefore = peakResidentKb();
    const std::chrono::microseconds cpuBefore = processorTime();
    HangGuard guard(kHangDeadline, fifos);
    if (input.atStartUp) {
        openWindow();
    } else {
        pressBeginOrStop();
        for (int i = 0; i < input.ticks; ++i)
            tick();
    }
    EXPECT_FALSE(guard.finish()) << "still waiting " << kHangDeadline.count() << " s after the start";
    const std::chrono::microseconds worked = processorTime() - cpuBefore;
    EXPECT_LT(worked, kMostWork) << "worked " << worked.count() / 1000 << " ms of processor time";
    EXPECT_LT(peakResidentKb() - peakBefore, 256 * 1024) << "peak resident memory grew by this many KB";
    ASSERT_EQ(lesson->shown.size(), 1) << shown().toStdString();
    // A step's fault names the line of the list it is on, which the
    // dictation then skips; the list's own fault is the list's.
    const std::string where = input.list && !input.atStartUp ? "m.txt:" + std::to_string(input.ticks + 1) + ": " : "";
    EXPECT_EQ(lesson->shown[0].split(QLatin1Char('\n')).front(),
              QString::fromLocal8Bit(where + inLesson(input.shown, dir.dir())));

    // The teacher replaces the files: the next press presents a word.
    for (const auto& [file, special] : input.specials)
        std::filesystem::remove(dir.path() / file);
    for (const char* file : {"images/lion.jpg", "voice/a1.mp3"}) {
        if (!std::filesystem::exists(dir.path() / file))
            testing::copyFromLesson(dir, file);
    }
    std::filesystem::remove_all(dir.path() / "files/m.txt");
    dir.write("files/m.txt", kRepaired);
    pressBeginOrStop();
    EXPECT_EQ(lesson->shown.size(), 1) << shown().toStdString();
    EXPECT_EQ(lesson->form->findChild<PictureView*>("Image285")->picture(), loadPicture(dir.dir() + "images/nyul.jpg"));
    EXPECT_EQ(lesson->form->findChild<PictureView*>("Image286")->picture(),
              loadPicture(dir.dir() + "images/rabbit.jpg"));
    EXPECT_EQ(lesson->form->MediaPlayer1().fileName(), dir.dir() + "voice/a2.mp3");
    EXPECT_TRUE(lesson->form->MediaPlayer1().isOpen());
}

INSTANTIATE_TEST_SUITE_P(TeacherFiles, BadInputTest, ::testing::ValuesIn(badInputs()),
                         [](const ::testing::TestParamInfo<BadInput>& info) { return info.param.name; });

}  // namespace
}  // namespace lesson
