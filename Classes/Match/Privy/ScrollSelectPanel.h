#pragma once

#include "Engine/Widgets/ScrollView.h"
#include "UI/Kit.h"

// One row of a ScrollSelectPanel.
class SelectPanelCell : public Button {
public:
    static constexpr Size kSize{220, 60};

    SelectPanelCell(const std::string& text, Callback onTouchDown, Callback onClick);

    void setHighlighted(bool highlighted);

protected:
    void updateLook() override;

private:
    Callback m_onTouchDown;
    Node* m_frame;
    Label* m_label;
};

// A list of texts that pops out of its position. A choice, or a touch anywhere else, folds it away.
class ScrollSelectPanel : public Node {
public:
    enum class Side { Above, Below };

    struct Delegate {
        std::function<void(int index)> selectScrollIndex;
        // The list folds away, after a choice too.
        std::function<void()> cancelSelect;
    };

    // With entries it unfolds at once.
    ScrollSelectPanel(Delegate delegate, Side side, std::vector<std::string> entries = {});

    // Both open a folded list and fold an open one. Without entries nothing changes.
    void updateSelectPanel(std::vector<std::string> entries, int index);
    void updateSelectPanel(int index) { updateSelectPanel(m_entries, index); }
    void shrinkPanel();
    void magnifierPanel();

protected:
    bool onTouchBegan(const Touch& touch) override;

private:
    void highlightOnly(int index);
    void choose(int index);

    Delegate m_delegate;
    std::vector<std::string> m_entries;
    Node* m_panel;
    Node* m_background;
    engine::TableView* m_table;
};
