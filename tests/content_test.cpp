// SPDX-License-Identifier: GPL-3.0-or-later
// The content the build made: embedded pictures, recordings, dictation files.
#include "base/ArabicLetters.h"
#include "base/FileBytes.h"
#include "base/Lines.h"
#include "dictation/WordList.h"
#include "lessons/ContentNames.h"
#include "lessons/LessonLetters.h"
#include "lessons/LessonTable.h"
#include "base/Jpeg.h"
#include "decoding/KeptPixels.h"
#include "decoding/PictureLoader.h"

#include <QFile>
#include <QResource>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace lesson {
namespace {

const std::string kLesson = LESSON_DIR;
const std::string kGenerated = GENERATED_DIR;

LessonTable shippedTable()
{
    return LessonTable::parse(readFileBytes(CONTENT_TABLE));
}

std::size_t wordRows(const LessonTable& table)
{
    return std::size_t(std::count_if(table.rows().begin(), table.rows().end(),
                                     [](const PictureRow& row) { return row.role == PictureRole::Word; }));
}

// The files a generator says it made, one full path a line.
std::set<std::string> listedBy(const std::string& list)
{
    std::set<std::string> files;
    for (const std::string& line : splitLines(readFileBytes(list))) {
        if (!line.empty())
            files.insert(line);
    }
    return files;
}

std::string in(std::string_view folder, const std::string& name)
{
    return kLesson + "/" + std::string(folder) + "/" + name;
}

RgbImage decodeResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(path.toStdString() + " is not inside the program");
    const QByteArray bytes = file.readAll();
    return decodeJpeg(std::string_view(bytes.constData(), std::size_t(bytes.size())), path.toStdString());
}

// Each picture at its control's size, and at exactly twice that for screens
// scaled by two.
TEST(EmbeddedPictures, EveryLetterPagePictureDecodesAtOnceAndTwiceItsControlSize)
{
    const LessonTable table = shippedTable();
    ASSERT_FALSE(table.rows().empty());
    for (const PictureRow& row : table.rows()) {
        for (const int scale : kPictureScales) {
            SCOPED_TRACE(row.control + " at " + std::to_string(scale) + "x");
            const RgbImage image =
                decodeResource(QString::fromStdString(atScale(letterPictureResource(row.control), scale)));
            EXPECT_EQ(image.width, row.width * scale);
            EXPECT_EQ(image.height, row.height * scale);
        }
    }
}

// A page read at one scale brings the bytes around its pictures into memory
// with them: those must be pictures of the same scale, never the larger ones
// a 1x screen does not show. Each scale's pictures lie in one stretch of the
// program that no picture of another scale enters.
TEST(EmbeddedPictures, EachScaleLiesApartFromTheOthers)
{
    const LessonTable table = shippedTable();
    std::map<int, std::pair<const uchar*, const uchar*>> stretch;
    for (const int scale : kPictureScales) {
        auto& [first, end] = stretch[scale];
        for (const PictureRow& row : table.rows()) {
            const QResource picture(QString::fromStdString(atScale(letterPictureResource(row.control), scale)));
            ASSERT_TRUE(picture.isValid()) << row.control << " at " << scale << "x";
            ASSERT_EQ(picture.compressionAlgorithm(), QResource::NoCompression);
            first = first ? std::min(first, picture.data()) : picture.data();
            end = std::max(end, picture.data() + picture.size());
        }
    }
    for (const auto& [scale, range] : stretch) {
        for (const auto& [other, otherRange] : stretch) {
            if (other != scale)
                EXPECT_TRUE(range.second <= otherRange.first || otherRange.second <= range.first)
                    << scale << "x pictures lie among the " << other << "x ones";
        }
    }
}

// The first page's pictures are in the program decoded as well, for the
// first paint: each the very pixels its JPEG decodes to, where they can be
// painted in place (uncompressed, on a 4-byte boundary). No other page's.
TEST(EmbeddedPictures, TheFirstPageIsKeptDecodedAsItsJpegsDecode)
{
    const LessonTable table = shippedTable();
    for (const PictureRow& row : table.rows()) {
        for (const int scale : kPictureScales) {
            SCOPED_TRACE(row.control + " at " + std::to_string(scale) + "x");
            const std::string jpeg = atScale(letterPictureResource(row.control), scale);
            const QResource kept(QString::fromStdString(keptPixelsFile(jpeg)));
            if (row.page != kFirstPage) {
                EXPECT_FALSE(kept.isValid());
                continue;
            }
            ASSERT_TRUE(kept.isValid());
            ASSERT_EQ(kept.compressionAlgorithm(), QResource::NoCompression);
            const QImage view =
                viewKeptPixels(std::string_view(reinterpret_cast<const char*>(kept.data()), std::size_t(kept.size())));
            ASSERT_FALSE(view.isNull());
            const QResource picture(QString::fromStdString(jpeg));
            const QImage decoded = decodeJpegImage(
                std::string_view(reinterpret_cast<const char*>(picture.data()), std::size_t(picture.size())), jpeg);
            EXPECT_EQ(view, decoded);
        }
    }
}

