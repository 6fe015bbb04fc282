#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "BuildPaths.h"
#include "Engine/Core/Faults.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Services/Audio.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/GuestSoundDecoder.h"
#include "Engine/Services/SoundLength.h"
#include "Tests/Support/EncodedSounds.h"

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

// What the process's heap holds now.
std::size_t heapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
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

// Whether `condition` holds within ten seconds, as long as a loaded machine may take to start a program.
bool comesTrue(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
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

// What the mixer runs after each mix is the Audio's own, and goes with it: a mixer opened once it has gone mixes
// without calling into what it left.
TEST_F(AudioOnADevice, LeavesTheMixerNothingOfItsOwnOnceItIsGone) {
    audio.closeDevice();
    {
        Audio gone;
        gone.openDevice();
        gone.playEffect("beep.wav");
    }
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024), 0);
    SDL_Delay(200);
    Mix_CloseAudio();
    audio.openDevice();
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

// A guest's effect is charged by what its headers tell before it is decoded off this thread, then by what it decoded,
// and plays once decoded; a refused one is not decoded, and one let go of while it is decoded goes once it is.
TEST_F(AudioOnADevice, AGuestsEffectIsChargedWhileItIsHeldAndGoesWithTheGuest) {
    writeTone(m_folder / "long.wav", 30);
    std::vector<std::size_t> charged;
    std::weak_ptr<const void> held;
    const auto charge = [&](const std::shared_ptr<const void>& sound, std::size_t bytes) {
        charged.push_back(bytes);
        held = sound;
        return true;
    };
    EXPECT_EQ(audio.playGuestEffect("beep.wav", charge), -1) << "while it is decoded";
    ASSERT_TRUE(comesTrue([&] {
        MainQueue::run();
        return charged.size() == 2;
    }));
    EXPECT_GE(charged[0], charged[1]);
    EXPECT_EQ(audio.guestEffectBytes(), charged[1]);
    EXPECT_TRUE(comesTrue([&] { return Mix_Playing(-1) > 0; })) << "played once decoded";
    EXPECT_GE(audio.playGuestEffect("beep.wav", charge), 1) << "decoded, it plays at once";
    EXPECT_EQ(charged.size(), 2U);

    bool refused = false;
    const auto refuse = [&](const std::shared_ptr<const void>&, std::size_t) {
        refused = true;
        return false;
    };
    EXPECT_EQ(audio.playGuestEffect("track.wav", refuse), -1);
    ASSERT_TRUE(comesTrue([&] {
        MainQueue::run();
        return refused;
    }));
    BackgroundWork::waitUntilIdle(std::chrono::seconds(1));
    MainQueue::run();
    EXPECT_EQ(audio.guestEffectBytes(), charged[1]) << "nothing decoded for the refused one";

    audio.playGuestEffect("long.wav", charge);
    audio.forgetGuestEffects();
    EXPECT_TRUE(held.expired()) << "its charge goes with the guest";
    EXPECT_TRUE(comesTrue([&] {
        MainQueue::run();
        return !audio.holdsGuestEffects();
    }));
}

// A guest's effect's headers are read off this thread, since they may lead through the whole of a long file. Its name
// is the file that it leads to: under every name of that file, the folders searched spelled another way included, it
// is one sound, read, charged and decoded once.
TEST_F(AudioOnADevice, AGuestsEffectIsReadOffThisThreadAndOnceUnderEveryNameOfItsFile) {
    fs::create_directories(m_folder / "sounds");
    std::vector<std::size_t> charged;
    const auto charge = [&](const std::shared_ptr<const void>&, std::size_t bytes) {
        charged.push_back(bytes);
        return true;
    };
    const auto askFor = [&](const char* name) {
        EXPECT_EQ(audio.playGuestEffect(name, charge), -1) << name;
        EXPECT_THAT(charged, testing::IsEmpty()) << "its headers are not read while " << name << " is asked for";
    };
    for (const char* name : {"beep.wav", "./beep.wav", "././beep.wav", ".//beep.wav", "sounds/../beep.wav"})
        askFor(name);
    Files::setSearchPaths({(m_folder / "." / "sounds" / "..").string() + "/"});
    askFor("beep.wav");
    ASSERT_TRUE(comesTrue([&] {
        MainQueue::run();
        return audio.guestEffectBytes() > 0;
    }));
    for (int round = 0; round < 2; ++round) {
        BackgroundWork::waitUntilIdle(std::chrono::seconds(1));
        MainQueue::run();
    }
    ASSERT_EQ(charged.size(), 2U) << "by its headers and by what it decoded, once";
    EXPECT_EQ(audio.guestEffectBytes(), charged[1]);
    EXPECT_GE(audio.playGuestEffect("./beep.wav", charge), 1) << "decoded, it plays at once";
}

