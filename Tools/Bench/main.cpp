/*
 * Runs the registered benchmarks over a scratch data folder, with an empty log sink, a clock
 * stepped from a fixed time and a fixed random seed, which keeps one run comparable with the next.
 */
#include <benchmark/benchmark.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Platform/Desktop/LaunchOptions.h"
#include "Tools/Drive/ScratchFolder.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    const ScratchFolder data;
    LaunchOptions options;
    options.dataFolder = data.path();
    engine::Log::setSink({});
    options.apply();
    engine::Clock::stepFrom(engine::Clock::kSampleWallTime);
    engine::Random::seed(1);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
