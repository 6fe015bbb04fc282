/*
 * Puts a staged table under the full table mediator and adds the players and notices that it
 * shows. The StagedTable constructor runs first and fills the model; its views are then cleared,
 * but its seats and hands remain in use.
 */
#include "Tools/Drive/WholeTable.h"

#include "App/Config/RobotNames.h"
#include "App/Model/UserModel.h"
#include "ChangSha/Mediator/CSGameMediator.h"
#include "Game/Mediator/GameMediator.h"
#include "Game/Model/GameModelBase.h"
#include "Shared/Events/TableEvents.h"

WholeTable::WholeTable(Driver& game, PLAY_TYPE playType, RefPtr<TableMediator> mediator)
    : StagedTable(game, playType), m_mediator(std::move(mediator)) {
    if (!m_mediator && playType == PLAY_TYPE::ChangSha) m_mediator = make<CSGameMediator>();
    if (!m_mediator) m_mediator = make<GameMediator>();
    // The mediator brings its own cloth and tile views.
    appView->clear();
    appView->clearMediator();
    appView->registerMediator(m_mediator);

    // Ids count up from kOfflineUserId, so screen seat 0 is the player. The user's data are stored
    // before the events that announce the seat.
    for (int seat = 0; seat < getSeatCount(playType); ++seat) {
        const UserId id = kOfflineUserId + seat;
        model<UserModel>().addUser(id);
        model<UserModel>().updateOfflineUserInfo(
            {.userId = id, .faceUrl = config::getOfflineIconRes(seat), .nickName = config::getOfflineNick(seat)});
        dispatchEvent(NTF_SEAT_UPDATE, QYSEAT{realSeat(seat), seat, id, SEAT_STATE::Seated});
        dispatchEvent(NTF_INFO_UPDATE_OFFLINE, id);
    }
}

void WholeTable::start(int discards) {
    step(PROCESS::Start);
    showHands();
    fillDiscards(discards);
    // The wall shrinks by one tile per discard at four seats: 10 discards leave 55 - 40 = 15. More
    // than 13 would make the number negative.
    dispatchEvent(NTF_TILE_REMAIN, 55 - kMaxSeats * discards);
}

void WholeTable::step(PROCESS step, int countdown, int seat) {
    dispatchEvent(NTF_PROCESS, ProcessStep{step, countdown, seat});
}

void WholeTable::offer(const std::vector<std::pair<OPT_TYPE, Tiles>>& options) const {
    QYTOKENOPTION token{.seat = realSeat(SEAT::Self), .aux_tiles = state().getMyHandTiles().tiles};
    for (const auto& [option, tiles] : options) {
        token.options.push_back(option);
        // If an option is listed twice, the later tiles replace the earlier ones.
        token.option_tiles[option] = tiles;
    }
    dispatchEvent(NTF_OPTION_TOKEN, token);
}
