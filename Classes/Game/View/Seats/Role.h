#pragma once

#include <optional>

#include "Game/View/Seats/SeatBadges.h"
#include "Shared/Records/TableRecords.h"
#include "Shared/Records/UserRecords.h"

class Head;
class Nickname;

// One player at the table, centred on the face: the name, the marks of the hand and the icon that flashes when the
// player acts. A tap on the face sends NTF_HEAD_CLICK. The marks, the beans and the score are made the first time they
// are shown, as a seat shows few of them in a hand, and none before the deal.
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

    void updateMarks(const QYROLEMARK& mark);
    void setBankVisible(bool visible);
    void clearMarks();
    void clearKongMarks();
    void missingSuitTip(bool waiting);
    void showAction(const QYACTIONTYPE& action);

protected:
    // Empty for an action without an icon.
    virtual std::string getActionRes(const QYACTIONTYPE& action) const;

private:
    struct Marks {
        Node* banker;
        Node* charge;
        Node* duty;
        Node* readyFlag;
        Sprite* missingSuit;
        Node* missingWait;
    };

    void addPlayer();
    Marks& marks();
    std::map<KONG_TYPE, BeanInfoSprite*>& beans();
    CompetitionScoreBar& score();

    void showPlayer(const QYDISPLAYEDINFO& info);
    void showBanker(int streak);
    void showBeans(KONG_TYPE kind, int count);
    void updateMissingSuit(int suit);
    void onHeadClick() const;

    int m_userSeat;
    int m_direction;
    int m_seatCount;
    QYSEAT m_seat;

    Head* m_head;
    Nickname* m_nickname;
    CompetitionScoreBar* m_score = nullptr;
    Node* m_readyText;
    std::optional<Marks> m_marks;
    Vec2 m_bankerHome;
    Node* m_actionHolder;
    std::map<KONG_TYPE, BeanInfoSprite*> m_beans;
    // Under the name as it stands while the seat is empty.
    Vec2 m_firstBeanSlot;
    std::vector<Vec2> m_beanSlots;
};
