#pragma once

#include "App/Framework/Mediator.h"
#include "Engine/Graphics/Image.h"
#include "Shared/Records/ChatRecords.h"
#include "Shared/Records/HornRecords.h"

enum class PRIVY_DIALOG;
class ChatHornDialog;
class ShowChatLayer;

// Shows what is said and thrown at a table, and the cards on which the player writes.
class ChatMediator : public Mediator {
public:
    static constexpr auto NAME = "ChatMediator";

    ChatMediator();

    void onRegister() override;
    void onRemove() override;

private:
    void holdChatPictures();
    void showCards(bool chatFirst);
    void onChatAction(const ChatAction& chat);
    void onCountButton(HORN_MENU kind);
    void onPropChanged(int propId);
    void onPropThrown(const QYINTEREXPINFO& thrown);
    void onPrivyDialog(PRIVY_DIALOG dialog);

    ViewSlot<ShowChatLayer> m_layer;
    ViewSlot<ChatHornDialog> m_cards;
    std::vector<engine::ImagePtr> m_sheets;
};
