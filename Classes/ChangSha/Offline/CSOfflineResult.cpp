// The end of a hand: the win, the birds and the result.

#include "App/Model/UserModel.h"
#include "ChangSha/Model/CSOfflineModel.h"
#include "ChangSha/Offline/CSOfflineDefaultGame.h"
#include "ChangSha/Rules/CSMJCardUtil.h"
#include "ChangSha/Rules/CSScoring.h"
#include "Engine/Services/KeyValueStore.h"
#include "Game/Model/TableModel.h"
#include "Shared/Events/OfflineGameEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Shop/Model/FreeMoneyModel.h"

namespace {

ACTION_TYPE getHuAction(CS_WIN_TYPE winType) {
    switch (winType) {
        case CS_WIN_TYPE::SelfDrawn: return ACTION_TYPE::SelfDrawn;
        case CS_WIN_TYPE::Heavenly: return ACTION_TYPE::Heavenly;
        case CS_WIN_TYPE::Earthly: return ACTION_TYPE::Earthly;
        // Wins on the last tile, on a robbed kong or after a kong with dice are shown as a plain
        // Hu too.
        default: return ACTION_TYPE::Hu;
    }
}

QYCSWINITEM winItemOf(int tile, const std::vector<CS_HU_TYPE>& patterns) {
    QYCSWINITEM item{tile, patterns};
    // Keeps multiples parallel to patterns: the score at an index belongs to the pattern at the
    // same index.
    for (const CS_HU_TYPE pattern : patterns) item.multiples.push_back(config::getCsHuTypeScore(pattern));
    return item;
}

UserId userAt(int seat) {
    return model<TableModel>().getUserInRealSeat(seat);
}

}  // namespace

QYCSOPTDATA CSOfflineDefaultGame::onlyWin(QYCSOPTDATA data, bool withPass) {
    if (!data.offers(OPT_TYPE::Hu)) return {};
    // Only the options are replaced. The win types and tiles stay, because winOf reads them from
    // the result.
    data.options = {OPT_TYPE::Hu};
    if (withPass) data.options.push_back(OPT_TYPE::Pass);
    return data;
}

CS_WIN_TYPE CSOfflineDefaultGame::getWinType() const {
    using enum CS_WIN_TYPE;
    const bool wasDrawn = m_model.getGrabState();
    // Several conditions can hold at once and the first one names the win. If a kong with dice
    // grows a pong and is robbed, isAfterKongYao is set as well, but the win is a RobbedKong.
    if (m_hand.isTianHu) return Heavenly;
    if (m_hand.isDiHu) return Earthly;
    if (m_hand.isHaiDi) return wasDrawn ? HaiDiDraw : HaiDiDiscard;
    if (m_hand.isRobbingKong) return RobbedKong;
    if (m_hand.isAfterKongYao) return wasDrawn ? KongYaoDraw : KongYaoDiscard;
    return wasDrawn ? SelfDrawn : Discard;
}

// The steps that found the wins have recorded the winners.
void CSOfflineDefaultGame::hu() {
    dispatchEvent(NTF_HAIDI_ACTION_CLEAR);
    dispatchEvent(NTF_KONGYAO_GET_TILED_CLEAR);
    const CS_WIN_TYPE winType = getWinType();
    const auto winners = m_model.getWinner();
    const int current = m_model.getCurSeat();
    // Needs at least one recorded winner; with none, begin() would point at nothing.
    m_model.setHuTile(winners.begin()->second.front().tile);
    m_model.setWinType(winType);
    for (const auto& [seat, wins] : winners) m_model.addWinnerOne(seat, winType);

    if (!m_model.getGrabState()) {
        // Set only for a win on another seat's tile, so for the rest of the hand kNoSeat means
        // that the winner drew the tile himself.
        m_model.setFirerSeat(m_hand.firerSeat = current);
        dispatchEvent(NTF_SHOW_ACTION, {current, ACTION_TYPE::Fire});
        dispatchEvent(NTF_REMOVE_TILESTAND, current);
    }
    // A discard leaves its row once, however many seats win on it.
    for (Tiles taken; const auto& [seat, wins] : winners) {
        // If two seats win on the same tile, the first removes it and the second finds it in
        // taken. After a kong with dice they may win on different tiles, and then each tile is
        // removed.
        const int tile = wins.front().tile;
        if (m_hand.firerSeat != kNoSeat && !game::contains(taken, tile))
            onBoth([=](auto& table) { table.deleteOutTiles(current, tile); });
        taken.push_back(tile);
        showWin(seat, winType);
    }
    if (m_hand.isRobbingKong) {
        // The robbed kong becomes the pong it was before, in the model and the rules, and the hand
        // count that dealKong lowered for the added tile goes up again.
        onBoth([&](auto& table) {
            table.deleteKongTiles(current, m_hand.lastKong.tile);
            table.addPongTiles(current, m_hand.lastKong.tile);
        });
        m_model.addHandTilesNum(current);
    }
    catchBirds();
}

