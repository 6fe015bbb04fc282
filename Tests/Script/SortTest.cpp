#include <cmath>

#include "Tests/Script/ScriptFixture.h"

namespace {

// Sorts a table of records {key, id} by the order given, and describes the outcome: the error, or the keys in their
// new order, with a note where the ids are not those of the input, each once.
constexpr auto kDescribe = R"(
function sortedKeys(records, order)
    local copy = {}
    for i, record in ipairs(records) do copy[i] = record end
    local ok, why = pcall(table.sort, copy, order)
    if not ok then return 'error: ' .. tostring(why) end
    local keys, seen = {}, {}
    for i, record in ipairs(copy) do
        keys[i] = tostring(record.key)
        seen[record.id] = (seen[record.id] or 0) + 1
    end
    for i = 1, #records do
        if seen[records[i].id] ~= 1 then return 'not a permutation of the input' end
    end
    return #copy .. ': ' .. table.concat(keys, ' ')
end
function records(keys)
    local made = {}
    for i, key in ipairs(keys) do made[i] = setmetatable({key = key, id = i}, byKey) end
    return made
end
byKey = {__lt = function(a, b) return a.key < b.key end}
function sortedValues(values, order)
    local ok, why = pcall(table.sort, values, order)
    if not ok then return 'error: ' .. tostring(why) end
    for i = 1, #values do values[i] = tostring(values[i]) end
    return table.concat(values, ' ')
end
)";

class Sorting : public BesidePlainInterpreter {
protected:
    Sorting() : BesidePlainInterpreter(kDescribe) {}
};

TEST_F(Sorting, AgreesWithTheInterpretersOwn) {
    lua_getglobal(plain, "table");
    lua_getfield(plain, -1, "sort");
    lua_getglobal(state(), "table");
    lua_getfield(state(), -1, "sort");
    EXPECT_NE(lua_tocfunction(state(), -1), lua_tocfunction(plain, -1)) << "sort is the scripts' own";
    lua_pop(plain, 2);
    lua_pop(state(), 2);

    const char* const cases[] = {
        // values, which sort to one order only
        "sortedValues({})",
        "sortedValues({1})",
        "sortedValues({2, 1})",
        "sortedValues({3, 1, 2}, function(a, b) return a > b end)",
        "sortedValues({5, 3, 5, 1, 3, 5, 0, -2, 1e300, -1e300, 0.5})",
        "sortedValues({'b', 'a', 'ab', '', 'B', 'a\\0b', 'a\\0a', 'ba'})",
        "sortedValues({'x', 'y', 'z', 'w'}, nil)",
        "sortedValues(setmetatable({3, 2, 1}, {__index = function() return 0 end}))",
        // errors: of the arguments, of comparing, of the order function, and orders that contradict themselves
        "select(2, pcall(table.sort))",
        "select(2, pcall(function() table.sort(5) end))",
        "select(2, pcall(function() table.sort('abc') end))",
        "select(2, pcall(function() table.sort({}, 5) end))",
        "select(2, pcall(function() table.sort({}, {}) end))",
        "sortedValues({{}, {}, {}})",
        "sortedValues({true, false})",
        "sortedValues({3, 2, 1}, function(a, b) error('no order') end)",
        "sortedValues({3, 2, 1}, function() return true end)",
    };
    for (const char* expression : cases) {
        const std::string chunk = std::string("return tostring(") + expression + ")";
        EXPECT_EQ(returnedText(state(), chunk), returnedText(plain, chunk)) << expression;
    }
    // Where an order that is not strict leads the interpreter's sort past the end of the table, it fails; ours sorts.
    const std::string notStrict = "return sortedValues({3, 1, 3, 2, 2, 1, 3, 3, 1}, function(a, b) return a <= b end)";
    EXPECT_EQ(returnedText(state(), notStrict), "1 1 1 2 2 3 3 3 3");
    EXPECT_NE(returnedText(plain, notStrict).find("error: "), std::string::npos);
}