// A name of the client's that the folders searched lead into the guest's folders plays the guest's sound the guest's
// way, whoever plays it: charged, decoded off this thread, and gone with the guest, never kept among the client's own.
// Names that lead elsewhere play as ever, and once the guest is forgotten the name leads to the client's own file.
TEST_F(AudioOnADevice, AClientsNameThatLeadsToAGuestsSoundPlaysItTheGuestsWay) {
    const fs::path guest = m_folder / "guest";
    fs::create_directories(guest);
    writeTone(guest / "beep.wav", 0.3);
    writeTone(guest / "track.wav", 0.2);
    writeTone(guest / "long.wav", 30);
    const auto lengthPlayed = [&](int channel) {
        const Mix_Chunk* played = channel < 0 ? nullptr : Mix_GetChunk(channel);
        return played ? played->alen : 0;
    };
    const auto clientsBeep = lengthPlayed(audio.playEffect("beep.wav"));
    ASSERT_GT(clientsBeep, 0U);

    std::vector<std::size_t> charged;
    std::weak_ptr<const void> held;
    Files::setSearchPaths({guest.string(), m_folder.string()});
    audio.setGuestFolders({guest.string()}, [&](const std::shared_ptr<const void>& sound, std::size_t bytes) {
        charged.push_back(bytes);
        held = sound;
        return true;
    });
    [[maybe_unused]] const std::size_t heapBefore = heapInUse();
    audio.preload("long.wav");
    audio.preloadMusic("track.wav");
    EXPECT_EQ(audio.playEffect("beep.wav"), -1) << "while it is decoded";
    ASSERT_TRUE(comesTrue([&] {
        MainQueue::run();
        return charged.size() == 2;
    }));
    EXPECT_EQ(audio.guestEffectBytes(), charged[1]);
    EXPECT_GT(lengthPlayed(audio.playEffect("beep.wav")), clientsBeep) << "the guest's own sound";
    EXPECT_EQ(charged.size(), 2U) << "charged once";
    Files::setSearchPaths({m_folder.string(), guest.string()});
    EXPECT_EQ(lengthPlayed(audio.playEffect("beep.wav")), clientsBeep) << "a name that leads to the client's file";
    EXPECT_EQ(charged.size(), 2U);

    audio.forgetGuestEffects();
    EXPECT_TRUE(held.expired()) << "its charge goes with the guest";
    EXPECT_FALSE(audio.holdsGuestEffects());
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(heapInUse(), heapBefore + 1'000'000) << "nothing of the guest's that was asked for ahead is kept";
#endif
    Files::setSearchPaths({m_folder.string()});
    EXPECT_EQ(lengthPlayed(audio.playEffect("beep.wav")), clientsBeep) << "the client's own file again";

    // The track asked for while the guest ran was not decoded from the guest's file for the client to keep.
    audio.preloadMusic("track.wav");
    ASSERT_TRUE(comesTrue([&] { return audio.isMusicDecoded("track.wav"); }));
    audio.playMusic("track.wav", false);
    EXPECT_EQ(lengthPlayed(0), lengthPlayed(audio.playEffect("track.wav")));
}

// The client's decoded track is the client's file: a guest's track of the same name streams the guest's file, the
// guest's way: its headers read and opened off this thread, charged what it holds opened, and streamed once opened,
// paused if it was paused meanwhile. Once the guest has gone the name plays the client's decoded track again.
TEST_F(AudioOnADevice, AGuestsTrackUnderTheNameOfTheClientsDecodedOneStreamsTheGuestsFile) {
    audio.preloadMusic("track.wav");
    ASSERT_TRUE(comesTrue([&] { return audio.isMusicDecoded("track.wav"); }));
    const auto clientsTrack = Mix_LoadWAV((m_folder / "track.wav").c_str());
    ASSERT_NE(clientsTrack, nullptr);
    const fs::path guest = m_folder / "guest";
    fs::create_directories(guest);
    std::ofstream(guest / "track.wav", std::ios::binary) << sounds::vorbisTone(22050, 1, 2, {{"TITLE", "the guest's"}});
    Files::setSearchPaths({guest.string(), m_folder.string()});
    std::vector<std::size_t> charged;
    audio.setGuestFolders({guest.string()}, [&](const auto&, std::size_t bytes) {
        charged.push_back(bytes);
        return true;
    });
    EXPECT_FALSE(audio.isMusicDecoded("track.wav"));
    audio.playMusic("track.wav", false);
    audio.pauseMusic();
    EXPECT_THAT(charged, testing::IsEmpty()) << "its headers are not read on this thread";
    ASSERT_TRUE(comesTrue([&] {
        MainQueue::run();
        return charged.size() == 1;
    }));
    EXPECT_GT(audio.guestEffectBytes(), 0U);
    EXPECT_LE(audio.guestEffectBytes(), charged[0]) << "charged what the client holds of it as it streams";
    EXPECT_LT(charged[0], std::size_t{1} << 20) << "not what its decoder holds";
    EXPECT_FALSE(Mix_Playing(0)) << "streamed, not decoded";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(audio.guestTrackHeard(), 0U) << "paused, as it was asked to be meanwhile";
    audio.resumeMusic();
    EXPECT_TRUE(comesTrue([&] { return audio.guestTrackHeard() > 0; })) << "heard once resumed";

    audio.forgetGuestEffects();
    EXPECT_FALSE(audio.isMusicPlaying()) << "it goes with the guest";
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_FALSE(audio.holdsGuestEffects());
    Files::setSearchPaths({m_folder.string()});
    audio.playMusic("track.wav", false);
    EXPECT_FALSE(Mix_PlayingMusic());
    ASSERT_TRUE(Mix_Playing(0));
    EXPECT_EQ(Mix_GetChunk(0)->alen, clientsTrack->alen) << "the client's decoded track";
    Mix_FreeChunk(clientsTrack);
}

