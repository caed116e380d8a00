// SPDX-License-Identifier: GPL-3.0-or-later
// Every input that once broke a fuzz target, kept in regressions/<target>/
// and replayed through the same check in the ordinary suite, so under the
// sanitizers too in build-asan. A new finding is kept by dropping its file
// into the target's folder; no code changes.
#include "FuzzChecks.h"

#include "audio/RecordingPlayer.h"
#include "sdlsound/SdlBackend.h"

#include "../TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

namespace lesson::fuzz {
namespace {

const std::filesystem::path kRegressions = FUZZ_REGRESSIONS;

std::vector<std::filesystem::path> keptInputs(const std::string& target)
{
    std::vector<std::filesystem::path> inputs;
    if (std::filesystem::is_directory(kRegressions / target)) {
        for (const auto& entry : std::filesystem::directory_iterator(kRegressions / target))
            inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::string contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

long peakResidentKb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs `check` on every kept input of `target`, each reported on its own;
// tells whether there was any. A fuzzer stops an input that takes more than
// 2 GB; here no input of a few hundred bytes may take even a quarter of that.
template <typename Check>
bool replay(const std::string& target, Check check)
{
    constexpr long kMostKb = 512 * 1024;
    const auto inputs = keptInputs(target);
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.string());
        const long before = peakResidentKb();
        try {
            check(contents(input));
        } catch (const FuzzFinding& finding) {
            ADD_FAILURE() << finding.what();
        }
        EXPECT_LT(peakResidentKb() - before, kMostKb) << "peak resident memory grew by this many KB";
    }
    return !inputs.empty();
}

TEST(FuzzRegressions, EveryFolderIsATarget)
{
    const std::vector<std::string> targets = {"fuzz_field",       "fuzz_word_list",   "fuzz_picture_jpg",
                                              "fuzz_picture_png", "fuzz_picture_bmp", "fuzz_picture_ico",
                                              "fuzz_recording"};
    for (const auto& entry : std::filesystem::directory_iterator(kRegressions)) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(std::find(targets.begin(), targets.end(), name), targets.end())
            << name << " is replayed by no test";
    }
}

TEST(FuzzRegressions, FieldExtraction)
{
    if (!replay("fuzz_field", [](const std::string& bytes) { checkFieldExtraction(bytes); }))
        GTEST_SKIP() << "no finding of fuzz_field is kept";
}

TEST(FuzzRegressions, WordList)
{
    testing::TempDir dir;
    if (!replay("fuzz_word_list", [&dir](const std::string& bytes) { checkWordList(bytes, dir.dir()); }))
        GTEST_SKIP() << "no finding of fuzz_word_list is kept";
}

TEST(FuzzRegressions, Pictures)
{
    testing::TempDir dir;
    bool any = false;
    for (const std::string extension : {"jpg", "png", "bmp", "ico"}) {
        any |= replay("fuzz_picture_" + extension,
                      [&](const std::string& bytes) { checkPicture(bytes, dir.dir() + "x." + extension); });
    }
    if (!any)
        GTEST_SKIP() << "no finding of a picture target is kept";
}

TEST(FuzzRegressions, RecordingsAndTheOneAfterThem)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::TempDir dir;
    const std::string good = std::string(LESSON_DIR) + "/voice/a1.mp3";
    SoundDevice sound(makeSdlBackend);
    RecordingPlayer player(sound);
    const bool any = replay("fuzz_recording", [&](const std::string& bytes) {
        checkRecording(player, bytes, dir.dir() + "x.mp3");
        player.play(good);
        EXPECT_TRUE(player.isOpen()) << "the next good recording did not open";
    });
    if (!any)
        GTEST_SKIP() << "no finding of fuzz_recording is kept";
}

}  // namespace
}  // namespace lesson::fuzz