// Seeded random keys with many ties, sorted by `<` of their metatable, by an order function, and by one in reverse:
// the keys come out in the same order, and each record once.
TEST_F(Sorting, AgreesOnRandomTables) {
    for (const int size : {4, 5, 7, 16, 33, 100, 1000}) {
        for (const int range : {2, 10, 1000000}) {
            const std::string keys = "local keys, seed = {}, " + std::to_string(size * 7 + range) + "\nfor i = 1, " +
                                     std::to_string(size) +
                                     " do seed = (seed * 1103515245 + 12345) % 2147483648 keys[i] = seed % " +
                                     std::to_string(range) + " end\n";
            for (const char* sort :
                 {"sortedKeys(records(keys))", "sortedKeys(records(keys), function(a, b) return a.key < b.key end)",
                  "sortedKeys(records(keys), function(a, b) return a.key > b.key end)", "sortedValues(keys)"}) {
                const std::string chunk = keys + "return " + sort;
                const std::string ours = returnedText(state(), chunk);
                EXPECT_EQ(ours, returnedText(plain, chunk)) << size << " keys below " << range << ": " << sort;
                EXPECT_EQ(ours.find("error"), ours.npos) << ours;
            }
        }
    }
}

// An order made against the interpreter's quicksort: a first sort decides how the values compare only as it asks,
// each time so that the partition is as bad as can be, and the order that it forces on them is sorted again.
TEST_F(Sorting, TakesNLogNComparisonsOfAnOrderMadeToBeQuadratic) {
    constexpr int kSize = 4000;
    const std::string counted = R"(
        local n, crafted = ...
        local copy, count = {}, 0
        for i = 1, n do copy[i] = crafted[i] end
        table.sort(copy, function(a, b) count = count + 1 return a < b end)
        for i = 2, n do assert(copy[i - 1] < copy[i]) end
        return tostring(count))";
    const std::string made = R"(
        local n = ...
        local value, unknown, known, candidate, indices = {}, n + 1, 0, nil, {}
        for i = 1, n do value[i], indices[i] = unknown, i end
        table.sort(indices, function(x, y)
            if value[x] == unknown and value[y] == unknown then
                known = known + 1
                if x == candidate then value[x] = known else value[y] = known end
            end
            if value[x] == unknown then candidate = x elseif value[y] == unknown then candidate = y end
            return value[x] < value[y]
        end)
        return value)";
    ASSERT_EQ(luaL_loadstring(plain, made.c_str()), 0);
    lua_pushinteger(plain, kSize);
    ASSERT_EQ(lua_pcall(plain, 1, 1, 0), 0) << lua_tostring(plain, -1);
    std::string crafted = "crafted = {";
    for (int i = 1; i <= kSize; ++i) {
        lua_rawgeti(plain, -1, i);
        crafted += std::to_string(lua_tointeger(plain, -1)) + ",";
        lua_pop(plain, 1);
    }
    crafted += "}";
    lua_pop(plain, 1);
    ASSERT_TRUE(run(crafted));
    ASSERT_EQ(luaL_dostring(plain, crafted.c_str()), 0);

    const auto comparisons = [&counted](lua_State* state) {
        luaL_loadstring(state, counted.c_str());
        lua_pushinteger(state, kSize);
        lua_getglobal(state, "crafted");
        if (lua_pcall(state, 2, 1, 0) != 0) return std::string(lua_tostring(state, -1));
        std::string count = lua_tostring(state, -1);
        lua_pop(state, 1);
        return count;
    };
    EXPECT_GT(std::stod(comparisons(plain)), kSize * kSize / 8.0) << "the interpreter's own sort is quadratic on it";
    EXPECT_LT(std::stod(comparisons(state())), 2 * kSize * std::log2(kSize));
    EXPECT_TRUE(run("table.sort(crafted) for i = 2, #crafted do assert(crafted[i - 1] < crafted[i]) end"));
}

// Distinct values in a seeded order, and whether a table holds each of them once.
constexpr auto kShuffled = R"(
function shuffled(n, seed)
    local t = {}
    for i = 1, n do t[i] = i end
    for i = n, 2, -1 do
        seed = (seed * 16807) % 2147483647
        local j = seed % i + 1
        t[i], t[j] = t[j], t[i]
    end
    return t
end
function keptOnce(t, n)
    local seen = {}
    for i = 1, n do
        local value = type(t[i]) == 'table' and t[i].key or t[i]
        if value == nil or seen[value] then return 'element ' .. i .. ' is ' .. tostring(value) end
        seen[value] = true
    end
    if t[n + 1] ~= nil then return 'an element past the end' end
    return 'kept'
