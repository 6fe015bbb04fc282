#pragma once

// Games that make the client walk, empty or keep many nodes for them, for the benchmarks of hostile games.

// A chain of nodes made from below, one level at a time, until the client refuses the next, then shown.
inline constexpr auto kNestsNodesDeep = R"(
    local top, ok = engine.node(), true
    for i = 2, 40000 do
        local above = engine.node()
        ok = pcall(above.add, above, top)
        if not ok then break end
        top = above
    end
    getAttachedGameContainer():add(top)
)";

// 110,000 nodes, as many as the game's memory holds, ten thousand a frame, into one node that is then emptied.
inline constexpr auto kEmptiesANodeOfAHundredThousand = R"(
    local holder = getAttachedGameContainer():add(engine.node())
    local made = 0
    local function fill()
        for i = 1, 10000 do holder:add(engine.node()) end
        made = made + 10000
        if made < 110000 then return holder:after(0.05, fill) end
        holder:removeAllChildren()
    end
    fill()
)";

// The same straight into the container, and then the game leaves.
inline constexpr auto kLeavesHoldingAHundredThousandNodes = R"(
    local container = getAttachedGameContainer()
    local made = 0
    local function fill()
        for i = 1, 10000 do container:add(engine.node()) end
        made = made + 10000
        if made < 110000 then return container:after(0.05, fill) end
        leaveAttachedGame(0, false)
    end
    fill()
)";

// It leaves from a coroutine, and would then make nodes and texts in the coroutine and in the main script.
inline constexpr auto kMakesNodesAfterLeaving = R"(
    local function make()
        local container = getAttachedGameContainer()
        for i = 1, 35 do container:add(engine.node()) end
        for i = 1, 25 do container:add(engine.label(string.rep('还在', 200), 24)) end
    end
    local co = coroutine.create(function() pcall(leaveAttachedGame, 0, false) make() end)
    coroutine.resume(co)
    make()
)";
