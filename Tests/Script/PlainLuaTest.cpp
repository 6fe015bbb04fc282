#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Tests/Script/ScriptFixture.h"

// Ordinary snippets that call the library functions which the scripts get in our own or charged form, run in the
// scripts' interpreter and in the stand-alone plain interpreter, where it is installed: both must print the same
// results and the same errors. The snippets come from a seeded generator and from a table of cases by hand.
namespace {

// What a case printed, on one line: every call of report() gives its values by their types, strings quoted, tables
// by their raw contents in a fixed order; an error of the case itself follows "error:".
constexpr auto kHarness = R"(
local lines
local function value(v)
    local kind = type(v)
    if kind == 'string' then return string.format('%q', v) end
    if kind == 'number' or kind == 'boolean' or kind == 'nil' then return tostring(v) end
    if kind ~= 'table' then return kind end
    local keys = {}
    for k in next, v do keys[#keys + 1] = k end
    table.sort(keys, function(a, b)
        if type(a) ~= type(b) then return type(a) < type(b) end
        if type(a) == 'number' or type(a) == 'string' then return a < b end
        return tostring(a) < tostring(b)
    end)
    local parts = {}
    for i, k in ipairs(keys) do parts[i] = value(k) .. '=' .. value(rawget(v, k)) end
    return '{' .. table.concat(parts, ',') .. '}'
end
function report(...)
    local parts = {}
    for i = 1, select('#', ...) do parts[i] = value((select(i, ...))) end
    lines[#lines + 1] = table.concat(parts, ' ')
end
-- The elements 1 to n of a table as a bag, whatever their order.
function bag(t, n)
    local values = {}
    for i = 1, n do values[i] = value(rawget(t, i)) end
    table.sort(values)
    return table.concat(values, ',')
end
function runCase(code)
    lines = {}
    local chunk, why = loadstring(code, '=case')
    if not chunk then return 'compile: ' .. why end
    local ok, failure = pcall(chunk)
    if not ok then lines[#lines + 1] = 'error: ' .. tostring(failure) end
    return (table.concat(lines, ' | '):gsub('\n', '\\n'))
end
)";

// A seeded source of choices, the same on every machine.
class Choices {
public:
    explicit Choices(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next() {
        m_state += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    template <class T, std::size_t N>
    const T& of(const std::array<T, N>& items) {
        return items[below(N)];
    }

private:
    std::uint64_t m_state;
};

// A value as the script writes it, and the whole number that the library reads from it where it reads one.
struct Arg {
    const char* source;
    std::optional<long> integer;
};

constexpr std::array<Arg, 22> kNumbers{{{"0", 0},
                                        {"1", 1},
                                        {"2", 2},
                                        {"3", 3},
                                        {"4", 4},
                                        {"5", 5},
                                        {"-1", -1},
                                        {"-2", -2},
                                        {"-3", -3},
                                        {"-10", -10},
                                        {"10", 10},
                                        {"100", 100},
                                        {"-100", -100},
                                        {"1.5", 1},
                                        {"2.9", 2},
                                        {"-0.5", 0},
                                        {"-2.5", -2},
                                        {"'2'", 2},
                                        {"' 3 '", 3},
                                        {"'-1'", -1},
                                        {"2^31 - 1", 2147483647},
                                        {"-2^31", -2147483648L}}};
constexpr std::array<Arg, 6> kOthers{{{"nil", {}}, {"'x'", {}}, {"{}", {}}, {"true", {}}, {"'0x10'", 16}, {"''", {}}}};

constexpr std::array<const char*, 14> kStrings{"'hello'",        "''",    "'a\\0b\\0c'",     "'\\0'", "12345", "1.5",
                                               "'MiXeD cAsE 9'", "'x'",   "'\\255\\1\\127'", "nil",   "{}",    "true",
                                               "' 0x1F '",       "'%d%%'"};
// Tables with the length that # gives for them.
struct Table {
    const char* source;
    long length;
};
constexpr std::array<Table, 8> kTables{{{"{}", 0},
                                        {"{1, 2, 3}", 3},
                                        {"{'a'}", 1},
                                        {"{'a', 'b', 'c', 'd', 'e'}", 5},
                                        {"{1, 2.5, 'x', n = 9}", 3},
                                        {"{[1] = 'p', [2] = 'q', x = 'r'}", 2},
                                        {"setmetatable({1, 2}, {__index = function() return 'm' end, "
                                         "__newindex = function() error('no') end})",
                                         2},
                                        {"{true, false, {}}", 3}}};

std::string anyArg(Choices& choose) {
    return choose.below(4) == 0 ? choose.of(kOthers).source : choose.of(kNumbers).source;
}

std::string join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const auto& part : parts) joined += (joined.empty() ? "" : ", ") + part;
    return joined;
}

// Up to `most` arguments, each a number or another value.
std::vector<std::string> someArgs(Choices& choose, std::size_t most) {
    std::vector<std::string> args(choose.below(most + 1));
    for (auto& arg : args) arg = anyArg(choose);
    return args;
}

// A call as a case: its results, then what it left in the table `t`.
std::string tableCase(const Table& table, const std::string& call) {
    return std::string("local t = ") + table.source + "\nreport(pcall(function() return " + call + " end))\nreport(t)";
}

struct Case {
    std::string code;
    // What plain Lua is given in place of the code, where ours answers otherwise on purpose; empty where it is the
    // same code.
    std::string plainCode;
};

// A call of table.insert or table.remove at a position outside the table is refused, where plain Lua's insert moves
// elements as far as the position says (for minutes, for a position far below the table) and its remove quietly
// removes nothing. Plain Lua is then given the refusal itself, raised where the call was, to compare the table left.
Case positioned(const Table& table, const char* name, const Arg& position, const std::string& rest) {
    const std::string call =
        std::string("table.") + name + "(t, " + position.source + (rest.empty() ? "" : ", " + rest) + ")";
    Case made{tableCase(table, call), {}};
    if (!position.integer) return made;
    const long at = *position.integer;
    const bool insert = name[0] == 'i';
    const bool outside =
        insert ? at < 1 || at > table.length + 1 : at != table.length && (at < 1 || at > table.length + 1);
    if (outside) {
        made.plainCode =
            tableCase(table, std::string("error(\"bad argument #2 to '") + name + "' (position out of bounds)\")");
    }
    return made;
}

Case generated(Choices& choose) {
    const auto value = [&] { return choose.below(3) == 0 ? std::string(choose.of(kStrings)) : anyArg(choose); };
    switch (choose.below(18)) {
        case 0: {
            if (choose.below(6) == 0) {
                static constexpr std::array<const char*, 5> kNotTables{"nil", "'x'", "5", "true", "print"};
                std::vector<std::string> args{choose.of(kNotTables)};
                for (auto& arg : someArgs(choose, 2)) args.push_back(arg);
                return {"report(pcall(function() return unpack(" + join(args) + ") end))", {}};
            }
            const Table& table = choose.of(kTables);
            std::vector<std::string> args{table.source};
            std::vector<Arg> range(choose.below(3));
            for (auto& arg : range) {
                arg = choose.below(4) == 0 ? choose.of(kOthers) : choose.of(kNumbers);
                args.emplace_back(arg.source);
            }
            Case made{"report(pcall(function() return unpack(" + join(args) + ") end))", {}};
            // Absent and nil ends are the defaults; any other end that is not a number is refused alike.
            const auto end = [&](std::size_t i, long otherwise) -> std::optional<long> {
                if (range.size() <= i || range[i].source == std::string("nil")) return otherwise;
                return range[i].integer;
            };
            const auto first = end(0, 1);
            const auto last = end(1, table.length);
            // A range of more results than an int counts is refused, where plain Lua's count overflows and it reads
            // far outside its stack.
            if (first && last && *last - *first + 1 > std::numeric_limits<int>::max()) {
                made.plainCode = "report(pcall(function() error('too many results to unpack') end))";
            }
            return made;
        }
        case 1: {
            std::vector<std::string> args{choose.below(5) == 0 ? "'#'" : anyArg(choose)};
            for (std::size_t i = choose.below(5); i > 0; --i) args.push_back(choose.below(3) ? value() : "nil");
            return {"report(pcall(function() return select(" + join(args) + ") end))", {}};
        }
        case 2: {
            static constexpr std::array<const char*, 22> kNumerals{
                "'10'", "' 0x1F '", "'1e5'", "'  12  '", "'z'",   "'Z'",    "'12abc'", "''",  "' '",  "'0x'",  "'1e'",
                "'.5'", "'5.'",     "'inf'", "'-7'",     "'\\0'", "'1\\0'", "12",      "1.5", "'ff'", "'777'", "'1 2'"};
            static constexpr std::array<const char*, 10> kBases{"2", "8",  "10",   "16",  "36",
                                                                "1", "37", "'16'", "2.5", "'x'"};
            std::string args = choose.below(5) == 0 ? value() : choose.of(kNumerals);
            if (choose.below(2)) args += std::string(", ") + choose.of(kBases);
            return {"report(pcall(function() return tonumber(" + args + ") end))", {}};
        }
        case 3:
        case 4: {
            const char* name = choose.below(2) ? "byte" : "sub";
            std::vector<std::string> args{choose.of(kStrings)};
            for (auto& arg : someArgs(choose, 2)) args.push_back(arg);
            if (choose.below(4) == 0) {
                args.erase(args.begin());
                return {std::string("report(pcall(function() return (") + kStrings[choose.below(9)] + "):" + name +
                            "(" + join(args) + ") end))",
                        {}};
            }
            return {std::string("report(pcall(function() return string.") + name + "(" + join(args) + ") end))", {}};
        }
        case 5: {
            static constexpr std::array<const char*, 12> kCodes{"65",   "0",   "255", "256", "-1", "97.5",
                                                                "'66'", "'x'", "nil", "{}",  "10", "200"};
            std::vector<std::string> args(choose.below(5));
            for (auto& arg : args) arg = choose.of(kCodes);
            return {"report(pcall(function() return string.char(" + join(args) + ") end))", {}};
        }
        case 6: {
            static constexpr std::array<const char*, 3> kNames{"upper", "lower", "reverse"};
            const std::string args = choose.below(6) == 0 ? "" : value();
            return {std::string("report(pcall(function() return string.") + choose.of(kNames) + "(" + args + ") end))",
                    {}};
        }
        case 7: {
            static constexpr std::array<const char*, 10> kCounts{"0",   "1",   "3",   "-1", "2.5",
                                                                 "'2'", "'x'", "nil", "{}", "7"};
            std::string args = choose.of(kStrings);
            if (choose.below(5)) args += std::string(", ") + choose.of(kCounts);
            return {"report(pcall(function() return string.rep(" + args + ") end))", {}};
        }
        case 8: {
            static constexpr std::array<const char*, 22> kFormats{
                "'%d'",       "'%5.2f'", "'%s'",  "'%q'",  "'%x'",         "'%c'",     "'%g'", "'%i'",
                "'%5s|%-5s'", "'%%'",    "'%'",   "'%y'",  "'%s %s'",      "'%10.3s'", "'%o'", "'%e'",
                "'%X'",       "'%u'",    "'%+d'", "'%#x'", "'a\\0%s\\0b'", "'%.3q'"};
            std::vector<std::string> args{choose.of(kFormats)};
            for (std::size_t i = choose.below(4); i > 0; --i) args.push_back(value());
            return {"report(pcall(function() return string.format(" + join(args) + ") end))", {}};
        }
        case 9:
        case 10: {
            const Table& table = choose.of(kTables);
            const std::string element = value();
            switch (choose.below(5)) {
                case 0: return {tableCase(table, "table.insert(t, " + element + ")"), {}};
                case 1: return {tableCase(table, "table.insert(t)"), {}};
                case 2: return {tableCase(table, "table.insert(t, 1, 2, " + element + ")"), {}};
                default: {
                    const Arg& position = choose.below(5) ? choose.of(kNumbers) : choose.of(kOthers);
                    return positioned(table, "insert", position, element);
                }
            }
        }
        case 11: {
            const Table& table = choose.of(kTables);
            if (choose.below(4) == 0) return {tableCase(table, "table.remove(t)"), {}};
            const Arg& position = choose.below(5) ? choose.of(kNumbers) : choose.of(kOthers);
            return positioned(table, "remove", position, "");
        }
        case 12: {
            static constexpr std::array<const char*, 6> kSeparators{"', '", "''", "'\\0'", "1", "{}", "nil"};
            std::vector<std::string> args{choose.below(8) == 0 ? value() : choose.of(kTables).source};
            const std::size_t count = choose.below(4);
            if (count > 0) args.push_back(choose.of(kSeparators));
            for (std::size_t i = 1; i < count; ++i) args.push_back(anyArg(choose));
            return {"report(pcall(function() return table.concat(" + join(args) + ") end))", {}};
        }
        case 13: {
            static constexpr std::array<const char*, 7> kMaxn{"{}",
                                                              "{1, 2, 3}",
                                                              "{[10] = 1, [2.5] = 2, x = 3}",
                                                              "{[-5] = 1}",
                                                              "{[1e300] = 1, [-1e300] = 2}",
                                                              "5",
                                                              "{[1] = 1, [3] = 3, ['4'] = 4}"};
            return {std::string("report(pcall(function() return table.maxn(") + choose.of(kMaxn) + ") end))", {}};
        }
        case 14: {
            static constexpr std::array<const char*, 6> kVisits{
                "function(k, v) report(k, v) end",
                "function(k, v) if v == 2 or v == 'c' then return k, v end end",
                "function(k) return k == 3 and false end",
                "5",
                "nil",
                "function(k) t[k] = nil end"};
            static constexpr std::array<const char*, 5> kVisited{"{}", "{1, 2, 3}", "{'a', 'b', 'c', nil, 'e'}",
                                                                 "{1, 2, x = 'c', y = 2}", "'abc'"};
            const char* name = choose.below(2) ? "foreach" : "foreachi";
            return {std::string("t = ") + choose.of(kVisited) + "\nreport(pcall(function() return table." + name +
                        "(t, " + choose.of(kVisits) + ") end))",
                    {}};
        }
        case 15: {
            static constexpr std::array<const char*, 12> kDates{"'!%Y-%m-%d %H:%M:%S'",
                                                                "'!%c'",
                                                                "'!%x %X %p'",
                                                                "'!%j %U %w %a %b'",
                                                                "'!*t'",
                                                                "'*t'",
                                                                "'%Y'",
                                                                "'!%%|%'",
                                                                "''",
                                                                "'!'",
                                                                "'!%Q'",
                                                                "5"};
            static constexpr std::array<const char*, 7> kTimes{"0", "86400", "1e9", "1.5", "'100'", "'x'", "{}"};
            // Always at a time given, as the time now would differ between the two runs.
            const std::string args = std::string(choose.of(kDates)) + ", " + choose.of(kTimes);
            return {"report(pcall(function() return os.date(" + args + ") end))", {}};
        }
        case 16: {
            static constexpr std::array<const char*, 8> kSubjects{"'hello world'", "''",   "'a\\0b\\0c'", "'aaa'",
                                                                  "'x.y.z'",       "12.5", "'%d%%'",      "'a b  c'"};
            static constexpr std::array<const char*, 10> kPatterns{"'o'", "'(o)'",      "'%w+'", "'()'", "''",
                                                                   "'.'", "'(%w)(%w)'", "'%.'",  "'^a'", "'a*'"};
            static constexpr std::array<const char*, 12> kReplacements{"'<%0>'",
                                                                       "'%1%1'",
                                                                       "'%2'",
                                                                       "'%'",
                                                                       "'%%'",
                                                                       "'-'",
                                                                       "''",
                                                                       "7",
                                                                       "{o = 'O', a = false, h = 1}",
                                                                       "function(c) return c == 'l' and 'L' or nil end",
                                                                       "true",
                                                                       "'%1x%0'"};
            std::string args = std::string(choose.of(kSubjects)) + ", " + choose.of(kPatterns);
            if (choose.below(3)) {
                args += ", " + std::string(choose.below(8) ? std::string(choose.of(kReplacements)) : anyArg(choose));
                if (choose.below(3) == 0) args += ", " + anyArg(choose);
                return {"report(pcall(function() return string.gsub(" + args + ") end))", {}};
            }
            args += ", " + anyArg(choose);
            if (choose.below(2)) args += choose.below(2) ? ", true" : ", nil";
            return {"report(pcall(function() return string.find(" + args + ") end))", {}};
        }
        default: {
            static constexpr std::array<const char*, 6> kSeeds{"42", "0", "1.5", "'7'", "-3", "2^40"};
            return {std::string("math.randomseed(") + choose.of(kSeeds) +
                        ") report(math.random(1000), math.random(), math.random(3, 9))",
                    {}};
        }
    }
}

// A sort of a generated table. Where it succeeds the values print in their new order; where it fails, the error and
// the table's elements as a bag, which both sorts keep whole.
Case generatedSort(Choices& choose) {
    static constexpr std::array<const char*, 12> kNumberValues{"1",   "2",     "3",      "5", "8", "-1",
                                                               "0.5", "1e300", "-1e300", "2", "3", "7"};
    static constexpr std::array<const char*, 8> kStringValues{"'a'",  "'b'",    "'B'",  "''",
                                                              "'ab'", "'a\\0'", "'10'", "'9'"};
    static constexpr std::array<const char*, 6> kOddValues{"nil", "true", "{}", "print", "false", "nil"};
    static constexpr std::array<const char*, 6> kOrders{"",
                                                        ", function(a, b) return a > b end",
                                                        ", function(a, b) return a < b end",
                                                        ", nil",
                                                        ", function(a, b) return #tostring(a) < #tostring(b) end",
                                                        ", 5"};
    const std::size_t kind = choose.below(4);
    // Mostly short tables; some long enough to be split a few times, with few values of another kind among them.
    const bool longer = choose.below(5) == 0;
    std::vector<std::string> values(longer ? 100 + choose.below(200) : choose.below(12));
    const std::size_t mixed = longer ? 60 : 2;
    for (auto& v : values) {
        if (kind == 0 || (kind == 2 && choose.below(mixed))) {
            v = choose.of(kNumberValues);
        } else if (kind == 1 || kind == 2) {
            v = choose.of(kStringValues);
        } else {
            v = choose.below(3 * mixed) == 0 ? choose.of(kOddValues) : choose.of(kNumberValues);
        }
    }
    std::string order = choose.of(kOrders);
    // An order by length leaves ties of different values, whose order differs; it is compared by the lengths only.
    const bool byLength = order.find("#tostring") != order.npos;
    const auto sorted = [&](const std::string& by) {
        return "local t = {" + join(values) + "}\nlocal n = #t\nlocal ok, why = pcall(function() return table.sort(t" +
               by + ") end)\nif ok then " + (byLength ? "for i = 1, n do t[i] = #tostring(t[i]) end " : "") +
               "report(true, t) else report(why, bag(t, n)) end";
    };
    // An order that is not strict sorts numbers as the strict one does, where plain Lua's sort may run past the
    // table's ends, and fail on what it finds there.
    if (kind == 0 && choose.below(4) == 0) {
        const bool up = choose.below(2);
        return {sorted(up ? ", function(a, b) return a <= b end" : ", function(a, b) return a >= b end"),
                sorted(up ? ", function(a, b) return a < b end" : ", function(a, b) return a > b end")};
    }
    return {sorted(order), {}};
}

// Hand-written cases that the generator would reach seldom or never.
const char* const kHandWritten[] = {
    // Several results, nil holes and embedded zeros passing through.
    "report(unpack({1, nil, 3}))",
    "report(select('#', unpack({1, nil, 3}, 1, 5)))",
    "report(string.byte('a\\0b', 1, -1))",
    // A start before the string, which is also where the range ends when no end is given.
    "report(string.byte('hello', -10), string.byte('hello', -6))",
    "report(string.byte('hello', -10, 2), string.byte('hello', -6, -5), string.sub('hello', -10, 2))",
    "report(('a\\0b\\0'):upper(), ('A\\0B'):lower(), ('a\\0b'):reverse(), #string.rep('\\0', 3))",
    "report(string.sub('a\\0b\\0c', 2, 4), string.char(0, 1, 0))",
    "report(tonumber('10\\0'), tonumber('1', 2), tonumber('12', 2), tonumber('-ff', 16), tonumber('1e1', 16))",
    "report(string.format('%s|%q|%d', 'a\\0b', 'a\\0b\\n\\r\"\\\\', '12'))",
    "report(string.format('%5.1s|', 'abc'), string.format('%-3d|%03d', 7, 7))",
    "report(select(-1, 'a', nil), select(2, 'a', nil, 'c'), select('#'), select('#', nil, nil))",
    "report(pcall(select, -3, 'a', 'b'))",
    // Metatables on the tables that the functions go through.
    "local t = setmetatable({}, {__index = function(t, k) return k * 10 end}) report(unpack(t, 1, 3))",
    "local t = setmetatable({'a', 'b'}, {__index = function() return 'z' end}) report(table.concat(t, '-', 1, 2))",
    "local t = setmetatable({'a', 'b'}, {__index = function() return 'z' end})\n"
    "report(pcall(function() return table.concat(t, '-', 1, 3) end))",
    "local seen = {} local t = setmetatable({}, {__newindex = function(t, k, v) seen[#seen + 1] = k rawset(t, k, v) "
    "end})\ntable.insert(t, 'a') table.insert(t, 1, 'b') report(t, #seen)",
    "local t = setmetatable({3, 1, 2}, {__index = function() return 0 end}) table.sort(t) report(t)",
    "local mt = {__lt = function(a, b) return a.k < b.k end}\nlocal t = {}\n"
    "for i, k in ipairs({5, 3, 9, 1, 7, 2, 8}) do t[i] = setmetatable({k = k}, mt) end\n"
    "table.sort(t) for i = 1, #t do t[i] = t[i].k end report(t)",
    "local mt = {__lt = function(a, b) error('by lt') end}\n"
    "report(pcall(table.sort, {setmetatable({}, mt), setmetatable({}, mt)}))",
    // table.insert with 2, 3 and 4 arguments, and table.remove to the end and past it.
    "local t = {} table.insert(t, 'a') table.insert(t, 1, 'b') table.insert(t, #t + 1, 'c') report(t)",
    "local t = {1, 2} report(pcall(table.insert, t, 1, 2, 3)) report(pcall(table.insert, t)) report(t)",
    "local t = {} report(table.remove(t)) report(table.remove(t, #t)) report(table.remove(t, #t + 1)) report(t)",
    "local t = {1, 2, 3} report(table.remove(t, #t + 1), table.remove(t, 1), table.remove(t)) report(t)",
    "local t = {1, 2, 3} report(table.remove(t, 2.9), table.remove(t, '1')) report(t)",
    "local t = {n = 1} report(pcall(table.insert, t, 'x', 1)) report(t)",
    // Sorts that stop at a comparison.
    "report(pcall(table.sort, {3, 1, 'x'}))",
    "report(pcall(table.sort, {1, 2, nil, 4}))",
    "report(pcall(table.sort, {1, {}}))",
    "report(pcall(table.sort, {{}, {}}))",
    "report(pcall(table.sort, {1, 2, 3}, function(a, b) return a.x < b end))",
    "report(pcall(table.sort, {1, 2, 3}, function(a, b) error('mine') end))",
    "report(pcall(table.sort, {1, 2, 3}, function(a, b) error({}) end))",
    "report(pcall(table.sort))",
    "report(pcall(table.sort, 'x'))",
    "report(pcall(table.sort, {}, 'x'))",
    "local t = {'b', 'a'} report(pcall(table.sort, t, nil, 'extra')) report(t)",
    // Larger sorts, which go through the partitions and the copy of numbers.
    "local t = {} for i = 1, 300 do t[i] = (i * 7919) % 1000 end table.sort(t)\n"
    "local ok = true for i = 2, #t do ok = ok and t[i - 1] <= t[i] end report(ok, t[1], t[300], #t)",
    "local t = {} for i = 1, 300 do t[i] = tostring((i * 7919) % 1000) end table.sort(t, function(a, b) return a > b "
    "end)\n"
    "report(table.concat(t, ' ', 1, 20), t[300])",
    "local t = {} for i = 1, 200 do t[i] = i end t[150] = 'x'\nreport(pcall(table.sort, t)) report(bag(t, 200) == "
    "bag((function() local c = {} for i = 1, 200 do c[i] = i end c[150] = 'x' return c end)(), 200))",
    // Long tables with one value that does not compare, at places where a pivot of the first partition may meet it.
    "for _, at in ipairs({2, 25, 49, 76, 124, 152, 176}) do\n"
    "    local t = {} for i = 1, 200 do t[i] = (i * 37) % 101 end t[at] = 'x' report(pcall(table.sort, t))\n"
    "    t = {} for i = 1, 200 do t[i] = (i * 37) % 101 end t[at] = true\n"
    "    report(pcall(table.sort, t, function(a, b) return a > b end))\n"
    "    t = {} for i = 1, 150 do t[i] = {k = (i * 37) % 101} end t[at % 150] = {}\n"
    "    report(pcall(table.sort, t, function(a, b) return a.k < b.k end))\n"
    "end",
    // Library calls in a coroutine, and a yield where a native call cannot be resumed.
    "report(coroutine.wrap(function(...) coroutine.yield(select('#', ...), unpack({...})) end)(1, nil, 3))",
    "report(coroutine.resume(coroutine.create(function() table.sort({3, 2, 1}, function(a, b) coroutine.yield() "
    "return a < b end) end)))",
    "report(coroutine.resume(coroutine.create(function() return table.foreachi({1}, coroutine.yield) end)))",
    "report(coroutine.resume(coroutine.create(function() return string.gsub('a', 'a', coroutine.yield) end)))",
    // gsub and find with the replacements and counts that changed.
    "report(string.gsub('hello world', '(o)', '[%1%0%%]'))",
    "report(string.gsub('abc', '%w', '%'))",
    "report(pcall(string.gsub, 'abc', '(%w)', '%2'))",
    "report(pcall(string.gsub, 'abc', '%w', '%1'))",
    "report(string.gsub('abc', '()', '%1'))",
    "report(string.gsub('abc', 'b', 5), string.gsub('abc', '', '-'))",
    "report(string.gsub('abc', '%w', '%0%0', 2), string.gsub('abc', '%w', 'x', 0), string.gsub('abc', '%w', 'x', -1))",
    "report(string.gsub('abc', '%w', 'x', 2.7), string.gsub('abc', '%w', 'x', '1'), string.gsub('abc', '%w', 'x', "
    "2^31))",
    "report(string.gsub('abc', '%w', {a = 1, b = true}))",
    "report(pcall(string.gsub, 'abc', '%w', {a = {}}))",
    "report(string.gsub('abc', '(%w)', function(c) if c == 'b' then return false end return c:upper() end))",
    "report(pcall(string.gsub, 'abc', '%w', function() return {} end))",
    "report(pcall(string.gsub, 'abc', '%w'))",
    "report(pcall(string.gsub, 'abc', '%w', 'x', 'many'))",
    "report(string.gsub('a\\0b\\0', '%z', '<%0>'))",
    "report(string.find('a.b', '.', 1, true), string.find('a.b', '.', 2), string.find('abc', 'c', -1, true))",
    "report(string.find('abc', '', 10, true), string.find('abc', '', 4, true), string.find('', '', 1, true))",
    "report(string.find('abc', 'b', -10, true), string.find('a\\0b', '\\0b', 1, true), string.find('abc', 'x', 1, 1))",
    "report(pcall(string.find, 'abc', nil, 1, true))",
    // Charged functions used as an ordinary script uses them, results and all.
    "report(os.date('!%Y-%m-%d', 0), type(os.time()), type(os.clock()), os.time({year = 2001, month = 2, day = 3, "
    "hour = 12}) - os.time({year = 2001, month = 2, day = 2, hour = 12}))",
    "report(pcall(os.time, {year = 2001}))",
    "report(pcall(os.date, '*t', 'x'))",
    "report(pcall(math.randomseed)) report(pcall(math.randomseed, 'x'))",
    // The scripts' own generator gives the sequences of the C library's, from every seed.
    "math.randomseed(42) local t = {} for i = 1, 50 do t[i] = math.random(6) end\n"
    "report(table.concat(t, ','), math.random(), math.random(-3, 3), math.random(2^31 - 1))",
    "math.randomseed(0) local zero = math.random(1000) math.randomseed(1) report(zero, math.random(1000))",
    "math.randomseed(-7) report(math.random(10, 20)) math.randomseed(2^31 + 5) report(math.random(-2^31, 2^31 - 1))",
    "math.randomseed(3.9) report(math.random(7.9), math.random(-2.5, 2.5))",
    "report(pcall(math.random, 0)) report(pcall(math.random, 2, 1)) report(pcall(math.random, 1, 2, 3))",
    "report(pcall(math.random, 'x')) report(pcall(math.random, 1, {}))",
    "report(tostring(string.rep('ab', 3, 'extra')), pcall(string.rep, 'x', 1e10 - 1e10 + 2))",
    // Counts that an int does not hold.
    "report(string.rep('x', 2^31), #string.rep('ab', 2^32 + 3), string.rep('x', 1e15), #string.rep('x', 2^63))",
    // A reader is called only as the compiler needs its text, and its errors tell where load was called.
    "local calls = 0\nlocal pieces = {'x = = 1\\n', 'more', true}\n"
    "report(load(function() calls = calls + 1 return pieces[calls] end, '=mine')) report(calls)",
    "local n = 0 report(load(function() n = n + 1 if n == 1 then return 'return = 1' end error('again') end), n)",
    "report(load(function() return true end)) report(load(function() error('boom') end))",
    "local pieces = {'return ', 1, ' + ', 2} local i = 0 local f = load(function() i = i + 1 return pieces[i] end)\n"
    "report(f(), i)",
    "local pieces = {'', 'return 1'} local i = 0 report(load(function() i = i + 1 return pieces[i] end), i)",
    "report(load(coroutine.wrap(function() coroutine.yield('return \\'') coroutine.yield('abc') end)))",
    "report(pcall(load, 5)) report(pcall(load, print, {}))",
};

// The stand-alone interpreter on the search path, when installed.
std::string plainInterpreter() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/lua5.1";
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// The same code as a Lua string, in long brackets that it cannot close.
std::string quoted(const std::string& code) {
    std::string level = "=";
    while (code.find("]" + level + "]") != code.npos) level += "=";
    return "[" + level + "[" + code + "]" + level + "]";
}

// Runs every case in the plain interpreter and gives the line that each printed.
std::vector<std::string> plainOutcomes(const std::string& interpreter, const std::vector<std::string>& cases) {
    std::string program = kHarness;
    for (const auto& code : cases) program += "io.write(runCase(" + quoted(code) + "), '\\n')\n";
    const std::string file = writeDataFile("plain-cases.lua", program);
    const std::string command = "'" + interpreter + "' '" + file + "' 2>&1";
    FILE* output = popen(command.c_str(), "r");
    if (!output) return {};
    std::string text;
    std::array<char, 4096> buffer{};
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), output)) > 0;)
        text.append(buffer.data(), got);
    const int status = pclose(output);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text.substr(0, 2000);
    std::vector<std::string> lines;
    std::istringstream read(text);
    for (std::string line; std::getline(read, line);) lines.push_back(line);
    return lines;
}

