/*
 * Runs the same Lua expressions in the scripts' interpreter and in a plain one and requires the
 * same outcome from their pattern functions, errors included. Each expression is evaluated under
 * pcall and turned into one line of text, so that values, positions and messages can be compared
 * as strings. A fixed list covers the known corners, and a seeded generator then adds combinations
 * nobody wrote down. The last test runs in the scripts' interpreter alone and checks that long
 * searches count against the time of a call.
 */
#include <random>

#include "Tests/Script/ScriptFixture.h"

namespace {

// Describes what a call gave, and what each match of gmatch and each replacement of gsub was given.
const std::string kDescribe = std::string(kDescribeValues) + R"(
function each(s, p)
    local found = {}
    for a, b, c in string.gmatch(s, p) do
        found[#found + 1] = describe(a, b, c)
        if #found > 40 then break end
    end
    return table.concat(found, ' | ')
end
function counted(s, p)
    local calls = 0
    local result, n = string.gsub(s, p, function(...) calls = calls + 1 return describe(...) end)
    return result, n, calls
end
)";

// Evaluates one expression and gives its results as text. The inner pcall turns an error of the
// expression into the values false and message, so a failure is compared like any other result.
// Text that does not compile, or a describe that fails, comes back as "(does not run: ...)".
// Either way the stack is left as it was found.
std::string described(lua_State* state, const std::string& expression) {
    const std::string chunk = "return describe(pcall(function() return " + expression + " end))";
    // The chunk is passed as a C string and would end at a real zero byte. Expressions therefore
    // spell such bytes as Lua escapes, as in 'a\0b', where the backslash and the digit are
    // ordinary characters.
    if (luaL_loadstring(state, chunk.c_str()) != 0 || lua_pcall(state, 0, 1, 0) != 0) {
        // Copied before the pop, since Lua may free the string once it is off the stack.
        std::string error = lua_tostring(state, -1);
        lua_pop(state, 1);
        return "(does not run: " + error + ")";
    }
    std::string text = lua_tostring(state, -1);
    lua_pop(state, 1);
    return text;
}

// Every case is run by the scripts' pattern functions and by the interpreter's own, which must agree on the values,
// and on the message where both fail.
const char* const kCases[] = {
    // find: plain and pattern, init from either end and past it
    "string.find('hello world', 'o w')",
    "string.find('hello world', 'o', 6)",
    "string.find('hello world', 'l', -3)",
    "string.find('hello', 'l', -100)",
    "string.find('hello', 'h', 0)",
    "string.find('hello', '', 10)",
    "string.find('hello', '', 6)",
    "string.find('hello', 'o', 10)",
    "string.find('', '')",
    "string.find('', 'a')",
    "string.find('a.b', '.', 1, true)",
    "string.find('a+b', '+', 1, 1)",
    "string.find('a(b', '(', 2, true)",
    "string.find('aaab', 'aab')",
    "string.find('a\\0b\\0c', '\\0c')",
    "string.find('a\\0b', 'a\\0b')",
    "string.find('x', 'xyz')",
    "string.find(12345, 34)",
    "string.find('abc', 'b', '2')",
    "('hello'):find('l+')",
    // anchors
    "string.find('hello', '^h')",
    "string.find('hello', '^e')",
    "string.find('hello', '^e', 2)",
    "string.find('hello', 'o$')",
    "string.find('hello', 'l$')",
    "string.find('a$b', '$b')",
    "string.find('a^b', 'a^')",
    "string.find('hello', '^$')",
    "string.find('', '^$')",
    "string.match('x', '$')",
    // classes and their complements
    "string.match('  ab12_CD!?\\t\\n', '%s*(%a+)(%d+)(%p)(%u+)(%p+)(%c+)')",
    "string.match('abc DEF 09af', '(%l+)%s(%u+)%s(%x+)')",
    "string.match('abc DEF', '(%U+)')",
    "string.match('ab-cd12', '(%W)(%D+)')",
    "string.match('a,b c', '(%w)%P(%w)')",
    "string.match('tab\\there', '(%S+)%s(%S+)')",
    "string.match('A\\0B', '%Z+')",
    "string.match('A\\0B', '%z')",
    "string.match('a.b', '%.')",
    "string.match('a%b', '%%b')",
    "string.match('\\200\\255x', '[\\128-\\255]+')",
    // sets
    "string.match('hello123', '[a-z]+')",
    "string.match('hello123', '[^a-z]+')",
    "string.match('a-z', '[a-]+')",
    "string.match('-a', '[-a]+')",
    "string.match(']]a', '[]]+')",
    "string.match('ab]', '[^]]+')",
    "string.match('a]b', '[%]]')",
    "string.match('x1y2', '[%d%u]')",
    "string.match('^^a', '[%^a]+')",
    "string.match('z', '[a-]')",
    "string.match('b', '[c-a]')",
    "string.match('ab', '[a')",
    "string.match('ab', '[')",
    "string.match('ab', '[^')",
    "string.match('ab', '[%')",
    "string.match('ab', '[]')",
    "string.match('ab', 'x[')",
    // quantifiers
    "string.match('aaa', 'a*')",
    "string.match('aaa', 'a-')",
    "string.match('aaab', 'a-b')",
    "string.match('bbb', 'a+')",
    "string.match('ab', 'a?b')",
    "string.match('b', 'a?b')",
    "string.match('aab', 'a?ab')",
    "string.match('<a><b>', '<(.-)>')",
    "string.match('<a><b>', '<(.*)>')",
    "string.match('key = value', '(%w+)%s*=%s*(%w+)')",
    "string.match('*', '*')",
    "string.match('a+', 'a++')",
    "string.match('-x', '-x')",
    "string.match('x?', '.?%?')",
    // captures, positions and back-references
    "string.match('hello', '()ll()')",
    "string.find('hello', '()(l+)()')",
    "string.match('hello', '(h)(e)(l)(l)(o)')",
    "string.match('hello', '((h)e(l+))o')",
    "string.match('say \"hi\" ok', '([\"\\'])(.-)%1')",
    "string.match('abab', '(ab)%1')",
    "string.match('aa', '()a%1')",
    "string.match('abcabc', '(a)(b)(c)%3')",
    "string.match('a', '%1')",
    "string.match('a', '(a)%2')",
    "string.match('aa', '(a%1)')",
    "string.match('a', '(a)%0')",
    "string.match('a', '(a')",
    "string.match('a', 'a)')",
    "string.match('a', '()')",
    "string.match('', '()')",
    "string.match(string.rep('a', 40), string.rep('(a)', 32))",
    "string.match(string.rep('a', 40), string.rep('(a)', 33))",
    "string.match('ab', '%')",
    "string.match('ab', 'a%')",
    // %b and %f
    "string.match('f(a(b)c)d', '%b()')",
    "string.match('f(a(b c', '%b()')",
    "string.match('\"a\" \"b\"', '%b\"\"')",
    "string.gsub('a (b) [c (d)] e', '%b[]', '#')",
    "string.match('x', '%b')",
    "string.match('x', '%bx')",
    "string.find('THE (quick) fox', '%f[%a]%a+')",
    "string.find('THE (quick) fox', '%f[%a]%a+', 5)",
    "string.gsub('hello world from here', '%f[%w]%w+', string.upper)",
    "string.gsub('aXbXc', '%f[X]', '|')",
    "string.gsub('ab', '%f[%z]', '|')",
    "string.gsub('ab', '%f[%Z]', '|')",
    "string.match('x', '%fx')",
    "string.match('x', '%f')",
    "string.match('x', '%f[x')",
    // gmatch, empty matches and anchors in it
    "each('one two  three', '%a+')",
    "each('k1=v1, k2=v2', '(%w+)=(%w+)')",
    "each('abc', '')",
    "each('abc', 'a*')",
    "each('aXbX', '[^X]*')",
    "each('hello', '()')",
    "each('^a^b', '^.')",
    "each('ab', '$')",
    "each('a$', '.$')",
    "each('', '.*')",
    "each('a(b', '(')",
    "type(string.gmatch('a', 1))",
    "type(string.gfind)",
    "string.gmatch(nil, 'a')",
    // gsub: replacement strings, tables, functions and the count
    "string.gsub('hello world', 'o', '0')",
    "string.gsub('hello world', '(o)', '[%1%1]')",
    "string.gsub('hello world', '%w+', '<%0>')",
    "string.gsub('hello', 'l', '%%')",
    "string.gsub('hello', 'l', '%')",
    "string.gsub('hello', 'l', '%x')",
    "string.gsub('hello', '(l)', '%2')",
    "string.gsub('hello', 'l', '%1')",
    "string.gsub('hello', '()l', '%1')",
    "string.gsub('hello', 'l', 7)",
    "string.gsub('hello', 'l', 'a\\0b')",
    "string.gsub('hello world', '%w+', {hello = 'HI', world = false})",
    "string.gsub('a=1 b=2', '(%w)=(%w)', {a = 10})",
    "string.gsub('hello', 'l', {l = {}})",
    "string.gsub('hello', '()', {[1] = 'one'})",
    "counted('a=1, b=2', '(%w+)=(%w+)')",
    "counted('abc', '')",
    "string.gsub('abc', '%w', function(c) if c == 'b' then return nil end return c:upper() end)",
    "string.gsub('abc', '%w', function() return true end)",
    "string.gsub('abc', '%w', function() return 1.5 end)",
    "string.gsub('abc', '', '-')",
    "string.gsub('abc', 'x*', '-')",
    "string.gsub('abc', '.-', '-')",
    "string.gsub('', '', '-')",
    "string.gsub('abc', '^', '>')",
    "string.gsub('abc', '$', '<')",
    "string.gsub('aaa', '^a', 'b')",
    "string.gsub('aaa', 'a', 'b', 2)",
    "string.gsub('aaa', 'a', 'b', 0)",
    "string.gsub('aaa', 'a', 'b', -1)",
    "string.gsub('aaa', 'a', 'b', 2.7)",
    "string.gsub('aaa', 'a', 'b', 2^31)",
    "string.gsub('aaa', 'a', 'b', 2^32 + 2)",
    "string.gsub('aaa', 'a', 'b', -2^31 - 1)",
    "string.gsub('abcabc', '(b)(c)', '%2%1%0%2')",
    "string.gsub('abc', '(a)()', '%2%1%2')",
    "string.gsub('aaa', 'a', 'b', 'x')",
    "string.gsub('aaa', 'a')",
    "string.gsub('aaa', 'a', true)",
    "string.gsub('a.b.c', '%.', '%%')",
    "string.gsub('x  y', '%s+', ' ')",
    "string.gsub('abc', '(', 'x')",
    "string.gsub('abc', '[a', 'x')",
    // a pattern ends at its first zero byte
    "string.match('a\\0b', 'a\\0b')",
    "string.gsub('a\\0b', '\\0', '-')",
    "string.match('ab', '.\\0x')",
};

// A Lua string literal of any bytes.
std::string luaLiteral(const std::string& bytes) {
    std::string literal = "'";
    // Every byte is written as a decimal escape, so "a1" becomes '\97\49'. What follows an escape
    // is then a backslash or the closing quote, never a digit that Lua would read as part of the
    // number. The cast keeps bytes above 127 from turning negative.
    for (const char c : bytes) literal += "\\" + std::to_string(static_cast<unsigned char>(c));
    return literal + "'";
}

// Pieces of patterns, well and badly formed, and the characters of the subjects that they meet.
const char* const kPieces[] = {"a", "b", ".", "%a", "%d", "%W", "[ab]", "[^a]", "[a-c]", "[%d]",  "*",
                               "+", "-", "?", "(",  ")",  "()", "%1",   "%2",   "%b()",  "%f[a]", "%f[%W]",
                               "^", "$", "%", "[",  "]",  "1",  "(a)",  "(.-)", "%s",    "%%"};
// The letter a stands here twice and so is drawn twice as often as the others, which gives
// repeated and captured pieces more to match.
constexpr char kSubjectBytes[] = "ab1(). a";

// Gives the C function behind string.name in one interpreter, or null if the entry is missing or
// is not a C function.
lua_CFunction stringFunction(lua_State* state, const char* name) {
    lua_getglobal(state, "string");
    lua_getfield(state, -1, name);
    const lua_CFunction function = lua_tocfunction(state, -1);
    // Takes off both the function and the string table, so that repeated lookups do not fill the
    // stack.
    lua_pop(state, 2);
    return function;
}

class Patterns : public BesidePlainInterpreter {
protected:
    // The chunk is handed to the base because described calls describe, and many cases call each
    // or counted, in both interpreters.
    Patterns() : BesidePlainInterpreter(kDescribe) {}
};

TEST_F(Patterns, AgreeWithTheInterpretersOwn) {
    for (const char* name : {"find", "match", "gmatch", "gsub", "gfind"}) {
        // Comes first because the comparison below means something only if two implementations are
        // at work. Were the scripts given the stock functions, every case would agree with itself.
        EXPECT_NE(stringFunction(state(), name), stringFunction(plain, name)) << name << " is the scripts' own";
    }
    for (const char* expression : kCases) {
        // Agreement is all that is asked, so no expected values are listed. For example,
        // string.find('hello world', 'l', -3) starts at position 9 of 11 and both sides must
        // report 10. For a broken pattern such as '[a' both must fail with the same message.
        EXPECT_EQ(described(state(), expression), described(plain, expression)) << expression;
    }
}

// Seeded random patterns and subjects, each tried by every function.
TEST_F(Patterns, AgreeOnRandomPatterns) {
    // The fixed seed repeats the same cases on each run, so a failure can be reproduced. The
    // standard leaves the method of uniform_int_distribution open, so another standard library may
    // draw other cases from the same seed.
    std::mt19937 random(20261229);
    const auto below = [&random](std::size_t bound) {
        // Gives 0 to bound - 1. The bound must be at least 1, as zero would wrap around to the
        // largest value.
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    for (int i = 0; i < 1500; ++i) {
        std::string pattern;
        // Joins one to six pieces without regard to whether they fit. "(a)" and "%1" make a valid
        // back-reference that matches "aa", while a lone "[" or ")" makes a malformed pattern, on
        // whose error both sides must agree.
        for (std::size_t n = 1 + below(6); n > 0; --n) pattern += kPieces[below(std::size(kPieces))];
        std::string subject;
        // Up to eleven bytes, possibly none. The array also holds the literal's terminating zero,
        // and subtracting one keeps it from being drawn.
        for (std::size_t n = below(12); n > 0; --n) subject += kSubjectBytes[below(std::size(kSubjectBytes) - 1)];
        const std::string s = luaLiteral(subject);
        const std::string p = luaLiteral(pattern);
        // Ranges from -5 to 11, which covers starts counted from the end, zero, and starts past
        // the end of shorter subjects. The cast comes before the subtraction because an unsigned
        // value below 5 would wrap.
        const std::string init = std::to_string(static_cast<int>(below(17)) - 5);
        // Subjects this short have at most twelve matches, empty ones included, so the cut-off in
        // each, after more than 40, never hides a difference.
        for (const std::string& expression :
             {"string.find(" + s + ", " + p + ", " + init + ")", "string.match(" + s + ", " + p + ")",
              "string.gsub(" + s + ", " + p + ", '<%0>', 3)", "counted(" + s + ", " + p + ")",
              "each(" + s + ", " + p + ")"}) {
            // Stops at the first disagreement and prints the pattern and subject in readable form,
            // beside the expression with its escaped bytes.
            ASSERT_EQ(described(state(), expression), described(plain, expression))
                << "pattern " << pattern << " subject " << subject << ": " << expression;
        }
    }
}

// Each chunk searches for far more steps than one call may run, under pcall; the last two in searches that fail or
// call out at the end of their steps.
TEST_F(ScriptTest, ASearchThatBacktracksIsStoppedAsALoopIs) {
    // In the first two chunks the subject has no b, so four lazy repeats are tried in every split
    // from every start: about 234 million ways for 120 letters. In the last two, one search is
    // only some 900 steps long but is repeated 100000 times, and each ends in an error, from the
    // trailing '%' or from the table's __index. Those steps must be counted before the error
    // leaves the search, since the loop's own instructions are too few to reach the limit.
    for (const char* chunk : {
             "return pcall(string.find, string.rep('a', 120), string.rep('a-', 4) .. 'b')",
             "return pcall(string.gsub, string.rep('a', 120), string.rep('a-', 4) .. 'b', '')",
             "local s = string.rep('a', 900) for i = 1, 1e5 do pcall(string.find, s, 'a*%') end",
             "local s, t = string.rep('a', 900), setmetatable({}, {__index = error}) "
             "for i = 1, 1e5 do pcall(string.gsub, s, 'a*$', t) end",
         }) {
        // Otherwise the message from the chunk before would satisfy the check for this one.
        log.clear();
        // The searches run under pcall, yet the whole run has to fail: a script must not be able
        // to catch the stop and go on.
        EXPECT_FALSE(run(chunk)) << chunk;
        EXPECT_TRUE(logged("ran past their time in one frame")) << chunk;
        // The stop belongs to the call that ran too long, and the next one starts afresh.
        EXPECT_TRUE(run("return 1"));
    }
    // Unlike the chunks above, this is an ordinary error that pcall catches, and it concerns the
    // nesting of a match and not its time. The limit lies somewhere between the 100 optional items
    // that the next line still matches, one letter each, and the 300 used here.
    EXPECT_EQ(eval("select(2, pcall(string.match, string.rep('a', 300), string.rep('a?', 300)))"),
              "pattern too complex");
    EXPECT_EQ(eval("#string.match(string.rep('a', 300), string.rep('a?', 100))"), "100");
}

}  // namespace
