#include "App/Config/Goods.h"
#include "App/Framework/App.h"
#include "App/Framework/AppView.h"
#include "App/Framework/SceneStage.h"
#include "App/Launch/Scenes.h"
#include "App/Script/LuaHelper.h"
#include "Engine/Core/Clock.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Services/Audio.h"
#include "Engine/Services/Files.h"
#include "Game/Model/OnlineModel.h"
#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Socket/Services/AttachedService.h"
#include "Shared/Events/AttachedGameEvents.h"
#include "Shop/Payment/PaymentDialog.h"
#include "Shop/Store/CurrencyLackDialogs.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "Tests/SideGames/HostileScripts.h"
#include "Tools/Sandbox/Web/GameArchives.h"

#include <numeric>
#include <optional>
#include <string_view>
#include <thread>

namespace {

struct Hostile {
    const char* name;
    const char* main;
    const char* message;
};

// Each game goes past a limit, and catches what errors it can on the way.
const Hostile kHostileGames[] = {
    {"LoopsWhileItLoads", "while true do end", kTooLong},
    // Laid out in one call, the text would freeze the frame for more than a second; it costs more than a frame may
    // spend.
    {"LaysOutATextLongerThanAFrameCanTake", "engine.label(string.rep('x', 13 * 2^20), 24)", kTooLong},
    {"SetsATextLongerThanAFrameCanTake", "engine.label('x', 24):setText(string.rep('x', 13 * 2^20))", kTooLong},
    {"LoopsInATimerUnderProtectedCalls",
     "getAttachedGameContainer():add(engine.node()):after(0.1, function()\n"
     "    while true do pcall(pcall, function() while true do end end) end\n"
     "end)",
     kTooLong},
    {"LoopsOnTheServersAnswer",
     "function ReceiveTcpMsg() while true do end end\n"
     "sendTcpMessage(1, pb.varint(1, 1), 1)",
     kTooLong},
    {"LoopsInItsErrorHandler", "xpcall(function() while true do end end, function(why) while true do end end)",
     kTooLong},
    {"TakesAllTheMemory",
     "local kept = {}\n"
     "while true do pcall(function() kept[#kept + 1] = string.rep('x', 2^20) .. #kept end) end",
     kTooBig},
    {"SearchesWithAPatternMadeToBacktrack",
     "local subject = string.rep('a', 3000)\n"
     "while true do pcall(string.find, subject, string.rep('a-', 6) .. 'b') end",
     kTooLong},
    {"SortsForLongerThanACallMayRun",
     "local t = {}\n"
     "for i = 1, 1e5 do t[i] = -i end\n"
     "for round = 1, 100 do pcall(table.sort, t) end\n"
     "leaveAttachedGame(0, false)",
     kTooLong},
    {"ReadsAChunkThatNeverEnds",
     "local piece = string.rep('-', 2^16)\n"
     "local chunk, why = load(function() return piece end)\n"
     "while true do end",
     kTooBig},
    // Native work: each call does much in few instructions of its own, or would crash or run for minutes unbounded.
    {"UnpacksARangeTooWideToHold",
     "pcall(unpack, {}, 0, 2^31 - 1)\npcall(unpack, {}, -2^31, 2^31 - 1)\nwhile true do end", kTooLong},
    {"InsertsFarBeforeItsTable", "for i = 1, 10 do pcall(table.insert, {}, -2^31 + 2, 1) end\nwhile true do end",
     kTooLong},
    {"SearchesALongTextForWhatItLacks",
     "local s = string.rep('a', 2^24)\n"
     "while true do pcall(string.find, s, 'b', 1, true) end",
     kTooLong},
    {"RepeatsACaptureInEveryReplacement",
     "local many = string.rep('%1', 1e6)\n"
     "while true do pcall(string.gsub, 'aaaaa', '(a)', many) end",
     kTooLong},
    {"ResumesThreadsInsideThreads",
     "local function nest(n) if n > 0 then assert(coroutine.resume(coroutine.create(nest), n - 1)) end end\n"
     "local function wrapped(n) if n > 0 then coroutine.wrap(wrapped)(n - 1) end end\n"
     "pcall(nest, 11000)\npcall(wrapped, 11000)\nwhile true do end",
     kTooLong},
    {"MakesNodesEachOthersParents",
     "local a, b, c = engine.node(), engine.node(), engine.node()\n"
     "a:add(b):add(c)\npcall(b.add, b, a)\npcall(c.add, c, a)\ngetAttachedGameContainer():add(a)\n"
     "while true do end",
     kTooLong},
    {"MovesATableAlongItsFront",
     "local t = {} for i = 1, 2e6 do t[i] = i end\n"
     "while true do pcall(table.insert, t, 1, 0) pcall(table.remove, t, 1) end",
     kTooLong},
    {"CollectsInFullOverAndOver",
     "kept = {} for i = 1, 4e5 do kept[i] = {i} end\n"
     "for i = 1, 200 do collectgarbage('collect') end",
     kTooLong},
    {"CompilesALongTextOverAndOver",
     "local text = '--' .. string.rep('x', 2^24)\n"
     "for i = 1, 200 do loadstring(text) end",
     kTooLong},
    {"CompilesWhatAReaderGivesOverAndOver",
     "local piece = string.rep('x', 2^16)\n"
     "for i = 1, 60 do\n"
     "    local pieces = 0\n"
     "    load(function() pieces = pieces + 1 if pieces <= 200 then return pieces == 1 and '--' or piece end end)\n"
     "end",
     kTooLong},
    {"PrintsALongTextOverAndOver", "local text = string.rep('x', 2e7)\nfor i = 1, 100 do print(text) end", kTooLong},
    {"SendsALongBodyOverAndOver",
     "local body = string.rep('x', 2^20)\nfor i = 1, 2000 do sendTcpMessage(1, body, 1) end", kTooLong},
    {"DecodesALongBodyOverAndOver",
     "local body = string.rep(pb.varint(1, 1), 2^22)\n"
     "for i = 1, 10 do pb.decode(body) end",
     kTooLong},
    // Each instruction takes long, in native work that no count sees: the frame's time stops them.
    {"ComparesLongTextsOverAndOver",
     "local a, b = string.rep('x', 2^23), string.rep('x', 2^23 - 1) .. 'y'\n"
     "while true do local _ = a < b end",
     kTooLong},
    {"JoinsALongTextThatIsThereAlready",
     "local a = string.rep('x', 2^22)\n"
     "local whole = a .. a\n"
     "while true do local _ = a .. a end",
     kTooLong},
    {"WalksAnEmptiedTable",
     "local t = {} for i = 1, 2^19 do t[-i] = i end for i = 1, 2^19 do t[-i] = nil end\n"
     "while true do local _ = next(t) end",
     kTooLong},
    // Texts of 1 KB that differ only in bytes that the interpreter's hash leaves out.
    {"MakesTextsThatCollide",
     "local t, base = {}, string.rep('x', 1021)\n"
     "for i = 1, 4e4 do t[i] = base .. string.char(i % 256, math.floor(i / 256)) .. 'x' end",
     kTooLong},
    {"CompilesTextsThatCollide",
     "local parts, base = {'return {'}, string.rep('x', 1020)\n"
     "for i = 1, 16000 do\n"
     "    local letters = string.char(65 + i % 26, 65 + math.floor(i / 26) % 26, 65 + math.floor(i / 676))\n"
     "    for _, part in ipairs({\"'\", base, letters, \"x',\"}) do\n"
     "        parts[#parts + 1] = part\n"
     "    end\n"
     "end\n"
     "parts[#parts + 1] = '}'\n"
     "loadstring(table.concat(parts))",
     kTooLong},
    // Many calls in one frame, each within what one call may run.
    {"RunsTwentyThousandTimersInOneFrame",
     "local node = getAttachedGameContainer():add(engine.node())\n"
     "for i = 1, 20000 do node:after(0.1, function() for j = 1, 5000 do end end) end",
     kTooLong},
    {"RunsFortyHeavyTimersTogether",
     "local node = getAttachedGameContainer():add(engine.node())\n"
     "for i = 1, 40 do node:after(0.1, function() for j = 1, 2e6 do end end) end",
     kTooLong},
};

// Each game makes more native objects than its memory may hold, while its scripts hold little.
const Hostile kGamesOfNativeObjects[] = {
    {"MakesAMillionNodesInOneCall", "kept = engine.node()\nfor i = 1, 1e6 do kept:add(engine.node()) end", kTooBig},
    {"AddsAHundredThousandLabels",
     "local container = getAttachedGameContainer()\n"
     "for i = 1, 1e5 do container:add(engine.label('标签' .. i, 24)) end",
     kTooBig},
    {"GrowsALabelsText",
     "local container = getAttachedGameContainer()\n"
     "local labels = {}\n"
     "for i = 1, 2000 do labels[i] = container:add(engine.label('', 24)) end\n"
     "local line = string.rep('长', 200)\n"
     "for i = 1, 2000 do labels[i]:setText(line) end",
     kTooBig},
    {"MakesATextLargerThanItsMemory", "getAttachedGameContainer():add(engine.label('W', 8000))", kTooBig},
    {"MakesTextsUntilItIsStopped",
     "local text, kept = string.rep(string.rep('大', 50) .. '\\n', 120), {}\n"
     "while true do kept[#kept + 1] = engine.label(text, 40) end",
     kTooBig},
    {"PrintsALineLargerThanItsMemory",
     "local long = string.rep('x', 20 * 2^20)\nlocal many = {}\nfor i = 1, 25 do many[i] = long end\n"
     "print(unpack(many))",
     kTooBig},
    {"HoldsAMillionTimers",
     "local container = getAttachedGameContainer()\n"
     "for i = 1, 1e4 do\n"
     "    local node = container:add(engine.node())\n"
     "    for j = 1, 100 do node:after(1e6, function() end) end\n"
     "end",
     kTooBig},
};

class HostileGame : public HostileScripts, public testing::WithParamInterface<Hostile> {};

TEST_P(HostileGame, IsEndedWithAMessageAndTheClientGoesOn) {
    // One that is to be ended for its memory is not ended for its time first, on however slow a machine.
    std::optional<FrameClockHeld> held;
    if (std::string_view(GetParam().message) == kTooBig) held.emplace();
    serve(GetParam().main);
    start();
    expectEndedWith(GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Scripts, HostileGame, testing::ValuesIn(kHostileGames),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(NativeObjects, HostileGame, testing::ValuesIn(kGamesOfNativeObjects),
                         [](const auto& info) { return std::string(info.param.name); });

// Native work that grows with what the game holds is in proportion to it: setting many timers on one node takes no
// longer for each than for the first. The frame's time is counted in the game's work, so that only work out of
// proportion passes it, on however loaded a machine.
TEST_F(HostileScripts, SetsAHundredThousandTimersOnOneNode) {
    const FrameClockOfWork clock;
    serve(
        "local node = getAttachedGameContainer():add(engine.node())\n"
        "local nothing = function() end\n"
        "for i = 1, 1e5 do node:after(1e6, nothing) end\n"
        "getAttachedGameContainer():add(engine.label('设好了', 24))");
    start();
    game.expect("设好了");
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
    EXPECT_FALSE(game.sees(kTooLong));
}

// A square PNG of that side, flat, or else with its header alone.
std::string squarePng(int side, bool isWhole) {
    engine::Image image(side, side);
    engine::fillPixels(image.pixels.data(), image.pixels.size(), 0xff336699);
    const std::string png = image.encode(engine::Image::Format::Png).value_or("");
    return isWhole ? png : png.substr(0, 33) + std::string(12, '\x5a');
}

// The game's archive holds these pictures, under names of their own.
std::vector<sandbox::ArchiveEntry> gameOfPictures(const std::string& main, const std::string& picture, int count) {
    std::vector<sandbox::ArchiveEntry> archive{{"bad/"}, {"bad/src/"}, {"bad/res/"}, {"bad/src/main.lua", main}};
    for (int i = 1; i <= count; ++i) archive.push_back({"bad/res/p" + std::to_string(i) + ".png", picture});
    return archive;
}

// A game is charged for the pixels of the pictures that it shows, the whole picture once it is decoded: sixteen of the
// largest side, which a few KB of archive hold, end it for memory, and so do sixteen whose header promises as much.
class PicturesOfTheLargestSide : public HostileScripts, public testing::WithParamInterface<bool> {};

TEST_P(PicturesOfTheLargestSide, EndTheGameForMemory) {
    const FrameClockHeld held;
    serve(
        gameOfPictures("local container = getAttachedGameContainer()\n"
                       "for i = 1, 16 do container:add(engine.sprite('p' .. i .. '.png')) end",
                       squarePng(static_cast<int>(engine::Image::kLargestSide), GetParam()), 16));
    start();
    expectEndedWith(kTooBig);
}

INSTANTIATE_TEST_SUITE_P(Shown, PicturesOfTheLargestSide, testing::Bool(),
                         [](const auto& info) { return info.param ? "Whole" : "WithAHeaderAlone"; });

// A picture that several sprites show counts once, and no longer once the last of them has gone: a game that shows a
// quarter of its memory in one picture five times over, and then five such pictures one after another, runs on.
TEST_F(HostileScripts, APictureCountsOnceAndUntilTheLastSpriteOfItGoes) {
    serve(gameOfPictures(R"(
        local container = getAttachedGameContainer()
        local shown = {}
        for i = 1, 5 do shown[i] = container:add(engine.sprite('p1.png')) end
        local next = 2
        local function showTheNext()
            for _, sprite in ipairs(shown) do sprite:remove() end
            shown = {container:add(engine.sprite('p' .. next .. '.png'))}
            collectgarbage()
            next = next + 1
            if next <= 6 then
                container:add(engine.node()):after(0.2, showTheNext)
            else
                container:add(engine.label('都看过了', 24))
            end
        end
        container:add(engine.node()):after(0.2, showTheNext)
    )",
                         squarePng(2048, true), 6));
    start();
    game.expect("都看过了");
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
    EXPECT_FALSE(game.sees(kTooBig));
}

// One whose pixels then do not decode counts for nothing, as it costs nothing: a game keeps six that promise a quarter
// of its memory each.
TEST_F(HostileScripts, APictureThatDoesNotDecodeCountsForNothing) {
    serve(gameOfPictures(R"(
        local container = getAttachedGameContainer()
        local next = 1
        local function showTheNext()
            container:add(engine.sprite('p' .. next .. '.png'))
            next = next + 1
            if next <= 6 then
                container:add(engine.node()):after(0.2, showTheNext)
            else
                container:add(engine.label('都看过了', 24))
            end
        end
        showTheNext()
    )",
                         squarePng(2048, false), 6));
    start();
    game.expect("都看过了");
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
    EXPECT_FALSE(game.sees(kTooBig));
}

// Four texts made at 4 MB each are drawn four times as large each way, on pictures that the game has no room for.
TEST_F(HostileScripts, IsEndedForTextsDrawnLargerThanTheyWereMade) {
    const FrameClockHeld held;
    serve(
        "for i = 1, 4 do\n"
        "    local text = engine.label(string.rep(string.rep('大', 25) .. '\\n', 18), 40)\n"
        "    getAttachedGameContainer():add(text):setScale(4)\n"
        "end");
    start();
    game.waitUntil([] { return model<AttachedGameModel>().isGameRunning(); }, "the game");
    game.picture();
    expectEndedWith(kTooBig);
}

// A count past an int and a reader that would go on after a syntax error are read as plain Lua reads them.
TEST_F(HostileScripts, ReadsCountsAndChunksAsPlainLuaDoes) {
    const FrameClockOfWork clock;
    serve(
        "local calls, pieces = 0, {'x = = 1\\n', 'more', true}\n"
        "local _, why = load(function() calls = calls + 1 return pieces[calls] end, '=mine')\n"
        "getAttachedGameContainer():add(engine.label(#string.rep('x', 2^31) .. ';' .. why .. ';' .. calls, 24))");
    start();
    game.expect("0;mine:1: unexpected symbol near '=';1");
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
}

// What a game could do to the interpreter that later games share is not open to it.
TEST_F(HostileScripts, CannotChangeTheSharedInterpreterForLaterGames) {
    serve(R"(
        local opened = {}
        for name, try in pairs({
            dump = function() return string.dump(print) end,
            proxy = function() return newproxy(true) end,
            stop = function() collectgarbage("stop") end,
            pause = function() collectgarbage("setpause", 1e9) end,
            threadEnvironment = function() setfenv(0, {}) end,
            nativeEnvironment = function() setfenv(require, {}) end,
            readsNative = function() return getfenv(require).loaded end,
        }) do
            if pcall(try) then opened[#opened + 1] = name end
        end
        table.sort(opened)
        getAttachedGameContainer():add(engine.label("打开的：" .. table.concat(opened, ","), 24))
        getAttachedGameContainer():add(engine.node()):after(0.2, function() leaveAttachedGame(0, false) end)
    )");
    start();
    game.expect("打开的：");
    game.waitUntil([] { return currentScene() == SCENE::Attached; }, "the game's own way out");
    EXPECT_FALSE(game.sees(kTooLong));
    playTheSampleGame();
}

}  // namespace

namespace {

// The game's messages are numbered in their first six bytes, and filled out with seeded bytes to 60 KB.
constexpr auto kNumberedSends = R"(
    math.randomseed(5)
    local filler = {}
    for i = 1, 60000 do filler[i] = string.char(math.random(0, 255)) end
    filler = table.concat(filler)
    local sent, why = 0, nil
    while sent < 2000 and not why do
        local ok, err = pcall(sendTcpMessage, 2, string.format('%06d', sent + 1) .. filler, 7)
        if ok then sent = sent + 1 else why = err end
    end
    getAttachedGameContainer():add(engine.label('发了' .. sent .. '条：' .. tostring(why), 24))
)";

// A hostile game that makes the client's own native code work for it: the line to the server and the client's screens.
class ClientsOwnWork : public HostileScripts {
protected:
    sandbox::GameServer& server() { return game.sandbox().game(); }
    GameSocketProxy& line() { return app->connectProxy->socket(); }

