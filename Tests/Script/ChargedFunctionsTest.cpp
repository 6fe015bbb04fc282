
/*
 * Runs Lua expressions in the scripts' own state and in a plain interpreter beside it and compares
 * the outcomes as text, errors included. Where the scripts' functions differ on purpose, in
 * refusing ranges and positions, the expected message is written out instead. The remaining tests
 * look at cost: loops that hide their work inside C functions have to be stopped even under pcall,
 * while a heavy but reasonable script has to run to its end. Each test hands script text to a
 * state and judges what comes back through described, run, eval and the log.
 */
#include "Tests/Script/ScriptFixture.h"

namespace {

// Describes what a call gave, and with `changed` what the call left in the table that it was given.
const std::string kDescribe = std::string(kDescribeValues) + R"(
function changed(call, ...)
    local t = {1, 2, 3}
    local described = describe(pcall(call, t, ...))
    local left = {}
    for i = -1, 6 do left[#left + 1] = tostring(rawget(t, i)) end
    return described .. ' -> ' .. table.concat(left, ',')
end
)";

// The expression runs inside a function under pcall, so an error it raises becomes part of the
// description instead of ending the chunk. The return passes on all results of the call, which
// lets describe see how many there were.
std::string described(lua_State* state, const std::string& expression) {
    return returnedText(state, "return describe(pcall(function() return " + expression + " end))");
}

class ChargedFunctions : public BesidePlainInterpreter {
protected:
    // The helpers go to the base class because the tests call describe and changed in both
    // interpreters, and the two must describe values in the same way.
    ChargedFunctions() : BesidePlainInterpreter(kDescribe) {}
};

// Ordinary calls give what the interpreter's own functions give, errors and their texts included.
TEST_F(ChargedFunctions, AgreeWithTheInterpretersOwn) {
    // Gives the C function behind a name such as "string.byte" by running "return string.byte" and
    // reading the pointer from the stack. A Lua function or a missing name gives null. The pop
    // leaves the stack as it was found.
    const auto function = [](lua_State* state, const std::string& name) {
        luaL_loadstring(state, ("return " + name).c_str());
        lua_call(state, 0, 1);
        const lua_CFunction found = lua_tocfunction(state, -1);
        lua_pop(state, 1);
        return found;
    };
    // Makes sure that the comparison below means something: if a name led to the same C function
    // in both states, that function would only be compared with itself. A name missing from both
    // fails here too, as null equals null.
    for (const char* name : {"unpack", "select", "tonumber", "string.byte", "string.sub", "string.format",
                             "table.insert", "table.remove", "table.concat", "os.date", "math.randomseed"}) {
        EXPECT_NE(function(state(), name), function(plain, name)) << name << " is the scripts' own";
    }
    // No expected values are written down, since the plain interpreter's outcome is the standard.
    // The os.date calls pass a fixed time and '!', which asks for UTC, so neither the clock nor
    // the time zone can come between the two runs. With `changed`, what the call did to the table
    // is compared as well: after table.remove at 1 the slots from -1 to 6 read
    // nil,nil,2,3,nil,nil,nil,nil.
    const char* const cases[] = {
        // unpack and select
        "unpack({1, 2, 3})",
        "unpack({1, 2, 3}, 2)",
        "unpack({1, 2, 3}, 2, 5)",
        "unpack({1, 2, 3}, -1, 1)",
        "unpack({1, 2, 3}, 3, 1)",
        "unpack({1, 2, 3}, nil, 2)",
        "unpack({1, 2}, 1.5, 2.9)",
        "unpack({1, 2, 3}, '2', '3')",
        "unpack({}, 1, 0)",
        "unpack({}, 1, 1e6)",
        "unpack()",
        "unpack('x')",
        "unpack({}, 'a')",
        "select(2, 'a', 'b', 'c')",
        "select(-1, 'a', 'b', 'c')",
        "select('#', 1, nil, 3)",
        "select(5, 1, 2)",
        "select(0, 1)",
        "select(-5, 1)",
        "select('x', 1)",
        // tonumber
        "tonumber('  0x1F  ')",
        "tonumber('12', 8)",
        "tonumber('z', 36)",
        "tonumber('1e', 10)",
        "tonumber(' 5 ')",
        "tonumber({})",
        "tonumber()",
        "tonumber('10', 99)",
        // string functions that take a range, a count or the whole string
        "string.byte('hello', 2, 4)",
        "string.byte('hello', -2)",
        "string.byte('hello', 10)",
        "string.byte('hello', 0, 100)",
        "string.byte('hello', -2, -100)",
        "string.byte('')",
        "('hello'):byte(1, -1)",
        "string.byte({})",
        "string.byte(string.rep('x', 9000), 1, -1)",
        "string.char(104, 105)",
        "string.char()",
        "string.char(256)",
        "string.char('65', 66.7)",
        "string.sub('hello', 2, -2)",
        "string.sub('hello', -3)",
        "string.sub('hello', 0)",
        "string.sub('hello', 4, 2)",
        "string.sub('hello', -100, 100)",
        "string.sub('hello', 2^53)",
        "string.sub('hello', -2^63, 2)",
        "('hello'):sub()",
        "string.sub(12345, 2, 3)",
        "string.upper('aBc\\0d')",
        "string.lower(12)",
        "string.reverse('abc\\0')",
        "string.upper()",
        "string.rep('ab', 3)",
        "string.rep('abc', 3000)",
        "string.rep(string.rep('x', 5000) .. 'y', 3)",
        "string.rep('ab', 0)",
        "string.rep('', 3)",
        "string.rep('x', -1)",
        "string.rep(5, 2)",
        "string.rep()",
        "string.format('%5.2f|%d|%s|%q', 3.14159, 42, 'x', 'a\\nb\\0')",
        "string.format('%d %.0f', 2^53, 2^53)",
        "string.format('%s %s', 1, 2)",
        "string.format('%x|%c%c|%5s|%-5s|', 255, 72, 105, 'a', 'b')",
        "string.format('%s', setmetatable({}, {__tostring = function() return 'T' end}))",
        "string.format('%100d', 1)",
        "string.format('%d')",
        "string.format('%y', 1)",
        "string.format()",
        // table functions, with what they leave in {1, 2, 3}
        "changed(table.insert, 'x')",
        "changed(table.insert, 1, 'x')",
        "changed(table.insert, 4, 'x')",
        "changed(table.insert, 2.5, 'x')",
        "changed(table.insert, '2', 'x')",
        "changed(table.insert)",
        "changed(table.insert, 1, 2, 3)",
        "changed(table.insert, nil, 'x')",
        "table.insert(nil, 1)",
        "changed(table.remove)",
        "changed(table.remove, 1)",
        "changed(table.remove, 3)",
        "changed(table.remove, 4)",
        "changed(table.remove, nil)",
        "changed(table.remove, '1')",
        "table.remove({})",
        "table.remove({}, 0)",
        "table.remove('x')",
        "table.concat({1, 2, 3})",
        "table.concat({1, 2.5, 'a'}, ', ')",
        "table.concat({1, 2, 3}, ', ', 2)",
        "table.concat({1, 2, 3}, ', ', 2, 3)",
        "table.concat({1, 2, 3}, '', 3, 2)",
        "table.concat({}, 'x', 1, 0)",
        "table.concat({1, {}, 3})",
        "table.concat({1, 2, 3}, '', 0)",
        "table.concat({1, 2, 3}, {})",
        "table.concat({[2147483646] = 'a', [2147483647] = 'b'}, '', 2147483646, 2147483647)",
        "table.concat('x')",
        "table.maxn({1, 2, [10] = 1, [2.5] = 1, x = 1})",
        "table.maxn({})",
        "table.maxn({[-5] = 1})",
        "table.maxn(5)",
        "table.foreachi({'a', 'b', 'c'}, function(i, v) if v == 'b' then return i .. v end end)",
        "table.foreachi({'a', 'b'}, function() end)",
        "table.foreachi({}, 5)",
        "table.foreachi(5, print)",
        "table.foreach({a = 1}, function(k, v) return k .. v end)",
        "table.foreach({}, 5)",
        // os.date
        "os.date('!%Y-%m-%d %H:%M:%S', 86400)",
        "os.date('!%%|%', 0)",
        "os.date('!*t', 0).year",
    };
    for (const char* expression : cases) {
        // The expression is printed with a failure, as the line number would be the same for every
        // case.
        EXPECT_EQ(described(state(), expression), described(plain, expression)) << expression;
    }
}

// The interpreter's own unpack takes these ranges for a number of results that it can push, and overflows the stack.
// table.insert and table.remove refuse a position outside the table, where the interpreter's own insert would move
// elements for minutes; in a table that ends at 3, 4 is one past the end. What the call left in the table follows "->".
TEST_F(ChargedFunctions, RefuseRangesAndPositionsThatTheTableCannotHold) {
    constexpr auto kTooMany = "too many results to unpack";
    constexpr auto kInsertOutside = "bad argument #2 to 'insert' (position out of bounds)";
    constexpr auto kRemoveOutside = "bad argument #2 to 'remove' (position out of bounds)";
    // The slots from -1 to 6 of the untouched table {1, 2, 3}: two nils for -1 and 0, the three
    // values, then nils for 4 to 6. A refused call must not have moved anything before it raised
    // its error.
    constexpr auto kUnchanged = "-> nil,nil,1,2,3,nil,nil,nil";
    // From 0 to 2^31 - 1 there are 2^31 results, one more than a signed 32-bit count can hold, and
    // from -2^31 to 2^31 - 1 there are 2^32, which would wrap to 0. A position of 2^40 would
    // likewise become 0 if it were cut to 32 bits. The calls given to `changed` sit inside a
    // function because Lua takes the name in its message from the calling code; called straight
    // from pcall, the function would be named '?'.
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"unpack({}, 0, 2^31 - 1)", {kTooMany}},
        {"unpack({}, -1, 2^31 - 1)", {kTooMany}},
        {"unpack({}, -2^31, 2^31 - 1)", {kTooMany}},
        {"unpack({}, -2^31, 0)", {kTooMany}},
        {"table.insert({}, -2^31 + 2, 1)", {kInsertOutside}},
        {"table.insert({}, 2^40, 1)", {kInsertOutside}},
        {"changed(function(t) table.insert(t, 0, 'x') end)", {kInsertOutside, kUnchanged}},
        {"changed(function(t) table.insert(t, 5, 'x') end)", {kInsertOutside, kUnchanged}},
        {"table.remove({}, -2^31)", {kRemoveOutside}},
        {"changed(function(t) return table.remove(t, 0) end)", {kRemoveOutside, kUnchanged}},
        {"changed(function(t) return table.remove(t, 5) end)", {kRemoveOutside, kUnchanged}},
    };
    for (const auto& [expression, expected] : cases) {
        const std::string outcome = described(state(), expression);
        // Looks for each part anywhere in the outcome, since the description holds more text
        // around the message.
        for (const char* part : expected) EXPECT_NE(outcome.find(part), outcome.npos) << expression << ": " << outcome;
    }
}

