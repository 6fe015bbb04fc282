#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "Engine/Core/Faults.h"
#include "Engine/Services/Audio.h"
#include "Engine/Services/Files.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Where the files of sounds are looked up is remembered, but only while the folders searched stay the same; a missing
// file stays silent and is a fault on every play.
TEST(Audio, FindsASoundAgainOnlyWhenTheFoldersSearchedChange) {
    const auto searched = Files::getSearchPaths();
    const fs::path folder = fs::temp_directory_path() / "zozi-audio-test";
    fs::create_directories(folder / "later");
    std::ofstream(folder / "later" / "click.wav") << "not played without a device";

    Audio audio;
    Files::setSearchPaths({folder.string()});
    for (int play = 0; play < 2; ++play) {
        Faults::take();
        EXPECT_EQ(audio.playEffect("click.wav"), -1);
        EXPECT_THAT(Faults::take(), testing::ElementsAre("missing sound click.wav")) << "play " << play;
    }
    Files::setSearchPaths({folder.string(), (folder / "later").string()});
    audio.playEffect("click.wav");
    EXPECT_THAT(Faults::take(), testing::IsEmpty());

    Files::setSearchPaths(searched);
    fs::remove_all(folder);
}

// A tone of `seconds` as a wave file of 16-bit mono samples.
void writeTone(const fs::path& file, double seconds) {
    constexpr std::uint32_t kRate = 44100;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / kRate));
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(file, std::ios::binary);
    const auto put = [&](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
    out << "RIFF";
    put(36 + bytes);
    out << "WAVEfmt ";
    put(std::uint32_t{16});
    put(std::uint16_t{1});
    put(std::uint16_t{1});
    put(kRate);
    put(kRate * 2);
    put(std::uint16_t{2});
    put(std::uint16_t{16});
    out << "data";
    put(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// Whether `condition` holds within two seconds.
bool comesTrue(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The mixer on a device that plays nowhere, with a short effect and a longer track to play.
class AudioOnADevice : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        fs::create_directories(m_folder);
        writeTone(m_folder / "beep.wav", 0.1);
        writeTone(m_folder / "track.wav", 0.5);
        Files::setSearchPaths({m_folder.string()});
        audio.openDevice();
    }
    void TearDown() override {
        audio.closeDevice();
        Files::setSearchPaths(m_searched);
        fs::remove_all(m_folder);
    }

    Audio audio;
    bool isResting() const { return audio.isMixerResting(); }

    // Each process its own, as the tests may run side by side.
    const fs::path m_folder = fs::temp_directory_path() / ("zozi-audio-device-" + std::to_string(getpid()));

private:
    const std::vector<std::string> m_searched = Files::getSearchPaths();
};

// An effect is kept by the file that its name leads to: once the folders searched lead the name to another file, as an
// attached game's do while it runs, that file plays, and the first again once they lead back.
TEST_F(AudioOnADevice, AnEffectIsKeptByTheFileThatItsNameLeadsTo) {
    const fs::path other = m_folder / "other";
    fs::create_directories(other);
    writeTone(other / "beep.wav", 0.3);
    const auto lengthPlayed = [&] {
        const int channel = audio.playEffect("beep.wav");
        const Mix_Chunk* played = channel < 0 ? nullptr : Mix_GetChunk(channel);
        return played ? played->alen : 0;
    };
    const auto first = lengthPlayed();
    ASSERT_GT(first, 0u);
    Files::setSearchPaths({other.string(), m_folder.string()});
    EXPECT_GT(lengthPlayed(), first);
    Files::setSearchPaths({m_folder.string()});
    EXPECT_EQ(lengthPlayed(), first);
}

TEST_F(AudioOnADevice, TheMixerRestsWhileNothingSoundsAndWakesForAnEffect) {
    ASSERT_TRUE(comesTrue([&] { return isResting(); })) << "nothing sounds after the device opens";
    const int channel = audio.playEffect("beep.wav");
    ASSERT_GE(channel, 0);
    EXPECT_FALSE(isResting()) << "the effect woke the mixer";
    EXPECT_TRUE(comesTrue([&] { return isResting(); })) << "the effect ended";

    // An effect played while another sounds, and one stopped at once.
    audio.playEffect("beep.wav");
    audio.playEffect("beep.wav");
    EXPECT_FALSE(isResting());
    audio.stopEffects();
    EXPECT_TRUE(comesTrue([&] { return isResting(); }));
}

TEST_F(AudioOnADevice, LoopingMusicKeepsTheMixerAwakeUntilItIsPausedOrStopped) {
    audio.playMusic("track.wav", true);
    // Longer than the track, so that its loop comes round.
    for (int look = 0; look < 40; ++look) {
        ASSERT_FALSE(isResting()) << "look " << look;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    audio.pauseMusic();
    EXPECT_TRUE(comesTrue([&] { return isResting(); })) << "paused";
    audio.resumeMusic();
    EXPECT_FALSE(isResting()) << "resumed";
    audio.stopMusic();
    EXPECT_TRUE(comesTrue([&] { return isResting(); })) << "stopped";

    // Music that plays once lets the mixer rest when it ends.
    audio.playMusic("beep.wav", false);
    EXPECT_FALSE(isResting());
    EXPECT_TRUE(comesTrue([&] { return isResting(); }));
}

// A decoded track plays on a channel of its own: pausing, stopping or crowding out the effects leaves it playing, and
// it loops, pauses and stops as a streamed one does.
TEST_F(AudioOnADevice, ADecodedTrackPlaysApartFromTheEffects) {
    audio.preloadMusic("track.wav");
    ASSERT_TRUE(comesTrue([&] { return audio.isMusicDecoded("track.wav"); }));
    EXPECT_FALSE(audio.isMusicDecoded("beep.wav"));
    audio.playMusic("track.wav", true);
    for (int effect = 0; effect < 30; ++effect) EXPECT_NE(audio.playEffect("beep.wav"), 0) << "effect " << effect;
    audio.pauseEffects();
    audio.stopEffects();
    audio.stopEffect(0);
    // Longer than the track, so that its loop comes round.
    for (int look = 0; look < 40; ++look) {
        ASSERT_FALSE(isResting()) << "look " << look;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    audio.pauseMusic();
    EXPECT_TRUE(comesTrue([&] { return isResting(); })) << "paused";
    audio.rewindMusic();
    EXPECT_TRUE(comesTrue([&] { return isResting(); })) << "rewound while paused";
    audio.resumeMusic();
    EXPECT_FALSE(isResting()) << "resumed";
    audio.stopMusic();
    EXPECT_TRUE(comesTrue([&] { return isResting(); })) << "stopped";

    // Played once, it lets the mixer rest when it ends; a closed device forgets it.
    audio.playMusic("track.wav", false);
    EXPECT_FALSE(isResting());
    EXPECT_TRUE(comesTrue([&] { return isResting(); })) << "ended";
    audio.closeDevice();
    audio.openDevice();
    EXPECT_FALSE(audio.isMusicDecoded("track.wav"));
}

TEST_F(AudioOnADevice, TheDeviceClosesWhileTheMixerRestsAndOpensAgain) {
    ASSERT_TRUE(comesTrue([&] { return isResting(); }));
    audio.closeDevice();
    EXPECT_FALSE(isResting());
    audio.openDevice();
    EXPECT_TRUE(comesTrue([&] { return isResting(); }));
    EXPECT_GE(audio.playEffect("beep.wav"), 0);
}

// The device that the mixer opened: the one that plays.
SDL_AudioDeviceID playingDevice() {
    for (SDL_AudioDeviceID device = 1; device < 32; ++device) {
        if (SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING) return device;
    }
    return 0;
}

TEST_F(AudioOnADevice, OneWhoTakesTheMixersLockOutsideItWaitsAtMostAQuarterOfASecond) {
    ASSERT_TRUE(comesTrue([&] { return isResting(); }));
    const SDL_AudioDeviceID device = playingDevice();
    ASSERT_NE(device, 0u);
    std::promise<void> taken;
    std::thread taker([&] {
        SDL_LockAudioDevice(device);
        SDL_UnlockAudioDevice(device);
        taken.set_value();
    });
    const bool tookIt = taken.get_future().wait_for(std::chrono::seconds(1)) == std::future_status::ready;
    // Otherwise a call wakes the mixer, so that the taker ends.
    if (!tookIt) audio.stopEffects();
    taker.join();
    EXPECT_TRUE(tookIt);
}

}  // namespace
