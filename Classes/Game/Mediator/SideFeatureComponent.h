#pragma once

#include "Game/Mediator/TableComponent.h"

// Leads from the table's menu to the chat, the tasks, the gifts and the side games, and keeps the entry of the
// card-guessing game up to date.
class SideFeatureComponent : public TableComponent {
public:
    explicit SideFeatureComponent(TableMediator& table);

    void onMenuClick(MENU menu) override;

private:
    void onGuessCardsLight();
    void onGuessFreeTip();
};
