// SPDX-License-Identifier: GPL-3.0-or-later
// The emphatic letters ص ض ط ظ are told from س د ت ذ, and ق خ غ from ك ه ع,
// by the backed vowel beside them: its second formant lies well below that of
// the same vowel beside the plain letter; an i beside them stays an i.
// Measured on every recording that holds one, as the program's decoder gives
// it, against the same words said with the plain letter by the same voice.
#include "base/FileBytes.h"
#include "tools/Voice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <espeak-ng/speak_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <numbers>
#include <sstream>

namespace lesson {
namespace {

constexpr int kRate = 22050;  // the engine's rate, and the one the mixer decodes to here

// --- the formant estimate ---

// Linear prediction coefficients a[1..order] of one frame (autocorrelation
// method, Levinson-Durbin), with A(z) = 1 + a1 z^-1 + ... + ap z^-p.
std::vector<double> lpc(const std::vector<double>& frame, int order)
{
    std::vector<double> r(std::size_t(order) + 1, 0.0);
    for (int lag = 0; lag <= order; ++lag) {
        for (std::size_t n = std::size_t(lag); n < frame.size(); ++n)
            r[std::size_t(lag)] += frame[n] * frame[n - std::size_t(lag)];
    }
    std::vector<double> a(std::size_t(order) + 1, 0.0);
    a[0] = 1;
    double error = r[0] * (1 + 1e-9);
    for (int i = 1; i <= order && error > 0; ++i) {
        double acc = r[std::size_t(i)];
        for (int j = 1; j < i; ++j)
            acc += a[std::size_t(j)] * r[std::size_t(i - j)];
        const double k = -acc / error;
        std::vector<double> next = a;
        for (int j = 1; j < i; ++j)
            next[std::size_t(j)] = a[std::size_t(j)] + k * a[std::size_t(i - j)];
        next[std::size_t(i)] = k;
        a = std::move(next);
        error *= 1 - k * k;
    }
    return a;
}

// Roots of z^p + a1 z^(p-1) + ... + ap (Durand-Kerner).
std::vector<std::complex<double>> roots(const std::vector<double>& a)
{
    const std::size_t p = a.size() - 1;
    auto value = [&](std::complex<double> z) {
        std::complex<double> v = 1;
        for (std::size_t i = 1; i <= p; ++i)
            v = v * z + a[i];
        return v;
    };
    std::vector<std::complex<double>> z(p);
    for (std::size_t i = 0; i < p; ++i)
        z[i] = std::pow(std::complex<double>(0.4, 0.9), double(i));
    for (int round = 0; round < 500; ++round) {
        double moved = 0;
        for (std::size_t i = 0; i < p; ++i) {
            std::complex<double> d = 1;
            for (std::size_t j = 0; j < p; ++j) {
                if (j != i)
                    d *= z[i] - z[j];
            }
            const std::complex<double> step = value(z[i]) / d;
            z[i] -= step;
            moved = std::max(moved, std::abs(step));
        }
        if (moved < 1e-12)
            break;
    }
    return z;
}

// The formants of one frame (Hz, rising): resonances of the all-pole model
// that are sharp enough to be one (bandwidth under 500 Hz).
std::vector<double> formants(std::vector<double> frame, int rate)
{
    // Pre-emphasis and a Hamming window, as for any LPC formant track.
    for (std::size_t n = frame.size() - 1; n > 0; --n)
        frame[n] -= 0.97 * frame[n - 1];
    for (std::size_t n = 0; n < frame.size(); ++n)
        frame[n] *= 0.54 - 0.46 * std::cos(2 * std::numbers::pi * double(n) / double(frame.size() - 1));
    std::vector<double> found;
    for (const std::complex<double>& z : roots(lpc(frame, 2 + rate / 1000))) {
        if (z.imag() <= 0)
            continue;
        const double frequency = std::arg(z) * rate / (2 * std::numbers::pi);
        const double bandwidth = -std::log(std::abs(z)) * rate / std::numbers::pi;
        if (frequency > 150 && frequency < rate / 2.0 - 150 && bandwidth < 500)
            found.push_back(frequency);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The median formant `which` (0 for F1) of the vowel sounding in
// [begin, end): 25 ms frames every 5 ms, those within 10 dB of the loudest (a
// vowel before a doubled consonant runs on into its silent closure), and of
// those the middle half, away from the transitions. 0 when no frame shows it.
double formantOf(const std::vector<double>& samples, std::size_t begin, std::size_t end, std::size_t which)
{
    const std::size_t frame = kRate / 40;
    const std::size_t hop = kRate / 200;
    end = std::min(end, samples.size());
    if (end - begin < frame) {  // a short vowel: one frame around its middle
        const std::size_t middle = (begin + end) / 2;
        begin = middle > frame / 2 ? middle - frame / 2 : 0;
        end = std::min(samples.size(), begin + frame);
    }
    std::vector<std::pair<std::size_t, double>> frames;  // start, energy
    double loudest = 0;
    for (std::size_t at = begin; at + frame <= end; at += hop) {
        double energy = 0;
        for (std::size_t n = at; n < at + frame; ++n)
            energy += samples[n] * samples[n];
        frames.emplace_back(at, energy);
        loudest = std::max(loudest, energy);
    }
    std::erase_if(frames, [&](const auto& f) { return f.second < loudest / 10; });
    const std::size_t from = frames.size() / 4;
    const std::size_t to = std::max(from + 1, frames.size() - frames.size() / 4);
    std::vector<double> values;
    for (std::size_t i = from; i < std::min(to, frames.size()); ++i) {
        const std::size_t at = frames[i].first;
        const std::vector<double> f = formants({samples.begin() + std::ptrdiff_t(at),
                                                samples.begin() + std::ptrdiff_t(at + frame)},
                                               kRate);
        if (f.size() > which)
            values.push_back(f[which]);
    }
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

double secondFormant(const std::vector<double>& samples, std::size_t begin, std::size_t end)
{
    return formantOf(samples, begin, end, 1);
}

// Hz to the ear's critical-band scale (Traunmüller 1990).
double bark(double hz)
{
    return 26.81 * hz / (1960 + hz) - 0.53;
}

// A vowel made the way a voice makes one: a 120 Hz pulse train through
// three resonators.
std::vector<double> syntheticVowel(double f1, double f2, double f3)
{
    std::vector<double> s(std::size_t(kRate) / 4, 0.0);
    for (std::size_t n = 0; n < s.size(); n += kRate / 120)
        s[n] = 1;
    for (const auto [frequency, bandwidth] : {std::pair{f1, 80.0}, {f2, 100.0}, {f3, 140.0}}) {
        const double r = std::exp(-std::numbers::pi * bandwidth / kRate);
        const double c = 2 * r * std::cos(2 * std::numbers::pi * frequency / kRate);
        double y1 = 0;
        double y2 = 0;
        for (double& x : s) {
            const double y = x + c * y1 - r * r * y2;
            y2 = y1;
            y1 = y;
            x = y;
        }
    }
    return s;
}

TEST(FormantEstimate, FindsTheSecondFormantOfAKnownVowel)
{
    const std::vector<std::array<double, 3>> vowels{{700, 1100, 2600}, {700, 1500, 2600}, {300, 2200, 2900},
                                                    {350, 800, 2400}};
    for (const auto& [f1, f2, f3] : vowels) {
        const std::vector<double> s = syntheticVowel(f1, f2, f3);
        EXPECT_NEAR(secondFormant(s, 0, s.size()), f2, f2 * 0.05) << f1 << " " << f2 << " " << f3;
    }
}

// --- the voice ---

struct Phoneme {
    std::string name;
    std::size_t begin = 0;  // samples
    std::size_t end = 0;
};

struct Synthesis {
    std::vector<double> samples;
    std::vector<Phoneme> phonemes;
};

int collect(short* wav, int count, espeak_EVENT* events)
{
    auto* out = static_cast<Synthesis*>(events->user_data);
    out->samples.insert(out->samples.end(), wav, wav + count);
    for (espeak_EVENT* e = events; e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        if (e->type != espeakEVENT_PHONEME)
            continue;
        if (!out->phonemes.empty())
            out->phonemes.back().end = std::size_t(e->sample);
        out->phonemes.push_back({e->id.string, std::size_t(e->sample), std::size_t(e->sample)});
    }
    return 0;
}

// What the engine makes of `input` exactly as the generator asks it (Arabic
// voice, 120 words a minute, phoneme input), with where each phoneme starts.
Synthesis synthesize(const std::string& input)
{
    static const bool ready = [] {
        if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_PHONEME_EVENTS) != kRate)
            return false;
        espeak_SetSynthCallback(collect);
        return espeak_SetVoiceByName("ar") == EE_OK && espeak_SetParameter(espeakRATE, 120, 0) == EE_OK;
    }();
    if (!ready)
        throw std::runtime_error("the Arabic voice of espeak-ng cannot be started");
    Synthesis out;
    espeak_Synth(input.c_str(), input.size() + 1, 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8 | espeakPHONEMES | espeakENDPAUSE, nullptr, &out);
    espeak_Synchronize();
    if (!out.phonemes.empty())
        out.phonemes.back().end = out.samples.size();
    // Pauses and the engine's language switches are not sounds of the word.
    std::erase_if(out.phonemes, [](const Phoneme& p) { return p.name.empty() || p.name[0] == '_' || p.name[0] == '('; });
    return out;
}

// a i u, and e: the i an emphatic backs.
bool isVowel(const std::string& phoneme)
{
    return !phoneme.empty() && (phoneme[0] == 'a' || phoneme[0] == 'i' || phoneme[0] == 'u' || phoneme[0] == 'e');
}

// The phonemes of a manifest input, words split by blanks ("[[...]], [[...]]").
std::vector<std::string> tokensOfInput(const std::string& input)
{
    std::vector<std::string> tokens;
    std::size_t at = 0;
    while ((at = input.find("[[", at)) != std::string::npos) {
        const std::size_t end = input.find("]]", at);
        for (std::string& t : phonemeTokens(input.substr(at + 2, end - at - 2)))
            tokens.push_back(std::move(t));
        tokens.emplace_back(" ");
        at = end;
    }
    return tokens;
}

bool isMark(const std::string& t)
{
    return t == "'" || t == "," || t == ":";
}

// Indexes (among the vowels) of the vowels right beside a letter `heavy`
// names: an emphatic, or ق خ غ.
std::vector<std::size_t> vowelsBeside(const std::vector<std::string>& tokens, bool (*heavy)(std::string_view))
{
    std::vector<std::size_t> found;
    std::size_t vowel = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!isVowel(tokens[i]))
            continue;
        auto at = [&](std::ptrdiff_t k) {
            return k >= 0 && k < std::ptrdiff_t(tokens.size()) ? tokens[std::size_t(k)] : std::string();
        };
        auto next = [&](std::ptrdiff_t k, int step) {
            for (k += step; isMark(at(k)); k += step) {
            }
            return k;
        };
        const std::ptrdiff_t after = next(std::ptrdiff_t(i), +1);
        // The y of ay (the w of aw) before a heavy letter: a diphthong beside it.
        const bool diphthong = (at(after) == "j" || at(after) == "w") && heavy(at(next(after, +1)));
        const bool beside = heavy(at(next(std::ptrdiff_t(i), -1))) || heavy(at(after)) || diphthong;
        if (beside)
            found.push_back(vowel);
        ++vowel;
    }
    return found;
}

bool isHeavy(std::string_view phoneme)
{
    return isEmphatic(phoneme) || isBackingUvular(phoneme);
}

// The same words with the plain partner of each heavy letter (ص/س ض/د ط/ت
// ظ/ذ, ق/ك خ/ه غ/ع) and the plain vowel beside it.
std::string plainInput(const std::string& input)
{
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = input.find("[[", at);
        out += input.substr(at, open == std::string::npos ? open : open - at);
        if (open == std::string::npos)
            return out;
        const std::size_t end = input.find("]]", open);
        std::vector<std::string> tokens = phonemeTokens(input.substr(open + 2, end - open - 2));
        const std::vector<std::size_t> beside = vowelsBeside(tokens, isHeavy);
        std::size_t vowel = 0;
        for (std::string& t : tokens) {
            if (isVowel(t)) {
                if (std::find(beside.begin(), beside.end(), vowel++) != beside.end()) {
                    if (t[0] == 'e')
                        t[0] = 'i';
                    else if (t.size() > 1 && t[1] == '.')
                        t.erase(1, 1);
                }
            } else if (t == "t[") {
                t = "t";
            } else if (t == "s[") {
                t = "s";
            } else if (t == "dH") {
                t = "d";
            } else if (t == "Z") {
                t = "D";
            } else if (t == "q") {
                t = "k";
            } else if (t == "X") {
                t = "h";
            } else if (t == "Q") {
                t = "A";
            }
        }
        out += "[[";
        for (const std::string& t : tokens)
            out += t;
        out += "]]";
        at = end + 2;
    }
}

