// SPDX-License-Identifier: GPL-3.0-or-later
// The player against SDL's disk driver: whatever it plays lands, decoded, in
// a file that the test reads back.
#include "audio/RecordingPlayer.h"
#include "sdlsound/SdlBackend.h"

#include "RecordingBytes.h"
#include "TempDir.h"
#include "WaitFor.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>

namespace lesson {
namespace {

const std::string kVoice = std::string(LESSON_DIR) + "/voice/";

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        output = dir.dir() + "played.raw";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
    // Samples the device received, as signed 16-bit values.
    std::vector<std::int16_t> played() const
    {
        std::ifstream in(output, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> samples(bytes.size() / 2);
        // Nothing yet is usual while waiting, and then there is no buffer.
        if (!samples.empty())
            std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }
    // Whether the device received at least `samples` samples in time.
    bool played(std::size_t samples) const
    {
        return testing::waitFor([&] { return played().size() >= samples; });
    }

    testing::TempDir dir;
    std::string output;
    // Opened with the first recording, on the driver SetUp chose.
    SoundDevice sound{makeSdlBackend};
};

TEST_F(PlayerTest, RealRecordingReachesTheDeviceAsSound)
{
    RecordingPlayer player(sound);
    player.play(kVoice + "a1.mp3");
    EXPECT_EQ(player.fileName(), kVoice + "a1.mp3");
    EXPECT_TRUE(player.isOpen());
    EXPECT_TRUE(player.isPlaying()) << "play returns at once, with the recording still going";
    ASSERT_TRUE(played(44100)) << "half a second never reached the device";

    const auto samples = played();
    double sum = 0;
    int loud = 0;
    for (const std::int16_t s : samples) {
        sum += double(s) * s;
        loud += std::abs(s) > 1000;
    }
    EXPECT_GT(std::sqrt(sum / double(samples.size())), 300.0) << "the device got silence";
    EXPECT_GT(loud, 1000);
}

TEST_F(PlayerTest, SecondRequestRestartsFromTheBeginning)
{
    RecordingPlayer player(sound);
    player.play(kVoice + "a1.mp3");
    ASSERT_TRUE(testing::waitFor([&] { return player.position() > 0.3; })) << "the recording never got under way";
    player.play(kVoice + "a1.mp3");
    EXPECT_LT(player.position(), 0.15);
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(PlayerTest, RefusedOpenRaisesTheMixerTextAndTheNextOpenWorks)
{
    const std::string corrupt = dir.write("corrupt.mp3", std::string(4096, '\x5a'));
    const std::string text = dir.write("text.mp3", "this is a word list, not a recording\n");
    const std::string empty = dir.write("empty.mp3", "");
    for (const std::string& bad : {dir.dir() + "missing.mp3", corrupt, text, empty, dir.dir()}) {
        SCOPED_TRACE(bad);
        RecordingPlayer player(sound);
        player.play(kVoice + "a1.mp3");
        try {
            player.play(bad);
            ADD_FAILURE() << "opened";
        } catch (const EMCIDeviceError& error) {
            EXPECT_STRNE(error.what(), "");
            EXPECT_STRNE(error.what(), "Unknown error code") << "the mixer had something to say";
            const std::string message = error.what();
            EXPECT_NE(message.find(bad), std::string::npos) << "the box names the recording: " << message;
            EXPECT_EQ(message.find(bad), message.rfind(bad)) << "named once: " << message;
        }
        EXPECT_FALSE(player.isOpen());
        EXPECT_FALSE(player.isPlaying()) << "the previous recording was stopped";
        EXPECT_EQ(player.fileName(), bad);

        player.play(kVoice + "a2.mp3");
        EXPECT_TRUE(player.isPlaying());
    }
}

// Resident memory at its highest so far, in kB.
long peakKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

TEST_F(PlayerTest, RecordingsThatWouldCostMemoryWithoutEndAreRefusedForNothing)
{
    // A 4 KB and a 40 KB WAV claiming 1 Hz once peaked at 800 MB and 1.9 GB;
    // a broken FLAC leaked 400 KB inside the sound library at every click
    // (the sanitized build's leak check finds that).
    const struct {
        const char* name;
        std::string bytes;
        const char* words;
    } cases[] = {
        {"1hz-4k.wav", testing::wav(1, 1, 4096), "Source rate is too low"},
        {"1hz-40k.wav", testing::wav(1, 1, 40960), "Source rate is too low"},
        {"broken.flac", "fLaC" + std::string(4092, '\x5a'), "the lesson plays MP3, WAV and AIFF recordings only"},
        {"flac-named.mp3", "fLaC\0\0\0\x22" + std::string(4088, '\x01'),
         "the lesson plays MP3, WAV and AIFF recordings only"},
    };
    RecordingPlayer player(sound);
    player.play(kVoice + "a1.mp3");
    const long before = peakKilobytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.write(c.name, c.bytes);
        for (int click = 0; click < 60; ++click) {
            try {
                player.play(path);
                ADD_FAILURE() << "played";
                break;
            } catch (const EMCIDeviceError& error) {
                const std::string message = error.what();
                EXPECT_NE(message.find(c.words), std::string::npos) << message;
                EXPECT_NE(message.find(path), std::string::npos) << message;
            }
        }
        EXPECT_FALSE(player.isOpen());
    }
    EXPECT_LT(peakKilobytes() - before, 20 * 1024) << "refusing cost memory";
    // A WAV the lesson could ship plays.
    player.play(dir.write("ok.wav", testing::wav(1, 8000, 16000)));
    EXPECT_TRUE(player.isPlaying()) << player.lastError();
}

// Ways the device goes away behind the player's back while a recording
// plays: a sound server that restarts or a headset pulled out look to SDL
// like its disk driver failing to write (SDL then reports the device
// removed and keeps it half open); or something closes the mixer's device.
struct DeviceLoss {
    const char* name;
    // The file the disk driver writes to when the device is first opened.
    const char* firstOutput;
    // Done once the recording plays; tells whether the device is gone.
    std::function<bool()> lose;
};

void PrintTo(const DeviceLoss& loss, std::ostream* out)
{
    *out << loss.name;
}

class PlayerLosesItsDevice : public PlayerTest, public ::testing::WithParamInterface<DeviceLoss> {};

TEST_P(PlayerLosesItsDevice, NextRequestOpensItAfreshAndPlays)
{
    const DeviceLoss& loss = GetParam();
    if (loss.firstOutput)
        ::setenv("SDL_DISKAUDIOFILE", loss.firstOutput, 1);
    RecordingPlayer player(sound);
    player.play(kVoice + "a1.mp3");
    ASSERT_TRUE(loss.lose()) << "the device did not go";

    // The sound comes back: the next request writes to a working output.
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    std::remove(output.c_str());
    player.play(kVoice + "a2.mp3");
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(played(22050)) << "the second recording never reached the new device";
    // And so does every request after it.
    player.play(kVoice + "a1.mp3");
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(player.lastError().empty()) << player.lastError();
}

INSTANTIATE_TEST_SUITE_P(
    Losses, PlayerLosesItsDevice,
    ::testing::Values(
        // Every write to /dev/full fails: SDL gives the device up at once.
        DeviceLoss{"DriverFailsToWrite", "/dev/full",
                   [] {
                       return testing::waitFor([] {
                           SDL_Event event;
                           return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_AUDIODEVICEREMOVED,
                                                 SDL_AUDIODEVICEREMOVED) == 1;
                       });
                   }},
        DeviceLoss{"MixerClosedUnderIt", nullptr,
                   [] {
                       Mix_CloseAudio();
                       return Mix_QuerySpec(nullptr, nullptr, nullptr) == 0;
                   }}),
    [](const ::testing::TestParamInfo<DeviceLoss>& info) { return std::string(info.param.name); });

// The device is at fault, not the recording: the box says so, in the
// lesson's words with the library's after them, and only once however many
// pictures a learner without sound clicks.
TEST(PlayerWithoutDevice, NoDeviceIsSaidOnceWithTheDeviceTextAndNoRecordingName)
{
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SoundDevice sound(makeSdlBackend);
    RecordingPlayer player(sound);
    try {
        player.play(kVoice + "a1.mp3");
        ADD_FAILURE() << "played without a device";
    } catch (const EMCIDeviceError& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind("The sound device cannot be opened: ", 0), 0u) << message;
        EXPECT_NE(message.find("no-such-driver"), std::string::npos) << "SDL's own words follow: " << message;
        EXPECT_EQ(message.find("a1.mp3"), std::string::npos) << "the recording is not to blame: " << message;
    }
    EXPECT_FALSE(player.isOpen());
    for (const char* again : {"a2.mp3", "a1.mp3"}) {
        EXPECT_NO_THROW(player.play(kVoice + again)) << "said a second time";
        EXPECT_FALSE(player.isOpen());
        EXPECT_FALSE(player.isPlaying());
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    player.play(kVoice + "a1.mp3");
    EXPECT_TRUE(player.isOpen()) << "the device is tried again on the next request";
}

TEST(PlayerWithoutDevice, PreparingIsSilentAndTheNextRequestReportsTheDevice)
{
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SoundDevice sound(makeSdlBackend);
    RecordingPlayer player(sound);
    EXPECT_NO_THROW(player.prepare());
    EXPECT_FALSE(player.isOpen());
    try {
        player.play(kVoice + "a1.mp3");
        ADD_FAILURE() << "played without a device";
    } catch (const EMCIDeviceError& error) {
        EXPECT_NE(std::string(error.what()).find("no-such-driver"), std::string::npos) << error.what();
    }

    // Once a device is there, preparing opens it and a recording plays.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    player.prepare();
    player.play(kVoice + "a1.mp3");
    EXPECT_TRUE(player.isPlaying());
}

// A device whose opening does not return until the test lets it, as a
// library waiting on a sound server or the session bus does.
class OpeningHeld : public SoundBackend {
public:
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool released = false;
    };
    explicit OpeningHeld(std::shared_ptr<Gate> gate) : m_gate(std::move(gate)) {}
    std::string open() override
    {
        std::unique_lock lock(m_gate->mutex);
        m_gate->entered = true;
        m_gate->changed.notify_all();
        m_gate->changed.wait(lock, [this] { return m_gate->released; });
        return {};
    }
    void close() override {}
    bool deviceLost() override { return false; }
    Start start(std::string_view, RecordingFormat) override { return {true, {}}; }
    void stop() override {}
    bool isPlaying() override { return false; }
    double position() override { return 0; }

private:
    std::shared_ptr<Gate> m_gate;
};

