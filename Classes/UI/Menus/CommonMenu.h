#pragma once

#include "Shared/Records/MenuRecords.h"
#include "UI/Kit.h"

// Plays the click and sends NTF_MENU_CLICK: all that a menu button ever does.
void clickMenu(MENU menu);

// The base of a menu bar. A subclass builds a button for each entry; the mediators decide what a click means.
//
//     for (const auto& [menu, image] : menus()) addItem(menu, make<CommonMenuItem>(image, clickOf(menu)), {.at = ...});
class CommonMenu : public Node {
public:
    // Null when the bar has no such button.
    template <class T = Button>
    T* getMenuItem(MENU menu) const {
        const auto found = m_items.find(menu);
        return found == m_items.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

protected:
    explicit CommonMenu(std::vector<QYMENU> menus = {}) : m_menus(std::move(menus)) {}

    const std::vector<QYMENU>& menus() const { return m_menus; }
    virtual void onMenuClick(MENU menu) { clickMenu(menu); }
    Button::Callback clickOf(MENU menu) {
        return [this, menu] { onMenuClick(menu); };
    }

    // Makes a button known to getMenuItem(); addItem() also adds it to the bar.
    void setMenuItem(MENU menu, Node* item) { m_items[menu] = item; }
    void clearMenuItems() { m_items.clear(); }
    template <class T>
    T* addItem(MENU menu, const RefPtr<T>& item, const engine::Placement& placement = {}) {
        setMenuItem(menu, item);
        return add(item, placement);
    }

private:
    std::vector<QYMENU> m_menus;
    std::map<MENU, RefPtr<Node>> m_items;
};

// A picture button with a red dot, hidden at first, that marks something new.
class CommonMenuItem : public ImageButton {
public:
    CommonMenuItem(const std::string& image, Callback onClick, TouchSize touchSize = TouchSize::Exact);
    CommonMenuItem(RefPtr<Node> normal, RefPtr<Node> selected, Callback onClick, RefPtr<Node> disabled = nullptr);

    static RefPtr<Node> createItemNode(const std::string& image, TouchSize touchSize);

    bool getRedPointVisible() const { return m_redPoint->isVisible(); }
    void setRedPointVisible(bool visible) { m_redPoint->setVisible(visible); }
    void setRedPointPos(Vec2 position) { m_redPoint->setPosition(position); }

private:
    Node* m_redPoint;
};