end
function inOrder(t, n)
    for i = 2, n do
        if t[i].key < t[i - 1].key then return 'out of order at ' .. i end
    end
    return 'kept'
end
)";

// A sort ended by an error at comparison k, for every k of a sort or for a stride of them: the order function raises,
// or `<` does in the elements' metatable. The table keeps each element once, and the sort that ends by itself sorts.
TEST_F(ScriptTest, ASortEndedByAnErrorKeepsEveryElementOnce) {
    ASSERT_TRUE(run(kShuffled));
    ASSERT_TRUE(run(R"(
        failing = {__lt = function(a, b) onCompare() return a.key < b.key end}
        function endedAt(n, stride, byMetatable)
            local k = 1
            while true do
                local t, count = shuffled(n, n + k), 0
                onCompare = function()
                    count = count + 1
                    if count == k then error('ended') end
                end
                local ok
                if byMetatable then
                    for i = 1, n do t[i] = setmetatable({key = t[i]}, failing) end
                    ok = pcall(table.sort, t)
                else
                    ok = pcall(table.sort, t, function(a, b) onCompare() return a < b end)
                end
                local kept = keptOnce(t, n)
                if kept ~= 'kept' then return kept .. ' once comparison ' .. k .. ' failed' end
                if ok then
                    for i = 1, n do t[i] = type(t[i]) == 'table' and t[i] or {key = t[i]} end
                    return inOrder(t, n)
                end
                k = k + stride
            end
        end)"));
    for (const char* sizes : {"4, 1", "5, 1", "9, 1", "40, 1", "186, 1", "1000, 97"}) {
        for (const char* by : {"false", "true"}) {
            EXPECT_EQ(eval(std::string("endedAt(") + sizes + ", " + by + ")"), "kept")
                << sizes << " by metatable " << by;
        }
    }
}

// A sort stopped at comparison k, in its order function or in `<`, for more comparisons or memory than a call may
// take: what the script held stays, each element once.
TEST_F(ScriptTest, ASortStoppedKeepsEveryElementOnce) {
    ASSERT_TRUE(run(kShuffled));
    for (const char* stop :
         {"while true do end", "local hog = {} while true do hog[#hog + 1] = string.rep('x', 2^20) .. #hog end"}) {
        for (const int k : {1, 2, 150, 1001, 1800}) {
            const std::string prepared =
                "t, count = shuffled(300, 5), 0\n"
                "function onCompare()\n"
                "    count = count + 1\n"
                "    if count == " +
                std::to_string(k) + " then " + stop +
                " end\n"
                "end\n";
            for (const char* sort : {"table.sort(t, function(a, b) onCompare() return a < b end)",
                                     "local stopping = {__lt = function(a, b) onCompare() return a.key < b.key end}\n"
                                     "for i = 1, 300 do t[i] = setmetatable({key = t[i]}, stopping) end\n"
                                     "table.sort(t)"}) {
                log.clear();
                EXPECT_FALSE(run(prepared + sort)) << k << ": " << sort;
                EXPECT_TRUE(logged("the scripts were stopped")) << k << ": " << sort;
                EXPECT_EQ(eval("keptOnce(t, 300)"), "kept") << k << ": " << sort;
            }
        }
    }
    EXPECT_FALSE(
        run("collectgarbage() t = shuffled(100000, 9) while true do table.sort(t) t[1], t[#t] = t[#t], t[1] end"));
    EXPECT_EQ(eval("keptOnce(t, 100000)"), "kept");
}

// Orders that are not strict, by keys with many ties: plain Lua's sort fails for many of these tables, ours sorts
// every one of them, each element once.
TEST_F(ScriptTest, ASortByAnOrderThatIsNotStrictSorts) {
    ASSERT_TRUE(run(kShuffled));
    ASSERT_TRUE(run(R"(
        function trials(order, reversed)
            local seed = 7
            for trial = 1, 400 do
                local n = 4 + trial % 60
                local t = shuffled(n, trial)
                for i = 1, n do
                    seed = (seed * 16807) % 2147483647
                    t[i] = {key = t[i], rank = seed % (1 + trial % 5)}
                end
                local ok, why = pcall(table.sort, t, order)
                if not ok then return 'trial ' .. trial .. ': ' .. why end
                local kept = keptOnce(t, n)
                if kept ~= 'kept' then return 'trial ' .. trial .. ': ' .. kept end
                for i = 2, n do
                    local earlier, later = t[i - 1].rank, t[i].rank
                    if reversed then earlier, later = later, earlier end
                    if later < earlier then return 'trial ' .. trial .. ': out of order at ' .. i end
                end
            end
            return 'sorted'
        end)"));
    EXPECT_EQ(eval("trials(function(a, b) return a.rank <= b.rank end)"), "sorted");
    EXPECT_EQ(eval("trials(function(a, b) return a.rank >= b.rank end, true)"), "sorted");
}

// Orders that contradict themselves end, in some order, with each element once.
TEST_F(ScriptTest, ASortByAnOrderThatContradictsItselfEnds) {
    ASSERT_TRUE(run(kShuffled));
    for (const char* order : {"function() return true end", "function(a, b) return a ~= b end",
                              "function() seed = (seed * 16807) % 2147483647 return seed % 2 == 0 end",
                              "function(a, b) return (a + b) % 3 == 0 end"}) {
        for (const int size : {2, 3, 4, 5, 17, 300, 5000}) {
            const std::string chunk = "seed = 3\nlocal t = shuffled(" + std::to_string(size) +
                                      ", 11)\n"
                                      "local ok, why = pcall(table.sort, t, " +
                                      order + ")\nsorted = ok and keptOnce(t, " + std::to_string(size) + ") or why";
            EXPECT_TRUE(run(chunk)) << chunk;
            EXPECT_EQ(eval("sorted"), "kept") << chunk;
        }
    }
}

// The same kind of order made against our own sort as it sorts, each partition as bad as can be until the heapsort
// takes over; and the order that it forces, sorted again by `<` more often than a quadratic sort could in one call.
TEST_F(ScriptTest, ASortTakesNLogNComparisonsOfAnOrderMadeAgainstItself) {
    constexpr int kSize = 4000;
    ASSERT_TRUE(run("local n = " + std::to_string(kSize) + R"(
        local value, unknown, known, candidate, indices, count = {}, n + 1, 0, nil, {}, 0
        for i = 1, n do value[i], indices[i] = unknown, i end
        table.sort(indices, function(x, y)
            count = count + 1
            if value[x] == unknown and value[y] == unknown then
                known = known + 1
                if x == candidate then value[x] = known else value[y] = known end
            end
            if value[x] == unknown then candidate = x elseif value[y] == unknown then candidate = y end
            return value[x] < value[y]
        end)
        for i = 2, n do assert(value[indices[i - 1]] < value[indices[i]]) end
        comparisons, made = count, value)"));
    EXPECT_LT(std::stod(eval("comparisons")), 4 * kSize * std::log2(kSize));
    EXPECT_TRUE(run(R"(
        for round = 1, 60 do
            local copy = {}
            for i = 1, #made do copy[i] = made[i] end
            table.sort(copy)
            for i = 2, #copy do assert(copy[i - 1] < copy[i]) end
        end)"))
        << testing::PrintToString(log);
}

// Each chunk sorts for far more comparisons than one call may run, under pcall, without an instruction of its own:
// by `<` and by a native order function.
TEST_F(ScriptTest, ASortThatComparesTooMuchIsStoppedAsALoopIs) {
    for (const char* chunk : {
             "local t = {} for i = 1, 1e5 do t[i] = -i end\n"
             "for round = 1, 100 do pcall(table.sort, t) end reached = true",
             "local t = {} for i = 1, 1e5 do t[i] = i end\n"
             "for round = 1, 100 do pcall(table.sort, t, rawequal) end reached = true",
         }) {
        log.clear();
        EXPECT_FALSE(run(chunk)) << chunk;
        EXPECT_TRUE(logged("ran past their time in one frame")) << chunk;
        EXPECT_EQ(eval("reached"), "nil") << "the script ends where it is stopped";
        EXPECT_TRUE(run("return 1"));
    }
}

}  // namespace