// A wave file of that many frames of bytes that stand for samples of the encoding, however many bytes each.
std::string waveOf(std::uint16_t encoding, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                   std::uint32_t frames) {
    std::string wave = "RIFF....WAVEfmt ";
    const auto put = [&wave](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wave += static_cast<char>(value >> (8 * i) & 0xff);
    };
    const std::uint32_t frameBytes = channels * bits / 8;
    put(16, 4);
    put(encoding, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * frameBytes, 4);
    put(frameBytes, 2);
    put(bits, 2);
    wave += "data";
    put(frames * frameBytes, 4);
    for (std::uint32_t i = 0; i < frames * frameBytes; ++i) wave += static_cast<char>(i % 7 * 30);
    return wave;
}

// The program that decodes a guest's sounds, built beside this one.
fs::path soundProgram() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "zozi-sounds";
}

// The threads of this process now.
std::size_t threadsOfThisProcess() {
    const fs::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(fs::begin(tasks), fs::end(tasks)));
}

// A program in the place of the one that decodes a guest's effects: it misbehaves so the first time it is started, and
// is the real one every time after.
struct BrokenDecoder {
    const char* name;
    const char* misbehaviour;
    const char* why;
};

const BrokenDecoder kBrokenDecoders[] = {
    {"ThatCrashes", "kill -SEGV $$", "its decoder crashed with signal 11"},
    {"ThatEnds", "exit 3", "its decoder ended with status 3"},
    {"ThatHangs", "exec sleep 60", "it took longer than 300 ms to decode"},
    {"ThatAnswersOutOfTurn", "printf x; exec sleep 60", "its decoder answered what it was not asked"},
};

