/*
 * Keeps one label for each fact about the room and offers calls that fill, show or hide them. The
 * constructor sets every pointer, so the calls need no null checks.
 */
#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/RoomRecords.h"

// The facts about the room that stand in the corner of the table, beside the clock and the battery.
class RoomInfoLayer : public Layer {
public:
    RoomInfoLayer();

    void showRoomInfo(const QYROOM& room);
    void showPrivyRoomInfo(int roomNumber, const QYROOM& room);
    void showContinueSchedule(int played, int total);
    void showOfflineExp(int exp);
    void clearBasePoint();

    // These three change visibility alone; the text is kept and can be updated while hidden.
    void setRoomIdVisible(bool visible) { m_roomNumber->setVisible(visible); }
    void setRoomScoreVisible(bool visible) { m_basePoint->setVisible(visible); }
    void setBottomCastVisible(bool visible) { m_duelStake->setVisible(visible); }

    void showDuelMatchBottomCast(bool visible, Money stake);
    void setDuelTopLimitVisible(bool visible, Money limit);
    void setReliveDesVisible(bool visible, int count);

private:
    Label* addLine(float y, Color color);
    // Moves the clock and the battery together; `designX` is in design units, before scaling to
    // the screen.
    void placeClock(float designX);

    Node* m_clock;
    Node* m_battery;
    Label* m_basePoint;
    Label* m_handCount;
    Label* m_roomNumber;
    Label* m_duelStake;
    Label* m_reliveCards;
    Label* m_level;
    Label* m_totalFan;
    // An empty holder whose plate is replaced as a whole.
    Node* m_duelLimit;
};
