/*
 * Turns chat notifications into views at the table. m_layer shows messages, expressions, thrown
 * props and charm changes, and m_cards holds the pair of writing cards while it is open. Either
 * slot can be empty, so handlers that use its view check it first. onRegister fills m_layer and
 * starts loading the chat pictures, except in the offline game, where later notifications for the
 * layer do nothing.
 */
#include "Social/Chat/ChatMediator.h"

#include "App/Config/ChatTables.h"
#include "App/Config/PlayTypes.h"
#include "Engine/Graphics/ImageCache.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Match/Model/PrivyModel.h"
#include "Match/Privy/PrivyJoinDialog.h"
#include "Shared/Events/ChatEvents.h"
#include "Shared/Events/HornEvents.h"
#include "Shared/Events/PrivyEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shop/Model/PropModel.h"
#include "Social/Chat/ChatController.h"
#include "Social/Chat/ChatHornDialog.h"
#include "Social/Chat/ShowChatLayer.h"

ChatMediator::ChatMediator() : Mediator(NAME) {
    // While the table's chat is closed, a request for the chat card opens the pair with the
    // loudspeaker card in front.
    on(NTF_SHOW_CHAT_DIALOG, [this] { showCards(isTableChatOpen()); });
    on(NTF_SHOW_HORN_DIALOG, [this] { showCards(false); });
    on(NTF_REMOVE_CHAT_DIALOG, [this] { m_cards.remove(); });
    on(NTF_HIDE_HORN_DIALOG, [this] { m_cards.remove(); });
    on(NTF_SHOW_CHAT_ACTION, &ChatMediator::onChatAction);
    on(NTF_UPDATE_CHATRECORD, [this] {
        if (m_cards) m_cards->updateChatRecord();
    });
    on(NTF_UPDATE_CHAT_EDIT_BOX, [this](const std::string& text) {
        // An empty text is ignored, so it can't wipe what the player has written.
        if (m_cards && !text.empty()) m_cards->setChatEditString(text);
    });
    on(NTF_MENU_HORN_CLICK, &ChatMediator::onCountButton);
    on(NTF_UPDATE_PROP_ITEM, &ChatMediator::onPropChanged);
    on(NTF_SHOW_INTER_EXP, &ChatMediator::onPropThrown);
    on(NTF_CHARM_CHANGE_ACTION, [this](const CharmChange& change) {
        if (m_layer) m_layer->showCharmChange(change.seatid, change.charmchange);
    });
    on(NTF_SHOW_PRIVY_DIALOG, &ChatMediator::onPrivyDialog);
}

void ChatMediator::onRegister() {
    // The offline table has no chat button, and nobody there chats or throws props.
    if (currentScene() == SCENE::OfflineGame) return;
    const PLAY_TYPE playType = model<OnlineModel>().getPlayType();
    m_layer.show(LAYER::TableParts, make<ShowChatLayer>(config::getSeatTotal(playType), playType));
    holdChatPictures();
}

void ChatMediator::onRemove() {
    m_sheets.clear();
}

void ChatMediator::holdChatPictures() {
    auto* cache = engine::ImageCache::getInstance();
    for (const auto& sheet : ChatHornDialog::expressionSheets()) {
        // The sheets arrive later, one by one. Those that come with an image are held in m_sheets
        // until onRemove; an empty result is dropped.
        cache->findAsync(sheet, guarded([this](engine::ImagePtr image) {
                             if (image) m_sheets.push_back(std::move(image));
                         }));
    }
    cache->decodeAhead(ChatHornDialog::picturesOnOpening());
}

void ChatMediator::showCards(bool chatFirst) {
    // The old cards go first, as they hold the loudspeaker card that the new ones borrow.
    m_cards.remove();
    m_cards.show(LAYER::Dialogs, make<ChatHornDialog>(chatFirst));
}

void ChatMediator::onChatAction(const ChatAction& chat) {
    if (!m_layer) return;
    // Typed text is shown from the message itself, while phrases and expressions are shown by
    // their id.
    if (chat.chatid == kTypedChatId) return m_layer->showCustomChat(chat.seatid, chat.chatmsg);
    m_layer->showSystemChat(chat.chatid, chat.seatid);
}

void ChatMediator::onCountButton(HORN_MENU kind) {
    if (!m_cards) return;
    // From the loudspeaker card the swap would lead to a chat card that would refuse to send, so
    // the button asks for a purchase instead. From the chat card the swap goes ahead.
    if (kind == HORN_MENU::HornCard && !isTableChatOpen()) return dispatchEvent(NTF_BUY_PROP, int{PropId::Horn});
    m_cards->onHornClicked();
}

void ChatMediator::onPropChanged(int propId) {
    if (m_cards && propId == PropId::Horn) m_cards->updateHornNum(model<PropModel>().getPropNum(propId));
}

void ChatMediator::onPropThrown(const QYINTEREXPINFO& thrown) {
    if (!m_layer) return;
    const auto& table = model<TableModel>();
    // The record names users and a prop, while the layer works with seats and an expression id.
    m_layer->showInteractChat(table.getUserTopoSeat(thrown.fromUserId), table.getUserTopoSeat(thrown.toUserId),
                              config::getExpressionId(thrown.propId), thrown.count);
}

void ChatMediator::onPrivyDialog(PRIVY_DIALOG dialog) {
    if (dialog != PRIVY_DIALOG::Join) return;
    const auto& privy = model<PrivyModel>();
    appView->addTo(LAYER::Dialogs, make<PrivyJoinDialog>(privy.getPrivyRoomInfo(), privy.getCustomRuleData()));
}