// A recording as the program's mixer decodes it, mono at the engine's rate.
std::vector<double> decodeRecording(const std::string& path)
{
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        throw std::runtime_error(path + ": " + Mix_GetError());
    const auto* s = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    std::vector<double> samples(s, s + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    return samples;
}

// Where the recording starts inside the engine's raw output: the generator
// cut the leading silence off, so the best match of the recording's first
// 100 ms within the raw output's first 400 ms.
std::size_t offsetIn(const std::vector<double>& raw, const std::vector<double>& recording)
{
    const std::size_t window = std::min<std::size_t>(kRate / 10, recording.size());
    double best = -2;
    std::size_t bestOffset = 0;
    for (std::size_t k = 0; k + window <= raw.size() && k < std::size_t(kRate) * 2 / 5; ++k) {
        double dot = 0;
        double energy = 0;
        for (std::size_t n = 0; n < window; ++n) {
            dot += raw[k + n] * recording[n];
            energy += raw[k + n] * raw[k + n];
        }
        const double score = energy > 0 ? dot / std::sqrt(energy) : -1;
        if (score > best) {
            best = score;
            bestOffset = k;
        }
    }
    return bestOffset;
}

class EmphaticVowels : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite()
    {
        espeak_Terminate();
        Mix_CloseAudio();
        SDL_Quit();
    }
};

