/*
 * Runs small Lua scripts in the interpreter of the ScriptTest fixture and checks what passes
 * between them and the host. The data helper calls script functions and reads globals, tables and
 * files; other tests cover what the interpreter withholds, sealed files, message bodies and limits
 * on time and memory. The steps of one such test share an interpreter and a log, so what an early
 * step defines or logs is still there for later ones, and their order matters. The Xxtea tests
 * need no interpreter: they round-trip the cipher and set the seal against a second implementation
 * written here, in both directions.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "Tests/Script/ScriptFixture.h"

using luahelper::GetLuaDataHelper;
using testing::UnorderedElementsAre;

namespace {

// Records how the script function `probe` was called: the count, then each argument as type=value.
constexpr auto kProbe = R"(
function probe(...)
    local parts = {tostring(select('#', ...))}
    for i = 1, select('#', ...) do
        local v = select(i, ...)
        local text = type(v) == "string" and string.format("%q", v) or type(v) == "number" and string.format("%.17g", v) or tostring(v)
        parts[#parts + 1] = type(v) .. "=" .. text
    end
    probed = table.concat(parts, " ")
end
)";

// A part is kept only when its separator arrives, so text after the last separator is dropped:
// "a;b;" gives a and b, but "a;b" gives only a. The table test relies on this, as its last entry
// is found only if it ends in a tab too.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text) {
        if (c != separator) {
            part += c;
        } else {
            parts.push_back(std::exchange(part, {}));
        }
    }
    return parts;
}

}  // namespace

TEST_F(ScriptTest, CallsScriptFunctionsWithTypedValues) {
    ASSERT_TRUE(run(kProbe));
    struct Case {
        GetLuaDataHelper::Texts values, types;
        std::string probed;
    };
    // The first value needs its explicit length, since a plain literal would end at the zero byte.
    // 18446744073709551615 is 2^64 - 1, which a Lua number cannot hold exactly, so the probe
    // prints the nearest double. In the second case "12abc" arrives as 12 and the value of type
    // "float" is not passed at all. In the third, two values against one type reach the function
    // as no arguments.
    const Case cases[] = {
        {{std::string("a\0b", 3), "42", "18446744073709551615", "true", "yes"},
         {"string", "int", "llu", "bool", "bool"},
         R"(5 string="a\000b" number=42 number=1.8446744073709552e+19 boolean=true boolean=false)"},
        {{"12abc", "7"}, {"int", "float"}, "1 number=12"},
        {{"1", "2"}, {"int"}, "0"},
        {{}, {}, "0"},
    };
    for (const auto& [values, types, probed] : cases) {
        data().CallLuaFuncPar("probe", values, types);
        EXPECT_EQ(data().GetLuaVarString("", "probed"), probed);
    }
}

TEST_F(ScriptTest, MissingOrFailingFunctionsAreLoggedAndLeaveTheStack) {
    ASSERT_TRUE(
        run("function fails() error('no luck') end function answers(x) return 'got ' .. x end "
            "function counts() return 3 end"));
    // A marker below everything that follows: a call that pops too much removes it, and one that
    // leaves something behind raises the top.
    lua_pushstring(state(), "kept");
    const int top = lua_gettop(state());

    data().CallLuaFuncPar("ReceiveTcpMsg", {"1", "x"}, {"int", "string"});
    EXPECT_TRUE(logged("[LUA ERROR] name 'ReceiveTcpMsg' does not represent a Lua function"));
    data().CallLuaFuncPar("fails", {}, {});
    // The "chunk:1:" in front is the position that Lua's error adds to a string message, so the
    // log names the place in the script.
    EXPECT_TRUE(logged("[LUA ERROR] chunk:1: no luck"));
    EXPECT_EQ(lua_gettop(state()), top);

    EXPECT_EQ(data().CallLuaFuncParReturn("answers", {"me"}, {"string"}), "got me");
    // Lua converts numbers to strings readily, so this holds only if the type of the result is
    // looked at before it is read as text.
    EXPECT_EQ(data().CallLuaFuncParReturn("counts", {}, {}), "") << "a number is no string";
    EXPECT_EQ(data().CallLuaFuncParReturn("fails", {}, {}), "");
    EXPECT_EQ(data().CallLuaFuncParReturn("nothing", {}, {}), "");
    EXPECT_EQ(lua_gettop(state()), top);
    EXPECT_STREQ(lua_tostring(state(), -1), "kept");

    // A game in strict mode, where reading or writing an unknown global is an error, does not bring the host down.
    ASSERT_TRUE(
        run("setmetatable(_G, {__index = function(_, k) error('unknown ' .. k) end, "
            "__newindex = function(_, k) error('undeclared ' .. k) end})"));
    // Drops the lines of the calls above, so that the next check can only be met by what happens
    // under the strict metatable.
    log.clear();
    // Looking up this missing name now runs the __index function, which raises. Outside a
    // protected call such an error would reach Lua's panic handler and end the process, so the
    // lookup itself has to be protected.
    data().CallLuaFuncPar("ReceiveMoneyChange", {"1"}, {"llu"});
    EXPECT_TRUE(logged("[LUA ERROR] name 'ReceiveMoneyChange' does not represent a Lua function"));
    EXPECT_EQ(data().GetLuaVarString("", "nothing"), "");
    host().clearScriptFile();
    lua_settop(state(), 0);
}

TEST_F(ScriptTest, ReadsVariablesOfAFile) {
    searchDataFolder();
    write("vars/values.lua", "title = 'zozi' count = 7 shop = {name = 'beans', price = 12, [3] = true}");

    // This read loads the file and so defines title, count and shop. The reads below with an empty
    // file name find those globals in the same interpreter and depend on this line coming first.
    EXPECT_EQ(data().GetLuaVarString("vars/values.lua", "title"), "zozi");
    EXPECT_EQ(data().GetLuaVarString("", "count"), "") << "a number is no string";
    EXPECT_EQ(data().GetLuaVarString("vars/missing.lua", "title"), "") << "a file that does not load gives nothing";
    // A number inside a table does come back as text, unlike the global count above.
    EXPECT_EQ(data().GetLuaVarOneOfTable("", "shop", "price"), "12");
    EXPECT_EQ(data().GetLuaVarOneOfTable("", "shop", "colour"), "");
    // Here title is a string and not a table, which gives an empty result just as a missing key
    // does.
    EXPECT_EQ(data().GetLuaVarOneOfTable("", "title", "price"), "");
    // Lua walks a table in no fixed order, so the entries are compared as a set. Each is key:value
    // followed by a tab, with the key 3 and the value true written as text.
    EXPECT_THAT(split(data().GetLuaVarTable("", "shop"), '\t'),
                UnorderedElementsAre("name:beans", "price:12", "3:true"));
    EXPECT_EQ(lua_gettop(state()), 0);
}

TEST_F(ScriptTest, AFilesFolderJoinsTheModuleSearch) {
    searchDataFolder();
    write("lib/helpers/a.lua", "");
    write("lib/helpers/b.lua", "return {name = 'b'}");
    // Shows that the folder is not searched yet; otherwise the success at the end would prove
    // nothing. The failed attempt does not spoil the later one, because require records a module
    // only once a loader has been found.
    EXPECT_EQ(eval("pcall(require, 'b')"), "false");

    // Besides returning the path, this call adds the folder of a.lua to the module search, which
    // is how the last line finds its neighbour b.lua.
    EXPECT_EQ(data().GetFileFullPath("lib/helpers/a.lua"), engine::Files::dataPath("lib/helpers/a.lua"));
    EXPECT_EQ(data().GetFileFullPath("lib/helpers/none.lua"), "");
    EXPECT_EQ(eval("require('b').name"), "b");
}

TEST_F(ScriptTest, ScriptsGetNoWayOutOfTheirFolders) {
    searchDataFolder();
    // The header of a Lua 5.1 binary chunk: the signature, then the version byte. Hex 51 is
    // decimal 81, so the Lua text '\27Lua\81rest' below spells the same bytes.
    const std::string precompiled = std::string(LUA_SIGNATURE) + "\x51rest";
    // The same bytes go under two names because they are reached by two routes: loadfile and
    // dofile take a path, while require turns bin.mod into bin/mod.lua.
    write("bin/chunk.lua", precompiled);
    write("bin/mod.lua", precompiled);
    write("plain.lua", "return 'plain'");
    // Each expression is true in the safe interpreter.
    const char* refusals[] = {
        "io == nil and package.loaded.io == nil",
        "debug == nil and package.loaded.debug == nil",
        "package.loadlib == nil and #package.loaders == 2",
        "os.execute == nil and os.exit == nil and os.remove == nil and os.rename == nil",
        "os.getenv == nil and os.tmpname == nil and os.setlocale == nil",
        "type(os.time()) == 'number' and type(os.clock()) == 'number' and type(os.date('%Y')) == 'string'",
        "require('os').execute == nil and package.loaded.os == os",
        "not pcall(require, 'io') and not pcall(require, 'debug')",
        "select(2, loadstring('\\27Lua\\81rest')) == 'precompiled chunks are refused'",
        "select(2, load(coroutine.wrap(function() coroutine.yield('\\27Lua\\81rest') end))) == "
        "'precompiled chunks are refused'",
        "string.dump == nil and newproxy == nil",
        "not pcall(collectgarbage, 'stop') and not pcall(collectgarbage, 'setpause', 1e9) and "
        "collectgarbage('count') > 0 and collectgarbage() == 0",
        "not pcall(setfenv, 0, {}) and not pcall(getfenv, 0) and not pcall(setfenv, print, {}) and "
        "not pcall(getfenv, print) and not pcall(setfenv, 1, 1)",
        "getfenv() == _G and getfenv(1) == _G and getfenv(setfenv(function() end, {x = 1})).x == 1",
        "(function() setfenv(1, {ok = true}) return ok end)() and _G.ok == nil",
        "string.rep('ab', 3) == 'ababab' and ('x'):rep(0) == '' and string.rep('', 1e15) == ''",
        "select(2, xpcall(function() error('boom', 0) end, function(why) return why .. '!' end)) == 'boom!' and "
        "select(2, xpcall(function() return 1 end, print)) == 1 and not pcall(xpcall, print)",
        "loadfile('bin/chunk.lua') == nil and not pcall(dofile, 'bin/chunk.lua')",
        "not pcall(require, 'bin.mod')",
        "loadfile('/etc/passwd') == nil and loadfile('../plain.lua') == nil and loadfile('bin/../plain.lua') == nil",
        "not pcall(dofile, '/etc/passwd')",
        "getmetatable(engine.node()) == 'engine.Node'",
        "loadfile('plain.lua')() == 'plain' and dofile('plain.lua') == 'plain' and loadstring('return 1')() == 1",
    };
    for (const char* refusal : refusals) EXPECT_EQ(eval(refusal), "true") << refusal;
    // The host's own ways of running a file and a piece of text must refuse binary chunks too, not
    // just the functions that scripts can call.
    EXPECT_FALSE(host().getEngine().runFile("bin/chunk.lua"));
    EXPECT_FALSE(run(precompiled));
}

TEST_F(ScriptTest, RunsSealedScriptsWithTheRightKeyOnly) {
    searchDataFolder();
    const luahelper::ScriptSeal seal("qwertyu", "ZOZI2024");
    host().getEngine().setSeal(seal);
    write("sealed.lua", seal.seal("sealedValue = 'opened'"));
    // The content is a binary chunk inside a valid seal. Opening the seal must not get it past the
    // refusal of precompiled code, so the check has to apply to the opened bytes.
    write("sealed_binary.lua", seal.seal(std::string(LUA_SIGNATURE) + "\x51"));

    EXPECT_EQ(data().GetLuaVarString("sealed.lua", "sealedValue"), "opened");
    EXPECT_EQ(eval("loadfile('sealed_binary.lua')"), "nil");

    // Only the key changes. The sign still matches, so the file is recognised as sealed and fails
    // on opening instead of being read as plain source.
    host().getEngine().setSeal(luahelper::ScriptSeal("asdfghj", "ZOZI2024"));
    EXPECT_FALSE(host().getEngine().runFile("sealed.lua"));
    EXPECT_TRUE(logged("does not open with this key"));
}

TEST(Xxtea, OpensWhatItSealedAndNothingElse) {
    // Lengths 0 to 11 meet each remainder modulo 4 three times, the empty text included, so both
    // padded and exact blocks are tried.
    for (std::size_t length = 0; length < 12; ++length) {
        const std::string plain(length, static_cast<char>('a' + length));
        const std::string sealed = luahelper::xxtea::encrypt(plain, "abcdefg");
        EXPECT_EQ(sealed.size() % 4, 0U);
        EXPECT_EQ(luahelper::xxtea::decrypt(sealed, "abcdefg"), plain) << length;
        // The keys differ in the last character only. The result may be nullopt or other bytes;
        // either counts as different from the plain text.
        EXPECT_NE(luahelper::xxtea::decrypt(sealed, "abcdefh"), plain) << length;
    }
    // Three bytes are not a whole number of 32-bit words, so they cannot be a sealed block.
    EXPECT_EQ(luahelper::xxtea::decrypt("abc", "abcdefg"), std::nullopt);
    EXPECT_EQ(luahelper::ScriptSeal().open("plain"), "plain") << "without a sign nothing is sealed";
}

namespace {

// XXTEA as it is published, written apart from the client's, over little-endian words: n > 0 enciphers n words, n < 0
// deciphers -n.
void referenceBlockTea(std::vector<std::uint32_t>& v, int n, const std::array<std::uint32_t, 4>& key) {
    constexpr std::uint32_t kDelta = 0x9E3779B9;
    // Mixes a word's two neighbours, y after it and z before it, with the running sum and one key
    // word, chosen by the position and by e.
    const auto mx = [&](std::uint32_t y, std::uint32_t z, std::uint32_t sum, std::uint32_t p, std::uint32_t e) {
        return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
    };
    const auto count = static_cast<std::uint32_t>(n > 0 ? n : -n);
    // Short blocks get more rounds: 2 words take 6 + 26 = 32, 8 words take 12, and more than 52
    // words take 6. A count of zero would divide by zero, so n must not be 0.
    std::uint32_t rounds = 6 + 52 / count;
    if (n > 0) {
        // The block is a ring, so the word before the first one is the last.
        std::uint32_t sum = 0, z = v[count - 1];
        while (rounds-- > 0) {
            sum += kDelta;
            const std::uint32_t e = (sum >> 2) & 3;
            // Each changed word becomes z for the next, and the last word takes the already
            // changed v[0] as its neighbour. Deciphering must therefore go through the words
            // backwards.
            for (std::uint32_t p = 0; p < count; ++p) z = v[p] += mx(v[(p + 1) % count], z, sum, p, e);
        }
    } else {
        // Starts from the sum that enciphering ended with, modulo 2^32, and steps down. As kDelta
        // is odd, the sum reaches zero after exactly that many rounds and not earlier.
        std::uint32_t sum = rounds * kDelta, y = v[0];
        while (sum != 0) {
            const std::uint32_t e = (sum >> 2) & 3;
            // The test reads p before lowering it, so the body sees count - 1 down to 0 and the
            // unsigned index is never used after wrapping.
            for (std::uint32_t p = count; p-- > 0;) y = v[p] -= mx(y, v[(p + count - 1) % count], sum, p, e);
            sum -= kDelta;
        }
    }
}

std::vector<std::uint32_t> littleEndianWords(const std::string& bytes) {
    std::vector<std::uint32_t> words(bytes.size() / 4);
    for (std::size_t i = 0; i < words.size() * 4; ++i) {
        // The first byte is the lowest: "abcd" becomes 0x64636261. Without the cast to unsigned
        // char, a byte above 127 could be negative and would not fit the word. Bytes after the
        // last whole word are ignored.
        words[i / 4] |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * (i % 4));
    }
    return words;
}

std::string bytesOf(const std::vector<std::uint32_t>& words) {
    std::string bytes(words.size() * 4, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(words[i / 4] >> (8 * (i % 4)));
    return bytes;
}

}  // namespace

// A sealed script as the guide for writers of attached games lays it out, read and written by code made from that
// text alone: after the sign, XXTEA over the script padded with zeros to whole words (an empty one to one word),
// followed by a word of its length, with the key padded with zeros to 16 bytes.
TEST(Xxtea, SealsAsTheWritersGuideLaysItOut) {
    constexpr auto kKey = "qwertyu", kSign = "ZOZI2024";
    const luahelper::ScriptSeal seal(kKey, kSign);
    const auto key = [&] {
        std::string padded(kKey);
        padded.resize(16, '\0');
        const auto words = littleEndianWords(padded);
        return std::array<std::uint32_t, 4>{words[0], words[1], words[2], words[3]};
    }();
    for (const std::string script : {"", "x", "ab", "abc", "abcd", "return 1 + 2", "print('sealed')\n"}) {
        std::string block = script;
        // Rounds up to whole words with at least one: lengths 0, 1 and 4 all give 4 bytes, and 12
        // stays 12.
        block.resize(std::max<std::size_t>(4, (script.size() + 3) / 4 * 4), '\0');
        auto words = littleEndianWords(block);
        // The length goes in before enciphering, because zeros of padding could not otherwise be
        // told from zeros that end the script.
        words.push_back(static_cast<std::uint32_t>(script.size()));
        referenceBlockTea(words, static_cast<int>(words.size()), key);
        EXPECT_EQ(seal.open(kSign + bytesOf(words)), script) << "written from the guide: " << script;

        // Now the other direction: the seal writes and the reference reads.
        const std::string sealed = seal.seal(script);
        ASSERT_TRUE(sealed.starts_with(kSign)) << script;
        auto read = littleEndianWords(sealed.substr(std::string_view(kSign).size()));
        referenceBlockTea(read, -static_cast<int>(read.size()), key);
        const std::uint32_t length = read.back();
        read.pop_back();
        const std::string padded = bytesOf(read);
        // A length past the end would let the padding check below succeed without looking at a
        // single byte, so the test stops here.
        ASSERT_LE(length, padded.size()) << script;
        EXPECT_EQ(padded.substr(0, length), script) << "read from the guide";
        EXPECT_EQ(padded.find_first_not_of('\0', length), std::string::npos) << "padded with zeros: " << script;
    }
}

TEST_F(ScriptTest, TheWireHelpersBuildAndReadBodies) {
    // A field starts with its number times eight plus its kind: 8 for field 1 as a varint, 18 for
    // field 2 as bytes. 300 is 2 * 128 + 44, so it is written as 44 + 128 = 172 and then 2. The 3
    // is the length of the text, zero byte included.
    EXPECT_EQ(eval("pb.varint(1, 300) .. pb.bytes(2, 'a\\0b') == '\\8\\172\\2\\18\\3a\\0b'"), "true");
    // The eleventh byte is the tag in front.
    EXPECT_EQ(eval("#pb.varint(1, -1)"), "11") << "a negative number is ten bytes";
    // Field 1 occurs twice, and the later value replaces the earlier.
    EXPECT_EQ(eval("pb.decode(pb.varint(1, 5000) .. pb.bytes(2, 'x\\0y') .. pb.varint(1, 7))[1]"), "7");
    EXPECT_EQ(eval("pb.decode(pb.bytes(2, 'x\\0y'))[2] == 'x\\0y'"), "true");
    // The body announces five bytes and holds two. The next one ends on 128, whose high bit
    // promises another byte.
    EXPECT_EQ(eval("select(2, pb.decode('\\18\\5ab'))"), "malformed message body");
    EXPECT_EQ(eval("select(2, pb.decode('\\8\\128'))"), "malformed message body");
    EXPECT_EQ(eval("pcall(pb.varint, 0, 1)"), "false");
    EXPECT_EQ(eval("pcall(pb.varint, 1, 0.5)"), "false");
}

TEST_F(ScriptTest, EachCallHasABudgetOfItsOwn) {
    // About 30 million instructions each: together more than one call may run.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(run("for i = 1, 3e7 do end")) << i;
    EXPECT_FALSE(run("while true do end"));
    EXPECT_TRUE(logged("ran past their time in one frame"));
    EXPECT_TRUE(run("return 1")) << "with no game running, only the call that went past is stopped";

    // The table is local, so nothing refers to it once the call has been stopped, and the
    // collection below can free it before the memory is measured.
    EXPECT_FALSE(run("local kept = {} for i = 1, 1e9 do kept[i] = i end"));
    EXPECT_TRUE(logged("they need more memory than they may have"));
    EXPECT_TRUE(run("collectgarbage()"));
    EXPECT_LT(host().getEngine().memoryInUse(), host().getEngine().limits().memoryBytes / 4);
}

// A native function that finds the call past a limit raises the stop; a protected call that catches it lets the script
// run not one instruction further.
TEST_F(ScriptTest, AStopRaisedByANativeFunctionEndsTheScriptThere) {
    for (const char* chunk : {
             "for i = 1, 3 do pcall(string.rep, 'x', 2^31 - 1) end reached = true",
             "local s = string.rep('a', 120)\n"
             "for i = 1, 3 do pcall(string.find, s, string.rep('a-', 4) .. 'b') end reached = true",
         }) {
        EXPECT_FALSE(run(chunk)) << chunk;
        // The global is set only after the loop, so nil shows that no pcall let the script carry
        // on.
        EXPECT_EQ(eval("reached"), "nil") << chunk;
    }
}
