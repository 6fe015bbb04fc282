#pragma once

#include "Game/Mediator/TableComponent.h"

// Opens a player's card at a tap on the head, and keeps the props on it up to date.
class PlayerCardComponent : public TableComponent {
public:
    explicit PlayerCardComponent(TableMediator& table);

private:
    void onHeadClick(const QYSEAT& seat);
    void onPropUpdate(int propId);
};
