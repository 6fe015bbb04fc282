#pragma once

#include "Game/View/Options/SelectTilePanel.h"

// The row of buttons with which the player answers an offer. Every answer leaves as NTF_OPTION; the buttons stay until
// they are cleared.
class OptionLayerBase : public Layer {
public:
    void updateOption(const QYTOKENOPTION& offer);
    void clear();

protected:
    using Options = std::vector<OPT_TYPE>;

    OptionLayerBase();

    // The offered options in the order of their buttons, from the right.
    virtual Options arrange(Options options) const = 0;
    // Empty for an option without a button.
    virtual std::string getOptionRes(OPT_TYPE option) const;
    virtual RefPtr<SelectTilePanel> createTilePanel(OPT_TYPE option, const std::vector<int>& tiles) const = 0;

    Node* buttonRow() const { return m_buttonRow; }
    static void answer(const OptionChoice& choice);

private:
    void selectOption(OPT_TYPE option, Vec2 buttonAt);
    void selectChow(const std::vector<int>& claimable, Vec2 buttonAt);
    void openPanel(const RefPtr<SelectTilePanel>& panel, Vec2 buttonAt);

    QYTOKENOPTION m_offer;
    Node* m_buttonRow;
    Node* m_choiceHolder;
};

// The options of the two-player and RoreDi-family tables, where passing is always possible.
class OptionLayer : public OptionLayerBase {
public:
    void showSelectMissing(int suggestedSuit);

protected:
    Options arrange(Options options) const override;
    RefPtr<SelectTilePanel> createTilePanel(OPT_TYPE option, const std::vector<int>& tiles) const override {
        return make<SelectTilePanel>(option, tiles);
    }
};
