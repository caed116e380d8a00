// The content the build made: embedded pictures, recordings, dictation files.
#include "base/FileBytes.h"
#include "dictation/WordList.h"
#include "lessons/LessonTable.h"
#include "base/Jpeg.h"

#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

namespace lesson {
namespace {

const std::string kLesson = LESSON_DIR;

LessonTable shippedTable()
{
    return LessonTable::parse(readFileBytes(CONTENT_TABLE));
}

TEST(EmbeddedPictures, EveryLetterPagePictureDecodesAtItsControlSize)
{
    const LessonTable table = shippedTable();
    ASSERT_EQ(table.rows().size(), 255u);
    for (const PictureRow& row : table.rows()) {
        QFile file(QStringLiteral(":/letter-pages/%1.jpg").arg(QString::fromStdString(row.control)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << row.control << " is not inside the program";
        const QByteArray bytes = file.readAll();
        const RgbImage image = decodeJpeg(std::string_view(bytes.constData(), std::size_t(bytes.size())), row.control);
        EXPECT_EQ(image.width, row.width) << row.control;
        EXPECT_EQ(image.height, row.height) << row.control;
    }
}

// Recordings decoded by the mixer the program plays them with.
class Recordings : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        SDL_Quit();
    }
    // RMS of the decoded recording in dB below full scale.
    static double loudness(const std::string& path)
    {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk)
            throw std::runtime_error(path + ": " + Mix_GetError());
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        const std::size_t count = chunk->alen / 2;
        double sum = 0;
        for (std::size_t i = 0; i < count; ++i)
            sum += double(samples[i]) * samples[i];
        Mix_FreeChunk(chunk);
        if (count < 22050 / 4)
            throw std::runtime_error(path + " is shorter than a quarter second");
        return 20 * std::log10(std::sqrt(sum / double(count)) / 32768.0);
    }
};

TEST_F(Recordings, EveryRecordingIsSpeechAtTheSameLoudness)
{
    const LessonTable table = shippedTable();
    std::set<std::string> sounds;
    for (const PictureRow& row : table.rows()) {
        if (!row.sound.empty())
            sounds.insert(row.sound);
    }
    ASSERT_EQ(sounds.size(), 141u);
    double quietest = 0;
    double loudest = -200;
    for (const std::string& sound : sounds) {
        const double db = loudness(kLesson + "/voice/" + sound);
        EXPECT_GT(db, -40) << sound << " is silent";
        quietest = std::min(quietest, db);
        loudest = std::max(loudest, db);
    }
    EXPECT_LE(loudest - quietest, 1.0) << "from " << quietest << " to " << loudest << " dB";
}

TEST(DictationContent, EveryWordListLineNamesFilesThatExist)
{
    WordList list;
    list.load(kLesson + "/files/m.txt");
    ASSERT_EQ(list.count(), 113u);
    for (std::size_t i = 0; i < list.count(); ++i) {
        const std::string& line = list.entry(i);
        SCOPED_TRACE(line);
        const std::string caption = kLesson + "/images/" + ExtractBetween(line, '[', ']');
        const std::string picture = kLesson + "/images/" + ExtractBetween(line, '(', ')');
        EXPECT_NO_THROW(decodeJpeg(readFileBytes(caption), caption));
        EXPECT_NO_THROW(decodeJpeg(readFileBytes(picture), picture));
        EXPECT_TRUE(std::filesystem::is_regular_file(kLesson + "/voice/" + ExtractBetween(line, '{', '}')));
    }
}

}  // namespace
}  // namespace lesson
