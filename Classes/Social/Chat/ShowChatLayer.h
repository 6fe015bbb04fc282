#pragma once

#include "Shared/Records/Basics.h"
#include "Social/Chat/SeatChatViews.h"

// What the players say and throw, at their seats. A seat that the table does not have shows nothing.
class ShowChatLayer : public Layer {
public:
    ShowChatLayer(int seatCount, PLAY_TYPE playType);

    void showCustomChat(int seat, const std::string& text);
    void showSystemChat(int chatId, int seat);
    void showInteractChat(int fromSeat, int toSeat, int expressionId, int count);
    void showCharmChange(int seat, int change);

private:
    struct Seat {
        Vec2 position;
        ChatActionText* bubble;
        ChatActionExp* expression;
        CharmChangeAcion* charm;
    };

    bool hasSeat(int seat) const { return seat >= 0 && seat < std::ssize(m_seats); }

    PLAY_TYPE m_playType;
    std::vector<Seat> m_seats;
};
