#pragma once

#include "Engine/Scene/Layer.h"

namespace engine {

// Something to tap. It takes its own touches, in its content size, while it is shown and enabled, so it needs no menu
// around it. A release outside it, or a drag of a scroll view under it, is no click.
class Button : public Node {
public:
    using Callback = std::function<void()>;

    explicit Button(Callback onClick = {}, Size size = {});

    void setCallback(Callback onClick) { m_onClick = std::move(onClick); }
    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool enabled);
    // The look of being held down.
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);

    // Acts as a click would, if enabled.
    virtual void activate();

protected:
    // Runs when the button is selected, unselected, enabled or disabled.
    virtual void updateLook() {}

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    Callback m_onClick;
    bool m_isEnabled = true;
    bool m_isSelected = false;
};

// A button with a node for each look, as large as the normal one. A look that is null falls back on the normal one.
// Looks inherit the button's colour and opacity.
class ImageButton : public Button {
public:
    ImageButton(RefPtr<Node> normal, RefPtr<Node> selected, Callback onClick, RefPtr<Node> disabled = nullptr);

    Node* getNormalLook() const { return m_normal; }
    Node* getSelectedLook() const { return m_selected; }
    Node* getDisabledLook() const { return m_disabled; }
    void setNormalLook(RefPtr<Node> look);
    void setSelectedLook(RefPtr<Node> look);
    void setDisabledLook(RefPtr<Node> look);

protected:
    void updateLook() override;

private:
    void replace(RefPtr<Node>& slot, RefPtr<Node> look);

    RefPtr<Node> m_normal, m_selected, m_disabled;
};

// A button that steps through its looks, one per click, before it calls back with the new index.
class ToggleButton : public Button {
public:
    ToggleButton(std::vector<RefPtr<Node>> looks, std::function<void(int index)> onToggle);

    int getIndex() const { return m_index; }
    void setIndex(int index);
    void activate() override;

private:
    std::vector<RefPtr<Node>> m_looks;
    int m_index = 0;
};

// A group of buttons that can be lined up and switched off together. It starts as large as the window, with its origin
// at the window's centre.
class Menu : public Layer {
public:
    Menu();

    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool enabled) { m_isEnabled = enabled; }

    // Both centre the row on the menu's origin.
    void alignHorizontally(float padding = 5);
    void alignVertically(float padding = 5);

private:
    bool m_isEnabled = true;
};

// A button of one or two pictures.
RefPtr<ImageButton> imageButton(const std::string& normal, const std::string& selected, Button::Callback onClick);

}  // namespace engine
