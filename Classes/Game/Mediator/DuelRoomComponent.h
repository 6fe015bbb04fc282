#pragma once

#include "Game/Mediator/MatchedRoomComponent.h"

// A matched room that also leads to the duel, as those of two players do while it is open, and shows a duel's terms.
class DuelRoomComponent : public MatchedRoomComponent {
public:
    explicit DuelRoomComponent(TableMediator& table);

    void updateReady(bool ready) override;
    void onMenuClick(MENU menu) override;
    void onUpdateProcess(const ProcessStep& process) override;

protected:
    void showStakes() override;
    void showWaitTableTip() override;

private:
    void showDuelButton(bool isSeated);
    void refreshDuelButton();
    void showLimit();
    void showReliveCards();
};
