// What a teacher's hand-made files may hold, through the real window: every
// bad word list, picture or recording ends in one error box with the
// learner's text, and once the teacher puts things right the next press of
// the button presents a word again.
#include "GuiFixture.h"

#include "base/ErrorText.h"
#include "dictation/DictationPage.h"
#include "widgets/PictureLoader.h"
#include "widgets/PictureView.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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
        {"TenMegabyteList", tenMegabytes, {}, {}, 1, "Unknown picture file extension (.)"},
        {"OneMegabyteLine", "[" + longName + "] (lion.jpg) {a1.mp3}\r\n", {}, {}, 0,
         "Cannot open file @images/" + longName + "."},
        // No file name holds a NUL; the name up to it must not be opened instead.
        {"NulInsideAField", withNuls("[oroszlan.jpg] (lion.jpg\0x.jpg) {a1.mp3}\r\n"), {}, {}, 0,
         "Cannot open file @images/lion.jpg\\0x.jpg."},
        {"NulInsideARecording", withNuls("[oroszlan.jpg] (lion.jpg) {a1.mp3\0x.mp3}\r\n"), {}, {}, 0,
         "Couldn't open @voice/a1.mp3\\0x.mp3."},
        {"NulBetweenFields", withNuls("[oroszlan.jpg]\0(lion.jpg)\0{missing.mp3}\0\r\n"), {}, {}, 0,
         "Couldn't open @voice/missing.mp3."},
        {"Latin1ByteInAField", "[oroszl\xe1n.jpg] (lion.jpg) {a1.mp3}\r\n", {}, {}, 0,
         "Cannot open file @images/oroszl\xe1n.jpg."},
        {"InvalidUtf8InAField", "[oroszlan.jpg] (\xff\xfe\xc3.jpg) {a1.mp3}\r\n", {}, {}, 0,
         "Cannot open file @images/\xff\xfe\xc3.jpg."},
        {"CarriageReturnOnlyLineEnds", kEntry + "\r[oroszlan.jpg] (missing.jpg) {a1.mp3}\r", {}, {}, 1,
         "Cannot open file @images/missing.jpg."},
        {"PictureFieldNamesAFolder", "[oroszlan.jpg] (sub.jpg) {a1.mp3}\r\n", {}, {"images/sub.jpg"}, 0,
         "Cannot open file @images/sub.jpg."},
        {"RecordingFieldNamesAFolder", "[oroszlan.jpg] (lion.jpg) {sub.mp3}\r\n", {}, {"voice/sub.mp3"}, 0,
         "Couldn't read first 12 bytes of audio data (@voice/sub.mp3)"},
        {"WordListIsAFolder", std::nullopt, {}, {"files/m.txt"}, 0, "Cannot open file @files/m.txt."},
        {"BlanksAroundAName", "[ oroszlan.jpg ] (lion.jpg) {a1.mp3}\r\n", {}, {}, 0,
         "Unknown picture file extension (.jpg )"},
        {"AccentedName", "[oroszl\xc3\xa1n.jpg] (lion.jpg) {a1.mp3}\r\n", {}, {}, 0,
         "Cannot open file @images/oroszl\xc3\xa1n.jpg."},
        {"ParentFolderInAName", "[oroszlan.jpg] (../lion.jpg) {a1.mp3}\r\n", {}, {}, 0,
         "Cannot open file @images/../lion.jpg."},
        {"ZeroByteJpeg", kEntry, {{"images/lion.jpg", ""}}, {}, 0, "Cannot decode @images/lion.jpg: Empty input file."},
        {"TruncatedJpeg", kEntry, {{"images/lion.jpg", lion.substr(0, lion.size() / 2)}}, {}, 0,
         "Cannot decode @images/lion.jpg: Premature end of JPEG file."},
        {"TextInAJpeg", kEntry, {{"images/lion.jpg", "not a picture\r\n"}}, {}, 0,
         "Cannot decode @images/lion.jpg: Not a JPEG file: starts with 0x6e 0x6f."},
        {"JpegHeaderClaimsTooManyPixels", kEntry, {{"images/lion.jpg", huge}}, {}, 0,
         "Cannot decode @images/lion.jpg: the picture is too large."},
        {"JpegDataInAPng", "[oroszlan.jpg] (lion.png) {a1.mp3}\r\n", {{"images/lion.png", lion}}, {}, 0,
         "Cannot decode @images/lion.png: Unable to read image data."},
        // Found by fuzzing: libpng set aside the 1.8 GB this text chunk claims.
        {"PngChunkLongerThanTheFile", "[oroszlan.jpg] (lion.png) {a1.mp3}\r\n",
         {{"images/lion.png", sourceFile("tests/fuzz/regressions/fuzz_picture_png/text-chunk-claims-1886283557-bytes")}},
         {}, 0, "Cannot decode @images/lion.png: the file is cut short."},
        {"ZeroByteRecording", kEntry, {{"voice/a1.mp3", ""}}, {}, 0, "Couldn't read first 12 bytes of audio data (@voice/a1.mp3)"},
        {"TextInARecording", kEntry, {{"voice/a1.mp3", "this is a word list, not a recording\r\n"}}, {}, 0,
         "ModPlug_Load failed (@voice/a1.mp3)"},
        {"TruncatedRecordingHeader", kEntry, {{"voice/a1.mp3", recording.substr(0, 5)}}, {}, 0,
         "Couldn't read first 12 bytes of audio data (@voice/a1.mp3)"},
        // Once ended the program: SDL divides by the channel count's low byte.
        {"WaveClaimingNoChannels", kEntry, {{"voice/a1.mp3", wav(256, 8000)}}, {}, 0, "Invalid source channels (@voice/a1.mp3)"},
        {"WaveWithAnAbsurdRate", kEntry, {{"voice/a1.mp3", wav(1, 500000000)}}, {}, 0, "Source rate is too high (@voice/a1.mp3)"},
        {"UnreadablePicture", kEntry, {{"images/lion.jpg", lion}}, {}, 0, "Cannot open file @images/lion.jpg.", true},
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