void CSOfflineDefaultGame::showWin(int seat, CS_WIN_TYPE winType) {
    const int tile = m_model.getWinner().at(seat).front().tile;
    processLogger(PROCESS::Hu, seat, tile);
    updateProcess(PROCESS::Hu, kNoCountdown, seat);
    // A drawn tile is already in the hand, except after a kong with dice, where the drawn tiles
    // were kept apart in kongYaoTiles. That tile and a discard are added here, and huBeforeHand
    // counts on finding them.
    const bool isInHand = m_model.getGrabState() && winType != CS_WIN_TYPE::KongYaoDraw;
    if (!isInHand) onBoth([=](auto& table) { table.addHandTiles(seat, tile); });
    handLog(seat);
    dispatchEvent(NTF_SHOW_ACTION, {seat, getHuAction(winType)});
}

void CSOfflineDefaultGame::catchBirds() {
    // A short wall limits the birds: with 4 to catch and 3 tiles left, 3 are drawn.
    Tiles birds(std::min(m_model.getCatchBirdsNum(), m_rules.GetWallCardLeftNum()));
    for (int& bird : birds) bird = drawFromWall();
    // When the last tile has been drawn the wall has nothing to give, so that tile serves as the
    // only bird.
    if (birds.empty() && m_hand.isHaiDi) birds = {m_model.getCurTile()};
    if (!birds.empty()) {
        m_model.setCatchBirds(birds);
        updateTurnBirds(birds);
    }
    huBeforeHand();
    result();
}

// With several winners the birds are counted from the first one after the firer.
void CSOfflineDefaultGame::updateTurnBirds(const Tiles& birds) {
    // The search below stops only at a winner, so it must not run in a hand without one. A sole
    // winner is always the catcher.
    int catcher = seatAfter(m_hand.firerSeat);
    while (!m_model.getWinner().contains(catcher)) catcher = seatAfter(catcher);
    m_model.setCatchBirdsPlayer(catcher);
    updateProcess(PROCESS::Catch);

    for (int seat = 0; seat < kChangShaSeats; ++seat) {
        Tiles hits = birds;
        // Keeps the birds that GetBirdSeat, counting from the catcher, gives to this seat.
        std::erase_if(hits, [=](int bird) { return CSMJCardUtil::GetBirdSeat(bird, catcher) != seat; });
        if (!hits.empty()) dispatchEvent(NTF_STORE_BIRDS_DATA, {seat, static_cast<int>(hits.size()), catcher});
        // Stored for a seat without hits too, so that each seat has its entry when the result
        // reads them. The event above goes out only for real hits.
        m_model.setBirdData(seat, hits);
    }
}

// The result shows a hand without its winning tile.
void CSOfflineDefaultGame::huBeforeHand() {
    // Changes the model alone, since resultItemOf takes the hand from there and lists the winning
    // tiles separately. It must follow showWin, which put the tile in, and come before result().
    for (const auto& [seat, wins] : m_model.getWinner()) m_model.deleteHandTiles(seat, wins.front().tile, 1);
}

void CSOfflineDefaultGame::draw() {
    dispatchEvent(NTF_TABLE_TIP_CLEAR);
    dispatchEvent(NTF_HAIDI_ACTION_CLEAR);
    dispatchTilePlayEnd();
    processLogger(PROCESS::Draw);
    for (int seat = 0; seat < kChangShaSeats; ++seat) handLog(seat);
    // The process has to remain Draw during this delay, because result() tells a drawn hand from a
    // win by it.
    tickOnce(&CSOfflineDefaultGame::result, kRobotDelay);
}

