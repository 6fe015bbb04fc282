#pragma once

#include "Engine/Widgets/EditBox.h"
#include "Shared/Records/HornRecords.h"
#include "UI/Kit.h"

// The loudspeaker icon with the number that the player holds.
class HornMenu : public Node {
public:
    HornMenu(HORN_MENU kind, bool shakes);

    void updateData(int count);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void shake();

    bool m_shakes;
    Vec2 m_home;
    NineSlice* m_badge;
    Label* m_count;
};

struct SendMenu : ImageButton {
    explicit SendMenu(Callback onClick);
};

// The foot of the chat and loudspeaker cards: the count button, the edit box and the send button.
struct MessageRow : Node {
    static constexpr Size kCardSize{905, 600};
    static constexpr auto kCardBg = "bg/bg_clarity_blue.png";

    MessageRow(HORN_MENU kind, const std::string& placeholder, Button::Callback onSend);

    HornMenu* countButton;
    engine::EditBox* editBox;
    Button* sendButton;
};