// The mixer on a device that plays nowhere, with its log taken down and the guest's program and time put back after.
class AudioWithItsLog : public AudioOnADevice {
protected:
    void SetUp() override {
        AudioOnADevice::SetUp();
        m_sink = Log::setSink([this](std::string_view line) {
            const std::lock_guard lock(m_mutex);
            m_lines.emplace_back(line);
        });
    }
    void TearDown() override {
        GuestSoundDecoder::setProgram("");
        GuestSoundDecoder::setDecodeTime(std::chrono::seconds(10));
        AudioOnADevice::TearDown();
        Log::setSink(m_sink);
    }
    std::vector<std::string> lines() {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }
    // A program in the place of the guest's, a script of these lines.
    void decodeWith(const std::string& script) {
        const fs::path program = m_folder / "decoder";
        std::ofstream(program) << "#!/bin/sh\n" << script;
        fs::permissions(program, fs::perms::owner_all);
        GuestSoundDecoder::setProgram(program.string());
        GuestSoundDecoder::setDecodeTime(std::chrono::milliseconds(300));
    }

private:
    Log::Sink m_sink;
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

class AGuestsBrokenDecoder : public AudioWithItsLog, public testing::WithParamInterface<BrokenDecoder> {};

// However the program fails, that sound alone does not play, charged nothing, and the log says why; the client does
// not wait for it, and the program is started again for the next sound, which plays.
TEST_P(AGuestsBrokenDecoder, EndsThatSoundOnlyAndIsStartedAgainForTheNext) {
    const fs::path misbehaved = m_folder / "misbehaved";
    decodeWith("if [ -e '" + misbehaved.string() + "' ]; then exec '" + soundProgram().string() + "' \"$@\"; fi\n" +
               "touch '" + misbehaved.string() + "'\n" + GetParam().misbehaviour + "\n");
    std::vector<std::size_t> charged;
    const auto charge = [&](const std::shared_ptr<const void>&, std::size_t bytes) {
        charged.push_back(bytes);
        return true;
    };
    EXPECT_EQ(audio.playGuestEffect("beep.wav", charge), -1);
    ASSERT_TRUE(comesTrue([&] {
        MainQueue::run();
        return charged.size() == 2;
    }));
    EXPECT_EQ(charged[1], 0U) << "it holds nothing";
    EXPECT_EQ(audio.guestEffectBytes(), 0U);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_THAT(lines(),
                testing::Contains(testing::AllOf(testing::HasSubstr("not played"), testing::HasSubstr(GetParam().why),
                                                 testing::HasSubstr("beep.wav"))));
    EXPECT_EQ(audio.playGuestEffect("track.wav", charge), -1);
    ASSERT_TRUE(comesTrue([&] {
        MainQueue::run();
        return audio.guestEffectBytes() > 0;
    })) << "the next sound is decoded";
    EXPECT_TRUE(comesTrue([&] { return Mix_Playing(-1) > 0; })) << "and plays";
}

INSTANTIATE_TEST_SUITE_P(Programs, AGuestsBrokenDecoder, testing::ValuesIn(kBrokenDecoders),
                         [](const auto& info) { return std::string(info.param.name); });

// A guest's track whose program sends nothing for longer than a sound may take to decode, while it plays, is stopped,
// and the log says why; the client goes on.
TEST_F(AudioWithItsLog, AGuestsTrackWhoseProgramSendsNothingIsStopped) {
    decodeWith("exec sleep 60\n");
    audio.setGuestFolders({m_folder.string()}, [](const auto&, std::size_t) { return true; });
    audio.playMusic("track.wav", true);
    ASSERT_TRUE(comesTrue([&] {
        MainQueue::run();
        return audio.guestEffectBytes() > 0;
    })) << "its program started";
    EXPECT_TRUE(comesTrue([&] {
        MainQueue::run();
        return audio.guestEffectBytes() == 0;
    })) << "stopped";
    EXPECT_EQ(audio.guestTrackHeard(), 0U);
    EXPECT_THAT(lines(),
                testing::Contains(testing::AllOf(testing::HasSubstr("sent nothing"), testing::HasSubstr("track.wav"))));
    EXPECT_TRUE(audio.isMusicPlaying()) << "the music until it is stopped, as a track that ends";
}

// Sounds asked for at once are queued to the guest's program and decoded one after another: the client starts no
// thread for any of them, asking for them all takes less than a long frame, and what is still queued goes with the
// guest.
TEST_F(AudioOnADevice, AGuestsSoundsAskedAtOnceAreQueuedAndDecodedOneAfterAnother) {
    const fs::path guest = m_folder / "many";
    fs::create_directories(guest);
    constexpr int kSounds = 9900;
    const std::string wave = waveOf(1, 1, 8000, 16, 80);
    for (int sound = 0; sound < kSounds; ++sound)
        std::ofstream(guest / (std::to_string(sound) + ".wav"), std::ios::binary) << wave;
    Files::setSearchPaths({guest.string()});
    std::size_t charges = 0;
    const auto charge = [&](const std::shared_ptr<const void>&, std::size_t) {
        ++charges;
        return true;
    };
    // The program, and the thread that waits on it, are started for the first.
    audio.playGuestEffect("0.wav", charge);
    ASSERT_TRUE(comesTrue([&] {
        MainQueue::run();
        return audio.guestEffectBytes() > 0;
    }));
    const std::size_t threads = threadsOfThisProcess();
    const auto started = std::chrono::steady_clock::now();
    for (int sound = 1; sound < kSounds; ++sound) audio.playGuestEffect(std::to_string(sound) + ".wav", charge);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    std::size_t most = threadsOfThisProcess();
    EXPECT_TRUE(comesTrue([&] {
        MainQueue::run();
        most = std::max(most, threadsOfThisProcess());
        return charges > 400;
    })) << "decoded one after another";
    EXPECT_LE(most, threads) << "no thread for a sound asked";
    audio.forgetGuestEffects();
    EXPECT_TRUE(comesTrue([&] {
        MainQueue::run();
        return !audio.holdsGuestEffects();
    })) << "what was queued goes with the guest";
}

// The program that streams a guest's track hands over every sample of it in the device's format, however long it is,
// and ends once it has: ten minutes of a wave, and a chained Ogg whose links change rate and width.
TEST_F(AudioOnADevice, AGuestsTrackIsStreamedWholeToItsEnd) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    const std::tuple<const char*, std::string, double> tracks[] = {
        {"ten.wav", waveOf(1, 1, 8000, 8, 8000 * 600), 600},
        {"chained.ogg",
         sounds::vorbisTone(22050, 1, 1) + sounds::vorbisTone(48000, 2, 1, {}, 2) +
             sounds::vorbisTone(8000, 1, 1, {}, 3),
         3},
    };
    for (const auto& [name, bytes, seconds] : tracks) {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
        const int file = open((m_folder / name).c_str(), O_RDONLY | O_CLOEXEC);
        int pipes[2];
        ASSERT_EQ(pipe2(pipes, O_CLOEXEC), 0);
        const pid_t program = GuestSoundDecoder::start({"", "music", std::to_string(rate), std::to_string(format),
                                                        std::to_string(channels), "0", "8388608", "600"},
                                                       file, pipes[1]);
        close(file);
        close(pipes[1]);
        ASSERT_GT(program, 0);
        std::vector<char> piece(1 << 16);
        std::uint64_t streamed = 0;
        for (ssize_t got; (got = read(pipes[0], piece.data(), piece.size())) != 0;) {
            if (got > 0)
                streamed += static_cast<std::uint64_t>(got);
            else if (errno != EINTR)
                break;
        }
        close(pipes[0]);
        int status = 0;
        waitpid(program, &status, 0);
        EXPECT_EQ(GuestSoundDecoder::whyEnded(status), "ended with status 0") << name;
        // Up to a mix of silence past its end; a decoder that converts the rate may end a little short of it.
        const double heard = static_cast<double>(streamed) / static_cast<double>(frameBytes) / rate;
        EXPECT_GE(heard, seconds - 0.1) << name;
        EXPECT_LE(heard, seconds + 0.1) << name;
    }
}