// The picture generator's own list of what it made is every picture the
// table asks for, named by the lesson's naming rules, and the folders hold
// those and no others: a changed table leaves no picture behind.
TEST(DictationContent, ThePictureGeneratorListsWhatTheTableAsksForAndNothingElseIsThere)
{
    const LessonTable table = shippedTable();
    const std::string resources = kGenerated + "/" + std::string(kLetterPictureFolder);
    std::set<std::string> expected{in(kFilesFolder, std::string(kWordListName))};
    for (const int scale : kPictureScales) {
        expected.insert(kGenerated + "/" + atScale("letter-pages.qrc", scale));
        expected.insert(kGenerated + "/" + atScale(keptPixelsList("letter-pages.qrc"), scale));
    }
    for (const PictureRow& row : table.rows()) {
        for (const int scale : kPictureScales) {
            expected.insert(resources + "/" + atScale(letterPictureFile(row.control), scale));
            if (row.page == kFirstPage)
                expected.insert(resources + "/" + keptPixelsFile(atScale(letterPictureFile(row.control), scale)));
            if (row.role == PictureRole::Word) {
                const DictationPictureNames names = dictationPictureNames(row);
                expected.insert(in(kImagesFolder, atScale(names.word, scale)));
                expected.insert(in(kImagesFolder, atScale(names.strip, scale)));
                expected.insert(in(kImagesFolder, atScale(names.wordless, scale)));
            }
        }
    }
    const std::set<std::string> listed = listedBy(PICTURE_LIST);
    EXPECT_EQ(listed, expected);

    std::set<std::string> onDisk;
    for (const std::string& folder : {kLesson + "/" + std::string(kImagesFolder), resources}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            onDisk.insert(entry.path().string());
    }
    std::set<std::string> listedPictures;
    std::copy_if(listed.begin(), listed.end(), std::inserter(listedPictures, listedPictures.end()),
                 [](const std::string& path) { return !path.ends_with(".qrc") && !path.ends_with(".txt"); });
    EXPECT_EQ(onDisk, listedPictures);
}

// The voice generator lists one recording for each sound the table names,
// one for each syllable the Practice page asks about, and the manifest of
// what it said.
TEST(DictationContent, TheVoiceGeneratorListsARecordingForEverySoundOfTheTable)
{
    const LessonTable table = shippedTable();
    std::set<std::string> expected{in(kVoiceFolder, "voice.tsv")};
    for (const PictureRow& row : table.rows()) {
        if (!row.sound.empty())
            expected.insert(in(kVoiceFolder, row.sound));
    }
    for (const LessonLetter& letter : lessonLetters(table)) {
        for (const ShortVowel vowel : kShortVowels)
            expected.insert(in(kVoiceFolder, syllableRecording(letter.number, vowel)));
    }
    EXPECT_EQ(listedBy(RECORDING_LIST), expected);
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
    // A recording as the mixer decodes it.
    struct Decoded {
        double rmsDb = 0;  // RMS in dB below full scale
        double leadInMs = 0;  // until the first sample at -30 dBFS
        double trailingMs = 0;  // after the last sample at -40 dBFS
    };
    static Decoded decode(const std::string& path)
    {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk)
            throw std::runtime_error(path + ": " + Mix_GetError());
        const std::vector<std::int16_t> samples(reinterpret_cast<const std::int16_t*>(chunk->abuf),
                                                reinterpret_cast<const std::int16_t*>(chunk->abuf) + chunk->alen / 2);
        Mix_FreeChunk(chunk);
        if (samples.size() < 22050 / 4)
            throw std::runtime_error(path + " is shorter than a quarter second");
        const auto reaches = [](double db) {
            return [level = 32768 * std::pow(10.0, db / 20)](std::int16_t s) { return std::abs(int(s)) >= level; };
        };
        double sum = 0;
        for (const std::int16_t s : samples)
            sum += double(s) * s;
        Decoded d;
        d.rmsDb = 20 * std::log10(std::sqrt(sum / double(samples.size())) / 32768.0);
        d.leadInMs = double(std::find_if(samples.begin(), samples.end(), reaches(-30)) - samples.begin()) / 22.05;
        d.trailingMs = double(std::find_if(samples.rbegin(), samples.rend(), reaches(-40)) - samples.rbegin()) / 22.05;
        return d;
    }
    // Each recording with the words it says, for the failure messages.
    static std::map<std::string, std::string> recordings()
    {
        const LessonTable table = shippedTable();
        std::map<std::string, std::string> sounds;
        for (const PictureRow& row : table.rows()) {
            if (!row.sound.empty())
                sounds.emplace(row.sound, row.arabic);
        }
        for (const LessonLetter& letter : lessonLetters(table)) {
            for (const ShortVowel vowel : kShortVowels)
                sounds.emplace(syllableRecording(letter.number, vowel), syllable(letter.letter, vowel));
        }
        return sounds;
    }
};

