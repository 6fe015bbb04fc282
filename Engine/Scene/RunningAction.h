#pragma once

#include "Engine/Scene/Action.h"

namespace engine {

// One run of an action on a node.
struct RunningAction {
    static std::shared_ptr<RunningAction> begin(Node& node, Action action, int tag);

    Node* node;  // Null once the run has ended.
    Action action;
    int tag;
    Action::Seek seek;
    double time = 0;
};

}  // namespace engine
