/*
 * Decides whether a chat message goes out. doSendChat refuses with a prompt while the table's chat
 * is closed or ChatModel reports chat as disabled; otherwise it updates the chat time, announces
 * that the chat menu is unavailable and calls the game service. Thrown props pass straight to the
 * service.
 */
#include "Social/Chat/ChatController.h"

#include "App/Config/ChatTables.h"
#include "Game/Model/CurrentGameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Net/Socket/Services/GameService.h"
#include "Shared/Events/ChatEvents.h"
#include "Social/Model/ChatModel.h"
#include "UI/Kit.h"

namespace {

void refuse(const std::string& text) {
    const Vec2 middle = windowSize().center();
    promptText(appView->getLayer(LAYER::Errors), middle.y, text, 1, middle.x);
}

}  // namespace

bool isTableChatOpen() {
    return model<OnlineModel>().getRoomType() == RoomType::Privy || currentGameModel().getProcess() >= PROCESS::Start;
}

ChatController::ChatController() : Controller(NAME) {
    on(EVT_SEND_CHAT_INFO, &ChatController::doSendChat);
    on(EVT_SEND_INTER_EXP, &ChatController::doSendExpression);
}

void ChatController::doSendChat(const QYCHATINFO& chat) {
    if (!isTableChatOpen()) {
        return refuse(std::string("游戏还没有开始，") +
                      (config::isValidChatExp(chat.chatId) ? "发表情别人也看不到哦" : "发聊天别人也看不到哦"));
    }
    if (!model<ChatModel>().isChatEnabled()) return refuse("聊天过于频繁请5秒后再试");
    // Reached only by a message that goes out, so a refused attempt leaves the chat time as it
    // was.
    model<ChatModel>().updateChatTime();
    dispatchEvent(NTF_CHAT_MENU_UNABLE);
    app->gameService->SendChat(chat.toUserId, chat.chatId, chat.text);
}

void ChatController::doSendExpression(const QYINTEREXPINFO& thrown) {
    app->gameService->SendInterExp(thrown.toUserId, thrown.propId, thrown.count);
}