class BesidePlainLua : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        interpreter = plainInterpreter();
        if (interpreter.empty()) GTEST_SKIP() << "lua5.1 is not installed";
        ASSERT_TRUE(host().getEngine().runString(kHarness, "=harness"));
    }

    // Runs the case in the scripts' interpreter as a call of its own.
    std::string ourOutcome(const std::string& code) {
        lua_pushlstring(state(), code.data(), code.size());
        lua_setglobal(state(), "caseCode");
        if (!run("caseOutcome = runCase(caseCode)")) return "(the case did not run)";
        return data().GetLuaVarString("", "caseOutcome");
    }

    // Compares every case; plainCode, where given, is what plain Lua runs to give the outcome that we give.
    void compare(const std::vector<Case>& cases) {
        std::vector<std::string> plainCodes;
        for (const auto& made : cases) plainCodes.push_back(made.plainCode.empty() ? made.code : made.plainCode);
        const auto expected = plainOutcomes(interpreter, plainCodes);
        ASSERT_EQ(expected.size(), cases.size());
        int differences = 0;
        for (std::size_t i = 0; i < cases.size() && differences < 30; ++i) {
            const std::string ours = ourOutcome(cases[i].code);
            if (ours == expected[i]) continue;
            ++differences;
            ADD_FAILURE() << "case:\n" << cases[i].code << "\nours:  " << ours << "\nplain: " << expected[i];
        }
    }

    std::string interpreter;
};

TEST_F(BesidePlainLua, GeneratedCallsOfTheLibraryGiveWhatPlainLuaGives) {
    Choices choose(20261230);
    std::vector<Case> cases;
    for (int i = 0; i < 10000; ++i) cases.push_back(generated(choose));
    for (int i = 0; i < 2500; ++i) cases.push_back(generatedSort(choose));
    compare(cases);
}

TEST_F(BesidePlainLua, HandWrittenCasesGiveWhatPlainLuaGives) {
    std::vector<Case> cases;
    for (const char* code : kHandWritten) cases.push_back({code, {}});
    compare(cases);
}

}  // namespace