// Shutting the device down says whether its thread ended: the program ends
// without the ordinary exit when it did not, since the library may hold what
// the exit waits for. It never waits long on a device that does not answer.
TEST(SoundDeviceShutDown, SaysWhetherItsThreadEnded)
{
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "a device that opens" : "a device still opening");
        auto gate = std::make_shared<OpeningHeld::Gate>();
        gate->released = answers;
        SoundDevice sound([gate] { return std::make_unique<OpeningHeld>(gate); });
        sound.prepare();
        {
            std::unique_lock lock(gate->mutex);
            ASSERT_TRUE(gate->changed.wait_for(lock, std::chrono::seconds(5), [&] { return gate->entered; }));
        }
        if (answers)
            ASSERT_TRUE(testing::waitFor([&] { return sound.isOpen(); }, std::chrono::seconds(5)));
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(sound.shutDown(), answers);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
        // Asked again, as the destructor does: the same answer, at once.
        EXPECT_EQ(sound.shutDown(), answers);
        // The thread left behind ends once its library answers.
        const std::lock_guard lock(gate->mutex);
        gate->released = true;
        gate->changed.notify_all();
    }
}

// The process's threads, by their ids.
std::set<std::string> threadsOfThisProcess()
{
    std::set<std::string> ids;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ids.insert(task.path().filename().string());
    return ids;
}

