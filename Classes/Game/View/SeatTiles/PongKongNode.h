#pragma once

#include "UI/Tiles/MeldViews.h"

// Flies another seat's pong or kong to the place where the seat's hand, which lies under this node, holds it hidden,
// and then announces NTF_PONGKONG_ACTION_END. It keeps the seat's melds to know that place.
class PongKongNode : public Node {
public:
    explicit PongKongNode(int dir, const MeldStyle& style = kGenericMelds) : m_dir(dir), m_style(style) {}

    int getSeat() const { return m_seat; }
    void setSeat(int seat) { m_seat = seat; }
    float getPongKongScale() const { return m_scale; }
    void setPongKongScale(float scale) { m_scale = scale; }

    void pongAction(const QYTILEPLAY& play) { fly(play, TILE_PATTERN::Pong); }
    void kongAction(const QYTILEPLAY& play) { fly(play, TILE_PATTERN::Kong); }
    // Records a meld without a flight. An added kong takes the place of its pong, if there is one.
    void addPongKongData(const QYTILEPLAY& play);
    // Where the next meld lands.
    Vec2 getToPos() const;
    void clear();

private:
    void fly(const QYTILEPLAY& play, TILE_PATTERN pattern);

    int m_dir;
    const MeldStyle& m_style;
    int m_seat = kNoSeat;
    float m_scale = 1;
    std::vector<QYTILEPLAY> m_melds;
};
