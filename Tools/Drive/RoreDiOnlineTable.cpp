/*
 * Puts the client into a RoreDi room by writing the session, table and room models itself, then
 * opens a sandbox table that it owns for the same user. The client's room info and the server's
 * setup are filled from the same constants, so that both sides agree on times and base point.
 * After construction the order is startHand and then playToResult. The two functions at the end
 * build walls whose first tiles are known.
 */
#include "Tools/Drive/RoreDiOnlineTable.h"

#include "App/Model/UserModel.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Game/Variants/Online/RoreDiGameChannel.h"
#include "Hall/Model/RoomModel.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Tools/Sandbox/Sandbox.h"

namespace {

constexpr int kRoomId = 1101;
constexpr int kBasePoint = 100;

}  // namespace

RoreDiOnlineTable::RoreDiOnlineTable(Driver& game, std::vector<int> wall) : m_game(game) {
    const UserId me = model<UserModel>().getMyUserId();
    auto& session = model<OnlineModel>();
    // The factory, the play type and the room have to be in place before NTF_JOIN_GAME is
    // dispatched, since joining relies on them.
    session.setChannelFactory(ChannelKind::ChangShaGame,
                              []() -> RefPtr<SocketChannel> { return make<RoreDiGameChannel>(); });
    session.setPlayType(PLAY_TYPE::RoreDi);
    session.setRoomType(RoomType::Matched);
    model<TableModel>().setMyTableUserId(me);
    model<RoomModel>().setCurrentRoomInfo({.roomid = kRoomId,
                                           .playtype = PLAY_TYPE::RoreDi,
                                           .base_point = kBasePoint,
                                           .play_time = kPlayTime,
                                           .selecttime = kSelectTime,
                                           .selectmissingtime = kSelectMissingTime,
                                           .playernum = sandbox::RoreDiTable::kSeats});
    dispatchEvent(NTF_JOIN_GAME);

    const sandbox::RoreDiTable::Setup setup{.playerSeat = kMySeat,
                                            .banker = kBanker,
                                            .playTime = kPlayTime,
                                            .selectTime = kSelectTime,
                                            .basePoint = kBasePoint,
                                            .wall = std::move(wall)};
    m_table = std::make_unique<sandbox::RoreDiTable>(game.sandbox().game(), *game.sandbox().world(), me, setup);
    m_table->open();
    game.waitUntil([] { return model<TableModel>().getFreeSeatCount() == 0; }, "the company");
}

RoreDiOnlineTable::~RoreDiOnlineTable() = default;

void RoreDiOnlineTable::startHand() const {
    m_table->startHand();
    // The second condition ends the wait when the hand is already over and the banker will get no
    // further offer.
    m_game.waitUntil([this] { return !m_table->offerTo(kBanker).empty() || !m_table->isPlaying(); }, "the first turn");
}

void RoreDiOnlineTable::playToResult() const {
    dispatchEvent(EVT_OPTION_AUTO, true);
    // This wait ends as soon as no hand is being played, so startHand has to come first.
    m_game.waitUntil([this] { return !m_table->isPlaying(); }, "the result", 300);
    m_game.wait(0.5f);
}

std::vector<int> stackedRoreDiWall(const std::vector<int>& front) {
    std::vector<int> wall = front;
    for (const int tile : game::kNumberTiles) {
        // Adds only the copies that front lacks: a tile that stands there three times gets kCopies
        // - 3 more, and one with kCopies or more gets none.
        for (int copy = game::countOf(front, tile); copy < game::kCopies; ++copy) wall.push_back(tile);
    }
    return wall;
}

std::vector<int> claimedDiscardWall() {
    // Fourteen tiles for the banker, who discards first, then thirteen for the player in the next
    // seat. The banker's part is three triplets, two pairs and kClaimedTile; with the player's
    // three, all four copies are dealt and nobody can draw another.
    std::vector<int> front{0, 0, 0, 4, 4, 4, 8, 8, 8, 34, 34, 38, 38, kClaimedTile};
    const std::vector<int> mine{kClaimedTile, kClaimedTile, kClaimedTile, 1, 2, 3, 17, 18, 19, 33, 35, 36, 37};
    front.insert(front.end(), mine.begin(), mine.end());
    return stackedRoreDiWall(front);
}
