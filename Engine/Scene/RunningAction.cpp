/*
 * Steps the actions of nodes that are on the scene. Nodes hold the runs and the shared list only
 * watches them, so a run dies with its owner and is swept out after the next pass.
 */
#include "Engine/Scene/RunningAction.h"

#include "Engine/Core/Immortal.h"
#include "Engine/Scene/Node.h"

namespace engine {
namespace {

constexpr double kTolerance = 1e-4;

// The nodes own their runs, so whatever an action has captured goes with its node.
struct Runs : std::vector<std::weak_ptr<RunningAction>> {};

void advance(RunningAction& run, float elapsed) {
    if (!run.seek) run.seek = run.action.start(*run.node);
    run.time += elapsed;
    // The tolerance absorbs rounding in the summed time: a 1 s action ends at 0.99995, and its
    // last seek still gets exactly 1.
    const bool ends = run.time + kTolerance >= run.action.duration;
    if (ends) run.node = nullptr;
    run.seek(ends ? run.action.duration : static_cast<float>(run.time));
    if (ends) run = {};
}

}  // namespace

std::shared_ptr<RunningAction> RunningAction::begin(Node& node, Action action, int tag) {
    auto run = std::make_shared<RunningAction>(RunningAction{&node, std::move(action), tag});
    immortal<Runs>().push_back(run);
    return run;
}

void runActions(float elapsed) {
    auto& runs = immortal<Runs>();
    // Callbacks may begin runs, which can move the list; hence the index, and the count taken
    // beforehand.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        const auto run = runs[i].lock();
        if (run && run->node && run->node->isRunning()) advance(*run, elapsed);
    }
    std::erase_if(runs, [](const auto& watched) {
        const auto run = watched.lock();
        return !run || !run->node;
    });
}

}  // namespace engine
