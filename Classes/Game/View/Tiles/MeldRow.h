#pragma once

#include "UI/Tiles/MeldViews.h"

// The exposed melds of one seat, in a line from the origin of the node that shows the seat's hand.
class MeldRow {
public:
    struct Meld {
        QYTILEPLAY play;  // Its seat is the direction.
        RefPtr<Node> view;
        Vec2 home;
        RefPtr<Node> outgoing;  // The pong that an added kong is replacing.
    };

    MeldRow(Node& parent, const MeldStyle& style, int dir) : m_parent(parent), m_style(style), m_dir(dir) {}

    // The space left after each meld on that side.
    static float gap(int dir);
    // The place of a meld, or of a lying tile, that far along the line.
    static Vec2 placeAt(int dir, float distance, float scale);
    // The point by which a meld, or a lying tile, is put in its place.
    static Vec2 anchor(int dir);

    void setScale(float scale) { m_scale = scale; }
    const std::vector<Meld>& getMelds() const { return m_melds; }
    int getCount() const { return static_cast<int>(m_melds.size()); }
    // With the gap after the last meld.
    float getLength() const;

    // Appends a meld of the record's pattern, in its place.
    const Meld& add(QYTILEPLAY play);
    // Replaces all melds by those of a hand that is being rejoined.
    void restore(const QYBOARDTILEINFO& board);
    // The fourth tile climbs onto the pong of the record's tile, which becomes a kong.
    void kongClimbAction(const QYTILEPLAY& play);
    // An added kong that was robbed is a pong again.
    void updateKongGrab(const QYTILEPLAY& play);
    void showAll();
    void clear();

private:
    Meld* find(int tile);
    void replaceView(Meld& meld);

    Node& m_parent;
    const MeldStyle& m_style;
    int m_dir;
    float m_scale = 1;
    std::vector<Meld> m_melds;
};

// The view of the record's pattern; the record's seat is the direction.
RefPtr<Node> makeMeldView(const QYTILEPLAY& play, const MeldStyle& style);
// The melds of a rejoined hand as the claims that made them.
std::vector<QYTILEPLAY> claimsOf(const QYBOARDTILEINFO& board);
QYTILEPLAY withPattern(QYTILEPLAY play, TILE_PATTERN pattern);

inline bool isAddedKong(const QYTILEPLAY& play) {
    return play.pattern == TILE_PATTERN::Kong && play.kongType == KONG_TYPE::Added;
}
