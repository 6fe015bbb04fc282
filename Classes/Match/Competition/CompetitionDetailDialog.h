#pragma once

#include "Shared/Records/CompetitionRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// One tournament: its conditions on the left and, on the right, the champion's prizes, all prizes or the description.
// It signs the player up without checking anything; the server decides.
class CompetitionDetailDialog : public BaseDialog {
public:
    explicit CompetitionDetailDialog(QYCOMPETITIONCFG competition);

private:
    enum class COMPETITION_BUTTON_TYPE { Rewards = -1, Description = 0, Join = 1, Condition = 2, Back = 3 };

    // A tab is a button until it is chosen, and a picture while it is.
    struct Tab {
        COMPETITION_BUTTON_TYPE type;
        Node* button;
        Node* chosen;
    };

    void initLeftView();
    void initButttons();
    void addTab(COMPETITION_BUTTON_TYPE type, const std::string& text, float y);
    Button::Callback clickOf(COMPETITION_BUTTON_TYPE type);
    void onButtonClick(COMPETITION_BUTTON_TYPE type);

    void showPane(COMPETITION_BUTTON_TYPE type);
    void addFirstContainer();
    void addRewardContainer();
    void addDetailContainer();

    QYCOMPETITIONCFG m_competition;
    std::vector<Tab> m_tabs;
    Node* m_signUp = nullptr;
    Node* m_back = nullptr;
    Node* m_pane = nullptr;
};
