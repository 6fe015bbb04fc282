/*
 * Stages the whole table screen, one moment of play per page. tablePage wraps most stage
 * functions: it stores a room, builds a WholeTable for the play type, shows the room info and then
 * hands over the driver and the table. The stage functions set hands, move play on with start,
 * step, draw and offer, and send events to the views. offlineMenu, offlineTable and duel are
 * listed without the wrapper, since they need a different scene, a mediator of their own or a
 * model setting made before the table exists.
 */
#include <algorithm>

#include "ChangSha/Mediator/CSOfflineGameMediator.h"
#include "ChangSha/Model/CSGameModel.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/View/Menus/PrivyMenu.h"
#include "Game/View/Menus/TableMenu.h"
#include "Game/View/Overlays/GrabRedBagLayer.h"
#include "Game/View/Screen.h"
#include "Game/View/Seats/Role.h"
#include "Game/View/Table/GameLayer.h"
#include "Game/View/Table/RoomInfoLayer.h"
#include "Game/View/Tips/GameTipLayer.h"
#include "Hall/Model/RoomModel.h"
#include "Shared/Events/ChatEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Tools/Drive/Gallery.h"
#include "Tools/Drive/WholeTable.h"

namespace {

// The lambda copies the play type and the function pointer, so the page can be opened long after
// this call has returned.
GalleryPage tablePage(std::string name, PLAY_TYPE playType, void (*stage)(Driver&, WholeTable&)) {
    const auto open = [playType, stage](Driver& game) {
        // The room is made current before the table is built, so anything that asks for it during
        // the building finds it. showRoomInfo below reads it back from the model too.
        model<RoomModel>().setCurrentRoomInfo({.roomid = 7, .roomname = "麻王场", .base_point = 100});
        model<RoomModel>().setCurrentRoomId(7);
        // The table is local to this lambda, so a stage function must not keep a reference to it
        // in a callback that runs after it returns.
        WholeTable table(game, playType);
        table->roomInfo().showRoomInfo(model<RoomModel>().getCurrentRoomInfo());
        stage(game, table);
    };
    return {std::move(name), open, GalleryPage::Start::EmptyScene};
}

void offlineMenu(Driver&) {
    changeScene(SCENE::Offline);
}

void offlineTable(Driver& game) {
    WholeTable table(game, PLAY_TYPE::ChangSha, make<CSOfflineGameMediator>());
    game.tap("button/btn_function_arrow.png");
}

// The loop starts at 1, so seat 0 keeps its player while the other seats are emptied. The base
// point that tablePage has just shown is cleared as well.
void matching(Driver&, WholeTable& table) {
    for (int seat = 1; seat < kMaxSeats; ++seat) dispatchEvent(NTF_SEAT_CLEAR, seat);
    table->roomInfo().clearBasePoint();
    table->tips().showTip(TXT_TIP_TYPE::Matching);
    table->tips().showLoadTips();
}

void betweenHands(Driver&, WholeTable& table) {
    for (int seat = 1; seat < kMaxSeats; ++seat) {
        dispatchEvent(NTF_SEAT_UPDATE, QYSEAT{.seat = seat, .state = SEAT_STATE::Ready});
    }
    TableMenu& menu = table->menu();
    menu.updateReadyMenuShow(true);
    for (const MENU id : {MENU::ResultDetail, MENU::GuessCards, MENU::Bet}) menu.setMenuVisible(id, true);
    menu.updateGuessFreeTip(true);
    menu.updateTaskRedFlag(true);
    menu.updateBetRedFlag(true);
    // Comes after the Bet entry has been made visible and flagged, so it acts on an entry that is
    // already on show.
    menu.hiddenBet("获得5000豆");
    table->tips().showBasePointTip(100);
    dispatchEvent(NTF_CHAT_MENU_UNABLE);
}

void bankerFirst(Driver&, WholeTable& table) {
    // The state takes a real seat, while draw, step and the mark take the seat as seen by the
    // player, hence the conversion. The banker is set before start so that play begins with it
    // known.
    table.state().setBankerSeat(table.realSeat(SEAT::Self));
    table.start();
    table.draw(SEAT::Self, 8);
    dispatchEvent(NTF_ROLE_MARK, QYROLEMARK{ROLE_MARK::Banker, 2, SEAT::Self});
    table.step(PROCESS::Discard, 15, SEAT::Self);
}

void chowChoice(Driver& game, WholeTable& table) {
    // Tile 2 can be chowed here in three ways, with 0 and 1, with 1 and 3, or with 3 and 4, so the
    // tap on chow leaves a choice to make. The three 2s in the hand also cover the pong and the
    // kong on offer.
    table.setHand(SEAT::Self, {0, 1, 2, 2, 2, 3, 4, 17, 17, 22, 23, 36, 36});
    table.start(8);
    table.step(PROCESS::Chow, 5, SEAT::Self);
    table.offer({{OPT_TYPE::Pass, {}},
                 {OPT_TYPE::Hu, {2}},
                 {OPT_TYPE::Pong, {2}},
                 {OPT_TYPE::Chow, {2}},
                 {OPT_TYPE::Kong, {2}},
                 {OPT_TYPE::KongYao, {2}}});
    game.tap("chow.png");
}

void kongChoice(Driver& game, WholeTable& table) {
    table.start(4);
    // Kong is offered on two tiles, 0 and 17, so the tap on it has to lead to a choice. With a
    // single tile there would be nothing to choose between.
    table.offer({{OPT_TYPE::Pass, {}},
                 {OPT_TYPE::Ready, {0}},
                 {OPT_TYPE::HandHu, {0}},
                 {OPT_TYPE::HaiDi, {0}},
                 {OPT_TYPE::Kong, {0, 17}}});
    game.tap("btn_kong.png");
    // The three actions go to the other seats, one each, and leave the player's own side to the
    // kong choice.
    dispatchEvent(NTF_SHOW_ACTION, QYACTIONTYPE{SEAT::Right, ACTION_TYPE::Pong});
    dispatchEvent(NTF_SHOW_ACTION, QYACTIONTYPE{SEAT::Opposite, ACTION_TYPE::Chow});
    dispatchEvent(NTF_SHOW_ACTION, QYACTIONTYPE{SEAT::Left, ACTION_TYPE::SelfDrawn});
}

void readyTiles(Driver& game, WholeTable& table) {
    // With the 0s and the 17s as triplets, the run from 1 to 7 is completed by 1, 4 or 7. Adding
    // 4, for example, gives 1-2-3, 4-4 and 5-6-7. Changing one tile can leave the hand waiting for
    // nothing and the panel without tiles to list.
    table.setHand(SEAT::Self, {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 17, 17, 17});
    table.start(5);
    table.step(PROCESS::Discard, 15, SEAT::Right);
    dispatchEvent(NTF_READY_HAND_PANEL);
    game.tap("btn_hand_ready_small.png");
}

void autoPlay(Driver&, WholeTable& table) {
    table.start(5);
    dispatchEvent(NTF_OPTION_AUTO, true);
    table->tips().getTileInfoPanel()->showPanel({{1, 0, 1, 0}}, true);
}

void birds(Driver& game, WholeTable& table) {
    table.start(6);
    // The birds are in the model before the Catch step, so they are there when that step is
    // played. The wait then lets the display run before the page is drawn.
    model<CSGameModel>().setCatchBirds({0, 17, 34, 3});
    table.step(PROCESS::Catch);
    for (int seat = 0; seat < kMaxSeats; ++seat) dispatchEvent(NTF_STORE_BIRDS_DATA, BirdHits{seat, 1, SEAT::Right});
    game.wait(2.5f);
}

// Gives each seat a full set of marks. Even seats get DutyChick and odd ones ChargeChick, each
// with the number seat + 1. MissingSuit is sent apart because its number is a suit: seat % 3 keeps
// it between 0 and 2, so seat 3 repeats the suit of seat 0.
void markEverySeat(int seatCount) {
    for (int seat = 0; seat < seatCount; ++seat) {
        for (const ROLE_MARK mark :
             {ROLE_MARK::Banker, seat % 2 ? ROLE_MARK::ChargeChick : ROLE_MARK::DutyChick, ROLE_MARK::AddedKong,
              ROLE_MARK::ExposedKong, ROLE_MARK::ConcealedKong, ROLE_MARK::Ready}) {
            dispatchEvent(NTF_ROLE_MARK, QYROLEMARK{mark, seat + 1, seat});
        }
        dispatchEvent(NTF_ROLE_MARK, QYROLEMARK{ROLE_MARK::MissingSuit, seat % 3, seat});
    }
}

void marksAndMore(Driver& game, WholeTable& table) {
    table.start(4);
    markEverySeat(kMaxSeats);
    // The entries are switched on and updated before the small-games button is tapped, so they are
    // in their final state when it responds.
    for (const MENU id : {MENU::Mammon, MENU::Bet, MENU::GuessCards, MENU::SevenDaysGifts})
        table->menu().setMenuVisible(id, true);
    table->menu().updateMammonButton(425, 1000);
    table->menu().updateSevenRedFlag(true);
    game.tap("btn_minigame.png");
    dispatchEvent(NTF_SHOW_ACTION, QYACTIONTYPE{SEAT::Right, ACTION_TYPE::ChargeChick});
}

void missingSuit(Driver&, WholeTable& table) {
    table.start();
    table.step(PROCESS::SelectMissing, 10, SEAT::Self);
    dispatchEvent(NTF_WAIT_MISSING_SUIT, true);
}

void chicks(Driver& game, WholeTable& table) {
    table.start(6);
    // The chick and the counts, 1 for seat 0, 2 for seat 1 and so on, are stored before the Catch
    // step, so the step has them at hand.
    model<GameModel>().setCatchChick(21);
    for (int seat = 0; seat < kMaxSeats; ++seat) dispatchEvent(NTF_STORE_CHICK_DATA, ChickCount{seat, seat + 1});
    table.step(PROCESS::Catch);
    game.wait(2);
}

void privateRoom(Driver&, WholeTable& table) {
    // Replaces the room info from tablePage, so the base point on this page is 50 and not 100.
    table->roomInfo().showPrivyRoomInfo(123456, {.base_point = 50});
    table->roomInfo().showContinueSchedule(0, 8);
    table->menu().updateReadyMenuShow(false);
    // The private room's own menu stands in for the ready menu hidden above. It is anchored by its
    // bottom right corner, a scaled 50 in from the right edge. add hands the menu back, which lets
    // the horn number be set in the same chain.
    table->menuHolder()
        .add(make<PrivyMenu>(), {.at = {screen::width() - screen::x(50), screen::y(35)},
                                 .anchor = Anchor::BottomRight,
                                 .scale = screen::fit()})
        ->updateHornNum(1200);
}

void tournament(Driver& game, WholeTable& table) {
    table.start(2);
    table.step(PROCESS::Discard, 15, SEAT::Left);
    table->gameLayer().updateCompeteName("话费争夺赛");
    table->gameLayer().updateCompeteSchedule("预赛", 2);
    table->menu().setCompetitionRankBtnVisible(true);
    table->menu().updateCompetitionRankBtn(12, 64);
    // The table shows once its pictures are in.
    game.waitUntil([&] { return !game.shown<Role>().empty(); }, "the seats");
    // The scores fall by 500 a seat, giving 1200, 700, 200 and -300 for seats 0 to 3, so a
    // negative score is on show too.
    for (auto* role : game.shown<Role>()) role->updateCompetitionScore(1200 - 500 * role->getUserSeat());
}

void duel(Driver& game) {
    // Has to be set before the WholeTable is built, which is why this page does not go through
    // tablePage.
    model<OnlineModel>().setDuelMatch(true);
    WholeTable table(game, PLAY_TYPE::ErDingGuai);
    table.start(2);
    table->roomInfo().showDuelMatchBottomCast(true, 50000);
    table->roomInfo().setReliveDesVisible(true, 3);
    table->roomInfo().setDuelTopLimitVisible(true, 2000000);
    table->tips().updateRemainTilePos(GameTipLayer::RoomLines::Two);
    // The event carries no value, so the state must be changed first for its receivers to read the
    // new setting.
    table.state().setTrusteeship(true);
    dispatchEvent(NTF_UPDATE_TRUSTEESHIP);
}

void redBags(Driver& game, WholeTable& table) {
    table->menu().updateReadyMenuShow(true);
    table->menu().updateDuelMatchMenu(true, false);
    auto* layer = appView->getLayer(LAYER::OverDialogs)->add(make<GrabRedBagLayer>());
    layer->addNewRedBag(1);
    // Picks the bag whose y lies closest to 400: of two bags at 150 and 460, the distances are 250
    // and 60, so the second is tapped. std::ranges::min needs at least one element, so a bag must
    // have been added by then.
    game.tap(std::ranges::min(game.shown<RedBagBtn>(), {}, [](Node* bag) { return std::abs(bag->getY() - 400); }));
    // The delay is set on the layer that the callback points to, and this function returns without
    // waiting for it. The prize therefore appears only if the page is drawn more than 0.8 seconds
    // later.
    layer->after(0.8f, [layer] { layer->addMoneyAction({.id = PropId::Beans, .num = 888}); });
}

// kongChoice serves both a ChangSha and a RoreDi page, so a change to it alters two pictures.
const GalleryPages pages{
    {"table-offline-menu", offlineMenu, GalleryPage::Start::EmptyScene},
    {"table-offline-functions", offlineTable, GalleryPage::Start::EmptyScene},
    tablePage("table-changsha-matching", PLAY_TYPE::ChangSha, matching),
    tablePage("table-changsha-between-hands", PLAY_TYPE::ChangSha, betweenHands),
    tablePage("table-changsha-banker-first", PLAY_TYPE::ChangSha, bankerFirst),
    tablePage("table-changsha-chow-choice", PLAY_TYPE::ChangSha, chowChoice),
    tablePage("table-changsha-kong-choice", PLAY_TYPE::ChangSha, kongChoice),
    tablePage("table-changsha-ready-tiles", PLAY_TYPE::ChangSha, readyTiles),
    tablePage("table-changsha-auto-play", PLAY_TYPE::ChangSha, autoPlay),
    tablePage("table-changsha-birds", PLAY_TYPE::ChangSha, birds),
    tablePage("table-changsha-tournament", PLAY_TYPE::ChangSha, tournament),
    tablePage("table-four-marks", PLAY_TYPE::RoreDi, marksAndMore),
    tablePage("table-four-chicks", PLAY_TYPE::Zunyi, chicks),
    tablePage("table-four-kong-choice", PLAY_TYPE::RoreDi, kongChoice),
    tablePage("table-three-missing-suit", PLAY_TYPE::SanDingGuai, missingSuit),
    tablePage("table-three-private-room", PLAY_TYPE::SanDingGuai, privateRoom),
    {"table-two-duel", duel, GalleryPage::Start::EmptyScene},
    tablePage("table-two-red-bags", PLAY_TYPE::TwoPlayer, redBags),
};

}  // namespace