// A backed vowel's second formant lies at least this share below the plain
// one's: the engine's a. lies about 22 % below its a, u. 16 % below u; a
// vowel left plain within 3 %.
constexpr double kClearlyBelow = 0.08;
// Beside ق خ غ the backed a is heard as heavy when its second formant lies
// this far below the a beside ك ه ع.
constexpr double kUvularBelowHz = 150;
// An i beside an emphatic stays an i: its first formant within this many
// Bark of the plain i's (a Hungarian é lies about 1.5 Bark above).
constexpr double kSameOpennessBark = 1;

// Every vowel beside a heavy letter, measured in its recording against the
// same word said with the plain partner: a and u beside ص ض ط ظ backed, a
// beside ق خ غ backed, i beside ص ض ط ظ left an i.
TEST_F(EmphaticVowels, VowelsBesideHeavyLettersAreBackedAndTheIStaysAnI)
{
    const std::vector<VoiceLine> manifest = parseManifest(readFileBytes(LESSON_DIR "/voice/voice.tsv"));
    ASSERT_FALSE(manifest.empty());
    std::ostringstream table;
    table << "recording  word  vowel  beside  formant  heavy  plain (Hz)\n";
    int backedMeasured = 0;
    int uvularMeasured = 0;
    int iMeasured = 0;
    for (const VoiceLine& line : manifest) {
        const std::vector<std::string> tokens = tokensOfInput(line.input);
        const std::vector<std::size_t> emphatic = vowelsBeside(tokens, isEmphatic);
        const std::vector<std::size_t> uvular = vowelsBeside(tokens, isBackingUvular);
        if (emphatic.empty() && uvular.empty())
            continue;
        SCOPED_TRACE(line.file + " " + line.written + " " + line.input);
        const Synthesis raw = synthesize(line.input);
        const Synthesis plain = synthesize(plainInput(line.input));
        std::vector<const Phoneme*> rawVowels;
        std::vector<const Phoneme*> plainVowels;
        for (const Phoneme& p : raw.phonemes) {
            if (isVowel(p.name))
                rawVowels.push_back(&p);
        }
        for (const Phoneme& p : plain.phonemes) {
            if (isVowel(p.name))
                plainVowels.push_back(&p);
        }
        const auto vowelCount = std::size_t(std::count_if(tokens.begin(), tokens.end(), isVowel));
        ASSERT_EQ(rawVowels.size(), vowelCount) << "the engine said another number of vowels";
        ASSERT_EQ(plainVowels.size(), vowelCount);

        const std::vector<double> recording = decodeRecording(LESSON_DIR "/voice/" + line.file);
        const std::size_t offset = offsetIn(raw.samples, recording);
        const auto measure = [&](std::size_t v, std::size_t formant) {
            const Phoneme& said = *rawVowels[v];
            EXPECT_GE(said.begin, offset) << "the recording was cut inside a vowel";
            const double heavy = formantOf(recording, said.begin - offset, said.end - offset, formant);
            const double partner = formantOf(plain.samples, plainVowels[v]->begin, plainVowels[v]->end, formant);
            EXPECT_GT(heavy, 0) << said.name << " shows no F" << formant + 1;
            return std::pair{heavy, partner};
        };
        const auto row = [&](std::size_t v, const char* beside, std::size_t formant, std::pair<double, double> hz) {
            table << line.file << "  " << line.written << "  " << rawVowels[v]->name << "  " << beside << "  F"
                  << formant + 1 << "  " << std::lround(hz.first) << "  " << std::lround(hz.second) << "\n";
        };
        for (const std::size_t v : emphatic) {
            const std::string& name = rawVowels[v]->name;
            if (name[0] == 'i') {
                const auto hz = measure(v, 0);
                row(v, "emphatic", 0, hz);
                ++iMeasured;
                EXPECT_LT(std::abs(bark(hz.first) - bark(hz.second)), kSameOpennessBark)
                    << "vowel " << v + 1 << " [" << name << "]: F1 " << hz.first << " Hz beside the emphatic, "
                    << hz.second << " Hz beside its plain partner";
            } else {
                const auto hz = measure(v, 1);
                row(v, "emphatic", 1, hz);
                ++backedMeasured;
                EXPECT_LT(hz.first, hz.second * (1 - kClearlyBelow))
                    << "vowel " << v + 1 << " [" << name << "]: F2 " << hz.first << " Hz beside the emphatic, "
                    << hz.second << " Hz beside its plain partner";
            }
        }
        for (const std::size_t v : uvular) {
            const std::string& name = rawVowels[v]->name;
            if (name[0] != 'a' || std::find(emphatic.begin(), emphatic.end(), v) != emphatic.end())
                continue;
            const auto hz = measure(v, 1);
            row(v, "q X Q", 1, hz);
            ++uvularMeasured;
            EXPECT_LE(hz.first, hz.second - kUvularBelowHz)
                << "vowel " << v + 1 << " [" << name << "]: F2 " << hz.first << " Hz beside ق خ غ, " << hz.second
                << " Hz beside ك ه ع";
        }
    }
    std::cout << table.str();
    // The letters' own recordings and the words of their pages at least.
    EXPECT_GE(backedMeasured, 40);
    EXPECT_GE(uvularMeasured, 12);
    EXPECT_GE(iMeasured, 8);
}

