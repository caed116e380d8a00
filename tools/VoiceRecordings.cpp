// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/VoiceRecordings.h"

#include "base/LessonError.h"
#include "base/FileBytes.h"
#include "base/Folders.h"
#include "lessons/LessonTable.h"
#include "tools/ContentFiles.h"
#include "tools/Voice.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

namespace lesson {
namespace {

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

constexpr double kFullScale = 32768;

// Every recording gets the same RMS loudness, so a learner never reaches for
// the volume between two words. -20 dBFS leaves room for speech peaks.
void level(Pcm& pcm)
{
    constexpr double kTargetRms = 0.1 * kFullScale;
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

std::size_t milliseconds(const Pcm& pcm, int ms)
{
    return std::size_t(pcm.rate) * std::size_t(ms) / 1000;
}

// Where speech starts: the first sample at -30 dBFS.
std::size_t speechStart(const Pcm& pcm)
{
    const auto onset = std::int16_t(kFullScale * std::pow(10.0, -30.0 / 20));
    const auto& s = pcm.samples;
    return std::size_t(std::find_if(s.begin(), s.end(), [&](std::int16_t v) { return std::abs(int(v)) >= onset; })
                       - s.begin());
}

constexpr int kPreRollMs = 4;

// A short fade-in, so that a cut inside a low sound never clicks.
void fadeIn(Pcm& pcm)
{
    const std::size_t in = std::min(milliseconds(pcm, kPreRollMs), pcm.samples.size());
    for (std::size_t i = 0; i < in; ++i)
        pcm.samples[i] = std::int16_t(pcm.samples[i] * double(i) / double(in));
}

// The engine starts each recording with tens of milliseconds of silence and
// ends it with half a second; a learner clicking a picture would wait through
// the one and could not click the next word during the other. Speech is to
// reach -30 dBFS within a few milliseconds and be followed by a short decay.
// Trimming changes the loudness the levelling sees, so both are repeated
// until the cut holds at the final level.
void trimToSpeech(Pcm& pcm)
{
    const auto audible = std::int16_t(kFullScale * std::pow(10.0, -40.0 / 20));
    const std::size_t preRoll = milliseconds(pcm, kPreRollMs);
    const std::size_t decay = milliseconds(pcm, 60);
    for (int round = 0; round < 8; ++round) {
        level(pcm);
        auto& s = pcm.samples;
        const std::size_t first = speechStart(pcm);
        const std::size_t last =
            s.size() - 1
            - std::size_t(std::find_if(s.rbegin(), s.rend(), [&](std::int16_t v) { return std::abs(int(v)) >= audible; })
                          - s.rbegin());
        if (first >= s.size())
            throw LessonError("espeak-ng spoke nothing louder than -30 dBFS");
        const std::size_t begin = first > preRoll ? first - preRoll : 0;
        const std::size_t end = std::min(s.size(), last + 1 + decay);
        if (begin == 0 && end == s.size())
            break;
        s.erase(s.begin() + std::ptrdiff_t(end), s.end());
        s.erase(s.begin(), s.begin() + std::ptrdiff_t(begin));
    }
    fadeIn(pcm);
    auto& s = pcm.samples;
    const std::size_t out = std::min(milliseconds(pcm, 20), s.size());
    for (std::size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] = std::int16_t(s[s.size() - 1 - i] * double(i) / double(out));
}

std::string run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw LessonError(program.toStdString() + " failed: " + process.errorString().toStdString());
    return process.readAllStandardOutput().trimmed().toStdString();
}

// The engine's input for one part of a recording: its phonemes, restressed,
// from the override table or from the engine's reading of the respelled word.
std::string phonemeInput(const std::string& vowelled, const VoiceOverrides& overrides, const QString& espeak)
{
    if (const std::string* phonemes = overrides.find(vowelled))
        return "[[" + backedBesideHeavyLetters(*phonemes) + "]]";
    const std::string read =
        run(espeak, {"-v", "ar", "-q", "-x", QString::fromStdString(engineSpelling(vowelled))});
    return "[[" + backedBesideHeavyLetters(restress(read)) + "]]";
}

}  // namespace

void makeVoice(const QString& tablePath, const QString& overridesPath, const QString& lessonDir, const QString& espeak,
               const QString& lame, ContentFiles& files)
{
    const QString voiceDir = lessonDir + "/" + QString::fromUtf8(kVoiceFolder.data(), qsizetype(kVoiceFolder.size()));
    const LessonTable table = LessonTable::parse(readFileBytes(tablePath.toStdString()));
    const VoiceOverrides overrides = VoiceOverrides::parse(readFileBytes(overridesPath.toStdString()));
    const std::vector<SpokenRecording> recordings = spokenRecordings(table);
    std::set<std::string> words;
    for (const SpokenRecording& recording : recordings)
        words.insert(recording.parts.begin(), recording.parts.end());
    for (const auto& [word, phonemes] : overrides.entries()) {
        if (!words.count(word))
            std::fprintf(stderr, "make_lesson_voice: warning: the voice override for %s matches no word\n",
                         word.c_str());
    }

    QDir().mkpath(voiceDir);
    std::vector<VoiceLine> manifest;
    for (const SpokenRecording& recording : recordings) {
        VoiceLine line{recording.file, {}, {}};
        for (const std::string& part : recording.parts) {
            // A comma between the parts of a letter recording is a pause.
            line.written += (line.written.empty() ? "" : "، ") + part;
            line.input += (line.input.empty() ? "" : ", ") + phonemeInput(part, overrides, espeak);
        }
        const QString mp3 = voiceDir + "/" + QString::fromStdString(recording.file);
        const QString wav = mp3 + ".wav";
        run(espeak, {"-v", "ar", "-s", "120", "-w", wav, QString::fromStdString(line.input)});
        Pcm pcm = readWav(readFileBytes(wav.toStdString()));
        trimToSpeech(pcm);
        // The encoder keeps little of a soft consonant's first milliseconds
        // (خ, ف, ه): where the decoded recording reaches speech later than the
        // samples did, the start is cut by the difference and encoded again.
        for (int round = 0;; ++round) {
            ContentFiles::writeFile(wav, wavBytes(pcm));
            run(lame, {"--quiet", "--preset", "voice", wav, mp3});
            run(lame, {"--quiet", "--decode", mp3, wav});
            const std::size_t late = speechStart(readWav(readFileBytes(wav.toStdString())));
            const std::size_t allowed = milliseconds(pcm, kPreRollMs + 1);
            if (late <= allowed || round == 4)
                break;
            pcm.samples.erase(pcm.samples.begin(), pcm.samples.begin() + std::ptrdiff_t(late - allowed + 1));
            fadeIn(pcm);
            level(pcm);
        }
        QFile::remove(wav);
        files.add(mp3);
        manifest.push_back(std::move(line));
    }
    files.write(voiceDir + "/voice.tsv", manifestText(manifest));
}

}  // namespace lesson
