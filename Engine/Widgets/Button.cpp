/*
 * Turns touches into clicks and shows the look that fits a button's state. An accepted touch
 * selects the button, moves select or unselect it as they enter and leave it, and a release while
 * it is still selected calls activate(), which runs the callback. Both state setters end in
 * updateLook(), which ImageButton overrides to show one of its nodes. ToggleButton steps its index
 * in activate() before the callback, and Menu lines up its children and can refuse touches for the
 * buttons directly in it.
 */
#include "Engine/Widgets/Button.h"

#include "Engine/Scene/Sprite.h"

namespace engine {
namespace {

bool isInDisabledMenu(const Node& button) {
    const auto* menu = dynamic_cast<const Menu*>(button.getParent());
    return menu && !menu->isEnabled();
}

// Lines the nodes up along `direction`, centred on the origin.
void lineUp(const std::vector<RefPtr<Node>>& nodes, Vec2 direction, float padding) {
    const auto lengthOf = [direction](const RefPtr<Node>& node) {
        return node->getBoundingBox().size().at(direction).length();
    };
    // Starts one padding short, since the loop adds one per node but there is one gap fewer.
    // Lengths 40 and 60 with padding 5 give 105, so the edge starts at -52.5 and the centres land
    // at -32.5 and 22.5.
    float whole = -padding;
    for (const auto& node : nodes) whole += lengthOf(node) + padding;
    float edge = -whole / 2;
    for (const auto& node : nodes) {
        node->setPosition(direction * (edge + lengthOf(node) / 2));
        edge += lengthOf(node) + padding;
    }
}

}  // namespace

Button::Button(Callback onClick, Size size) : Node(size), m_onClick(std::move(onClick)) {
    setAnchor(Anchor::Center);
    setTouchEnabled(true);
}

void Button::setEnabled(bool enabled) {
    m_isEnabled = enabled;
    // Drops a press in progress too, so that its release is no click.
    if (!enabled) m_isSelected = false;
    updateLook();
}

void Button::setSelected(bool selected) {
    m_isSelected = selected;
    updateLook();
}

void Button::activate() {
    // A copy, since the click may replace the callback.
    if (const auto onClick = m_onClick; onClick && m_isEnabled) onClick();
}

bool Button::onTouchBegan(const Touch& touch) {
    if (!m_isEnabled || !isShown() || isInDisabledMenu(*this) || !containsWorldPoint(touch.location)) return false;
    setSelected(true);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    setSelected(m_isEnabled && containsWorldPoint(touch.location));
}

void Button::onTouchEnded(const Touch&) {
    // Read before setSelected() clears it. The button is unselected by the time the callback runs.
    const bool isClick = m_isSelected && isShown();
    setSelected(false);
    if (isClick) activate();
}

void Button::onTouchCancelled(const Touch&) {
    setSelected(false);
}

ImageButton::ImageButton(RefPtr<Node> normal, RefPtr<Node> selected, Callback onClick, RefPtr<Node> disabled)
    : Button(std::move(onClick)) {
    setCascade(true);
    setNormalLook(std::move(normal));
    setSelectedLook(std::move(selected));
    setDisabledLook(std::move(disabled));
}

void ImageButton::setNormalLook(RefPtr<Node> look) {
    if (look) setSize(look->getSize());
    replace(m_normal, std::move(look));
}

void ImageButton::setSelectedLook(RefPtr<Node> look) {
    replace(m_selected, std::move(look));
}

void ImageButton::setDisabledLook(RefPtr<Node> look) {
    replace(m_disabled, std::move(look));
}

void ImageButton::replace(RefPtr<Node>& slot, RefPtr<Node> look) {
    const auto old = std::exchange(slot, look);
    // The slot already holds the new look here, so a node that serves several looks stays attached
    // until the last slot lets go of it.
    if (old && old != m_normal && old != m_selected && old != m_disabled) old->removeFromParent();
    // Looks lie behind whatever else is put on the button, whenever they are set.
    if (look && look->getParent() != this) add(look, {.anchor = Anchor::BottomLeft, .z = -1});
    updateLook();
}

void ImageButton::updateLook() {
    const Node* wanted = !isEnabled() ? m_disabled.get() : isSelected() ? m_selected.get() : nullptr;
    for (Node* look : {m_normal.get(), m_selected.get(), m_disabled.get()}) {
        // Compared by node, so a look shared between slots stays visible when either of them is
        // wanted.
        if (look) look->setVisible(look == (wanted ? wanted : m_normal.get()));
    }
}

ToggleButton::ToggleButton(std::vector<RefPtr<Node>> looks, std::function<void(int)> onToggle)
    : m_looks(std::move(looks)) {
    setCascade(true);
    setCallback([this, onToggle = std::move(onToggle)] {
        if (onToggle) onToggle(m_index);
    });
    for (const auto& look : m_looks) add(look, {.at = Vec2{}, .anchor = Anchor::BottomLeft});
    setIndex(0);
}

void ToggleButton::setIndex(int index) {
    // Also covers an empty list of looks, for which the constructor's setIndex(0) does nothing.
    if (index < 0 || index >= std::ssize(m_looks)) return;
    m_index = index;
    for (const auto& look : m_looks) look->setVisible(look == m_looks[index]);
    setSize(m_looks[index]->getSize());
}

void ToggleButton::activate() {
    // Tested here as well as in Button::activate(), which runs only after the index has moved.
    // With three looks the index goes 0, 1, 2, 0.
    if (!isEnabled()) return;
    setIndex(m_index + 1 < std::ssize(m_looks) ? m_index + 1 : 0);
    Button::activate();
}

Menu::Menu() {
    setPosition(getCenter());
    setCascade(true);
}

void Menu::alignHorizontally(float padding) {
    lineUp(getChildren(), {1, 0}, padding);
}

void Menu::alignVertically(float padding) {
    lineUp(getChildren(), {0, -1}, padding);
}

RefPtr<ImageButton> imageButton(const std::string& normal, const std::string& selected, Button::Callback onClick) {
    return make<ImageButton>(sprite(normal), selected.empty() ? nullptr : sprite(selected), std::move(onClick));
}

}  // namespace engine