class BadInputTest : public ::testing::TestWithParam<BadInput> {
protected:
    void SetUp() override
    {
        for (const char* file : {"images/oroszlan.jpg", "images/lion.jpg", "voice/a1.mp3", "images/nyul.jpg",
                                 "images/rabbit.jpg", "voice/a2.mp3"})
            testing::copyFromLesson(dir, file);
        dir.write("files/m.txt", kEntry + "\r\n");
        lesson = std::make_unique<LessonWindow>(QString::fromStdString(dir.dir() + "Project1"));
        ASSERT_TRUE(lesson->shown.isEmpty()) << lesson->shown.join("\n").toStdString();
    }
    void pressBeginOrStop()
    {
        QTest::mouseClick(lesson->form->findChild<QPushButton*>("Button5"), Qt::LeftButton);
    }
    void tick()
    {
        lesson->errors.run([this] { lesson->form->dictationPage()->Timer1Timer(); });
    }
    QString shown() const { return lesson->shown.join("\n"); }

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
    if (input.unreadable) {
        const std::string path = dir.dir() + input.files.front().first;
        ::chmod(path.c_str(), 0);
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd >= 0) {
            ::close(fd);
            GTEST_SKIP() << "this user reads files whatever their permissions (root), so none can be unreadable";
        }
    }

    pressBeginOrStop();
    for (int i = 0; i < input.ticks; ++i)
        tick();
    ASSERT_EQ(lesson->shown.size(), 1) << shown().toStdString();
    EXPECT_EQ(lesson->shown[0], QString::fromLocal8Bit(inLesson(input.shown, dir.dir())));

    // The teacher replaces the list: the next press presents its word.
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
