#include "Engine/Scene/Node.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "Engine/Core/Immortal.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Tint.h"
#include "Engine/Scene/RunningAction.h"
#include "Engine/Scene/Stage.h"

namespace engine {
namespace {

// Counts the changes to what nodes draw.
std::uint64_t changesNoted = 0;

}  // namespace

Node::Node(Size size) : m_size(size) {}

namespace {

// The nodes that hide what is drawn before them, as few as the pages open. Nodes that outlive the statics, destroyed
// at exit, still take themselves out of it.
std::vector<const Node*>& nodesThatHide() {
    return immortal<std::vector<const Node*>>();
}

// The node and those above it, from the root down.
std::vector<const Node*> chainOf(const Node& node) {
    std::vector<const Node*> chain;
    for (const Node* above = &node; above; above = above->getParent()) chain.push_back(above);
    std::ranges::reverse(chain);
    return chain;
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() && outer.top() >= inner.top();
}

}  // namespace

Node::~Node() {
    if (m_hidesBelow != Hides::Nothing) std::erase(nodesThatHide(), this);
    stopAllActions();
    for (const auto& child : m_children) child->m_parent = nullptr;
}

template <class T>
void Node::change(T& member, const T& value) {
    if (member == value) return;
    // Before and after, since the change may be the one that hides or shows the node.
    invalidate();
    member = value;
    invalidate();
}

template <class T>
void Node::reshape(T& member, const T& value) {
    if (member == value) return;
    change(member, value);
    m_isToParentKept = false;
}

void Node::invalidate() const {
    noteChanged();
    const Node* shown = m_drawnBy && !m_parent ? m_drawnBy : this;
    if (shown->isShown()) Stage::markChanged();
}

void Node::noteChanged() const {
    const std::uint64_t change = ++changesNoted;
    for (const Node* node = this; node; node = node->m_parent ? node->m_parent : node->m_drawnBy) {
        node->m_version = change;
    }
}

bool Node::isWithin(const Node& other) const {
    for (const Node* node = this; node; node = node->m_parent ? node->m_parent : node->m_drawnBy) {
        if (node == &other) return true;
    }
    return false;
}

void Node::drawsAsItsOwn(Node* drawn) {
    if (m_drawnAsOwn && m_drawnAsOwn->m_drawnBy == this) m_drawnAsOwn->m_drawnBy = nullptr;
    m_drawnAsOwn = drawn;
    if (!drawn) return;
    drawn->m_drawnBy = this;
    invalidate();
}

void Node::adopt(Node* child, const Placement& placement) {
    if (!child || isWithin(*child)) return;
    const RefPtr<Node> held = child;
    child->detach();
    child->place(placement);
    child->m_parent = this;
    insertByZ(held);
    if (m_isRunning) child->enter();
    child->invalidate();
}

void Node::insertByZ(RefPtr<Node> child) {
    const auto above = std::ranges::upper_bound(m_children, child->m_z, {}, [](const auto& c) { return c->m_z; });
    m_children.insert(above, std::move(child));
    ++m_childListChanges;
}

void Node::place(const Placement& placement) {
    if (placement.at) setPosition(*placement.at);
    if (placement.anchor) setAnchor(*placement.anchor);
    if (placement.scale) setScale(*placement.scale);
    if (placement.rotation) setRotation(*placement.rotation);
    if (placement.color) setColor(*placement.color);
    if (placement.opacity) setOpacity(*placement.opacity);
    if (placement.visible) setVisible(*placement.visible);
    if (placement.z) setZ(*placement.z);
    if (placement.tag) setTag(*placement.tag);
}

void Node::removeFromParent() {
    if (!m_parent) return;
    detach();
    if (!m_parent) cleanUp();
}

void Node::detach() {
    if (!m_parent) return;
    invalidate();
    Node* parent = std::exchange(m_parent, nullptr);
    std::erase(parent->m_children, this);
    ++parent->m_childListChanges;
    exit();
}

// All the children leave the list at once, so that emptying a long list takes as long as its length. A hook that runs
// meanwhile may take a child that has yet to leave the scene for a parent of its own, which it then leaves for.
void Node::removeAllChildren() {
    if (m_children.empty()) return;
    invalidate();
    const auto leaving = std::exchange(m_children, {});
    ++m_childListChanges;
    for (const auto& child : leaving) child->m_parent = nullptr;
    for (const auto& child : leaving) {
        if (!child->m_parent) {
            child->exit();
            if (!child->m_parent) child->cleanUp();
        } else if (!child->m_parent->m_isRunning) {
            child->exit();
        }
    }
}

void Node::removeChildByTag(int tag) {
    if (Node* child = findChild(tag)) child->removeFromParent();
}

Node::TreeSize Node::measureTree() const {
    TreeSize size;
    std::vector<std::pair<const Node*, int>> left{{this, 1}};
    while (!left.empty()) {
        const auto [node, level] = left.back();
        left.pop_back();
        ++size.nodes;
        size.levels = std::max(size.levels, level);
        for (const auto& child : node->m_children) left.emplace_back(child.get(), level + 1);
    }
    return size;
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find_if(m_children, [tag](const auto& child) { return child->m_tag == tag; });
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::findChild(const std::string& name) const {
    const auto found = std::ranges::find_if(m_children, [&](const auto& child) { return child->m_name == name; });
    return found == m_children.end() ? nullptr : found->get();
}

// A hook that the step runs may add, remove or reorder children, this node's included. After such a change the walk
// starts again from the first child, so the step must leave alone a child that it has already reached.
template <class Step>
void Node::forEachChildAsTheListChanges(Step step) {
    for (std::size_t i = 0; i < m_children.size();) {
        const unsigned changes = m_childListChanges;
        const RefPtr<Node> child = m_children[i];
        step(*child);
        i = changes == m_childListChanges ? i + 1 : 0;
    }
}

void Node::enter() {
    if (std::exchange(m_isRunning, true)) return;
    // What changed while the node was off the scene is drawn anew.
    m_version = ++changesNoted;
    forEachChildAsTheListChanges([this](Node& child) {
        if (m_isRunning) child.enter();
    });
    if (m_isRunning && !std::exchange(m_hasEntered, true)) onEnter();
}

void Node::exit() {
    if (!std::exchange(m_isRunning, false)) return;
    if (std::exchange(m_hasEntered, false)) onExit();
    forEachChildAsTheListChanges([this](Node& child) {
        if (!m_isRunning) child.exit();
    });
}

void Node::cleanUp() {
    stopAllActions();
    unTickAll();
    for (const auto& child : m_children) child->cleanUp();
}

void Node::setZ(int z) {
    if (z == m_z) return;
    change(m_z, z);
    if (!m_parent) return;
    std::erase(m_parent->m_children, this);
    ++m_parent->m_childListChanges;
    m_parent->insertByZ(this);
}

void Node::setPosition(Vec2 position) {
    reshape(m_position, position);
}

void Node::setAnchor(Vec2 anchor) {
    reshape(m_anchor, anchor);
}

void Node::setIgnoresAnchorForPosition(bool ignores) {
    reshape(m_ignoresAnchor, ignores);
}

void Node::setSize(Size size) {
    // A size that is set wins over the one that was waiting to be worked out.
    if (m_isSizeUnsettled) settleSize();
    if (size == m_size) return;
    reshape(m_size, size);
    onResized();
}

void Node::unsettleSize() {
    m_isSizeUnsettled = true;
    invalidate();
}

// Unsettling the size asked for the next frame already, so that working it out, even during a walk, asks for none.
void Node::settleSize() const {
    // What is worked out is only what a reader of the size is owed.
    auto& self = const_cast<Node&>(*this);
    self.m_isSizeUnsettled = false;
    const Size size = self.workOutSize();
    if (size == m_size) return;
    self.m_size = size;
    m_isToParentKept = false;
    self.onResized();
}

void Node::setScale(float x, float y) {
    reshape(m_scale, {x, y});
}

void Node::setRotation(float degrees) {
    reshape(m_rotation, degrees);
}

void Node::setSkew(float degreesX, float degreesY) {
    reshape(m_skew, {degreesX, degreesY});
}

void Node::setVisible(bool visible) {
    change(m_isVisible, visible);
}

void Node::setHidesWhatLiesBelow(Hides hides) {
    const Hides before = std::exchange(m_hidesBelow, hides);
    if (before == Hides::Nothing && hides != Hides::Nothing) nodesThatHide().push_back(this);
    if (before != Hides::Nothing && hides == Hides::Nothing) std::erase(nodesThatHide(), this);
}

// Drawn at its full opacity: it and each node above it whose opacity passes down to it.
bool Node::isWhollyOpaque(const Node& node) {
    for (const Node* above = &node; above; above = above->m_parent) {
        if (above->m_opacity != 255) return false;
        if (!above->m_parent || !above->m_parent->m_cascadesOpacity) return true;
    }
    return true;
}

bool Node::isHiddenBelow() const {
    if (nodesThatHide().empty()) return false;
    const Rect window{{}, windowSize()};
    const Rect box = getWorldBox();
    const Rect seen{std::max(box.x, window.x), std::max(box.y, window.y),
                    std::min(box.right(), window.right()) - std::max(box.x, window.x),
                    std::min(box.top(), window.top()) - std::max(box.y, window.y)};
    // What lies outside the window is hidden only by what hides the window.
    const bool isInWindow = seen.width > 0 && seen.height > 0;
    const std::vector<const Node*> mine = chainOf(*this);
    return std::ranges::any_of(nodesThatHide(), [&](const Node* hiding) {
        const bool hidesAll = hiding->m_hidesBelow == Hides::TheWindow;
        if (!hidesAll && !(isInWindow && holds(hiding->getWorldBox(), seen))) return false;
        if (!hiding->isShown() || !isWhollyOpaque(*hiding)) return false;
        // Drawn after this one: at the first node above both, its branch comes later.
        const std::vector<const Node*> theirs = chainOf(*hiding);
        std::size_t common = 0;
        while (common < mine.size() && common < theirs.size() && mine[common] == theirs[common]) ++common;
        if (common == 0 || common == mine.size() || common == theirs.size()) return false;
        const auto& children = mine[common - 1]->m_children;
        const auto placeOf = [&](const Node* child) {
            return std::ranges::find_if(children, [child](const auto& held) { return held.get() == child; });
        };
        return placeOf(mine[common]) < placeOf(theirs[common]);
    });
}

bool Node::isShown() const {
    return m_isRunning && m_isVisible && (!m_parent || m_parent->isShown());
}

void Node::setColor(Color color) {
    change(m_color, {color.r, color.g, color.b});
}

void Node::setOpacity(int opacity) {
    change(m_opacity, std::clamp(opacity, 0, 255));
}

void Node::setCascadeColor(bool cascades) {
    change(m_cascadesColor, cascades);
}

void Node::setCascadeOpacity(bool cascades) {
    change(m_cascadesOpacity, cascades);
}

void Node::setCascade(bool cascades) {
    setCascadeColor(cascades);
    setCascadeOpacity(cascades);
}

void Node::setGray(bool gray) {
    change(m_isGray, gray);
}

Transform Node::toParent() const {
    const Size size = getSize();
    if (m_isToParentKept) return m_toParent;
    const Vec2 pivot = size.at(m_anchor);
    auto map = Transform::translation(m_ignoresAnchor ? m_position + pivot : m_position);
    if (m_rotation != 0) map = map * Transform::rotation(m_rotation);
    if (m_skew != Vec2{}) {
        const Vec2 radians = m_skew * (std::numbers::pi_v<float> / 180);
        map = map * Transform{1, std::tan(radians.y), std::tan(radians.x), 1};
    }
    m_toParent = map * Transform{m_scale.x, 0, 0, m_scale.y, -pivot.x * m_scale.x, -pivot.y * m_scale.y};
    m_isToParentKept = true;
    return m_toParent;
}

Transform Node::toWorld() const {
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

Vec2 Node::toNodeSpace(Vec2 world) const {
    constexpr float kFarAway = -1e9f;
    const auto inverse = toWorld().inverse();
    return inverse ? (*inverse)(world) : Vec2{kFarAway, kFarAway};
}

bool Node::containsWorldPoint(Vec2 world) const {
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor->clipsAway(world)) return false;
    }
    return Rect({}, getSize()).contains(toNodeSpace(world));
}

void Node::run(Action action, int tag) {
    std::erase_if(m_actions, [](const auto& run) { return !run->node; });
    if (action.start) m_actions.push_back(RunningAction::begin(*this, std::move(action), tag));
}

void Node::stopAction(int tag) {
    for (const auto& run : m_actions) {
        if (run->tag == tag) run->node = nullptr;
    }
}

void Node::stopAllActions() {
    for (const auto& run : std::exchange(m_actions, {})) run->node = nullptr;
}

bool Node::hasActions() const {
    return std::ranges::any_of(m_actions, [](const auto& run) { return run->node != nullptr; });
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(m_actions, [tag](const auto& run) { return run->node && run->tag == tag; });
}

void Node::render(Canvas& canvas, const Paint& inherited) const {
    if (!m_isVisible || m_scale.x == 0 || m_scale.y == 0) return;
    const Color own{m_color.r, m_color.g, m_color.b, static_cast<std::uint8_t>(m_opacity)};
    // Most nodes are neither tinted nor faded, and leave the inherited colour as it is.
    const Color color = own == Colors::White ? inherited.color : multiplied(own, inherited.color);
    const Paint paint{inherited.transform * toParent(), color, inherited.isGray || m_isGray};
    const auto draw = [&] { renderContent(canvas, paint); };
    canvas.drawAsBefore(m_keptSteps, m_version, paint, draw);
}

void Node::renderContent(Canvas& canvas, const Paint& paint) const {
    if (m_children.empty()) return draw(canvas, paint);
    Paint forChildren{paint.transform, m_cascadesColor ? paint.color : Colors::White, paint.isGray};
    forChildren.color.a = m_cascadesOpacity ? paint.color.a : 255;

    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child) (*child)->render(canvas, forChildren);
    draw(canvas, paint);
    for (; child != m_children.end(); ++child) (*child)->render(canvas, forChildren);
}

}  // namespace engine