TEST_F(Recordings, EveryRecordingIsSpeechAtTheSameLoudness)
{
    const auto sounds = recordings();
    ASSERT_FALSE(sounds.empty());
    double quietest = 0;
    double loudest = -200;
    for (const auto& [sound, word] : sounds) {
        const double db = decode(in(kVoiceFolder, sound)).rmsDb;
        EXPECT_GT(db, -40) << sound << " (" << word << ") is silent";
        quietest = std::min(quietest, db);
        loudest = std::max(loudest, db);
    }
    EXPECT_LE(loudest - quietest, 1.0) << "from " << quietest << " to " << loudest << " dB";
}

// A click is heard at once, and the next word can follow right after.
TEST_F(Recordings, SpeechStartsAtOnceAndEndsWithoutALongSilence)
{
    for (const auto& [sound, word] : recordings()) {
        const Decoded d = decode(in(kVoiceFolder, sound));
        EXPECT_LE(d.leadInMs, 10.0) << sound << " (" << word << ") is silent before it speaks";
        EXPECT_LE(d.trailingMs, 150.0) << sound << " (" << word << ") is silent after it speaks";
    }
}

TEST(DictationContent, EveryWordListLineNamesPicturesAtOnceAndTwiceTheirSize)
{
    // A word's recording leads to its picture and its strip, the row after it;
    // the picture without the word has the word picture's size.
    const LessonTable table = shippedTable();
    std::map<std::string, std::pair<const PictureRow*, const PictureRow*>> bySound;
    for (std::size_t i = 0; i + 1 < table.rows().size(); ++i) {
        if (table.rows()[i].role == PictureRole::Word)
            bySound[table.rows()[i].sound] = {&table.rows()[i + 1], &table.rows()[i]};
    }
    WordList list;
    list.load(in(kFilesFolder, std::string(kWordListName)));
    ASSERT_EQ(list.count(), wordRows(table));
    for (std::size_t i = 0; i < list.count(); ++i) {
        const std::string& line = list.entry(i);
        SCOPED_TRACE(line);
        const auto rows = bySound.find(ExtractBetween(line, '{', '}'));
        ASSERT_NE(rows, bySound.end());
        const EntryFields fields = fieldsOf(line);
        ASSERT_FALSE(fields.wordless.empty());
        const std::pair<std::string, const PictureRow*> pictures[] = {
            {ExtractBetween(line, '[', ']'), rows->second.first},
            {ExtractBetween(line, '(', ')'), rows->second.second},
            {fields.wordless, rows->second.second},
        };
        for (const auto& [name, row] : pictures) {
            const std::string path = in(kImagesFolder, name);
            ASSERT_EQ(extensionOf(path), "jpg");
            const std::string twice = doubleSizeFile(path);
            const RgbImage once = decodeJpeg(readFileBytes(path), path);
            const RgbImage doubled = decodeJpeg(readFileBytes(twice), twice);
            EXPECT_EQ(once.width, row->width) << path;
            EXPECT_EQ(once.height, row->height) << path;
            EXPECT_EQ(doubled.width, row->width * 2) << twice;
            EXPECT_EQ(doubled.height, row->height * 2) << twice;
        }
        EXPECT_TRUE(std::filesystem::is_regular_file(in(kVoiceFolder, ExtractBetween(line, '{', '}'))));
        // The written answer is the word of the table, vowelled as spoken.
        EXPECT_EQ(fields.answerState, EntryFields::Answer::Written);
        EXPECT_EQ(fields.answer, rows->second.second->arabic);
        EXPECT_TRUE(hasArabicLetter(fields.answer));
    }
}

}  // namespace
}  // namespace lesson
