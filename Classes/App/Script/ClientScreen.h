#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace luahelper {

// A screen, dialog or toast of the client's that a game's call opens, one at a time: while anything that the last call
// put up is still shown, the call opens nothing. What a call puts up is what it adds to the running scene or to the
// layers of the application's view, or puts up again on top of them. Nothing here keeps a screen alive.
class ClientScreen {
public:
    // True when `open` ran.
    bool openOnce(const std::function<void()>& open);

private:
    using Shown = std::pair<engine::Node*, std::weak_ptr<const void>>;

    bool isShown() const;

    std::vector<Shown> m_shown;
};

}  // namespace luahelper
