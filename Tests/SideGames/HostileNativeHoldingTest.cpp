#include <SDL_mixer.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "App/Framework/App.h"
#include "App/Script/LuaHelper.h"
#include "Engine/Core/Event.h"
#include "Engine/Services/Audio.h"
#include "Shop/Store/CurrencyLackDialogs.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "Tests/SideGames/DownloadedGameFixture.h"
#include "Tests/Support/EncodedSounds.h"

namespace {

// What the process's heap holds now.
std::size_t heapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// A downloaded game that makes the client's own native code hold memory for it: sounds, laid-out texts, event names.
class GameHoldingNativeMemory : public DownloadedGameTest {
protected:
    void start() {
        openList();
        namesHeldByTheList = engine::eventNamesHeld();
        startListed();
    }

    // Ended for its memory, with what its native objects held freed and its names let go.
    void expectEndedForMemory() {
        game.expect(kTooBig);
        EXPECT_EQ(currentScene(), SCENE::Attached);
        EXPECT_FALSE(model<AttachedGameModel>().isGameRunning());
        EXPECT_EQ(scripts().stopped(), luahelper::ScriptStop::None);
        EXPECT_EQ(scripts().nativeInUse(), 0U) << "what its native objects held is freed";
        EXPECT_EQ(engine::eventNamesHeld(), namesHeldByTheList) << "the names that it listened for are let go";
    }

    // Left by the game's own way out, with what its native objects held freed.
    void expectLeft() {
        game.waitUntil([] { return currentScene() == SCENE::Attached && !model<AttachedGameModel>().isGameRunning(); },
                       "the game's own way out");
        EXPECT_FALSE(game.sees(kTooBig));
        game.waitUntil([] { return scripts().nativeInUse() == 0; }, "what its native objects held freed");
    }

    std::size_t namesHeldByTheList = 0;
    // What these games do takes long on a slow or loaded machine: only what they hold may stop them.
    const FrameClockHeld m_held;
};

// The game's sounds play on a device that sounds nowhere.
class GameWithSounds : public GameHoldingNativeMemory {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        audio().openDevice();
        GameHoldingNativeMemory::SetUp();
    }
    void TearDown() override {
        GameHoldingNativeMemory::TearDown();
        audio().closeDevice();
    }

    static engine::Audio& audio() { return *engine::Audio::getInstance(); }

    // Once the game has left: a decoding on its way when it left ends as its program is ended.
    void expectNothingOfItsSoundsHeld() {
        game.waitUntil([] { return !audio().holdsGuestEffects(); }, "nothing of its sounds held", 1);
    }

    // A game that opens the client's top-up offer, whose close button plays the client's click, and ships a wave under
    // the click's name.
    void serveClickOfSamples(std::size_t samples) {
        serve({{"bad/"},
               {"bad/src/"},
               {"bad/src/main.lua",
                "onRecharge()\n"
                "getAttachedGameContainer():add(engine.label('开了', 24))\n"
                "function leave() leaveAttachedGame(0, false) end"},
               {"bad/res/"},
               {"bad/res/music/"},
               {"bad/res/music/sfx_click.mp3", sandbox::lowWave(samples)}});
    }
    void closeTheOffer() {
        game.expect("开了");
        ASSERT_EQ(game.shown<CurrencyLackBuyDialog>().size(), 1U);
        game.tap("button/btn_x.png");
        game.waitUntil([this] { return game.shown<CurrencyLackBuyDialog>().empty(); }, "the offer closed");
    }

    void serveSounds(const std::string& main, const std::string& sound, const std::string& kind = "wav") {
        serve({{"bad/"},
               {"bad/src/"},
               {"bad/src/main.lua", main},
               {"bad/res/"},
               {"bad/res/a." + kind, sound},
               {"bad/res/b." + kind, sound}});
    }
};

