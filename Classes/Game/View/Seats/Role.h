#pragma once

#include "Game/View/Seats/SeatBadges.h"
#include "Shared/Records/TableRecords.h"
#include "Shared/Records/UserRecords.h"

class Head;
class MoneyBar;
class Nickname;

// One player at the table, centred on the face: the name, the marks of the hand and the icon that flashes when the
// player acts. A tap on the face sends NTF_HEAD_CLICK.
class Role : public Node {
public:
    // `seat` is a screen seat.
    Role(int seat, int seatCount);

    int getUserSeat() const { return m_userSeat; }
    void updateSeat(const QYSEAT& seat);
    // Empties the seat.
    void initDefault();

    // Both ignore a user who does not hold this seat.
    void updateView(const QYDISPLAYEDINFO& info, bool isCompetition);
    void updateViewOffline(const QYDISPLAYEDINFO& info);
    void updateCompetitionScore(int score);
    void updateNickScorePos(Vec2 nickname, Vec2 money);

    void updateMarks(const QYROLEMARK& mark);
    void setBankVisible(bool visible) { m_banker->setVisible(visible); }
    void clearMarks();
    void clearKongMarks();
    void missingSuitTip(bool waiting) { m_missingWait->setVisible(waiting); }
    void showAction(const QYACTIONTYPE& action);

protected:
    // Empty for an action without an icon.
    virtual std::string getActionRes(const QYACTIONTYPE& action) const;

private:
    void addPlayer();
    void addMarks(int seatCount);
    void addBeans();

    void showPlayer(const QYDISPLAYEDINFO& info);
    void showBanker(int streak);
    void showBeans(KONG_TYPE kind, int count);
    void updateMissingSuit(int suit);
    void onHeadClick() const;

    int m_userSeat;
    int m_direction;
    QYSEAT m_seat;

    Head* m_head;
    Nickname* m_nickname;
    MoneyBar* m_money;
    CompetitionScoreBar* m_score;
    Node* m_readyText;
    Node* m_banker;
    Vec2 m_bankerHome;
    Node* m_charge;
    Node* m_duty;
    Node* m_readyFlag;
    Sprite* m_missingSuit;
    Node* m_missingWait;
    Node* m_actionHolder;
    std::map<KONG_TYPE, BeanInfoSprite*> m_beans;
    std::vector<Vec2> m_beanSlots;
};
