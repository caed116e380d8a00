// Makes the lesson's pictures and recordings from the content table:
//   make_lesson_content pictures <table> <resource dir> <lesson dir>
//     letter-page pictures and their .qrc into <resource dir>; dictation
//     pictures into <lesson dir>/images and the word list <lesson dir>/files/m.txt;
//     every picture also at twice its size, as <name>@2x.jpg
//   make_lesson_content voice <table> <voice dir> <espeak-ng> <lame>
//     every recording the table names, spoken, levelled and encoded as MP3
#include "app/LessonError.h"
#include "dictation/FileBytes.h"
#include "lessons/LessonTable.h"
#include "tools/LessonPictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

using namespace lesson;

namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

void writeFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw LessonError("cannot write " + path.toStdString());
}

// --- recordings ---

struct Pcm {
    int rate = 0;
    std::vector<std::int16_t> samples;
};

Pcm readWav(const std::string& bytes)
{
    auto u32 = [&](std::size_t at) { std::uint32_t v; std::memcpy(&v, bytes.data() + at, 4); return v; };
    auto u16 = [&](std::size_t at) { std::uint16_t v; std::memcpy(&v, bytes.data() + at, 2); return v; };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw LessonError("espeak-ng did not write a WAV file");
    Pcm pcm;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        std::size_t size = u32(at + 4);
        if (id == "fmt ") {
            if (u16(at + 8) != 1 || u16(at + 10) != 1 || u16(at + 22) != 16)
                throw LessonError("espeak-ng wrote other than 16-bit mono PCM");
            pcm.rate = int(u32(at + 12));
        } else if (id == "data") {
            // espeak-ng streams its output and may leave the size unset.
            size = std::min(size, bytes.size() - at - 8);
            pcm.samples.resize(size / 2);
            std::memcpy(pcm.samples.data(), bytes.data() + at + 8, pcm.samples.size() * 2);
        }
        at += 8 + size + (size & 1);
    }
    if (!pcm.rate || pcm.samples.empty())
        throw LessonError("espeak-ng wrote no sound");
    return pcm;
}

std::string wavBytes(const Pcm& pcm)
{
    std::string out;
    auto put32 = [&](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    const auto data = std::uint32_t(pcm.samples.size() * 2);
    out += "RIFF";
    put32(36 + data);
    out += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(std::uint32_t(pcm.rate));
    put32(std::uint32_t(pcm.rate * 2));
    put16(2);
    put16(16);
    out += "data";
    put32(data);
    out.append(reinterpret_cast<const char*>(pcm.samples.data()), data);
    return out;
}

// Every recording gets the same RMS loudness, so a learner never reaches for
// the volume between two words. -20 dBFS leaves room for speech peaks.
void level(Pcm& pcm)
{
    constexpr double kTargetRms = 0.1 * 32768;
    double sum = 0;
    for (const std::int16_t s : pcm.samples)
        sum += double(s) * s;
    const double rms = std::sqrt(sum / double(pcm.samples.size()));
    if (rms < 1)
        throw LessonError("espeak-ng spoke silence");
    const double gain = kTargetRms / rms;
    for (std::int16_t& s : pcm.samples)
        s = std::int16_t(std::clamp(std::lround(s * gain), -32768L, 32767L));
}

void run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw LessonError(program.toStdString() + " failed: " + process.errorString().toStdString());
}

void makeVoice(const LessonTable& table, const QString& voiceDir, const QString& espeak, const QString& lame)
{
    QDir().mkpath(voiceDir);
    std::set<std::string> done;
    for (const PictureRow& row : table.rows()) {
        if (row.sound.empty() || !done.insert(row.sound).second)
            continue;
        const QString wav = voiceDir + "/" + q(row.sound) + ".wav";
        run(espeak, {"-v", "ar", "-s", "120", "-w", wav, q(row.arabic)});
        Pcm pcm = readWav(readFileBytes(wav.toStdString()));
        level(pcm);
        writeFile(wav, wavBytes(pcm));
        run(lame, {"--quiet", "--preset", "voice", wav, voiceDir + "/" + q(row.sound)});
        QFile::remove(wav);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 5 && args[1] == "pictures") {
            writeLessonPictures(args[2], args[3], args[4]);
            return 0;
        }
        if (args.size() == 6 && args[1] == "voice") {
            makeVoice(LessonTable::parse(readFileBytes(args[2].toStdString())), args[3], args[4], args[5]);
            return 0;
        }
        std::fputs("usage: make_lesson_content pictures <table> <resource dir> <lesson dir>\n"
                   "       make_lesson_content voice <table> <voice dir> <espeak-ng> <lame>\n",
                   stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_lesson_content: %s\n", error.what());
    }
    return 1;
}
