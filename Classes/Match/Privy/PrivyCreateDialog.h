#pragma once

#include "Shared/Records/PrivyRecords.h"
#include "UI/Dialogs/BaseDialog.h"

class OptionCell;
class ScrollSelectPanel;

// Lets the player choose the play type, the number of hands, the base score and the rules of a new private room.
class PrivyCreateDialog : public BaseDialog {
public:
    PrivyCreateDialog(QYPRIVYCONFIG config, std::string nick);

    void updateRuleView(const QYPLAYCONFIG& rules);

private:
    Vec2 addRowTitle(const std::string& text, float drop);
    void addPlayTypeButtons();
    void addBaseScoreControl(Vec2 at);

    void onMenuPlayType(int index);
    void onSelectPlayType(PLAY_TYPE type);
    void onSelectRounds(int count);
    void openPicker();
    void selectScrollIndex(int index);
    void updateBaseScore();
    void onMenuClick() const;

    // The play row that has the base scores of the chosen series; null when there is none.
    const QYPRIVYRULE* findSeries() const;

    QYPRIVYCONFIG m_createConfig;
    std::string m_nick;
    std::vector<PLAY_TYPE> m_playTypes;
    PLAY_TYPE m_selectedPlayType = PLAY_TYPE::None;
    int m_selectedRounds = 0;
    std::vector<int> m_btMoneys;
    int m_selectedBtMoneyIndex = 0;
    std::map<int, int> m_ruleValues;

    Node* m_rules = nullptr;
    Node* m_rounds = nullptr;
    std::vector<OptionCell*> m_roundCells;
    std::vector<Node*> m_playTypeHighlights;
    OptionCell* m_baseScore = nullptr;
    Node* m_arrow = nullptr;
    Label* m_entryLabel = nullptr;
    Label* m_feeLabel = nullptr;
    ScrollSelectPanel* m_picker = nullptr;
};
