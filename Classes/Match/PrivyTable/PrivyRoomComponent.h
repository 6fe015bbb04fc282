#pragma once

#include "App/Framework/ViewSlot.h"
#include "Game/Mediator/TableComponent.h"

class PrivyMenu;
class TableRulePannel;
enum class SocialPlatform;

// Makes a table one of a private room: its number, its rules, the invitations, and the question before the last player
// leaves.
class PrivyRoomComponent : public TableComponent {
public:
    explicit PrivyRoomComponent(TableMediator& table);

    void onMenuClick(MENU menu) override;
    void onUpdateProcess(const ProcessStep& process) override;

    void removeRulePannel() { m_rulePannel.remove(); }

private:
    void onSeatChange();
    void updateInviteMenu();
    void updateHornNum();
    TableRulePannel& createTableRulePannel();
    void updateTableRulePannel();
    void leave();
    static void share(SocialPlatform platform);
    static void inviteByHorn();

    ViewSlot<PrivyMenu> m_privyMenu;
    ViewSlot<TableRulePannel> m_rulePannel;
    ViewSlot<engine::Node> m_onlyOneDialog;
};
