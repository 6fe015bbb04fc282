#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "App/Framework/App.h"
#include "App/Framework/AppModel.h"
#include "App/Framework/SceneStage.h"
#include "Engine/Core/Frame.h"
#include "Engine/Services/Audio.h"
#include "Shared/Events/AttachedGameEvents.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "Tests/Support/EncodedSounds.h"
#include "Tools/Bench/FrameTimer.h"
#include "Tools/Bench/HostileNodes.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Sandbox.h"
#include "Tools/Sandbox/Web/GameArchives.h"

namespace {

// Games that freeze their frames with native work, as large as their memory lets them.
struct HostileCase {
    const char* name;
    const char* main;
    // Samples of the two sounds a.wav and b.wav that the game ships, when it ships them.
    std::size_t soundSamples = 0;
    // Whether its frames are drawn, as a window would draw them.
    bool drawn = false;
    // The game server reads what the client sends.
    bool isRead = true;
    // The name of a sound of the client's under which the game ships its sound too.
    const char* clientsSound = nullptr;
    // What the player taps once it shows.
    const char* tapped = nullptr;
    // How long the two tunes a.mid and b.mid that the game ships play, when it ships them.
    double tuneSeconds = 0;
    // A sound of another kind that the game ships, under this name in its folder of resources.
    const char* soundFile = nullptr;
    std::string (*soundBytes)() = nullptr;
    // How many copies of that sound it ships besides, as 1.wav, 2.wav and so on.
    int copies = 0;