TEST(BackedVowels, StandOnEitherSideOfAHeavyLetter)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"A'aZm", "A'a.Zm"},  // before it
        {"w'at[wa:t[", "w'a.t[wa.:t["},  // before it, and a long ā
        {"t['a.ma:t[,i.m", "t['a.ma.:t[,im"},  // a. already backed after it
        {"n'aZZa:Ra", "n'a.ZZa.:Ra"},  // a doubled emphatic
        {"bat[:'a.", "ba.t[:'a."},  // doubled by a length mark
        {"q'amis[", "q'a.mis["},  // i stays i; the a beside ق is backed
        {"maR'i:dH", "maR'i:dH"},
        {"t['i.fl", "t['ifl"},  // the engine's own i. made plain
        {"X'aRu:f", "X'a.Ru:f"},  // a beside خ
        {"Q'aza:l", "Q'a.za:l"},  // a beside غ
        {"q'ul", "q'ul"},  // u beside ق left as the engine says it
        {"k'alb h'al A'ajn", "k'alb h'al A'ajn"},  // their light partners: nothing
        {"s['a.:d s['a.", "s['a.:d s['a."},
        {"das' sad", "das' sad"},  // no emphatic: nothing changes
        {"tad Zu", "tad Zu."},  // words are apart: a blank stops it
        {"dZ'a", "dZ'a"},  // dZ (jīm) is not Z (ẓāʾ)
        {"b'ajdHa.", "b'a.jdHa."},  // the diphthong before it
        {"X'ajt[", "X'a.jt["},
        {"t['awa", "t['a.wa"},  // a glide that starts the next syllable is a consonant
    };
    for (const auto& [input, backed] : cases)
        EXPECT_EQ(backedBesideHeavyLetters(input), backed) << input;
}

}  // namespace
}  // namespace lesson
