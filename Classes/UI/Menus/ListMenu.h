#pragma once

#include "UI/Kit.h"

// The title button of a drop-down list: a text, an optional arrow and a mark that says "free". It plays no sound. It
// stays darkened from the press to the release, wherever the finger goes, and acts if the finger lifts on it.
class ListMenu : public Button {
public:
    struct Look {
        RefPtr<Node> background;
        Size size;
        float fontSize = 28;
        Color color;
        float gap = 0;  // Between the text and the arrow.
        std::string arrowImage;
    };

    ListMenu(const std::string& text, const Look& look, Callback onClick);

    void updateText(const std::string& text);
    // Turns the arrow over.
    void updateMark();
    void updateTipMark(bool show) { m_freeMark->setVisible(show); }

protected:
    void updateLook() override;
    void onTouchMoved(const Touch&) override {}
    void onTouchEnded(const Touch& touch) override;

private:
    Node* m_container;
    Label* m_label;
    Node* m_arrow = nullptr;
    Node* m_freeMark;
    float m_gap;
    bool m_isOpen = false;
};

// The entries of a drop-down list, which slide up out of nowhere and back. A choice or a tap outside closes it.
class ListMenuPanel : public Node {
public:
    struct Look {
        Size panelSize;
        Size cellSize;
        std::string background;
        std::string normalCell;
        std::string selectedCell;
        float rowGap = 0;
        float topMargin = 0;
    };
    // The way the "free" mark points: one that points right stands at the panel's left edge.
    enum class MarkSide { Left, Right };

    ListMenuPanel(const Look& look, std::function<void(int index)> onSelect);

    void updateListInfo(const std::vector<std::string>& texts, float fontSize);
    void updateTipMark(bool show, int index, MarkSide side);
    // Opens a closed panel and closes an open one; ignored while it slides.
    void doAnimation();
    // Runs whenever the panel starts to open or to close.
    void setShowCallback(std::function<void()> callback) { m_onToggle = std::move(callback); }

protected:
    bool onTouchBegan(const Touch& touch) override;

private:
    RefPtr<Node> createCell(const std::string& text, float fontSize, bool selected) const;
    float rowTop(int index) const;
    void onCellCall(int index);

    Look m_look;
    std::function<void(int)> m_onSelect;
    std::function<void()> m_onToggle;
    Node* m_content;
    engine::Menu* m_entries;
    RefPtr<Node> m_tipMark;
    bool m_isAnimating = false;
};

// A title button and its panel, wired together. Whatever concerns a part that has not been set is ignored.
class ListMenuNode : public Node {
public:
    void setMenu(const RefPtr<ListMenu>& title);
    // A plain button, or a group of them, that stays where the caller has put it.
    void setPlainMenu(const RefPtr<Node>& menu);
    void setListPanel(const RefPtr<ListMenuPanel>& panel, float y);
    void setFreeMarkCallback(std::function<void(bool isOpening)> callback) { m_onFreeMark = std::move(callback); }

    void updateMenuText(const std::string& text);
    void updateMenuTipMark(bool show);
    void updatePanelTipMark(bool show, int index, ListMenuPanel::MarkSide side);
    void doPanelAnimation();
    void hideListPanel();

private:
    void changeMenuMark();

    RefPtr<ListMenu> m_title;
    RefPtr<Node> m_plainMenu;
    RefPtr<ListMenuPanel> m_panel;
    std::function<void(bool)> m_onFreeMark;
};