// The threads started since `before` was taken; one of an earlier test may
// have ended meanwhile.
std::set<std::string> threadsStartedSince(const std::set<std::string>& before)
{
    std::set<std::string> started;
    for (const std::string& id : threadsOfThisProcess())
        if (!before.count(id))
            started.insert(id);
    return started;
}

// The device's threads start when it is first wanted, not when it is made:
// the window makes it before its first paint, which would pay for them.
// One never wanted, and shut down, never starts them.
TEST(SoundDeviceThreads, StartWhenTheDeviceIsFirstWanted)
{
    for (const bool wanted : {true, false}) {
        SCOPED_TRACE(wanted ? "wanted" : "shut down unwanted");
        auto gate = std::make_shared<OpeningHeld::Gate>();
        gate->released = true;
        const std::set<std::string> before = threadsOfThisProcess();
        SoundDevice sound([gate] { return std::make_unique<OpeningHeld>(gate); });
        EXPECT_TRUE(threadsStartedSince(before).empty());
        if (!wanted) {
            EXPECT_TRUE(sound.shutDown());
        }
        sound.prepare();
        if (wanted) {
            ASSERT_TRUE(testing::waitFor([&] { return sound.isOpen(); }, std::chrono::seconds(5)));
            EXPECT_EQ(threadsStartedSince(before).size(), 2U);
            EXPECT_TRUE(sound.shutDown());
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_TRUE(threadsStartedSince(before).empty());
            EXPECT_FALSE(sound.isOpen());
            const std::lock_guard lock(gate->mutex);
            EXPECT_FALSE(gate->entered);
        }
    }
}

}  // namespace
}  // namespace lesson
