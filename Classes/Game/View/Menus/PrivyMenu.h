#pragma once

#include "UI/Menus/CommonMenu.h"

// The ways to invite players to a private room: by loudspeaker and, where sharing is on, by message.
class PrivyMenu : public CommonMenu {
public:
    PrivyMenu();

    // The loudspeakers that the player owns.
    void updateHornNum(int count);
    void inviteMenuVisible(bool visible) { setVisible(visible); }

private:
    Node* addInvite(MENU menu, const std::string& image, float x);

    NineSlice* m_badge;
    Label* m_count;
    Label* m_plus;
};