// Each chunk makes a stock function do far more work than one call may run, in few instructions of its own and under
// pcall; done without charge, each would reach its end within a few seconds.
TEST_F(ScriptTest, NativeWorkIsChargedAgainstTheCallsInstructions) {
    // The loops are short and the work lies in the C functions: in the first chunk 200 inserts at
    // position 1 each move about 2e5 elements, some 4e7 moves for 200 rounds of script. foreachi
    // and foreach get getmetatable as their callback because it is a C function and so adds no Lua
    // instructions; for the numbers in these tables it gives nil, which keeps the walk going,
    // where any other result would end it.
    const char* const chunks[] = {
        "local t = {} for i = 1, 2e5 do t[i] = i end\n"
        "for round = 1, 200 do pcall(table.insert, t, 1, round) end",
        "local t = {} for i = 1, 2e5 do t[i] = i end\n"
        "for round = 1, 200 do pcall(table.remove, t, 1) t[#t + 1] = round end",
        "local s = string.rep('a', 2^24)\n"
        "for round = 1, 150 do pcall(string.find, s, 'b', 1, true) end",
        "local many = string.rep('%1', 1e6)\n"
        "for round = 1, 60 do pcall(string.gsub, 'a', '(a)', many) end",
        "local long, short = string.rep('a', 2^18), string.rep('%1', 20)\n"
        "for round = 1, 160 do pcall(string.gsub, long, '^(.*)$', short) end",
        "local s, subject = string.rep('x', 2^16), string.rep('a', 100)\n"
        "for round = 1, 300 do pcall(string.gsub, subject, 'a', function() return s end) end",
        "local t = {} for i = 1, 1e5 do t[i] = 'ab' end\n"
        "for round = 1, 300 do pcall(table.concat, t) end",
        "local t = {} for i = 1, 1e5 do t[i] = i end\n"
        "for round = 1, 300 do pcall(table.maxn, t) end",
        "local t = {} for i = 1, 1e5 do t[i] = i end\n"
        "for round = 1, 300 do pcall(table.foreachi, t, getmetatable) end",
        "local t = {} for i = 1, 1e5 do t[i] = i end\n"
        "for round = 1, 300 do pcall(table.foreach, t, getmetatable) end",
        "local t = {} for i = 1, 7000 do t[i] = i end\n"
        "for round = 1, 8000 do pcall(unpack, t) end",
        "local t = {} for i = 1, 7000 do t[i] = i end\n"
        "local function each(...) for round = 1, 8000 do pcall(select, 2, ...) end end each(unpack(t))",
        "local t = {} for i = 1, 7000 do t[i] = 65 end\n"
        "local function each(...) for round = 1, 8000 do pcall(string.char, ...) end end each(unpack(t))",
        "local s = string.rep('x', 7000)\n"
        "for round = 1, 8000 do pcall(string.byte, s, 1, -1) end",
        "local s = string.rep('x', 2^22)\n"
        "for round = 1, 500 do pcall(string.sub, s, 2) end",
        "local s = string.rep('x', 2^20)\n"
        "for round = 1, 250 do pcall(string.upper, s) end",
        "local s = string.rep(' ', 2^20)\n"
        "for round = 1, 250 do pcall(tonumber, s) end",
        "local s = string.rep('x', 2^20)\n"
        "for round = 1, 250 do pcall(string.format, '%q', s) end",
        "for round = 1, 60 do pcall(string.rep, 'x', 2^23) end",
        "local f = string.rep('%Y', 1e4)\n"
        "for round = 1, 100 do pcall(os.date, f, 0) end",
        "for round = 1, 3e5 do os.clock() math.randomseed(round) end",
    };
    for (const char* chunk : chunks) {
        // The message looked for below has to come from this chunk and not from the one before it.
        log.clear();
        // Globals outlast a run, so the mark is cleared first; otherwise a value left by an
        // earlier chunk could be taken for this one's.
        run("reached = nil");
        // The added line runs only if the loop comes to its end. Every round calls through pcall,
        // so this also shows that a script cannot catch the stop and carry on.
        EXPECT_FALSE(run(std::string(chunk) + "\nreached = true")) << chunk;
        EXPECT_TRUE(logged("ran past their time in one frame")) << chunk;
        EXPECT_EQ(eval("reached"), "nil") << chunk;
        // The stop ends one call and not the state: the next call starts with instructions of its
        // own and succeeds.
        EXPECT_TRUE(run("return 1"));
    }
}

