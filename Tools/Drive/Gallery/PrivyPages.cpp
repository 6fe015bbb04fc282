/*
 * Shows the private-room and duel screens, mostly by going through the real interface against the
 * sandbox server. tapping builds the pages that are just a row of taps, and openTable uses it to
 * create a room that other pages then change. Where the sandbox does not deal the wanted table,
 * the models are filled and the server's messages are broadcast by hand. A few dialogs are added
 * directly with sample data.
 */
#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "Game/Model/OnlineModel.h"
#include "Hall/Model/RoomModel.h"
#include "Match/Duel/DuelMatchMoneyLackDialog.h"
#include "Match/Model/PrivyModel.h"
#include "Match/Privy/PrivyJoinDialog.h"
#include "Match/Privy/RecordDialogs.h"
#include "Match/PrivyTable/PrivyOnlyOneDialog.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "Tools/Drive/Gallery.h"
#include "Tools/Sandbox/Dealer/Notices.h"
#include "Tools/Sandbox/Sandbox.h"

namespace {

// Enters the private-room hall and taps these things in turn.
std::function<void(Driver&)> tapping(std::vector<std::string> captions) {
    // The captions are copied into the function because it outlives this call. An empty list is
    // allowed and just opens the private-room hall, as privy-hall does. The half second after a
    // tap lets the next thing to tap appear.
    return [captions](Driver& game) {
        changeScene(SCENE::Privy);
        for (const std::string& caption : captions) {
            game.tap(caption);
            game.wait(0.5);
        }
    };
}

void openTable(Driver& game) {
    // tapping only returns a function, so the second pair of brackets is what runs it. The room
    // number is then expected before the caller goes on, as it shows that the table has opened.
    tapping({"btn_privy_create", "确认创建"})(game);
    game.expect("房间号：");
    game.wait(1);
}

// Two of the robots have gone again, so the invitations show.
void openHalfFullTable(Driver& game) {
    openTable(game);
    // The ids must be those of robots seated at the table. Each leaves in a message of its own, as
    // two separate departures would arrive.
    for (const UserId robot : {2001, 2002}) {
        NTFTableEvent events;
        sandbox::addEvent(events, sandbox::TableEvent::LeaveTable, static_cast<std::int64_t>(robot));
        game.sandbox().game().broadcast(MsgId::NTFTableEvent, events);
    }
}

// A table of other rules, as the match notice would set it up; only Changsha rooms are dealt.
void openTwoPlayerTable(Driver& game) {
    // The play type, room type, room id and room info must be in the models before
    // NTF_JOIN_GAME_PRIVY, because the event carries none of them.
    model<OnlineModel>().setPlayType(PLAY_TYPE::TwoPlayer);
    model<OnlineModel>().setRoomType(RoomType::Privy);
    model<PrivyModel>().setPrivyId(475319);
    model<RoomModel>().setCurrentRoomInfo({.playtype = PLAY_TYPE::TwoPlayer, .base_point = 100, .totalgames = 4});
    dispatchEvent(NTF_JOIN_GAME_PRIVY);
    // Gives the table time to open, so that it is there to receive the broadcast. Only the user is
    // then seated, which leaves the opponent's place empty.
    game.wait(1);
    NTFTableEvent events;
    sandbox::addEvent(events, sandbox::TableEvent::SitDown,
                      static_cast<std::int64_t>(model<UserModel>().getMyUserId()));
    game.sandbox().game().broadcast(MsgId::NTFTableEvent, events);
}

void showJoinDialog(Driver&) {
    const QYROOM room{
        .playtype = PLAY_TYPE::ChangSha, .roomname = "湘江夜雨", .cost = 100, .base_point = 500, .totalgames = 4};
    // The first rule offers two options and the other two a single one, with the values 1 and 0,
    // so the dialog has different kinds of rule to lay out.
    const std::vector<QYCUSTOMRULEDATA> rules{
        {kChoiceRuleId, 2, {{1, "扎一鸟"}, {2, "扎两鸟"}}}, {2, 1, {{1, "起手胡"}}}, {3, 0, {{1, "庄闲算分"}}}};
    appView->addTo(LAYER::Dialogs, make<PrivyJoinDialog>(room, rules));
}

const GalleryPages pages{
    {"privy-hall", tapping({})},
    {"privy-hall-small-games", tapping({"button/btn_small_game.png"})},
    {"privy-create", tapping({"btn_privy_create"})},
    {"privy-create-base-score", tapping({"btn_privy_create", "bg_brown_light_triangle"})},
    {"privy-keypad", tapping({"btn_privy_join", "3", "6", "8"})},
    {"privy-join", showJoinDialog},
    {"privy-records", tapping({"btn_privy_record"})},
    {"privy-records-empty",
     [](Driver&) { appView->addTo(LAYER::Dialogs, make<RecordAbstractDialog>(std::vector<QYRECORDABSTRACT>{})); }},
    {"privy-records-detail", tapping({"btn_privy_record", "号房间"})},
    {"privy-table", openTable},
    {"privy-table-inviting", openHalfFullTable},
    {"privy-table-two-player", openTwoPlayerTable},
    // Between two hands the rule panel has gone with the start of the last one.
    {"privy-table-pause",
     [](Driver& game) {
         openTable(game);
         // Works the help entry of the menu to put the rule panel away, and the pause lets it
         // finish before the countdown of 8 starts.
         dispatchEvent(NTF_MENU_CLICK, MENU::Help);
         game.wait(1.5);
         dispatchEvent(NTF_TIME_RESULT, {8, false});
     }},
    {"privy-table-leave-alone", [](Driver&) { appView->addTo(LAYER::Dialogs, make<PrivyOnlyOneDialog>()); }},
    {"duel-enter", [](Driver&) { dispatchEvent(EVT_DUELMATCH_OPTION); }},
    {"duel-table",
     [](Driver& game) {
         dispatchEvent(EVT_DUELMATCH_OPTION);
         game.tap("挑 战");
         // The scene changes some time after the tap, so the page waits for the change itself and
         // then lets the table settle.
         game.waitUntil([] { return currentScene() == SCENE::Game; }, "the duel's table");
         game.wait(3);
     }},
    {"duel-relive-card",
     [](Driver&) {
         appView->addTo(LAYER::Dialogs, make<DuelMatchMoneyLackDialog>(60, QYPROPINFO{PropId::ReliveCard, 2}, 100000));
     }},
};

}  // namespace
