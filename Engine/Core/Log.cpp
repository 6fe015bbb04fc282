/*
 * Holds the current sink behind a mutex and calls it under that lock, so lines from several
 * threads reach it one at a time.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "Engine/Core/Immortal.h"

namespace engine {
namespace {

struct Output {
    std::mutex mutex;
    Log::Sink sink = Log::toStandardError;
};

}  // namespace

Log::Sink Log::setSink(Sink sink) {
    auto& output = immortal<Output>();
    const std::lock_guard lock(output.mutex);
    return std::exchange(output.sink, std::move(sink));
}

void Log::toStandardError(std::string_view line) {
    // A string_view need not end in a null character, so its length goes along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

bool Log::isSilent() {
    auto& output = immortal<Output>();
    const std::lock_guard lock(output.mutex);
    return !output.sink;
}

void Log::write(std::string_view line) {
    auto& output = immortal<Output>();
    const std::lock_guard lock(output.mutex);
    // Checked again, since the sink may have changed after isSilent() answered. The sink must not
    // log, because the lock is held.
    if (output.sink) output.sink(line);
}

}  // namespace engine
