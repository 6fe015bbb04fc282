#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "App/Script/LuaEngine.h"
#include "Tools/Bench/FrameTimer.h"
#include "Tools/Drive/ScratchFolder.h"

namespace {

// Each case defines `work`, which the rounds time, after what it prepares once.
struct ScriptCase {
    const char* name;
    const char* chunk;
};

constexpr auto kNumbers = R"lua(
data = {}
local seed = 12345
for i = 1, 100000 do
    seed = (seed * 16807) % 2147483647
    data[i] = seed
end
local function copied()
    local t = {}
    for i = 1, #data do t[i] = data[i] end
    return t
end
)lua";

const ScriptCase kCases[] = {
    {"StringBuilding", R"lua(
function work()
    local parts = {}
    for i = 1, 100000 do
        parts[#parts + 1] = "seat " .. (i % 4) .. " drew " .. string.format("%02d", i % 27) .. ";"
    end
    local line = ""
    for i = 1, 2000 do line = line .. "x" end
    return #table.concat(parts, " ") + #line
end
)lua"},
    {"GsubOverAMegabyte", R"lua(
local subject = string.rep("the quick brown fox jumps over the lazy dog ", 23832)
function work()
    local marked, words = subject:gsub("(%a+)", "<%1>")
    local joined, spaces = subject:gsub(" ", "_")
    return #marked + words + #joined + spaces
end
)lua"},
    {"SortNumbers", R"lua(
function work()
    local t = copied()
    table.sort(t)
    assert(t[1] <= t[2] and t[#t - 1] <= t[#t])
end
)lua"},
    {"SortNumbersByAFunction", R"lua(
function work()
    local t = copied()
    table.sort(t, function(a, b) return a > b end)
    assert(t[1] >= t[2] and t[#t - 1] >= t[#t])
end
)lua"},
    {"CoroutineGenerator", R"lua(
function work()
    local numbers = coroutine.wrap(function()
        for i = 1, 1000000 do coroutine.yield(i) end
    end)
    local sum = 0
    for i = 1, 1000000 do sum = sum + numbers() end
    return sum
end
)lua"},
    {"RandomNumbers", R"lua(
function work()
    math.randomseed(42)
    local sum = 0
    for i = 1, 1000000 do sum = sum + math.random(100) + math.random() end
    return sum
end
)lua"},
    {"NumericLoop", R"lua(
function work()
    local sum = 0
    for i = 1, 3000000 do
        local x = i % 97
        sum = sum + x * x / (x + 1)
    end
    return sum
end
)lua"},
};

constexpr int kRounds = 7;

// Times the rounds under plain Lua, as the benchmark does here, and writes the best in seconds.
constexpr auto kPlainRounds = R"lua(
local best = math.huge
for round = 1, rounds do
    collectgarbage()
    local start = os.clock()
    work()
    best = math.min(best, os.clock() - start)
end
io.write(string.format("%.9f\n", best))
)lua";

std::string chunkOf(const ScriptCase& script) {
    return std::string(kNumbers) + script.chunk;
}

// The interpreter that plain Lua 5.1 scripts are measured beside, when it is installed.
std::optional<std::filesystem::path> plainInterpreter() {
    const char* searched = std::getenv("PATH");
    std::string paths = searched ? searched : "";
    for (std::size_t start = 0; start <= paths.size();) {
        std::size_t end = paths.find(':', start);
        if (end == paths.npos) end = paths.size();
        const std::filesystem::path candidate = std::filesystem::path(paths.substr(start, end - start)) / "lua5.1";
        if (!candidate.parent_path().empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// The best of the rounds under plain Lua, in milliseconds of its processor time, or nothing when it did not run.
std::optional<double> plainMilliseconds(const std::filesystem::path& interpreter, const ScriptCase& script) {
    const ScratchFolder folder;
    const std::filesystem::path file = std::filesystem::path(folder.path()) / "case.lua";
    std::ofstream(file) << chunkOf(script) << "local rounds = " << kRounds << "\n" << kPlainRounds;
    const std::string command = interpreter.string() + " " + file.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    double seconds = -1;
    const bool read = std::fscanf(pipe, "%lf", &seconds) == 1;
    const bool exited = pclose(pipe) == 0;
    if (!read || !exited || seconds < 0) return std::nullopt;
    return seconds * 1e3;
}

// A case run as a game's call, with the limits and the scripts' own functions, beside the same script under plain
// Lua. The time is this thread's processor time; `ratio` is the best round here over the best round there.
void ScriptBesidePlainLua(benchmark::State& state, const ScriptCase& script) {
    luahelper::LuaEngine scripts;
    // Each round is a frame of its own.
    std::uint64_t frame = 0;
    scripts.setFrames([&frame] { return frame; });
    if (!scripts.runString(chunkOf(script), "=case")) {
        state.SkipWithError("the case does not run");
        return;
    }
    double best = 1e300;
    for (auto _ : state) {
        ++frame;
        scripts.runString("collectgarbage()");
        lua_getglobal(scripts.state(), "work");
        const double start = threadMilliseconds();
        const bool ran = scripts.call(0, 0);
        const double took = threadMilliseconds() - start;
        if (!ran) {
            state.SkipWithError("the case failed or was stopped");
            return;
        }
        state.SetIterationTime(took / 1e3);
        best = std::min(best, took);
    }
    state.counters["ours_ms"] = best;
    const auto interpreter = plainInterpreter();
    if (!interpreter) {
        state.SetLabel("no lua5.1 to measure beside");
        return;
    }
    const auto plain = plainMilliseconds(*interpreter, script);
    if (!plain) {
        state.SetLabel("lua5.1 did not run the case");
        return;
    }
    state.counters["plain_ms"] = *plain;
    state.counters["ratio"] = best / *plain;
}

[[maybe_unused]] const bool registered = [] {
    for (const ScriptCase& script : kCases) {
        benchmark::RegisterBenchmark((std::string("ScriptBesidePlainLua/") + script.name).c_str(), ScriptBesidePlainLua,
                                     script)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(kRounds);
    }
    return true;
}();

}  // namespace
