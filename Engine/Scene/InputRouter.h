#pragma once

#include <functional>

#include "Engine/Scene/Node.h"

namespace engine {

// Takes the platform's input, in world space, to the nodes that listen, topmost first.
class InputRouter {
public:
    explicit InputRouter(Node& root) : m_root(root) {}

    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    // Cancels the current touch for every other node that claimed it.
    void keepTouchFor(const Node& node);
    // Cancels the current touch for the nodes that claimed it and that `which` picks.
    void cancelTouchFor(const std::function<bool(const Node&)>& which);

    void wheel(Vec2 location, float notches);
    void keyPressed(Key key);
    void keyReleased(Key key);

    TextReceiver* getFocus() const { return m_focus; }
    void setFocus(TextReceiver* receiver);

private:
    std::vector<RefPtr<Node>> listenersFromTop(bool Node::*isEnabled) const;
    static void collect(Node& node, bool Node::*isEnabled, std::vector<RefPtr<Node>>& found);
    void tellClaimants(std::vector<RefPtr<Node>> claimants, void (Node::*hook)(const Touch&));

    Node& m_root;
    Touch m_touch;
    std::vector<RefPtr<Node>> m_claimants;
    TextReceiver* m_focus = nullptr;
};

}  // namespace engine