// Each sound is converted to the device's rate and width in a buffer 96 times as large as its samples, 39 MB: the
// second is refused once its headers are read, before it is decoded, and the game ends.
TEST_F(GameWithSounds, IsEndedForSoundsLargerDecodedThanItsMemory) {
    serveSounds("playEffectMusic('a.wav')\nplayEffectMusic('b.wav')", sandbox::lowWave(400'000));
    start();
    expectEndedForMemory();
    EXPECT_EQ(audio().guestEffectBytes(), 0U);
}

// A sound that a game ships: the case's name, how its file is made, and the file's kind.
struct HeldSound {
    const char* name;
    std::string (*make)();
    const char* kind;
};

// A sound is decoded off the frame and charged while it is held, and goes with the game: one whose headers tell its
// length, and one whose headers do not, charged an allowance while it is decoded and then what it holds.
const HeldSound kHeldSounds[] = {
    {"WhoseHeadersTellItsLength", [] { return sandbox::lowWave(80'000); }, "wav"},
    {"WhoseHeadersDoNotTellItsLength", [] { return sandbox::heldNote(0.5); }, "mid"},
};

class GameWithASound : public GameWithSounds, public testing::WithParamInterface<HeldSound> {};

TEST_P(GameWithASound, HoldsItChargedUntilItLeaves) {
    serveSounds(std::string("playEffectMusic('a.") + GetParam().kind + "')\n" +
                    "getAttachedGameContainer():add(engine.label('放声音', 24))\n"
                    "function leave() leaveAttachedGame(0, false) end",
                GetParam().make(), GetParam().kind);
    start();
    game.expect("放声音");
    game.waitUntil([] { return audio().guestEffectBytes() > 0; }, "the decoded sound");
    EXPECT_GE(scripts().nativeInUse(), audio().guestEffectBytes()) << "charged to the game";
    luahelper::LuaHelper::getInstance()->getLuaDataHelper().CallLuaFuncPar("leave", {}, {});
    expectLeft();
    expectNothingOfItsSoundsHeld();
}

INSTANTIATE_TEST_SUITE_P(Sounds, GameWithASound, testing::ValuesIn(kHeldSounds),
                         [](const testing::TestParamInfo<HeldSound>& info) { return std::string(info.param.name); });

// The game's music is streamed, as the client's is, but the game's way: its headers read and opened off the frame,
// charged what it holds opened, and gone with the game. However long it plays it holds little: a track of ten minutes
// streams as a short one does, and the game runs on.
const HeldSound kTracks[] = {
    {"AShortOgg", [] { return sounds::vorbisTone(22050, 2, 3); }, "ogg"},
    {"AWaveOfTenMinutes", [] { return sandbox::lowWave(8000 * 600); }, "wav"},
};

class GameWithATrack : public GameWithSounds, public testing::WithParamInterface<HeldSound> {};

TEST_P(GameWithATrack, StreamsItChargedUntilItLeaves) {
    serveSounds(std::string("playBackgroundMusic('a.") + GetParam().kind + "', true)\n" +
                    "getAttachedGameContainer():add(engine.label('放音乐', 24))\n"
                    "function leave() leaveAttachedGame(0, false) end",
                GetParam().make(), GetParam().kind);
    start();
    game.expect("放音乐");
    game.waitUntil([] { return audio().guestTrackHeard() > 0; }, "the music streamed");
    EXPECT_GT(audio().guestEffectBytes(), 0U);
    EXPECT_GE(scripts().nativeInUse(), audio().guestEffectBytes()) << "charged to the game";
    EXPECT_LT(audio().guestEffectBytes(), std::size_t{1} << 20) << "what it holds, not what it plays";
    EXPECT_FALSE(Mix_Playing(0)) << "streamed, not decoded";
    game.wait(1);
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
    EXPECT_FALSE(game.sees(kTooBig));
    EXPECT_GT(audio().guestEffectBytes(), 0U) << "still streamed";
    luahelper::LuaHelper::getInstance()->getLuaDataHelper().CallLuaFuncPar("leave", {}, {});
    expectLeft();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FALSE(Mix_PlayingMusic());
    expectNothingOfItsSoundsHeld();
}

INSTANTIATE_TEST_SUITE_P(Tracks, GameWithATrack, testing::ValuesIn(kTracks),
                         [](const testing::TestParamInfo<HeldSound>& info) { return std::string(info.param.name); });

// A tune streams with the client's instruments, which are not the game's to pay for: an hour of it plays, charged
// little more than the room for what its decoder takes as it plays, and goes with the game.
TEST_F(GameWithSounds, StreamsATuneBesideTheClientsInstruments) {
    serveSounds(
        "playBackgroundMusic('a.mid', true)\n"
        "getAttachedGameContainer():add(engine.label('放音乐', 24))\n"
        "function leave() leaveAttachedGame(0, false) end",
        sandbox::heldNote(3600), "mid");
    start();
    game.expect("放音乐");
    game.waitUntil([] { return audio().guestTrackHeard() > 0; }, "the tune streamed");
    EXPECT_LT(scripts().nativeInUse(), std::size_t{2} << 20) << "the instruments are the client's";
    luahelper::LuaHelper::getInstance()->getLuaDataHelper().CallLuaFuncPar("leave", {}, {});
    expectLeft();
    EXPECT_FALSE(Mix_PlayingMusic());
    expectNothingOfItsSoundsHeld();
}

// The names that a game plays its sounds by are its own: none is kept for it, and one that leads to no sound is the
// game's to mend, not a fault of the client's. Long names of no sound hold nothing, and the game plays on.
TEST_F(GameWithSounds, KeepsNothingOfTheNamesThatItPlaysBy) {
    serveSounds(
        "playEffectMusic('a.wav')\n"
        "local base = string.rep('n', 2^20)\n"
        "for i = 1, 200 do playEffectMusic(base .. i) end\n"
        "getAttachedGameContainer():add(engine.label('放完了', 24))\n"
        "function leave() leaveAttachedGame(0, false) end",
        sandbox::lowWave(1000));
    const std::size_t heapBefore = heapInUse();
    start();
    game.expect("放完了");
    EXPECT_LT(heapInUse(), heapBefore + (std::size_t{16} << 20)) << "nothing of the names is kept";
    luahelper::LuaHelper::getInstance()->getLuaDataHelper().CallLuaFuncPar("leave", {}, {});
    expectLeft();
}

// Tunes played at once are decoded one after another: the mixer's decoder of tunes cannot decode two at once.
TEST_F(GameWithSounds, DecodesTunesOneAfterAnother) {
    const std::string tune = sandbox::heldNote(20);
    serve({{"bad/"},
           {"bad/src/"},
           {"bad/src/main.lua",
            "for i = 1, 6 do playEffectMusic(i .. '.mid') end\n"
            "getAttachedGameContainer():add(engine.label('放声音', 24))"},
           {"bad/res/"},
           {"bad/res/1.mid", tune},
           {"bad/res/2.mid", tune},
           {"bad/res/3.mid", tune},
           {"bad/res/4.mid", tune},
           {"bad/res/5.mid", tune},
           {"bad/res/6.mid", tune}});
    start();
    game.expect("放声音");
    game.waitUntil([] { return audio().guestEffectBytes() > (std::size_t{20} << 20); }, "the tunes decoded");
    EXPECT_GE(scripts().nativeInUse(), audio().guestEffectBytes());
}

// The main thread never waits on a game's decoding: while the game's tunes of an hour are decoded, as far as each may
// hold, the client's own click plays at once every frame.
TEST_F(GameWithSounds, PlaysTheClientsClickAtOnceWhileItsTunesAreDecoded) {
    serveSounds(
        "playEffectMusic('a.mid')\nplayEffectMusic('b.mid')\n"
        "getAttachedGameContainer():add(engine.label('放声音', 24))",
        sandbox::heldNote(3600), "mid");
    constexpr auto kClick = "music/sfx_click.mp3";
    audio().playEffect(kClick);
    start();
    game.expect("放声音");
    std::chrono::steady_clock::duration longest{};
    int frames = 0;
    game.waitUntil(
        [&] {
            const auto started = std::chrono::steady_clock::now();
            audio().playEffect(kClick);
            longest = std::max(longest, std::chrono::steady_clock::now() - started);
            return ++frames > 300;
        },
        "five seconds of frames");
    EXPECT_LT(longest, std::chrono::milliseconds(100));
}

// A sound of a few dozen bytes that decodes to an hour is stopped at the allowance that it was charged, and does not
// play; the game goes on, and is charged nothing for it once it has been stopped.
TEST_F(GameWithSounds, StopsDecodingASoundAtWhatItWasCharged) {
    serveSounds(
        "playEffectMusic('a.mid')\n"
        "getAttachedGameContainer():add(engine.label('放声音', 24))\n"
        "function leave() leaveAttachedGame(0, false) end",
        sandbox::heldNote(3600), "mid");
    start();
    game.expect("放声音");
    game.waitUntil([] { return scripts().nativeInUse() < (std::size_t{1} << 20); }, "the decoding stopped", 20);
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
    EXPECT_FALSE(game.sees(kTooBig));
    EXPECT_EQ(audio().guestEffectBytes(), 0U);
    luahelper::LuaHelper::getInstance()->getLuaDataHelper().CallLuaFuncPar("leave", {}, {});
    expectLeft();
}

// An ordinary game's effects in Ogg Vorbis and FLAC, ten played at once, are each charged what their headers tell they
// hold decoded, not the allowance of a sound whose length is not known: they play, the game runs on, and they go with
// it.
TEST_F(GameWithSounds, PlaysItsOggAndFlacEffectsChargedByWhatTheyHold) {
    std::vector<sandbox::ArchiveEntry> archive{{"bad/"},
                                               {"bad/src/"},
                                               {"bad/src/main.lua",
                                                "getAttachedGameContainer():add(engine.label('放声音', 24))\n"
                                                "function play()\n"
                                                "    for i = 1, 5 do playEffectMusic(i .. '.ogg') "
                                                "playEffectMusic(i .. '.flac') end\n"
                                                "end\n"
                                                "function leave() leaveAttachedGame(0, false) end"},
                                               {"bad/res/"}};
    for (int sound = 1; sound <= 5; ++sound) {
        archive.push_back({"bad/res/" + std::to_string(sound) + ".ogg", sounds::vorbisTone(22050, 1, 2)});
        archive.push_back({"bad/res/" + std::to_string(sound) + ".flac", sounds::flacTone(22050, 1, 2)});
    }
    serve(archive);
    start();
    game.expect("放声音");
    luahelper::LuaHelper::getInstance()->getLuaDataHelper().CallLuaFuncPar("play", {}, {});
    // Each of two seconds, held at the device's rate in 16-bit stereo: some 350 kB.
    game.waitUntil([this] { return audio().guestEffectBytes() > 10 * 300'000 || game.sees(kTooBig); },
                   "the sounds decoded");
    ASSERT_FALSE(game.sees(kTooBig)) << "ended for what its sounds were charged";
    int playing = 0;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        playing += Mix_Playing(channel) && Mix_GetChunk(channel)->alen > 300'000;
    EXPECT_EQ(playing, 10) << "they play";
    EXPECT_GE(scripts().nativeInUse(), audio().guestEffectBytes()) << "charged to the game";
    luahelper::LuaHelper::getInstance()->getLuaDataHelper().CallLuaFuncPar("leave", {}, {});
    expectLeft();
    expectNothingOfItsSoundsHeld();
}

// The sound that the client's click leads to in the game's folders is the game's: charged to it and decoded off the
// frame, and nothing of it stays once the game has left.
TEST_F(GameWithSounds, ChargesItsSoundThatTheClientsClickLeadsTo) {
    serveClickOfSamples(400'000);
    start();
    [[maybe_unused]] const std::size_t before = heapInUse();
    closeTheOffer();
    // Fifty seconds of the device's sound.
    game.waitUntil([] { return audio().guestEffectBytes() > 8'000'000; }, "the game's click decoded", 5);
    EXPECT_GE(scripts().nativeInUse(), audio().guestEffectBytes()) << "charged to the game";
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning()) << "one such sound is within its memory";

    luahelper::LuaHelper::getInstance()->getLuaDataHelper().CallLuaFuncPar("leave", {}, {});
    expectLeft();
    expectNothingOfItsSoundsHeld();
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps a heap of its own.
    EXPECT_LT(heapInUse(), before + 4'000'000) << "the client keeps nothing of the game's sound";
#endif
}

// One that would take more than the game's memory decoded ends the game when the client plays it, and is not decoded.
TEST_F(GameWithSounds, IsEndedWhenTheClientsClickLeadsToASoundLargerThanItsMemory) {
    serveClickOfSamples(800'000);
    start();
    closeTheOffer();
    expectEndedForMemory();
    expectNothingOfItsSoundsHeld();
}

// Six texts of a million letters hold twelve bytes a letter once laid out, past the game's memory.
TEST_F(GameHoldingNativeMemory, IsEndedForTheLettersOfItsTexts) {
    serve(
        "local text = string.rep('x', 2^20)\n"
        "for i = 1, 6 do getAttachedGameContainer():add(engine.label(text, 12)) end");
    start();
    expectEndedForMemory();
}

TEST_F(GameHoldingNativeMemory, IsEndedForTheLettersOfTextsItSets) {
    serve(
        "local text, labels = string.rep('x', 2^20), {}\n"
        "for i = 1, 6 do labels[i] = getAttachedGameContainer():add(engine.label('', 12)) end\n"
        "for i = 1, 6 do labels[i]:setText(text) end");
    start();
    expectEndedForMemory();
}

// Long texts that the game shows one after another, each of them drawn: the pictures kept for texts that are shown
// again hold no copy of the letters, and keep no more than their bytes once the game has left.
TEST_F(GameHoldingNativeMemory, LeavesNoCopiesOfTheTextsItShowedBehind) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer keeps a heap of its own";
#endif
    serve(
        "getAttachedGameContainer():add(engine.label('开始了', 24))\n"
        "local shown, count = nil, 0\n"
        "function showNext()\n"
        "    if shown then shown:remove() shown = nil collectgarbage() end\n"
        "    count = count + 1\n"
        "    shown = getAttachedGameContainer():add(engine.label(string.char(64 + count) .. string.rep('x', 2^19), "
        "12))\n"
        "end\n"
        "function leave() leaveAttachedGame(0, false) end");
    start();
    game.expect("开始了");
    game.picture();
    const std::size_t before = heapInUse();
    for (int shown = 0; shown < 12; ++shown) {
        luahelper::LuaHelper::getInstance()->getLuaDataHelper().CallLuaFuncPar("showNext", {}, {});
        game.step();
        game.picture();
    }
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning()) << "one text at a time is within its memory";
    luahelper::LuaHelper::getInstance()->getLuaDataHelper().CallLuaFuncPar("leave", {}, {});
    expectLeft();
    game.picture();
    EXPECT_LT(heapInUse(), before + 16'000'000);
}

// Two hundred names of a megabyte each are held by the event bus while the game listens for them.
TEST_F(GameHoldingNativeMemory, IsEndedForTheNamesItListensFor) {
    serve(
        "local base = string.rep('n', 2^20)\n"
        "for i = 1, 200 do engine.addEventListener(base .. i, function() end) end");
    start();
    expectEndedForMemory();
}

// A name that the game stops listening for is let go: the bus holds as many names after it listened as before.
TEST_F(GameHoldingNativeMemory, NamesGoWithTheirLastListener) {
    serve(
        "getAttachedGameContainer():add(engine.label('开始了', 24))\n"
        "function listen()\n"
        "    local base = string.rep('n', 2^20)\n"
        "    for i = 1, 300 do\n"
        "        local name = base .. i\n"
        "        local first = engine.addEventListener(name, function() end)\n"
        "        local second = engine.addEventListener(name, function() end)\n"
        "        engine.removeEventListener(first)\n"
        "        engine.removeEventListener(second)\n"
        "    end\n"
        "end\n"
        "function leave() leaveAttachedGame(0, false) end");
    start();
    game.expect("开始了");
    const std::size_t before = engine::eventNamesHeld();
    luahelper::LuaHelper::getInstance()->getLuaDataHelper().CallLuaFuncPar("listen", {}, {});
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
    EXPECT_EQ(engine::eventNamesHeld(), before);
    luahelper::LuaHelper::getInstance()->getLuaDataHelper().CallLuaFuncPar("leave", {}, {});
    expectLeft();
}

}  // namespace