// The count of hands played and the record are saved together, off the game's thread, so that the disk takes no time
// from the frame in which the hand ends.
void CSOfflineDefaultGame::result() {
    // Lives to the end of the method, so that what is saved anywhere below falls into the same
    // batch.
    const engine::KeyValueStore::Batch savedTogether;
    processLogger(PROCESS::Result);
    closeHand();

    QYCSRESULTDATA outcome{
        .banker_user_id = userAt(m_model.getBankerSeat()),
        .result_type = m_model.getProcess() == PROCESS::Draw ? RESULT_TYPE::NoWinner : RESULT_TYPE::Win,
        .firer_user_id = userAt(m_hand.firerSeat),
        .bird_user_id = userAt(m_model.getCatchBirdsPlayer()),
        .bird_tiles = m_model.getCatchBirds(),
    };
    // The scored lines for all seats are built once; the two totals and each seat's descriptions
    // come from them.
    const auto lines =
        config::getPlayerResultList(m_model.getBankerSeat(), m_hand.firerSeat, m_model.getAllHandHu(),
                                    m_model.getWinner(), m_model.getAllBirdData(), m_model.getGrabState());
    auto winMultiples = CSMJCardUtil::getPlayerResultNum(lines);
    auto handWinMultiples = CSMJCardUtil::getPlayerHandHuNum(lines);
    for (const int seat : {SEAT::Self, SEAT::Left, SEAT::Opposite, SEAT::Right}) {
        QYCSRESULTITEM& item = outcome.items.emplace_back(resultItemOf(seat));
        item.win_multiple = winMultiples[seat];
        item.hand_win_multiple = handWinMultiples[seat];
        // All four fields hold the same sum: a win of 6 with a start-of-hand win of 2 puts 8 in
        // each.
        item.money_change = item.spare_value_1 = item.spare_value_2 = item.total_score =
            item.win_multiple + item.hand_win_multiple;
        // The index is that of the item just added, so this has to stay inside the loop, after
        // emplace_back.
        config::addResultDesList(outcome, outcome.items.size() - 1, lines, seat);
    }

    // The record is updated while outcome is still whole; two lines down it is moved into the
    // model.
    model<CSOfflineModel>().updateRecord(outcome);
    m_model.setResultType(outcome.result_type);
    m_model.setResultData(std::move(outcome));
    // Comes after the items are filled, because they and the scoring ask the model who was banker
    // in this hand.
    m_model.setBankerSeat(getNextBanker());
    model<FreeMoneyModel>().setCanShareReward(false);
    dispatchEvent(NTF_GAME_RESULT, m_model.getResultType());
    dispatchEvent(NTF_OFFLINE_EXP);
}

QYCSRESULTITEM CSOfflineDefaultGame::resultItemOf(int seat) const {
    const QYDISPLAYEDINFO user = model<UserModel>().getDisplayedInfo(userAt(seat));
    const auto& winners = m_model.getWinner();
    const auto won = winners.find(seat);
    QYCSRESULTITEM item{
        .user_id = user.userId,
        .avatar_name = user.avatar,
        .avatar_url = user.faceUrl,
        .nickname = user.nickName,
        .is_banker = seat == m_model.getBankerSeat(),
        .is_winner = won != winners.end(),
        .is_firer = seat == m_hand.firerSeat,
        .is_hand_winner = !m_model.getHandHu(seat).empty(),
        .bird_tiles = m_model.getBirdData(seat),
        .hand_tiles = m_model.getHandTiles(seat).tiles,
        .hu_tiles = m_model.getHuTiles(seat),
        .chow_groups = m_model.getChowTiles(seat),
        .pong_tiles = m_model.getPongTiles(seat),
        .kong_tiles = m_model.getKongTiles(seat),
    };
    if (won != winners.end()) {
        // One entry for each winning tile, so a seat that won on two tiles after a kong with dice
        // gets two.
        for (const auto& [tile, patterns] : won->second) item.wins.push_back(winItemOf(tile, patterns));
    }
    // Such a win rests on the dealt hand and not on one tile, hence kNoTile.
    if (item.is_hand_winner) item.hand_wins.push_back(winItemOf(kNoTile, m_model.getHandHu(seat)));
    return item;
}

int CSOfflineDefaultGame::getNextBanker() const {
    const auto& winners = m_model.getWinner();
    // A single winner banks next. With several it is the seat that discarded: if seat 2 discards
    // and seats 0 and 3 win, seat 2 is banker.
    if (!winners.empty()) return winners.size() == 1 ? winners.begin()->first : m_hand.firerSeat;
    // Without a winner it is the seat that took the last tile or was due for it, or else the seat
    // whose turn it was.
    return m_hand.isHaiDi ? m_hand.haiDiSeat : m_model.getCurSeat();
}

void CSOfflineDefaultGame::handLog(int seat) const {
    // Returns early to spare sorting the hand and building the tile names when nothing is logged.
    if (engine::Log::isSilent()) return;
    engine::log("-------------------------");
    engine::log("[%d号]", seat);
    engine::log("碰：%s", game::getTileNamesByIds(tilesOf(seat).pongs));
    engine::log("杠：%s", game::getTileNamesByIds(tilesOf(seat).kongTiles()));
    engine::log("手牌：%s", game::getTileNamesByIds(game::sorted(tilesOf(seat).hand)));
}
