/*
 * Shows mail, invitations, horn messages and table chat. Some pages send an event and let the app
 * open the view, while others put a dialog with fixed contents straight on a layer, which needs no
 * answer from the sandbox. The invitation pages form a chain: openActivated runs activate first,
 * and the level and reward pages run openActivated.
 */
#include "App/Framework/AppModel.h"
#include "Shared/Events/HornEvents.h"
#include "Shared/Events/InvitedEvents.h"
#include "Shared/Events/MailEvents.h"
#include "Social/Chat/ChatHornDialog.h"
#include "Social/Chat/ShowChatLayer.h"
#include "Social/Invite/InvitedActivationDialog.h"
#include "Social/Mail/MailListDialog.h"
#include "Social/Model/ChatModel.h"
#include "Tools/Drive/Gallery.h"
#include "UI/Dialogs/HornPrivyInviteDialog.h"

namespace {

// Entries that leave out this third value get GalleryPage's default start.
constexpr auto kEmpty = GalleryPage::Start::EmptyScene;

void activate(Driver& game) {
    dispatchEvent(EVT_INVITED_ACTIVATE);
    game.expect("激活成功");
}

// The success message has to be left with back before the invitation info is opened. Sent without
// an activation first, the same event makes the social-invite page instead.
void openActivated(Driver& game) {
    activate(game);
    game.back();
    dispatchEvent(EVT_INVITED_INFO);
    game.expect("升级目标");
}

// Takes a Driver it does not use, so that it fits the table as a page function and can also be
// called by social-chat-history.
void showChatCard(Driver&) {
    appView->addTo(LAYER::Dialogs, make<ChatHornDialog>(true));
}

const GalleryPages pages{
    {"social-mail", [](Driver&) { dispatchEvent(EVT_MAIL_UPDATE_LIST); }},
    {"social-mail-empty", [](Driver&) { appView->addTo(LAYER::Dialogs, make<MailListDialog>(std::vector<QYMAIL>{})); }},
    {"social-mail-detail",
     [](Driver& game) {
         dispatchEvent(EVT_MAIL_UPDATE_LIST);
         game.tap("欢迎来到长沙麻将");
     }},
    {"social-invite", [](Driver&) { dispatchEvent(EVT_INVITED_INFO); }},
    {"social-invite-input", [](Driver&) { dispatchEvent(NTF_INVITED_INPUT); }},
    {"social-invite-success", activate},
    {"social-invite-failure",
     [](Driver&) {
         // The values leave the condition unmet, with game at 3 against a needgame of 20.
         appView->addTo(LAYER::Dialogs, make<InvitedActivationDialog>(
                                            QYINVITEDACTIVATEINFO{.game = 3, .needgame = 20, .needtotalcost = 6}));
     }},
    {"social-invite-activated", openActivated},
    {"social-invite-levels",
     [](Driver& game) {
         openActivated(game);
         dispatchEvent(NTF_INVITED_LEVEL_DIALOG);
     }},
    {"social-invite-reward",
     [](Driver& game) {
         openActivated(game);
         dispatchEvent(NTF_INVITED_REWARD_DIALOG);
     }},
    {"social-horn",
     [](Driver&) {
         // Both horns, one from the system and one from a player, are sent before the dialog is
         // asked for, so they have already arrived when it opens.
         dispatchEvent(NTF_NEW_HORN, QYHORNINFO{HORN_TYPE::System, {}, "欢迎来到长沙麻将，祝您手气长红！"});
         dispatchEvent(
             NTF_NEW_HORN,
             QYHORNINFO{HORN_TYPE::Player, {{7, "湘妹子"}}, "三缺一，快来", PLAYER_HORN_TYPE::PrivyInvitation});
         dispatchEvent(NTF_SHOW_HORN_DIALOG);
     }},
    {"social-horn-invite",
     [](Driver&) {
         appView->addTo(LAYER::Dialogs, make<HornPrivyInviteDialog>(
                                            135790, QYROOM{.playtype = PLAY_TYPE::ChangSha, .base_point = 100}));
     },
     kEmpty},
    {"social-chat", showChatCard, kEmpty},
    {"social-chat-history",
     [](Driver& game) {
         // The records go into the model before the card is opened, so that the tap on the record
         // tab finds them.
         model<ChatModel>().addChatRecord({7, "湘妹子", "快点快点，我还要赶下一场呢，再不出牌天都要亮了"});
         model<ChatModel>().addChatRecord({0, "我", "来了来了"});
         showChatCard(game);
         game.tap("txt/txt_chat_record_brown.png");
     },
     kEmpty},
    {"social-chat-seats",
     [](Driver&) {
         // The pointer is kept because the chat calls are made after the layer has been added.
         const auto layer = make<ShowChatLayer>(4, PLAY_TYPE::ChangSha);
         appView->addTo(LAYER::TableParts, layer);
         layer->showSystemChat(3, 0);
         layer->showCustomChat(1, "这一把的牌实在是太好了，大家可要小心一点哦");
         layer->showSystemChat(104, 2);
         // The first two arguments form a ring over the four seats, 0 with 1, 1 with 2, 2 with 3
         // and 3 with 0, while the third runs from 200 to 203.
         for (int prop = 0; prop < 4; ++prop) layer->showInteractChat(prop, (prop + 1) % 4, 200 + prop, 1);
     },
     kEmpty},
};

}  // namespace
