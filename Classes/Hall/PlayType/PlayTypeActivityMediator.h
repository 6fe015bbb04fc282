/*
 * Adds the play types, the tournaments and the extra bar to what the base class handles, by
 * overriding its click and scene-change methods.
 */
#pragma once

#include "Hall/PlayType/PlayTypeMediator.h"

class MoreSelectPannel;
class RoomSelectPanel;

// The hall of the RoreDi family. No scene lists it.
class PlayTypeActivityMediator : public PlayTypeMediator {
public:
    static constexpr auto NAME = "PlayTypeActivityMediator";

    PlayTypeActivityMediator();

    void onRegister() override;

private:
    void onMenuClick(MENU menu) override;
    void delayChangeScene(SCENE scene) override;
    void choose(PLAY_TYPE playType, const char* clickId);
    void onShowMorePlayPannel();
    void onHideMorePlayPannel();
    void onUpdateOnlineCount();

    // Filled in onRegister, and needed by each update of the counts.
    RefPtr<RoomSelectPanel> m_roomSelect;
    ViewSlot<MoreSelectPannel> m_more;
};
