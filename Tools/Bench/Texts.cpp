#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/SoftwareCanvas.h"
#include "Engine/Text/Label.h"

namespace {

// Texts such as the hall and the table show: names, counts of beans, hints, clocks and buttons.
const std::vector<std::string> kTexts = {
    "开始游戏", "豆子: 123456", "玩家昵称七个字", "第 3 局", "确定", "取消", "今日任务：完成 5 局对战即可领取奖励",
    "00:15",    "x 2",          "长沙麻将"};

// Each text laid out anew, as a screen that opens makes its labels.
void LabelsLaidOut(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& text : kTexts) benchmark::DoNotOptimize(engine::label(text, 24)->getSize());
    }
}
BENCHMARK(LabelsLaidOut);

// Labels made anew whose texts were drawn before, as a result screen shows them every hand: their pictures are found
// again.
void LabelPicturesFoundAgain(benchmark::State& state) {
    engine::Image target(512, 64);
    engine::SoftwareCanvas canvas(target);
    for (auto _ : state) {
        for (const auto& text : kTexts) engine::label(text, 24)->render(canvas, {});
    }
}
BENCHMARK(LabelPicturesFoundAgain);

// The listeners of a screen that opens and closes: sixty names heard by five listeners each, each name sent once.
void ListenersComeAndGo(benchmark::State& state) {
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i) names.push_back("NTF_BENCH_SCREEN_EVENT_" + std::to_string(i));
    int heard = 0;
    for (auto _ : state) {
        std::vector<engine::Subscription> listening;
        listening.reserve(300);
        for (int i = 0; i < 300; ++i)
            listening.emplace_back(names[i % 60], [&heard](const engine::EventData&) { ++heard; });
        for (const auto& name : names) engine::dispatchEvent(engine::Event<>{name});
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(ListenersComeAndGo);

}  // namespace