// Heavy but ordinary work of every kind, a few times over in one call (about 14 million instructions with what the
// natives are charged), is not stopped.
TEST_F(ScriptTest, OrdinaryNativeWorkFitsInACall) {
    // The joined text is 588894 bytes long: 488895 digits for the numbers 1 to 100000 and 99999
    // commas. Each round passes it through the string functions, and each assert proves that the
    // work was really done. The ten inserts move the last piece to the front, so the table keeps
    // its 1e5 entries and the counts hold in the next round too.
    EXPECT_TRUE(run(R"(
        local pieces = {}
        for i = 1, 1e5 do pieces[i] = tostring(i) end
        for round = 1, 3 do
            local text = table.concat(pieces, ',')
            assert(#text:upper() == #text and text:sub(2, -2):find('99999', 1, true))
            assert(select(2, text:gsub('(%d+)', '<%1>')) == 1e5)
            assert(tonumber(text:match('%d+')) ~= nil and table.maxn(pieces) == 1e5)
            assert(string.format('%q', text):len() > #text and select('#', text:byte(1, 5000)) == 5000)
            table.foreachi(pieces, function() end)
            for i = 1, 10 do table.insert(pieces, 1, table.remove(pieces)) end
            assert(select('#', unpack(pieces, 1, 5000)) == 5000 and #os.date('%c %x %X', 0) > 0)
            assert(#string.rep('ab', 1e5) == 2e5)
        end
        finished = true
    )"));
    // Set on the script's last line, so it shows that all three rounds ran and no assert failed.
    EXPECT_EQ(eval("finished"), "true");
}

}  // namespace