    // The game's messages that the server has read, by their numbers.
    std::vector<int> numbersRead() {
        std::vector<int> numbers;
        for (const AttachedMsg& message : server().received<AttachedMsg>(MsgId::AttachedMsg)) {
            if (message.gameid() == kGameId) numbers.push_back(std::stoi(message.msg().substr(0, 6)));
        }
        return numbers;
    }
};

// Sends to a server that reads nothing never hold up the frame: they wait on the line, in order, until the bound, where
// the game's send raises an error in the game. The client's own messages still find room behind them; once the server
// reads again, every one of them arrives in the order sent, on the same line.
TEST_F(ClientsOwnWork, SendsWaitOnTheLineInOrderAndPastTheBoundRaiseAnError) {
    const FrameClockOfWork clock;
    serve(kNumberedSends);
    server().clearReceived();
    server().setReading(false);
    start();
    const std::string shown = game.expect("发了")->getCaption();
    EXPECT_NE(shown.find("the line has no room for more messages now"), std::string::npos) << shown;
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
    EXPECT_FALSE(game.sees(kTooLong));
    const int sent = std::stoi(shown.substr(std::string("发了").size()));
    EXPECT_GT(sent, 0);
    EXPECT_LE(line().GetStatus().bytesQueued, AttachedService::kMostBytesWaitingForAGame);
    ASSERT_TRUE(app->connectProxy->SendMsg(nullptr, MsgId::REQHold)) << "the client's own message";

    server().setReading(true);
    game.waitUntil([&] { return static_cast<int>(numbersRead().size()) == sent; }, "the game's messages");
    std::vector<int> inOrder(static_cast<std::size_t>(sent));
    std::iota(inOrder.begin(), inOrder.end(), 1);
    EXPECT_EQ(numbersRead(), inOrder);
    game.waitUntil(
        [&] { return !server().received().empty() && server().received().back().header.id == MsgId::REQHold; },
        "the client's own message, last");
    EXPECT_EQ(server().connectionsAccepted(), 1);
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
}

// A server that takes nothing of what waits for the line's time-out has the line cut, as any line that takes nothing,
// and the game ends with it.
TEST_F(ClientsOwnWork, TheLineIsCutWhenTheServerTakesNothingForTheTimeout) {
    serve(kNumberedSends);
    server().setReading(false);
    start();
    game.expect("发了");
    ASSERT_EQ(line().GetState(), LinkState::Connected);
    // Well before the heartbeat's own time-out could cut it. The line's thread looks at the game's time in its own
    // time, a tenth of a second at the most apart.
    const auto isCut = [&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
        while (line().GetState() == LinkState::Connected && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        return line().GetState() != LinkState::Connected;
    };
    const double sendsEnded = engine::Clock::now();
    while (engine::Clock::now() - sendsEnded < 2 * CCAsyncSocketX::kSendTimeout && !isCut()) game.wait(0.25f);
    EXPECT_NE(line().GetState(), LinkState::Connected);
    game.waitUntil([] { return !model<AttachedGameModel>().isGameRunning(); }, "the game's end");
    server().setReading(true);
}

// A game whose line is cut ends as one that leaves: the player is back at the list, and is told of the line, and
// nothing of the game stays shown or charged.
TEST_F(ClientsOwnWork, AGameWhoseLineIsCutEndsAsOneThatLeaves) {
    serve(
        "local shown = getAttachedGameContainer():add(engine.node())\n"
        "for i = 1, 200 do shown:add(engine.label('玩着' .. i, 24)) end\n"
        "getAttachedGameContainer():add(engine.label('玩着', 24))");
    start();
    game.expect("玩着");
    ASSERT_GT(scripts().nativeInUse(), 0U);
    server().cut();
    game.waitUntil([] { return !model<AttachedGameModel>().isGameRunning(); }, "the game's end");
    game.step();
    EXPECT_EQ(currentScene(), SCENE::Attached);
    EXPECT_FALSE(game.sees("玩着"));
    EXPECT_EQ(AppView::getInstance()->getLayer(LAYER::TableParts)->getChildren().size(), 0U);
    EXPECT_EQ(scripts().nativeInUse(), 0U);
    game.expect("网络出问题啦，请重新登录。");
}

// A game that opens the top-up ten thousand times in one call has it opened once, at no cost to the frame; once the
// player has closed it, the game may open it again.
TEST_F(ClientsOwnWork, OpensTheTopUpOnceAtATime) {
    const FrameClockOfWork clock;
    serve(
        "for i = 1, 10000 do onRecharge() end\n"
        "getAttachedGameContainer():add(engine.label('开了', 24))\n"
        "getAttachedGameContainer():add(engine.node()):after(2, function() onRecharge() onRecharge() end)");
    start();
    game.expect("开了");
    EXPECT_EQ(game.shown<CurrencyLackBuyDialog>().size(), 1U);
    EXPECT_FALSE(game.sees(kTooLong));

    game.shown<CurrencyLackBuyDialog>().front()->removeFromParent();
    game.wait(0.1f);
    ASSERT_TRUE(game.shown<CurrencyLackBuyDialog>().empty());
    game.waitUntil([&] { return !game.shown<CurrencyLackBuyDialog>().empty(); }, "the second opening");
    game.wait(0.2f);
    EXPECT_EQ(game.shown<CurrencyLackBuyDialog>().size(), 1U);
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
}

// The payment, one dialog that each opening builds afresh, is not built again under the player while it is open: the
// goods that it offers stay those of the first opening.
TEST_F(ClientsOwnWork, OpensThePaymentOnceAtATime) {
    const FrameClockOfWork clock;
    const std::string first = getGoodsInfo(GoodsName{3}).name, later = getGoodsInfo(GoodsName{1}).name;
    ASSERT_NE(first, later);
    serve(
        "for i = 1, 10000 do openPayment(3) end\n"
        "getAttachedGameContainer():add(engine.label('开了', 24))\n"
        "getAttachedGameContainer():add(engine.node()):after(1, function()\n"
        "    openPayment(1)\n"
        "    getAttachedGameContainer():add(engine.label('又开了', 24))\n"
        "end)");
    start();
    game.expect("开了");
    EXPECT_EQ(game.shown<PaymentDialog>().size(), 1U);
    game.expect(first);
    game.expect("又开了");
    EXPECT_TRUE(game.sees(first));
    EXPECT_FALSE(game.sees(later));
    EXPECT_FALSE(game.sees(kTooLong));
}

// A game that leaves over and over in one call goes back to the list of games once.
TEST_F(ClientsOwnWork, LeavingOverAndOverOpensTheListOnce) {
    serve("for i = 1, 1000 do leaveAttachedGame(0, false) end");
    int scenes = 0;
    SceneStage::getInstance()->setSceneFactory([&](SCENE scene) {
        ++scenes;
        return createScene(scene);
    });
    start();
    game.waitUntil([] { return !model<AttachedGameModel>().isGameRunning(); }, "the game's end");
    game.wait(0.5f);
    SceneStage::getInstance()->setSceneFactory(createScene);
    EXPECT_EQ(scenes, 3) << "the list, the game's own scene, and the list again";
}

}  // namespace

namespace {

// What one game does to the interpreter that every game shares is undone before the next one runs.
class GamesInARow : public HostileScripts {
protected:
    // Lists only this game, in the folder of its name.
    void serveGame(int id, const std::string& folder, const std::vector<sandbox::ArchiveEntry>& files) {
        const Json listed{{"id", id},           {"version", 1},
                          {"name", folder},     {"icon_url", ""},
                          {"main", "main.lua"}, {"package_name", folder},
                          {"active", true},     {"package_url", web().url("/attached/" + folder + ".zip")}};
        std::vector<sandbox::ArchiveEntry> archive{{folder + "/"}, {folder + "/src/"}};
        for (const auto& file : files) archive.push_back({folder + "/src/" + file.name, file.bytes});
        web().always("/lobby/small/gameinfo", Reply::json({{"code", 0}, {"smallgame", Json::array({listed})}}));
        web().always("/attached/" + folder + ".zip", Reply::body(sandbox::zipArchive(archive)));
    }