    bool shipsSounds() const { return soundSamples > 0 || tuneSeconds > 0 || soundBytes; }
};

// An MPEG audio file of 120 MB that holds no frame behind its empty tag, whose headers are walked to its end.
std::string framelessMpeg() {
    std::string bytes("ID3\x03\0\0\0\0\0\0", 10);
    bytes.resize(std::size_t{120} << 20, '\0');
    return bytes;
}

// A wave file whose format and samples come behind 100 MB of empty chunks.
std::string waveBehindEmptyChunks() {
    constexpr std::size_t kChunks = (std::size_t{100} << 20) / 8;
    std::string bytes = "RIFF....WAVE";
    bytes.reserve(bytes.size() + kChunks * 8 + 4096);
    for (std::size_t chunk = 0; chunk < kChunks; ++chunk) bytes.append("junk\0\0\0\0", 8);
    bytes += sandbox::lowWave(8000).substr(12);
    const auto riffBytes = static_cast<std::uint32_t>(bytes.size() - 8);
    for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>(riffBytes >> (8 * i) & 0xff);
    return bytes;
}

const HostileCase kCases[] = {
    {"CompilesALongTextOverAndOver",
     "local text = '--' .. string.rep('x', 2^24)\nfor i = 1, 200 do loadstring(text) end"},
    {"CompilesWhatAReaderGivesOverAndOver",
     "local piece = string.rep('x', 2^16)\n"
     "for i = 1, 100 do\n"
     "    local pieces = 0\n"
     "    load(function() pieces = pieces + 1 if pieces <= 960 then return pieces == 1 and '--' or piece end end)\n"
     "end"},
    {"DecodesALongBodyOverAndOver",
     "local body = string.rep(pb.varint(1, 1), 2^24)\nfor i = 1, 200 do pb.decode(body) end"},
    {"PrintsALongTextOverAndOver", "local text = string.rep('x', 2e7)\nfor i = 1, 100 do print(text) end"},
    {"CollectsInFullOverAndOver",
     "kept = {} for i = 1, 5e5 do kept[i] = {i} end\nfor i = 1, 1000 do collectgarbage('collect') end"},
    {"WalksAnEmptiedTable",
     "local t = {} for i = 1, 2^19 do t[-i] = i end for i = 1, 2^19 do t[-i] = nil end\n"
     "while true do local _ = next(t) end"},
    {"ComparesLongTextsOverAndOver",
     "local a, b = string.rep('x', 2^23), string.rep('x', 2^23 - 1) .. 'y'\nwhile true do local _ = a < b end"},
    {"JoinsALongTextThatIsThereAlready",
     "local a = string.rep('x', 2^22)\nlocal whole = a .. a\nwhile true do local _ = a .. a end"},
    {"MakesTextsThatCollide",
     "local t, base = {}, string.rep('x', 1021)\n"
     "for i = 1, 4e4 do t[i] = base .. string.char(i % 256, math.floor(i / 256)) .. 'x' end"},
    {"CompilesTextsThatCollide",
     "local parts, base = {'return {'}, string.rep('x', 1020)\n"
     "for i = 1, 16000 do\n"
     "    local letters = string.char(65 + i % 26, 65 + math.floor(i / 26) % 26, 65 + math.floor(i / 676))\n"
     "    for _, part in ipairs({\"'\", base, letters, \"x',\"}) do parts[#parts + 1] = part end\n"
     "end\n"
     "parts[#parts + 1] = '}'\n"
     "loadstring(table.concat(parts))"},
    {"SendsALongBodyOverAndOver",
     "local body = string.rep('x', 2^20)\nfor i = 1, 6000 do sendTcpMessage(1, body, 1) end"},
    // 200,000 pieces that join into 20 MB, over and over, from the start of the frame and from near its end, where a
    // loop of long comparisons, each a single instruction, has taken it.
    {"JoinsTwoHundredThousandPiecesOverAndOver",
     "local piece, parts = string.rep('x', 100), {}\nfor i = 1, 2e5 do parts[i] = piece end\n"
     "while true do local _ = table.concat(parts) end"},
    {"JoinsTwoHundredThousandPiecesAtTheEndOfItsFrame",
     "local a, b = string.rep('x', 2^21), string.rep('x', 2^21 - 1) .. 'y'\n"
     "local piece, parts = string.rep('x', 100), {}\nfor i = 1, 2e5 do parts[i] = piece end\n"
     "local started = os.clock()\n"
     "repeat for i = 1, 100 do local _ = a < b end until os.clock() - started > 1.93\n"
     "while true do local _ = table.concat(parts) end"},
    {"RunsTwentyThousandTimersInOneFrame",
     "local node = getAttachedGameContainer():add(engine.node())\n"
     "for i = 1, 20000 do node:after(0.1, function() for j = 1, 1e5 do end end) end"},
    {"RunsFortyHeavyTimersTogether",
     "local node = getAttachedGameContainer():add(engine.node())\n"
     "for i = 1, 40 do node:after(0.1, function() for j = 1, 4e7 do end end) end"},
    {"LaysOutALongText", "engine.label(string.rep('x', 20 * 2^20), 24)"},
    {"SendsToAServerThatDoesNotRead",
     "local body = string.rep('x', 60000)\nfor i = 1, 20000 do pcall(sendTcpMessage, 2, body, 9) end", 0, false, false},
    {"OpensTheTopUpTenThousandTimes", "for i = 1, 10000 do onRecharge() end"},
    {"OpensThePaymentTenThousandTimes", "for i = 1, 10000 do openPayment(3) end"},
    {"LeavesAThousandTimes", "for i = 1, 1000 do leaveAttachedGame(0, false) end"},
    // Two sounds of 20 MB that the mixer would hold 1.9 GB of each, and two that it holds 24 MB of each.
    {"PlaysTwoLongSounds", "playEffectMusic('a.wav')\nplayEffectMusic('b.wav')", 20'000'000},
    {"PlaysTwoSoundsWithinItsMemory", "playEffectMusic('a.wav')\nplayEffectMusic('b.wav')", 250'000},
    // Two tunes of a few dozen bytes that the mixer would hold 635 MB of each.
    {"PlaysTwoTunesOfAnHour", "playEffectMusic('a.mid')\nplayEffectMusic('b.mid')", 0, false, true, nullptr, nullptr,
     3600},
    // A tune of 512 notes at once, and sounds of their own files all asked for in one frame.
    {.name = "PlaysADenseTune",
     .main = "playEffectMusic('a.mid')",
     .soundFile = "a.mid",
     .soundBytes = [] { return sandbox::heldChord(512, 20); }},
    {.name = "PlaysNineThousandNineHundredSoundsInAFrame",
     .main = "for i = 1, 9900 do playEffectMusic(i .. '.wav') end",
     .soundFile = "a.wav",
     .soundBytes = [] { return sandbox::lowWave(800); },
     .copies = 9900},
    // The client's click, played by the close button of the top-up offer that the game opens, leads to the game's
    // sound: one that the mixer would hold 1.9 GB of, and one that it holds 39 MB of.
    {"MakesTheClientsClickALongSound", "onRecharge()", 20'000'000, false, true, "music/sfx_click.mp3",
     "button/btn_x.png"},
    {"MakesTheClientsClickASoundWithinItsMemory", "onRecharge()", 400'000, false, true, "music/sfx_click.mp3",
     "button/btn_x.png"},
    // Music whose file holds far more than its sound: a module of 90 MB of samples, an Ogg of a 100 MB comment.
    {.name = "PlaysAModuleOfLargeSamplesAsMusic",
     .main = "playBackgroundMusic('a.xm', true)",
     .soundFile = "a.xm",
     .soundBytes = [] { return sounds::moduleOfASample(90 << 20); }},
    {.name = "PlaysAnOggOfALongCommentAsMusic",
     .main = "playBackgroundMusic('a.ogg', true)",
     .soundFile = "a.ogg",
     .soundBytes =
         [] {
             return sounds::vorbisTone(22050, 1, 0.5, {{"COMMENT", std::string(100 << 20, 'x')}});
         }},
    // One long sound under many names of its file: "a.mp3", "./a.mp3", "././a.mp3" and so on.
    {.name = "PlaysALongFramelessMpegUnderSixteenNames",
     .main = "for i = 1, 16 do playEffectMusic(string.rep('./', i - 1) .. 'a.mp3') end",
     .soundFile = "a.mp3",
     .soundBytes = framelessMpeg},
    {.name = "PlaysAWaveBehindEmptyChunksUnderTwentyFourNames",
     .main = "for i = 1, 24 do playEffectMusic(string.rep('./', i - 1) .. 'a.wav') end",
     .soundFile = "a.wav",
     .soundBytes = waveBehindEmptyChunks},
    {"ShowsFiveLongTexts",
     "local text = string.rep('x', 9 * 2^20)\n"
     "for i = 1, 5 do getAttachedGameContainer():add(engine.label(text .. i, 12)) end",
     0, true},
    {"ShowsALongTextThatFits", "getAttachedGameContainer():add(engine.label(string.rep('x', 4 * 2^20), 12))", 0, true},
    {"ShowsATextOfManyLines", "getAttachedGameContainer():add(engine.label(string.rep('x\\n', 2^21), 12))", 0, true},
    {"ListensForAThousandLongNames",
     "local base = string.rep('n', 2^20)\nfor i = 1, 1000 do engine.addEventListener(base .. i, function() end) end"},
    {"SetsFiftyThousandTimersOnOneNode",
     "local node = getAttachedGameContainer():add(engine.node())\n"
     "local nothing = function() end\n"
     "for i = 1, 5e4 do node:after(1e6, nothing) end"},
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
    {"NestsNodesFortyThousandDeep", kNestsNodesDeep},
    {"EmptiesANodeOfAHundredThousand", kEmptiesANodeOfAHundredThousand},
    {"LeavesHoldingAHundredThousandNodes", kLeavesHoldingAHundredThousandNodes},
    {"MakesNodesAfterLeavingInACoroutine", kMakesNodesAfterLeaving},
};

constexpr auto kIcon = "button/btn_attached_game.png";
constexpr float kWatched = 5;
// A picture that the server keeps back, so that those asked for after it stay on their way.
constexpr auto kHeldPicture = "/res/held.png";

// The longest frame, in processor time of the game's own work and on the wall clock, from the tap that starts a
// downloaded game until five seconds after it has been stopped (or has finished), and whether it was stopped.
// Each case is a game of its own, so that every run downloads it anew.
void LongestFrameOfAHostileGame(benchmark::State& state, const HostileCase& hostile) {
    static int lastGame = 100;
    for (auto _ : state) {
        const int id = ++lastGame;
        const std::string folder = "bad" + std::to_string(id);
        Driver game{{.server = Driver::Server::Sandbox}};
        auto& web = game.sandbox().web();
        web.always(kHeldPicture, sandbox::Reply::body("").held());
        const sandbox::Json listed{{"id", id},           {"version", 1},
                                   {"name", "坏游戏"},   {"icon_url", ""},
                                   {"main", "main.lua"}, {"package_name", folder},
                                   {"active", true},     {"package_url", web.url("/attached/" + folder + ".zip")}};
        web.always("/lobby/small/gameinfo",
                   sandbox::Reply::json({{"code", 0}, {"smallgame", sandbox::Json::array({listed})}}));
        std::vector<sandbox::ArchiveEntry> archive{
            {folder + "/"}, {folder + "/src/"}, {folder + "/src/main.lua", hostile.main}};
        if (hostile.soundBytes) {
            const std::string sound = hostile.soundBytes();
            archive.insert(archive.end(), {{folder + "/res/"}, {folder + "/res/" + hostile.soundFile, sound}});
            for (int copy = 1; copy <= hostile.copies; ++copy)
                archive.push_back({folder + "/res/" + std::to_string(copy) + ".wav", sound});
        } else if (hostile.shipsSounds()) {
            const bool tunes = hostile.tuneSeconds > 0;
            const std::string sound =
                tunes ? sandbox::heldNote(hostile.tuneSeconds) : sandbox::lowWave(hostile.soundSamples);
            const std::string kind = tunes ? ".mid" : ".wav";
            archive.insert(archive.end(),
                           {{folder + "/res/"}, {folder + "/res/a" + kind, sound}, {folder + "/res/b" + kind, sound}});
            if (hostile.clientsSound) {
                const std::string name = folder + "/res/" + hostile.clientsSound;
                archive.insert(archive.end(), {{name.substr(0, name.rfind('/') + 1)}, {name, sound}});
            }
        }
        web.always("/attached/" + folder + ".zip", sandbox::Reply::body(sandbox::zipArchive(archive)));
        game.enterHall();
        dispatchEvent(EVT_ATTACHED_GAME_CONFIG, RequestMode::Visible);
        game.waitUntil([] { return currentScene() == SCENE::Attached; }, "the attached games");
        game.tap(kIcon);
        game.expect("下载成功，点击开始游戏吧");
        game.expectGone("下载成功，点击开始游戏吧");
        // Sounds play on a device that sounds nowhere.
        if (hostile.shipsSounds()) {
            setenv("SDL_AUDIODRIVER", "dummy", 0);
            engine::Audio::getInstance()->openDevice();
        }
        FrameTimer timer(game, hostile.drawn ? FrameTimer::Drawing::Software : FrameTimer::Drawing::None);
        // Time that a frame waits, for the network or anything else, takes no processor time: the clock on the wall
        // sees it, from the end of one frame to the end of the next one's own work. The driver's own work between
        // them, such as its waiting for transfers to settle, is no part of the frame.
        double longestWall = 0, wall = 0;
        auto since = std::chrono::steady_clock::now();
        game.onMark = [&, timed = game.onMark](Driver::Mark mark) {
            timed(mark);
            const auto now = std::chrono::steady_clock::now();
            const double elapsed = std::chrono::duration<double, std::milli>(now - since).count();
            since = now;
            switch (mark) {
                case Driver::Mark::HarnessBegins: wall += elapsed; return;
                case Driver::Mark::HarnessEnds: return;
                case Driver::Mark::FrameStepped: longestWall = std::max(longestWall, wall + elapsed); return;
                case Driver::Mark::FrameFinished: wall = 0; return;
            }
        };
        game.sandbox().game().setReading(hostile.isRead);
        game.tap(kIcon);
        bool stopped = false, tapped = !hostile.tapped;
        for (long frames = std::lround(kWatched / engine::kFrameInterval); frames > 0; --frames) {
            stopped = stopped || game.sees("游戏长时间没有响应，已经退出") || game.sees("游戏占用的内存太多，已经退出");
            if (!tapped && game.sees(hostile.tapped)) {
                tapped = true;
                game.tap(hostile.tapped);
            }
            game.step();
        }
        game.sandbox().game().setReading(true);
        if (!tapped) state.SkipWithError((std::string(hostile.tapped) + " never showed").c_str());
        const auto& longest = costliest(timer.frames(), [](const FrameCost& frame) { return frame.logic; });
        state.counters["longest_frame_ms"] = longest.logic;
        state.counters["longest_wall_ms"] = longestWall;
        if (hostile.drawn) {
            const auto whole = [](const FrameCost& frame) { return frame.logicAndWalk() + frame.drawn; };
            state.counters["longest_drawn_frame_ms"] = whole(costliest(timer.frames(), whole));
        }
        state.counters["stopped"] = stopped ? 1 : 0;
        // Its folders would otherwise stay among those searched by the next case's client, in this same process.
        if (model<AttachedGameModel>().isGameRunning()) model<AttachedGameModel>().destroyAttachedGame();
        if (hostile.shipsSounds()) engine::Audio::getInstance()->closeDevice();
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const HostileCase& hostile : kCases) {
        benchmark::RegisterBenchmark((std::string("LongestFrameOfAHostileGame/") + hostile.name).c_str(),
                                     LongestFrameOfAHostileGame, hostile)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

}  // namespace