// What the mixer holds for a sound decoded is told from its headers alone, before anything is decoded: never less than
// it holds once decoded, and frames that the decoder reaches. Waves of other widths and rates, and
// AIFF files, are converted in a buffer as large as the conversion's largest step; MPEG audio, Ogg Vorbis and Opus and
// FLAC are decoded straight to the device's format, all of it queued before it is copied into the buffer that is kept,
// a chained Ogg link after link at each one's rate, and one that tells a loop is decoded once.

// The client's click, as MPEG audio.
std::string clientsClick() {
    std::ifstream file(fs::path(build::kResourceDir) / "music/sfx_click.mp3", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A guest's sound whose file holds far more than its sound.
struct OversizedSound {
    const char* name;
    const char* file;
    std::string (*make)();
    // Whether it is decoded, or refused at the door for what its headers tell.
    bool isDecoded = true;
};

constexpr std::size_t kLongTag = 16 << 20;

// Comments, tags and links that a decoder's library reads whole before the first sample. Those that the file begins
// with, and more links than a length can be told for, are refused at the door; a later link's are read by the library.
const OversizedSound kOversizedSounds[] = {
    {"VorbisOfALongComment", "long.ogg",
     [] {
         return sounds::vorbisTone(22050, 1, 0.25, {{"COMMENT", std::string(kLongTag, 'x')}});
     },
     false},
    {"OpusOfLongTags", "long.opus",
     [] { return sounds::opusTone(1, 0.25, 48000, {"COMMENT=" + std::string(kLongTag, 'x')}); }, false},
    {"MpegBehindALongTag", "tagged.mp3", [] { return sounds::behindATag(clientsClick(), kLongTag); }, false},
    {"VorbisOfALongCommentInItsSecondLink", "second.ogg",
     [] {
         return sounds::vorbisTone(22050, 1, 0.25) +
                sounds::vorbisTone(22050, 1, 0.25, {{"COMMENT", std::string(kLongTag, 'x')}}, 2);
     }},
    {"OpusOfLongTagsInItsSecondLink", "second.opus",
     [] {
         return sounds::opusTone(1, 0.25) +
                sounds::opusTone(1, 0.25, 48000, {"COMMENT=" + std::string(kLongTag, 'x')}, 2);
     }},
    {"OggOfMoreLinksThanAnySound", "links.ogg",
     [] {
         std::string links;
         for (int link = 1; link <= 1100; ++link) links += sounds::vorbisTone(8000, 1, 0.02, {}, link);
         return links;
     },
     false},
};

// Until the work on other threads that a sound asked for, and what it hands this thread, has ended.
void settle() {
    for (int round = 0; round < 3; ++round) {
        BackgroundWork::waitUntilIdle(std::chrono::seconds(5));
        MainQueue::run();
    }
}

class AGuestsOversizedSound : public AudioOnADevice, public testing::WithParamInterface<OversizedSound> {
protected:
    // Plays the sound as the guest's effect, or as its track, until what it decoded is charged; what it was charged.
    std::vector<std::size_t> play(bool asMusic) {
        const fs::path guest = m_folder / "guest";
        fs::create_directories(guest);
        std::ofstream(guest / GetParam().file, std::ios::binary) << GetParam().make();
        Files::setSearchPaths({guest.string(), m_folder.string()});
        std::vector<std::size_t> charged;
        audio.setGuestFolders({guest.string()}, [&](const auto&, std::size_t bytes) {
            charged.push_back(bytes);
            return true;
        });
        asMusic ? audio.playMusic(GetParam().file, true) : static_cast<void>(audio.playEffect(GetParam().file));
        // Its headers are read, and then it is decoded, off this thread; one refused at the door is not decoded, nor
        // charged.
        settle();
        audio.setGuestFolders({}, nullptr);
        return charged;
    }
};

// A decoder that its file makes take more memory than the guest was charged for the sound, with the room of any
// decoder's own, is refused it by the system, in the sound's program: the effect does not play and holds nothing, the
// track is not heard, and the client goes on.
TEST_P(AGuestsOversizedSound, IsNotPlayedPastWhatItsDecoderMayHold) {
    for (const bool asMusic : {false, true}) {
        const auto charged = play(asMusic);
        if (!GetParam().isDecoded) {
            EXPECT_THAT(charged, testing::IsEmpty()) << (asMusic ? "music" : "effect") << ": refused at the door";
        } else if (asMusic) {
            ASSERT_EQ(charged.size(), 1U) << "what the client holds of it as it streams";
            EXPECT_TRUE(comesTrue([&] {
                MainQueue::run();
                return audio.guestEffectBytes() == 0;
            })) << "its program ended";
            EXPECT_EQ(audio.guestTrackHeard(), 0U);
        } else {
            ASSERT_EQ(charged.size(), 2U);
            EXPECT_LT(charged[0], kLongTag) << "the charge that its decoding was held to";
            EXPECT_EQ(charged[1], 0U) << "it holds nothing";
        }
        EXPECT_EQ(audio.guestEffectBytes(), 0U);
        EXPECT_EQ(Mix_Playing(-1), 0) << "it does not play";
        audio.forgetGuestEffects();
    }
}

INSTANTIATE_TEST_SUITE_P(Sounds, AGuestsOversizedSound, testing::ValuesIn(kOversizedSounds),
                         [](const auto& info) { return std::string(info.param.name); });

// Comments past what the door reads, in an Ogg's second link and in a FLAC file's second comment block, which the mixer
// copies as it opens the track: in the guest's program, within what a track may hold there, the track is heard, and the
// client goes on to play the next sound.
TEST_F(AudioOnADevice, AGuestsTrackOfACommentPastTheDoorIsHeardFromItsProgram) {
    const fs::path guest = m_folder / "guest";
    fs::create_directories(guest);
    std::ofstream(guest / "five.ogg", std::ios::binary)
        << sounds::vorbisTone(22050, 1, 0.25) +
               sounds::vorbisTone(22050, 1, 0.25, {{"COMMENT", std::string(5 << 20, 'x')}}, 2);
    std::ofstream(guest / "five.flac", std::ios::binary)
        << sounds::withCommentBlocks(sounds::flacTone(22050, 1, 0.25), {16, 5 << 20});
    Files::setSearchPaths({guest.string(), m_folder.string()});
    for (const char* track : {"five.ogg", "five.flac"}) {
        audio.setGuestFolders({guest.string()}, [](const auto&, std::size_t) { return true; });
        audio.playMusic(track, true);
        EXPECT_TRUE(comesTrue([&] {
            MainQueue::run();
            return audio.guestTrackHeard() > 0;
        })) << track;
        audio.forgetGuestEffects();
    }
    EXPECT_GE(audio.playEffect("beep.wav"), 1) << "the client's own";
}

// A guest's track is streamed from its program: a module of samples far larger than any track needs is not
// opened, and an ordinary one streams, charged, until the guest goes.
TEST_F(AudioOnADevice, AGuestsModuleIsStreamedWithinItsCharge) {
    const fs::path guest = m_folder / "guest";
    fs::create_directories(guest);
    std::ofstream(guest / "large.xm", std::ios::binary) << sounds::moduleOfASample(24 << 20);
    std::ofstream(guest / "small.xm", std::ios::binary) << sounds::moduleOfASample(4000);
    Files::setSearchPaths({guest.string()});
    std::vector<std::size_t> charged;
    audio.setGuestFolders({guest.string()}, [&](const auto&, std::size_t bytes) {
        charged.push_back(bytes);
        return true;
    });
    audio.playMusic("large.xm", true);
    settle();
    EXPECT_THAT(charged, testing::IsEmpty()) << "not opened";
    EXPECT_FALSE(Mix_PlayingMusic());
    audio.playMusic("small.xm", true);
    ASSERT_TRUE(comesTrue([&] {
        MainQueue::run();
        return audio.guestTrackHeard() > 0;
    }));
    ASSERT_EQ(charged.size(), 1U);
    EXPECT_GT(audio.guestEffectBytes(), 0U);
    EXPECT_LE(audio.guestEffectBytes(), charged[0]);
    audio.forgetGuestEffects();
    EXPECT_FALSE(audio.holdsGuestEffects());
}

// What the mixer holds for a sound decoded is told from its headers alone, before anything is decoded: never less than
// it holds once decoded, and frames that the decoder reaches. Waves of other widths and rates, and
// AIFF files, are converted in a buffer as large as the conversion's largest step; MPEG audio, Ogg Vorbis and Opus and
// FLAC are decoded straight to the device's format, all of it queued before it is copied into the buffer that is kept,
// a chained Ogg link after link at each one's rate, and one that tells a loop is decoded once.
TEST_F(AudioOnADevice, TellsWhatASoundHoldsDecodedBeforeDecodingIt) {
    constexpr std::uint16_t kPcm = 1, kFloat = 3, kALaw = 6;
    const std::tuple<const char*, std::uint16_t, std::uint16_t, std::uint32_t, std::uint16_t> waves[] = {
        {"low.wav", kPcm, 1, 8000, 8},       {"wide.wav", kPcm, 2, 48000, 24}, {"deep.wav", kPcm, 1, 22050, 32},
        {"float.wav", kFloat, 2, 11025, 32}, {"alaw.wav", kALaw, 1, 8000, 8},
    };
    for (const auto& [file, encoding, channels, rate, bits] : waves)
        std::ofstream(m_folder / file, std::ios::binary) << waveOf(encoding, channels, rate, bits, rate / 2);
    const std::pair<const char*, std::string> made[] = {
        {"tone.ogg", sounds::vorbisTone(22050, 1, 0.25)},
        {"chained.ogg", sounds::vorbisTone(22050, 1, 0.25) + sounds::vorbisTone(48000, 2, 0.25, {}, 2)},
        {"looped.ogg", sounds::vorbisTone(32000, 2, 0.25, {{"LOOPSTART", "1000"}, {"LOOPLENGTH", "4000"}})},
        {"tone.opus", sounds::opusTone(2, 0.25, 16000)},
        {"tone.flac", sounds::flacTone(44100, 2, 0.25)},
        {"low.flac", sounds::flacTone(8000, 1, 1)},
        // Clicks, much of whose decoding is the decoder's own room.
        {"click.ogg", sounds::vorbisTone(8000, 2, 0.05)},
        {"click.opus", sounds::opusTone(2, 0.05)},
        {"click.flac", sounds::flacTone(44100, 1, 0.1)},
        {"tone.aiff", sounds::aiffOf(11025, 2, 16, 2000, std::string(8000, '\x10'))},
        {"low.aiff", sounds::aiffOf(8000, 1, 8, 2000, std::string(2000, '\x10'))},
    };
    for (const auto& [file, bytes] : made) std::ofstream(m_folder / file, std::ios::binary) << bytes;
    Files::setSearchPaths({m_folder.string(), build::kResourceDir});

    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    std::vector<std::string> files{"beep.wav", "music/sfx_click.mp3", "changsha/music/girlsound/sfx_kong.mp3",
                                   "music/sfx_back_game.mp3"};
    for (const auto& wave : waves) files.emplace_back(std::get<0>(wave));
    for (const auto& [file, bytes] : made) files.emplace_back(file);
    for (const std::string& file : files) {
        const auto path = Files::find(file);
        ASSERT_TRUE(path) << file;
        const auto length = soundLengthOf(*path);
        ASSERT_TRUE(length) << file;
        const auto told = length->bytesHeldDecoded(rate, format, channels);
        ASSERT_TRUE(told) << file;
        Mix_Chunk* decoded = Mix_LoadWAV(path->c_str());
        ASSERT_NE(decoded, nullptr) << file;
        EXPECT_GE(*told, malloc_usable_size(decoded->abuf)) << file;
        // The frames told, at the device's rate, against those decoded: a decoder that converts the rate may end a
        // little short of them.
        const double toldFrames = static_cast<double>(length->frames) * rate / length->rate;
        const std::size_t decodedFrames = decoded->alen / frameBytes;
        EXPECT_GE(toldFrames, decodedFrames) << file;
        EXPECT_LE(toldFrames, decodedFrames * 1.05 + 2048) << file;
        Mix_FreeChunk(decoded);
    }
}

// An Ogg page of one whole packet, without the checksum, which is not read.
std::string oggPage(const std::string& packet, std::uint64_t granule, bool begins = false) {
    std::string page = std::string("OggS\0", 5) + static_cast<char>(begins ? 2 : 0);
    sounds::putLittle(page, static_cast<std::uint32_t>(granule), 4);
    sounds::putLittle(page, static_cast<std::uint32_t>(granule >> 32), 4);
    for (const std::uint32_t field : {7u, 0u, 0u}) sounds::putLittle(page, field, 4);
    const std::size_t segments = packet.size() / 255 + 1;
    page += static_cast<char>(segments);
    page += std::string(segments - 1, '\xff') + static_cast<char>(packet.size() % 255);
    return page + packet;
}

// A file whose headers do not tell its length is not taken for one that does.
TEST(SoundLength, IsNotToldWhereTheHeadersDoNotTellIt) {
    const fs::path folder = fs::temp_directory_path() / ("zozi-sound-length-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // An MPEG frame of 128 kbit/s at 44.1 kHz, of 417 bytes.
    const std::string frame = std::string("\xff\xfb\x90\x00", 4) + std::string(413, '\0');
    const std::string freeBitrate = std::string("\xff\xfb\x00\x00", 4) + std::string(400, '\0');
    std::string flacOfNoLength = sounds::flacTone(8000, 1, 0.1);
    // The stream information's last 36 bits before its signature.
    flacOfNoLength[8 + 13] = static_cast<char>(flacOfNoLength[8 + 13] & 0xf0);
    std::fill_n(flacOfNoLength.begin() + 8 + 14, 4, '\0');
    const std::string aiff = sounds::aiffOf(22050, 1, 16, 100, std::string(200, '\0'));
    const std::pair<const char*, std::string> files[] = {
        {"not sound", "just a few words, nothing that sounds"},
        {"a wave without its data", std::string("RIFF\x04\0\0\0WAVE", 12)},
        {"a wave of an unknown encoding",
         std::string("RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x55\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\x04\0\0\0",
                     44) +
             "abcd"},
        {"MPEG audio of a free bitrate", freeBitrate + freeBitrate},
        {"MPEG audio that goes on at a free bitrate", frame + frame + freeBitrate + freeBitrate},
        {"FLAC that does not tell its length", flacOfNoLength},
        {"an Ogg stream of neither Vorbis nor Opus",
         oggPage(std::string("\x80theora\x03\x02\x01", 10) + std::string(32, '\0'), 0, true)},
        {"an AIFF file cut short in its common chunk", aiff.substr(0, 12 + 8 + 10)},
        {"an AIFF file of 24-bit samples", sounds::aiffOf(22050, 1, 24, 100, std::string(300, '\0'))},
        {"an AIFF-C file", sounds::aiffOf(22050, 1, 16, 100, std::string(200, '\0'), "NONE")},
    };
    for (const auto& [what, bytes] : files) {
        std::ofstream(folder / "sound", std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(soundLengthOf((folder / "sound").string())) << what;
    }
    std::ofstream(folder / "sound", std::ios::binary | std::ios::trunc) << frame + frame + frame;
    const auto told = soundLengthOf((folder / "sound").string());
    ASSERT_TRUE(told);
    EXPECT_EQ(told->frames, 3 * 1152U);
    EXPECT_EQ(told->rate, 44100U);

    // No more frames than the sound data holds, whatever the common chunk tells.
    std::ofstream(folder / "sound", std::ios::binary | std::ios::trunc)
        << sounds::aiffOf(22050, 2, 16, 4000, std::string(2000 * 4, '\0'));
    const auto held = soundLengthOf((folder / "sound").string());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->frames, 2000U);
    fs::remove_all(folder);
}

// An Ogg file is walked page by page, a window of a megabyte of it at a time: each page's granule is read, here that of
// a page whose lacing the window ends within, told the furthest, and that of a page past bytes between pages.
TEST(SoundLength, ReadsEachPageOfALongOgg) {
    std::string id = std::string("\x01vorbis", 7);
    for (const auto& [value, bytes] : {std::pair{0u, 4}, {1u, 1}, {22050u, 4}, {0u, 4}, {64000u, 4}, {0u, 4}})
        sounds::putLittle(id, value, bytes);
    id += "\xb8\x01";
    std::string file = oggPage(id, 0, true);
    for (int page = 1; page <= 17; ++page) file += oggPage(std::string(60'000, 'x'), page * 1000U);
    // Then a page that ends where the next one's lacing begins, 100 bytes before the window ends.
    const std::size_t lastAt = (1 << 20) - 100 - 27;
    std::size_t filler = lastAt - file.size() - 27;
    while (filler + filler / 255 + 1 + 27 > lastAt - file.size()) --filler;
    file += oggPage(std::string(filler, 'y'), 18'000);
    ASSERT_EQ(file.size(), lastAt);
    file += oggPage(std::string(60'000, 'z'), 25'000);
    // And another megabyte, told less, that the window holds when that page has been read.
    for (int page = 0; page < 18; ++page) file += oggPage(std::string(60'000, 'x'), 20'000);

    const fs::path path = fs::temp_directory_path() / ("zozi-long-ogg-" + std::to_string(getpid()));
    std::ofstream(path, std::ios::binary) << file;
    const auto told = soundLengthOf(path.string());
    ASSERT_TRUE(told);
    EXPECT_EQ(told->rate, 22050U);
    EXPECT_EQ(told->frames, 25'000U);
    EXPECT_EQ(told->samples, SoundLength::Samples::AsTheDevice);

    // A page is found again past bytes that are none, here as many as end just within the first stretch searched.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << oggPage(id, 0, true) + std::string(65'534, 'j') + oggPage(std::string(100, 'x'), 5000);
    const auto found = soundLengthOf(path.string());
    fs::remove(path);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->frames, 5000U);
}

}  // namespace
