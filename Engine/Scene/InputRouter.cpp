/*
 * Decides which nodes get a touch, a wheel turn or a key. A touch is offered to nodes once, when
 * it begins; those that accept become its claimants, and its moves, end and cancelling go to them
 * alone. Hooks may change the tree or the claims while they run, so the loops go over separate
 * lists that hold references, and check each node again before calling it.
 */
#include "Engine/Scene/InputRouter.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool isAncestor(const Node& candidate, const Node& node) {
    return node.getParent() && (node.getParent() == &candidate || isAncestor(candidate, *node.getParent()));
}

}  // namespace

void InputRouter::touchBegan(Vec2 location) {
    touchCancelled();
    if (m_focus && !m_focus->getTextArea().contains(location)) setFocus(nullptr);

    m_touch = {location, location, location};
    const Node* swallower = nullptr;
    for (const auto& node : listenersFromTop(&Node::m_isTouchEnabled)) {
        // Once the touch is swallowed, only ancestors of the swallower that watch their
        // descendants' touches are still asked.
        if (swallower && !(node->watchesDescendantTouches() && isAncestor(*node, *swallower))) continue;
        if (!node->isRunning() || !node->isTouchEnabled() || !node->onTouchBegan(m_touch)) continue;
        m_claimants.push_back(node);
        if (!swallower && node->m_swallowsTouches) swallower = node;
    }
}

void InputRouter::touchMoved(Vec2 location) {
    m_touch.previous = std::exchange(m_touch.location, location);
    for (const auto& node : std::vector(m_claimants)) {
        // An earlier hook may have taken the touch from this node, through keepTouchFor or
        // cancelTouchFor.
        if (std::ranges::count(m_claimants, node) > 0) tellClaimants({node}, &Node::onTouchMoved);
    }
}

void InputRouter::touchEnded(Vec2 location) {
    m_touch.previous = std::exchange(m_touch.location, location);
    // The claims are emptied before the hooks run, so a hook that cancels the touch does not reach
    // these nodes a second time.
    tellClaimants(std::exchange(m_claimants, {}), &Node::onTouchEnded);
}

void InputRouter::touchCancelled() {
    tellClaimants(std::exchange(m_claimants, {}), &Node::onTouchCancelled);
}

void InputRouter::keepTouchFor(const Node& node) {
    auto others = m_claimants;
    std::erase(others, &node);
    std::erase_if(m_claimants, [&node](const auto& claimant) { return claimant != &node; });
    tellClaimants(std::move(others), &Node::onTouchCancelled);
}

void InputRouter::cancelTouchFor(const std::function<bool(const Node&)>& which) {
    std::vector<RefPtr<Node>> cancelled;
    std::erase_if(m_claimants, [&](const auto& claimant) {
        if (!which(*claimant)) return false;
        cancelled.push_back(claimant);
        return true;
    });
    tellClaimants(std::move(cancelled), &Node::onTouchCancelled);
}

void InputRouter::tellClaimants(std::vector<RefPtr<Node>> claimants, void (Node::*hook)(const Touch&)) {
    for (const auto& node : claimants) {
        if (node->isRunning() && node->isTouchEnabled()) (node.get()->*hook)(m_touch);
    }
}

void InputRouter::wheel(Vec2 location, float notches) {
    for (const auto& node : listenersFromTop(&Node::m_isTouchEnabled)) {
        if (node->isRunning() && node->onWheel(location, notches)) return;
    }
}

void InputRouter::keyPressed(Key key) {
    if (m_focus && key != Key::Back) m_focus->onEditKey(key);
}

void InputRouter::keyReleased(Key key) {
    if (m_focus && key != Key::Back) return;
    // Reached with Back or without a focus. Back thus ends the typing and still goes on to the key
    // listeners.
    setFocus(nullptr);
    for (const auto& node : listenersFromTop(&Node::m_isKeyEnabled)) {
        if (node->isRunning() && node->m_isKeyEnabled && node->onKeyReleased(key)) return;
    }
}

void InputRouter::setFocus(TextReceiver* receiver) {
    // The new focus is in place before the old receiver hears of its loss, so getFocus already
    // gives the new one within that call.
    TextReceiver* previous = std::exchange(m_focus, receiver);
    if (previous && previous != receiver) previous->onFocusLost();
}

std::vector<RefPtr<Node>> InputRouter::listenersFromTop(bool Node::*isEnabled) const {
    std::vector<RefPtr<Node>> found;
    collect(m_root, isEnabled, found);
    std::ranges::reverse(found);
    return found;
}

// Collects in drawing order: children with z below zero, the node, then the rest, which relies on
// children being sorted by z. With children at -1 and 2, the reversed list is 2, node, -1.
void InputRouter::collect(Node& node, bool Node::*isEnabled, std::vector<RefPtr<Node>>& found) {
    auto child = node.m_children.begin();
    for (; child != node.m_children.end() && (*child)->getZ() < 0; ++child) collect(**child, isEnabled, found);
    if (node.*isEnabled) found.emplace_back(&node);
    for (; child != node.m_children.end(); ++child) collect(**child, isEnabled, found);
}

}  // namespace engine