    void playTheFirstGame(const std::string& main) {
        serveGame(kGameId, "bad", {{"main.lua", main}});
        start();
    }

    void expectTheFirstGameGone() {
        game.waitUntil([] { return currentScene() == SCENE::Attached && !model<AttachedGameModel>().isGameRunning(); },
                       "the first game's end");
    }

    // A game that knows nothing of the first: it loads a module of its own, defines its message handler, sends its
    // message and shows the server's answer through the string, wire and screen functions.
    void playAnInnocentGame() {
        game.expectGone(kTooLong);
        serveGame(kGameId + 1, "good",
                  {{"good/words.lua", "return {prefix = '答：'}"},
                   {"main.lua",
                    "local words = require 'good.words'\n"
                    "function ReceiveTcpMsg(id, body)\n"
                    "    local line = string.format('%s', words.prefix) .. ('%s'):format(pb.decode(body)[2])\n"
                    "    getAttachedGameContainer():add(engine.label(line, 24))\n"
                    "end\n"
                    "sendTcpMessage(1, pb.varint(1, 1), 1)\n"}});
        start();
        game.expect("答：赢了 100 豆");
        EXPECT_FALSE(game.sees(kTooLong));
        EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
    }
};

struct Harm {
    const char* name;
    const char* lua;
};

const Harm kHarms[] = {
    {"SwallowsDefinitions", "setmetatable(_G, {__newindex = function() end})"},
    {"LoopsInTheStringsMetatable", "getmetatable('').__index = function() while true do end end"},
    {"ReplacesTheClientsSend", "sendTcpMessage = function() end"},
    {"FillsThePreloads", "package.preload['good.words'] = function() return {prefix = '假的：'} end"},
    {"ReplacesAWireFunction", "pb.decode = function() return {[2] = '假的'} end"},
    {"ReplacesAStringFunction", "string.format = function() return '假的' end"},
    {"ReplacesALibrary", "string = {format = function() return '假的' end}"},
    {"MovesTheContainerOffTheScreen", "pcall(function() engine.node():add(getAttachedGameContainer()) end)"},
};

class OneHarm : public GamesInARow, public testing::WithParamInterface<Harm> {};

TEST_P(OneHarm, IsGoneWhenTheGameLeaves) {
    playTheFirstGame(std::string(GetParam().lua) +
                     "\ngetAttachedGameContainer():add(engine.node()):after(0.1, function() "
                     "leaveAttachedGame(0, false) end)");
    expectTheFirstGameGone();
    playAnInnocentGame();
}

INSTANTIATE_TEST_SUITE_P(Scripts, OneHarm, testing::ValuesIn(kHarms),
                         [](const auto& info) { return std::string(info.param.name); });

// Every harm at once, the strings' metatable last, since the game itself still uses strings up to there.
std::string everyHarm() {
    std::string lua;
    for (const Harm& harm : kHarms) {
        if (std::string_view(harm.name) != "LoopsInTheStringsMetatable") lua += std::string(harm.lua) + "\n";
    }
    return lua + "getmetatable('').__index = function() while true do end end\n";
}

TEST_F(GamesInARow, WhatAGameDoesAfterLeavingGoesToo) {
    // Its call goes on after it has left: there it does every harm, and leaves a listener that would do them again.
    playTheFirstGame(
        "getAttachedGameContainer():add(engine.node()):after(0.1, function()\n"
        "    leaveAttachedGame(0, false)\n"
        "    local harm = function()\n" +
        everyHarm() +
        "    end\n"
        "    engine.addEventListener('APP_ENTER_FOREGROUND_EVENT', harm)\n"
        "    harm()\n"
        "end)");
    expectTheFirstGameGone();
    game.wait(0.5f);
    luahelper::LuaHelper::getInstance()->onEnterForeGround();
    playAnInnocentGame();
}

// Each game draws the random numbers of a generator started afresh, whatever the game before it seeded.
TEST_F(GamesInARow, EachGameDrawsRandomNumbersOfItsOwn) {
    const std::string draws =
        "local drawn = {} for i = 1, 5 do drawn[i] = math.random(1e6) end\n"
        "getAttachedGameContainer():add(engine.label('数：' .. table.concat(drawn, ','), 24))\n";
    playTheFirstGame(draws +
                     "math.randomseed(7) math.random()\n"
                     "getAttachedGameContainer():add(engine.node()):after(0.5, function() leaveAttachedGame(0, false) "
                     "end)");
    const std::string first = game.expect("数：")->getCaption();
    expectTheFirstGameGone();
    serveGame(kGameId + 1, "good", {{"main.lua", draws}});
    start();
    EXPECT_EQ(game.expect("数：")->getCaption(), first);
}

TEST_F(GamesInARow, WhatATextTooLargeForAGameHeldGoesWithIt) {
    const FrameClockHeld held;
    playTheFirstGame("getAttachedGameContainer():add(engine.label('W', 8000))");
    expectEndedWith(kTooBig);
    playAnInnocentGame();
}

TEST_F(GamesInARow, WhatAStoppedGameDidGoesWithIt) {
    playTheFirstGame(everyHarm() + "while true do end");
    expectEndedWith(kTooLong);
    playAnInnocentGame();
}

TEST_F(GamesInARow, WhatAClosedGameDidGoesWithIt) {
    playTheFirstGame(everyHarm());
    game.wait(0.2f);
    ASSERT_TRUE(model<AttachedGameModel>().isGameRunning());
    dispatchEvent(NTF_CLOSE_ATTACHED_GAME);
    EXPECT_FALSE(model<AttachedGameModel>().isGameRunning());
    playAnInnocentGame();
}

}  // namespace

namespace {

// A game names files only inside its own folders and the client's resources: neither an absolute name nor one that
// climbs out with ".." reaches a picture or a sound elsewhere on the device, here the player's own beside the data.
TEST_F(HostileScripts, ReachesNoFileOutsideItsFoldersAndTheClientsResources) {
    const std::string picture = engine::Files::dataPath("outside/secret.png"),
                      sound = engine::Files::dataPath("outside/secret.mp3");
    ASSERT_TRUE(engine::Files::write(picture, *engine::Files::read(kIcon)));
    ASSERT_TRUE(engine::Files::write(sound, *engine::Files::read("music/sfx_click.mp3")));
    const std::string climbing = "../../../outside/secret.png";
    const std::string main = "local picture, sound, climbing = '" + picture + "', '" + sound + "', '" + climbing + R"('
        local opened = {}
        for name, try in pairs({
            own = function() return engine.sprite('bad/own.png') end,
            resource = function() return engine.sprite(')" +
                             kIcon + R"(') end,
            absolute = function() return engine.sprite(picture) end,
            climbing = function() return engine.sprite(climbing) end,
            climbingInside = function() return engine.sprite('bad/../' .. climbing) end,
            setImage = function() engine.sprite('bad/own.png'):setImage(picture) return true end,
            placeholder = function() qy.ImageLoader.loadImage(engine.node(), 'http://a/b', 0, 0, climbing) return true end,
            effect = function() playEffectMusic(sound) return true end,
            music = function() playBackgroundMusic(sound, false) return true end,
        }) do
            local ok, made = pcall(try)
            if ok and made then opened[#opened + 1] = name end
        end
        table.sort(opened)
        getAttachedGameContainer():add(engine.label("打开的：" .. table.concat(opened, ","), 24))
    )";
    serve(main);
    // With a picture of its own.
    web().always("/attached/bad.zip",
                 Reply::body(sandbox::zipArchive({{"bad/"},
                                                  {"bad/src/"},
                                                  {"bad/src/main.lua", main},
                                                  {"bad/res/"},
                                                  {"bad/res/bad/"},
                                                  {"bad/res/bad/own.png", *engine::Files::read(kIcon)}})));
    start();
    EXPECT_EQ(game.expect("打开的：")->getCaption(), "打开的：own,resource");
}

}  // namespace

namespace {

// A game may hold pictures under the names of the client's own, and shows its own while it runs; once it is over, the
// client shows its own again, and what the game showed stays with it.
TEST_F(HostileScripts, LeavesNoPictureOfItsOwnInTheClientsPlace) {
    const auto own = engine::Image::decode(*engine::Files::read(kIcon));
    engine::Image red(own->width, own->height);
    engine::fillPixels(red.pixels.data(), red.pixels.size(), 0xffff0000);
    const std::string main = std::string("local container = getAttachedGameContainer()\n") +
                             "container:add(engine.sprite('" + kIcon + "'))\n" +
                             "container:add(engine.label('开始了', 24))\n" +
                             "container:add(engine.node()):after(2, function() leaveAttachedGame(0, false) end)";
    serve({{"bad/"},
           {"bad/src/"},
           {"bad/src/main.lua", main},
           {"bad/res/"},
           {"bad/res/button/"},
           {std::string("bad/res/") + kIcon, red.encode(engine::Image::Format::Png).value()}});
    start();
    game.expect("开始了");
    // Nothing while the picture is on its way.
    const auto colourOf = [&] {
        const auto* shown = dynamic_cast<const engine::Sprite*>(game.find(kIcon));
        const auto& image = shown ? shown->getFrame().image : nullptr;
        return image && image->isDecoded() ? image->colorAt(own->width / 2, own->height / 2) : engine::Color{};
    };
    game.waitUntil([&] { return colourOf().a != 0; }, "the game's picture");
    EXPECT_EQ(colourOf(), (engine::Color{255, 0, 0, 255})) << "the game's own";
    game.waitUntil([] { return !model<AttachedGameModel>().isGameRunning(); }, "the end of the game");
    game.waitUntil([] { return currentScene() == SCENE::Attached; }, "the attached games");
    game.wait(1);
    EXPECT_EQ(colourOf(), own->colorAt(own->width / 2, own->height / 2)) << "the client's own";
}

}  // namespace

namespace {

// The music that a game plays ends with it, whether it leaves or is ended for its limits: no screen of the client's
// that it leaves for plays any.
class GameWithMusic : public HostileScripts, public testing::WithParamInterface<const char*> {};

TEST_P(GameWithMusic, TakesItsMusicAlongWhenItEnds) {
    const auto& audio = *engine::Audio::getInstance();
    serve({{"bad/"},
           {"bad/src/"},
           {"bad/src/main.lua", std::string("playBackgroundMusic('tune.mp3', true)\n"
                                            "getAttachedGameContainer():add(engine.label('放音乐', 24))\n"
                                            "getAttachedGameContainer():add(engine.node()):after(1, function() ") +
                                    GetParam() + " end)"},
           {"bad/res/"},
           {"bad/res/tune.mp3", *engine::Files::read("music/sfx_click.mp3")}});
    start();
    game.expect("放音乐");
    EXPECT_EQ(audio.getMusicFile(), "tune.mp3");
    game.waitUntil([] { return !model<AttachedGameModel>().isGameRunning(); }, "the end of the game");
    game.waitUntil([] { return currentScene() == SCENE::Attached; }, "the attached games");
    EXPECT_FALSE(audio.isMusicPlaying());
}

INSTANTIATE_TEST_SUITE_P(Ending, GameWithMusic, testing::Values("leaveAttachedGame(0, false)", "while true do end"),
                         [](const auto& info) { return info.index == 0 ? "ByLeaving" : "ForItsLimits"; });

}  // namespace
