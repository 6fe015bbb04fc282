#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "App/Framework/AppModel.h"
#include "App/Framework/SceneStage.h"
#include "App/Script/LuaHelper.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Audio.h"
#include "Engine/Services/Files.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "Tests/Support/EncodedSounds.h"
#include "Tools/Bench/FrameTimer.h"
#include "Tools/Bench/HostileNodes.h"
#include "Tools/Sandbox/Sandbox.h"
#include "Tools/Sandbox/Web/GameArchives.h"

namespace {

struct HostileGame {
    const char* name;
    const char* main;
    // Samples of the two sounds a.wav and b.wav that the game ships, when it ships them.
    std::size_t soundSamples = 0;
    // The game server reads what the client sends.
    bool isRead = true;
    // How long the two tunes a.mid and b.mid that the game ships play, when it ships them.
    double tuneSeconds = 0;
    // A sound file of its own, and what it holds, when it ships one.
    const char* soundFile = nullptr;
    std::string (*sound)() = nullptr;
    // How many copies of that sound it ships besides, as 1.wav, 2.wav and so on.
    int copies = 0;

    bool shipsSounds() const { return soundSamples > 0 || tuneSeconds > 0 || sound; }
};

constexpr std::size_t kLongTag = 100 << 20;

std::string clientsClick() {
    return engine::Files::read("music/sfx_click.mp3").value_or("");
}

// Games that make the client hold memory for them in native code.
const HostileGame kGames[] = {
    {"TextLargerThanItsMemory", "getAttachedGameContainer():add(engine.label('W', 8000))"},
    {"TextsUntilItIsStopped",
     "local text, kept = string.rep(string.rep('大', 50) .. '\\n', 120), {}\n"
     "while true do kept[#kept + 1] = getAttachedGameContainer():add(engine.label(text, 40)) end"},
    {"FourTextsDrawnAtScaleFour",
     "for i = 1, 4 do\n"
     "    local text = engine.label(string.rep(string.rep('大', 50) .. '\\n', 35) .. i, 40)\n"
     "    getAttachedGameContainer():add(text):setScale(4)\n"
     "end"},
    {"PrintOfTwentyFiveLongTexts",
     "local long = string.rep('x', 20 * 2^20)\nlocal many = {}\nfor i = 1, 25 do many[i] = long end\n"
     "print(unpack(many))"},
    {"ErrorOfALongText", "error(string.rep('x', 30 * 2^20))"},
    // Pictures of long addresses queued behind one that the server keeps back, each for a node of its own, and then
    // the game leaves.
    {"AsksForTwoThousandPicturesAndLeaves",
     "local base, tail = 'http://' .. getServerHost() .. '/res/', string.rep('x', 200 * 1024)\n"
     "local container = getAttachedGameContainer()\n"
     "qy.ImageLoader.loadImage(container:add(engine.node()), base .. 'held.png')\n"
     "for i = 1, 2000 do\n"
     "    pcall(qy.ImageLoader.loadImage, container:add(engine.node()), base .. tail .. i .. '.png')\n"
     "end\n"
     "container:add(engine.node()):after(1, function() leaveAttachedGame(0, false) end)"},
    {"NodesNestedFortyThousandDeep", kNestsNodesDeep},
    {"EmptiesANodeOfAHundredThousand", kEmptiesANodeOfAHundredThousand},
    {"LeavesHoldingAHundredThousandNodes", kLeavesHoldingAHundredThousandNodes},
    {"MakesNodesAfterLeavingInACoroutine", kMakesNodesAfterLeaving},
    {"SendsToAServerThatDoesNotRead",
     "local body = string.rep('x', 60000)\nfor i = 1, 20000 do pcall(sendTcpMessage, 2, body, 9) end", 0, false},
    {"TopUpOpenedTenThousandTimes", "for i = 1, 10000 do onRecharge() end"},
    {"PaymentOpenedTenThousandTimes", "for i = 1, 10000 do openPayment(3) end"},
    {"TwoLongSounds", "playEffectMusic('a.wav')\nplayEffectMusic('b.wav')", 20'000'000},
    {"TwoSoundsWithinItsMemory", "playEffectMusic('a.wav')\nplayEffectMusic('b.wav')", 250'000},
    {"TwoTunesOfAnHour", "playEffectMusic('a.mid')\nplayEffectMusic('b.mid')", 0, true, 3600},
    {"FiveLongTexts",
     "local text = string.rep('x', 9 * 2^20)\n"
     "for i = 1, 5 do getAttachedGameContainer():add(engine.label(text .. i, 12)) end"},
    {"LongTextsOneAfterAnother",
     "local shown, count = nil, 0\n"
     "local function showNext()\n"
     "    if shown then shown:remove() shown = nil collectgarbage() end\n"
     "    count = count + 1\n"
     "    shown = getAttachedGameContainer():add(engine.label(string.char(64 + count) .. string.rep('x', 2^20), 12))\n"
     "    if count < 40 then shown:after(0.05, showNext) end\n"
     "end\n"
     "showNext()"},
    // Sounds whose files hold far more than their sound, in comments, tags, links and samples that their decoders
    // read before the first sample, as effects and as music.
    {"VorbisEffectOfALongComment", "playEffectMusic('a.ogg')", 0, true, 0, "a.ogg",
     [] {
         return sounds::vorbisTone(22050, 1, 0.5, {{"COMMENT", std::string(kLongTag, 'x')}});
     }},
    {"VorbisEffectOfALongCommentInItsSecondLink", "playEffectMusic('a.ogg')", 0, true, 0, "a.ogg",
     [] {
         return sounds::vorbisTone(22050, 1, 0.5) +
                sounds::vorbisTone(22050, 1, 0.5, {{"COMMENT", std::string(kLongTag, 'x')}}, 2);
     }},
    {"OpusEffectOfLongTags", "playEffectMusic('a.opus')", 0, true, 0, "a.opus",
     [] { return sounds::opusTone(1, 0.5, 48000, {"COMMENT=" + std::string(kLongTag, 'x')}); }},
    {"OpusEffectOfLongTagsInItsSecondLink", "playEffectMusic('a.opus')", 0, true, 0, "a.opus",
     [] {
         return sounds::opusTone(1, 0.5) +
                sounds::opusTone(1, 0.5, 48000, {"COMMENT=" + std::string(kLongTag, 'x')}, 2);
     }},
    {"MpegEffectBehindALongTag", "playEffectMusic('a.mp3')", 0, true, 0, "a.mp3",
     [] { return sounds::behindATag(clientsClick(), kLongTag); }},
    {"OggEffectOfElevenHundredLinks", "playEffectMusic('a.ogg')", 0, true, 0, "a.ogg",
     [] {
         std::string links;
         for (int link = 1; link <= 1100; ++link) links += sounds::vorbisTone(8000, 1, 0.02, {}, link);
         return links;
     }},
    {"ModuleOfLargeSamplesAsMusic", "playBackgroundMusic('a.xm', true)", 0, true, 0, "a.xm",
     [] { return sounds::moduleOfASample(90 << 20); }},
    {"OggOfALongCommentAsMusic", "playBackgroundMusic('a.ogg', true)", 0, true, 0, "a.ogg",
     [] {
         return sounds::vorbisTone(22050, 1, 0.5, {{"COMMENT", std::string(kLongTag, 'x')}});
     }},
    {"OggOfALongCommentInItsSecondLinkAsMusic", "playBackgroundMusic('a.ogg', true)", 0, true, 0, "a.ogg",
     [] {
         return sounds::vorbisTone(22050, 1, 0.5) +
                sounds::vorbisTone(22050, 1, 0.5, {{"COMMENT", std::string(kLongTag, 'x')}}, 2);
     }},
    // Comments past what the door reads, in a FLAC file's second comment block and an Ogg's second link.
    {"FlacEffectOfAFiveMegabyteCommentInItsSecondBlock", "playEffectMusic('a.flac')", 0, true, 0, "a.flac",
     [] {
         return sounds::withCommentBlocks(sounds::flacTone(22050, 1, 0.5), {16, 5 << 20});
     }},
    {"FlacOfAFiveMegabyteCommentInItsSecondBlockAsMusic", "playBackgroundMusic('a.flac', true)", 0, true, 0, "a.flac",
     [] {
         return sounds::withCommentBlocks(sounds::flacTone(22050, 1, 0.5), {16, 5 << 20});
     }},
    {"OggOfAFiveMegabyteCommentInItsSecondLinkAsMusic", "playBackgroundMusic('a.ogg', true)", 0, true, 0, "a.ogg",
     [] {
         return sounds::vorbisTone(22050, 1, 0.5) +
                sounds::vorbisTone(22050, 1, 0.5, {{"COMMENT", std::string(5 << 20, 'x')}}, 2);
     }},
    // A tune of 512 notes at once, whose synthesizer works on many threads.
    {"DenseTuneAsAnEffect", "playEffectMusic('a.mid')", 0, true, 0, "a.mid",
     [] { return sandbox::heldChord(512, 20); }},
    // Sounds of their own files, all asked for in one frame.
    {"NineThousandNineHundredSoundsInAFrame", "for i = 1, 9900 do playEffectMusic(i .. '.wav') end", 0, true, 0,
     "a.wav", [] { return sandbox::lowWave(800); }, 9900},
    // A track of links of other rates and widths, which loops.
    {"LoopingChainedOggAsMusic", "playBackgroundMusic('a.ogg', true)", 0, true, 0, "a.ogg",
     [] { return sounds::vorbisTone(22050, 1, 0.4) + sounds::vorbisTone(48000, 2, 0.4, {}, 2); }},
    // An ordinary track, which holds little however long it plays.
    {"WaveOfTenMinutesAsMusic", "playBackgroundMusic('a.wav', true)", 0, true, 0, "a.wav",
     [] { return sandbox::lowWave(8000 * 600); }},
    {"TwoHundredLongNamesOfNoSound",
     "local base = string.rep('n', 2^20)\nfor i = 1, 200 do playEffectMusic(base .. i) end"},
    {"AThousandLongNames",
     "local base = string.rep('n', 2^20)\nfor i = 1, 1000 do engine.addEventListener(base .. i, function() end) end"},
    // Listeners under names of their own, kept until the game leaves a second later.
    {"AQuarterMillionListeners",
     "local heard = function() end\n"
     "for i = 1, 240000 do engine.addEventListener('n' .. i, heard) end\n"
     "getAttachedGameContainer():add(engine.node()):after(1, function() leaveAttachedGame(0, false) end)"},
    // Games that sit at their memory limit.
    {"CollectsInFullNearItsLimit",
     "local kept = {}\n"
     "for i = 1, 1e7 do kept[i] = {i} if i % 2e4 == 0 then collectgarbage() end end"},
    {"FailsInTostringAtItsLimit",
     "local kept = {}\nfor i = 1, 56 do kept[i] = string.rep('x', 2^20) .. i end\n"
     "local failing = setmetatable({}, {__tostring = function() error(string.rep('y', 2^23)) end})\n"
     "for i = 1, 100 do pcall(tostring, failing) print(failing) end\n"
     "tostring(failing)"},
    {"QuotesAHugeText",
     "local text, kept = string.rep('\\0', 2^22), {}\n"
     "while true do kept[#kept + 1] = string.format('%q', text) end"},
    {"ReplacesInAHugeText",
     "local text, kept = string.rep('a', 2^23), {}\n"
     "while true do kept[#kept + 1] = text:gsub('a', 'bb') end"},
};

constexpr float kWatched = 5;
// A picture that the server keeps back, so that those asked for after it stay on their way.
constexpr auto kHeldPicture = "/res/held.png";

// The most that this process has held at once.
double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1e3;
}

// The driven game in its calm hall starts an attached game that makes the client hold memory for it, with every frame
// drawn in software and every line logged: how far the resident set grows over five seconds from its start, sampled at
// each frame, and how far the process's peak goes past the resident set before it. Run each case in a process of its
// own, so that the peak is this case's.
void HostileGameMemory(benchmark::State& state, const HostileGame& hostile) {
    for (auto _ : state) {
        Driver game{{.server = Driver::Server::Sandbox}};
        game.sandbox().web().always(kHeldPicture, sandbox::Reply::body("").held());
        game.enterHall();
        const std::string folder = AttachedGameModel::getPackageRoot() + "hostile";
        std::filesystem::create_directories(folder + "/src");
        std::ofstream(folder + "/src/main.lua") << hostile.main;
        if (hostile.shipsSounds()) {
            std::filesystem::create_directories(folder + "/res");
            const bool tunes = hostile.tuneSeconds > 0;
            if (hostile.sound) {
                // Made in a process of its own, so that what making it takes is not this process's peak.
                const std::string file = folder + "/res/" + hostile.soundFile;
                if (const pid_t maker = fork(); maker == 0) {
                    const std::string bytes = hostile.sound();
                    std::ofstream(file, std::ios::binary) << bytes;
                    for (int copy = 1; copy <= hostile.copies; ++copy)
                        std::ofstream(folder + "/res/" + std::to_string(copy) + ".wav", std::ios::binary) << bytes;
                    _exit(0);
                } else if (maker > 0) {
                    waitpid(maker, nullptr, 0);
                }
            } else {
                const std::string sound =
                    tunes ? sandbox::heldNote(hostile.tuneSeconds) : sandbox::lowWave(hostile.soundSamples);
                for (const auto* file : {"/res/a", "/res/b"})
                    std::ofstream(folder + file + (tunes ? ".mid" : ".wav"), std::ios::binary) << sound;
            }
            // Sounds play on a device that sounds nowhere.
            setenv("SDL_AUDIODRIVER", "dummy", 0);
            engine::Audio::getInstance()->openDevice();
        }
        QYATTACHEDGAMEINFO info;
        info.id = 7;
        info.version = 1;
        info.packageName = "hostile";
        info.main = "main.lua";
        info.active = true;
        model<AttachedGameModel>().setAttachedGameConfig({info});
        model<AttachedGameModel>().isNeedUpdate(info.id);
        engine::Image target(1280, 720);
        game.onMark = [&target](Driver::Mark mark) {
            if (mark == Driver::Mark::FrameStepped) drawInSoftware(target);
        };
        game.wait(1);

        // A log that takes each line, as a device's does, so that what is formatted for it is made.
        const auto silent = engine::Log::setSink([](std::string_view) {});
        const double before = residentMegabytes();
        double highest = before;
        game.sandbox().game().setReading(hostile.isRead);
        // As the list starts a game that is installed.
        changeScene(SCENE::AttachedGame);
        if (!model<AttachedGameModel>().createAttachedGame()) changeScene(SCENE::Attached);
        std::chrono::steady_clock::duration longestStep{};
        for (long frames = std::lround(kWatched / engine::kFrameInterval); frames > 0; --frames) {
            const auto stepped = std::chrono::steady_clock::now();
            game.step();
            longestStep = std::max(longestStep, std::chrono::steady_clock::now() - stepped);
            highest = std::max(highest, residentMegabytes());
        }
        engine::Log::setSink(silent);
        game.sandbox().game().setReading(true);
        state.counters["resident_before_MB"] = before;
        state.counters["resident_growth_MB"] = highest - before;
        state.counters["peak_growth_MB"] = peakResidentMegabytes() - before;
        state.counters["ended"] = model<AttachedGameModel>().isGameRunning() ? 0 : 1;
        state.counters["resident_end_growth_MB"] = residentMegabytes() - before;
        state.counters["charged_after_MB"] = luahelper::LuaHelper::getInstance()->getEngine().nativeInUse() / 1e6;
        state.counters["sounds_held_MB"] = engine::Audio::getInstance()->guestEffectBytes() / 1e6;
        // A frame and what the driver waits for beside it, on the wall clock.
        state.counters["longest_step_ms"] = std::chrono::duration<double, std::milli>(longestStep).count();
        game.onMark = {};
        if (hostile.shipsSounds()) engine::Audio::getInstance()->closeDevice();
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const HostileGame& hostile : kGames) {
        benchmark::RegisterBenchmark((std::string("HostileGameMemory/") + hostile.name).c_str(), HostileGameMemory,
                                     hostile)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

}  // namespace
