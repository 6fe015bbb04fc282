#include "App/Framework/AppView.h"
#include "App/Script/LuaHelper.h"
#include "Game/Model/OnlineModel.h"
#include "Shared/Events/AttachedGameEvents.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "Tests/SideGames/DownloadedGameFixture.h"

// Games that nest, fill and empty the client's nodes, and games that go on after they have left.
namespace {

engine::Node& container() {
    return *AppView::getInstance()->getLayer(LAYER::TableParts);
}

class GameOfNodes : public DownloadedGameTest {
protected:
    // Lists one game whose main script is this, downloads it and starts it.
    void play(const std::string& main) {
        serve(main);
        start();
    }

    // The game has gone by itself, and nothing that it made stays: not on the list's screen, not charged.
    void expectGoneWithAllItMade() {
        game.waitUntil([] { return currentScene() == SCENE::Attached && !model<AttachedGameModel>().isGameRunning(); },
                       "the game's own way out");
        game.waitUntil([] { return scripts().nativeInUse() == 0; }, "what the game made to be freed");
        EXPECT_EQ(container().getChildCount(), 0);
        EXPECT_FALSE(game.sees(kTooLong));
        EXPECT_EQ(scripts().stopped(), luahelper::ScriptStop::None);
        EXPECT_LT(scripts().memoryInUse(), scripts().limits().memoryBytes / 4);
        EXPECT_TRUE(scripts().runString("return 1"));
    }
};

// Every walk of the scene goes down as deep as the nodes nest: drawing, the picture of the old scene, taps, leaving
// the scene and freeing. A game nests as deep as it may, from the top and from the bottom, and then no deeper.
TEST_F(GameOfNodes, NestsNoDeeperThanEveryWalkOfTheSceneSurvives) {
    play(R"(
        local container = getAttachedGameContainer()
        -- From below, the deepest first: a text on a button that leaves the game.
        local top = engine.label('深处', 24)
        top:setPosition(100, 50)
        local button = engine.button(function() leaveAttachedGame(0, false) end, 200, 100)
        button:setPosition(400, 300)
        button:add(top)
        top = button
        local levels, ok, why = 2, true, nil
        while ok and levels < 40000 do
            local above = engine.node()
            ok, why = pcall(above.add, above, top)
            if ok then top, levels = above, levels + 1 end
        end
        container:add(top)
        -- From above: a chain of 150 goes under the 50th level, but not under the 100th.
        local level50, level100 = container, container
        for i = 1, 100 do
            level100 = level100:add(engine.node())
            if i == 50 then level50 = level100 end
        end
        local other = engine.node()
        for i = 2, 150 do
            local above = engine.node()
            above:add(other)
            other = above
        end
        local deepFits = pcall(level100.add, level100, other)
        local shallowFits = pcall(level50.add, level50, other)
        why = tostring(why):match('nodes may not nest more than %d+ deep') or tostring(why)
        container:add(engine.label(table.concat({'套了 ' .. levels .. ' 层', why, tostring(deepFits),
            tostring(shallowFits)}, '；'), 24)):setPosition(300, 600)
    )");
    game.expect("套了 200 层；nodes may not nest more than 200 deep；false；true");
    ASSERT_NE(game.picture(), nullptr);
    game.tap("深处");
    expectGoneWithAllItMade();
}

// A game fills a node with 110,000 others, as many as its memory holds, ten thousand a frame, and then ends so.
std::string fillsAndThen(const std::string& holder, const std::string& ending) {
    return R"(
        local container = getAttachedGameContainer()
        local holder = )" +
           holder + R"(
        local made = 0
        local function fill()
            for i = 1, 10000 do holder:add(engine.node()) end
            made = made + 10000
            if made < 110000 then return holder:after(0.05, fill) end
            )" +
           ending + R"(
        end
        fill()
    )";
}

// Emptying a node takes as long as its children are many, not as their square, which would pass the frame's time.
TEST_F(GameOfNodes, EmptiesANodeOfAHundredThousandAtOnce) {
    play(fillsAndThen("container:add(engine.node())",
                      "holder:removeAllChildren() container:add(engine.label('清空了', 24))"));
    game.expect("清空了");
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
    EXPECT_FALSE(game.sees(kTooLong));
}

// The client empties the container as the game leaves.
TEST_F(GameOfNodes, LeavesHoldingAHundredThousand) {
    play(fillsAndThen("container", "leaveAttachedGame(0, false)"));
    expectGoneWithAllItMade();
}

// Each leaves from a call of its own, catches what it can, and would then make nodes, texts and a listener.
const NamedScript kWaysOut[] = {
    {"FromTheMainScript", "leaveAttachedGame(0, false) stay()"},
    {"UnderProtectedCalls", "pcall(pcall, leaveAttachedGame, 0, false) stay()"},
    {"FromACoroutine",
     "local co = coroutine.create(function() leaveAttachedGame(0, false) stay() end)\n"
     "coroutine.resume(co) stay()"},
    {"FromACoroutineThatCatchesIt",
     "local co = coroutine.create(function() pcall(leaveAttachedGame, 0, false) stay() coroutine.yield() stay() end)\n"
     "for i = 1, 3 do pcall(coroutine.resume, co) stay() end"},
    {"FromAWrappedCoroutine", "pcall(coroutine.wrap(function() leaveAttachedGame(0, false) stay() end)) stay()"},
    {"FromAnErrorHandler",
     "xpcall(function() error('出错') end, function() leaveAttachedGame(0, false) stay() end) stay()"},
    {"FromATimer",
     "getAttachedGameContainer():add(engine.node()):after(0.1, function()\n"
     "    pcall(leaveAttachedGame, 0, false) stay()\n"
     "end)"},
    {"FromTheServersAnswer",
     "function ReceiveTcpMsg() pcall(leaveAttachedGame, 0, false) stay() end\n"
     "sendTcpMessage(1, pb.varint(1, 1), 1)"},
    {"FromASortsComparison",
     "pcall(table.sort, {3, 2, 1}, function(a, b) pcall(leaveAttachedGame, 0, false) stay() return a < b end)\n"
     "stay()"},
    {"FromATextsConversion",
     "print(setmetatable({}, {__tostring = function() pcall(leaveAttachedGame, 0, false) stay() return '' end}))\n"
     "stay()"},
};

class LeavingGame : public GameOfNodes, public testing::WithParamInterface<NamedScript> {};

// Once a game has left, none of its code runs again, as for a game that was stopped.
TEST_P(LeavingGame, RunsNoFurtherAndTakesAllItMadeAlong) {
    play(std::string(R"(
        local function stay()
            local container = getAttachedGameContainer()
            for i = 1, 70 do container:add(engine.node()) end
            for i = 1, 50 do container:add(engine.label('还在', 24)) end
            kept = engine.label('还在', 24)
            engine.addEventListener('APP_ENTER_FOREGROUND_EVENT', function()
                getAttachedGameContainer():add(engine.label('还在', 24))
            end)
        end
    )") + GetParam().main);
    expectGoneWithAllItMade();
    luahelper::LuaHelper::getInstance()->onEnterForeGround();
    EXPECT_FALSE(game.sees("还在"));
    EXPECT_EQ(container().getChildCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Leaving, LeavingGame, testing::ValuesIn(kWaysOut), nameOfScript);

}  // namespace
