#pragma once

#include "Hall/PlayType/PlayTypeLayer.h"

// A button for each play type of the RoreDi family, one for the tournaments and one for the rest.
class RoomSelectPanel : public Node {
public:
    RoomSelectPanel();

    // Takes nothing but one count for each of the four play types.
    void updateOnlineCount(const std::vector<int>& counts);

private:
    std::vector<Label*> m_counts;
};

// The hall's middle for the RoreDi family.
class PlayTypeActivityLayer : public PlayTypeLayer {
public:
    PlayTypeActivityLayer();

    RoomSelectPanel* getRoomSelect() const { return m_roomSelect; }

private:
    RoomSelectPanel* m_roomSelect;
};

// The bar with the private rooms and the offline game, which slides up from the bottom edge. A touch elsewhere and the
// back key ask for it to be hidden.
class MoreSelectPannel : public Node {
public:
    MoreSelectPannel();

    // Both are ignored while it slides. It removes itself once it is down.
    void slideIn();
    void slideOut();

protected:
    bool onTouchBegan(const Touch& touch) override;
    bool onKeyReleased(Key key) override;
};
