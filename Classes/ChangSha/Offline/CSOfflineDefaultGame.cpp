// The turns of a hand: the deal, the start-of-hand wins, draws and discards.

#include "ChangSha/Offline/CSOfflineDefaultGame.h"

#include "App/Config/Terms.h"
#include "ChangSha/Rules/CSAIUtils.h"
#include "ChangSha/Rules/CSMJCardUtil.h"
#include "Engine/Core/Random.h"
#include "Shared/Events/TableEvents.h"

using engine::Random;

namespace {

constexpr int kBirds = 4;
constexpr int kKongYaoTiles = 2;
constexpr float kHandHuDelay = 1;

const char* nameOf(PROCESS step) {
    // Indexed by the number of the step, so the names must stay in the order of PROCESS.
    return config::CS_ACTION_NAME.at(static_cast<std::size_t>(step));
}

}  // namespace

CSOfflineDefaultGame::CSOfflineDefaultGame() : OfflineGameBase(kChangShaSeats) {
    m_model.reset();
    m_model.setTokenSeat(kPlayer);
    m_model.setCurSeat(kPlayer);
    // The player is banker until another seat is stored; start() reads the banker from the model
    // for each hand.
    m_model.setBankerSeat(kPlayer);
    addEventListener(EVT_TILE_PLAY, &CSOfflineDefaultGame::onDiscard);
    addEventListener(EVT_OPTION, &CSOfflineDefaultGame::onOption);
    addEventListener(EVT_OPTION_AUTO, &CSOfflineDefaultGame::onOptionAuto);
    // The check waits for the deck to be updated; checkHandsHu itself ignores updates that come at
    // another time.
    addEventListener(NTF_UPDATE_DECK, &CSOfflineDefaultGame::checkHandsHu);
}

void CSOfflineDefaultGame::start() {
    // Stops robot moves still waiting from the last hand, which would otherwise act on the new
    // one.
    unTickAll();
    m_hand = {};
    m_rules.ReSet();
    m_rules.SetSubPlayType(static_cast<int>(PLAY_TYPE::ChangSha));
    CSAIUtils::initAI(kChangShaSeats);

    const int banker = m_model.getBankerSeat();
    m_model.reset();
    m_model.setPlayType(PLAY_TYPE::ChangSha);
    // The banker opens the hand, so the next, token and current seat all point at him.
    m_model.setNextSeat(banker);
    m_model.setTokenSeat(banker);
    m_model.setCurSeat(banker);
    m_model.setProcess(PROCESS::Start);
    // The banker starts with one tile more than the others and therefore discards without drawing
    // first.
    m_model.addHandTilesNum(banker);
    m_model.setCatchBirdsNum(kBirds);
    m_model.setKongYaoNum(kKongYaoTiles);

    processLogger(PROCESS::Start);
    updateProcess(PROCESS::Start);
    dispatchEvent(NTF_ROLE_MARK, {ROLE_MARK::Banker, 0, banker});
    checkProcess(PROCESS::Dice);
}

bool CSOfflineDefaultGame::isReady(int seat) const {
    const SeatTiles& own = tilesOf(seat);
    // Worked out afresh from the tiles and melds each time; no ready state is stored.
    return !CSMJCardUtil::GetReadyType(own.hand, own.pongs, own.kongs, own.chows).empty();
}

// Draws through the rules and copies the new wall count to the model, so the two do not drift
// apart.
int CSOfflineDefaultGame::drawFromWall() {
    const int tile = m_rules.DrawCard();
    m_model.setRemainTiles(m_rules.GetWallCardLeftNum());
    return tile;
}

void CSOfflineDefaultGame::takeIntoHand(int seat, int tile) {
    // The rules and the model each keep the tiles, and both must get the new one.
    onBoth([=](auto& table) { table.addHandTiles(seat, tile); });
    m_model.setTokenSeat(seat);
}

// Runs one step of the hand. The steps call this again for what follows, so dice, for example,
// leads directly into the deal, and code after such a call runs when the later step has already
// begun.
void CSOfflineDefaultGame::checkProcess(PROCESS step) {
    // The robots show their start-of-hand wins while the player is still thinking about his own.
    if (step != PROCESS::HandHu) m_hand.awaited = Awaited::Nothing;
    // Stored before the step runs, because checkHandsHu goes by it to recognise the deal.
    m_model.setProcess(step);
    switch (step) {
        case PROCESS::Dice: return dice();
        case PROCESS::Deal: return deal();
        case PROCESS::HandHu: return qiShouHu();
        case PROCESS::Grab: return grab();
        case PROCESS::Discard: return discard();
        case PROCESS::Pong: return pong();
        case PROCESS::Chow: return chow();
        case PROCESS::Kong: return kong(false);
        case PROCESS::KongYao: return kong(true);
        case PROCESS::HaiDi: return haiDi();
        case PROCESS::Hu: return hu();
        case PROCESS::Draw: return draw();
        default: return;
    }
}

void CSOfflineDefaultGame::announce(PROCESS step, int seat, int tile) const {
    processLogger(step, seat, tile);
    updateProcess(step, kTurnCountdown, seat);
}

void CSOfflineDefaultGame::processLogger(PROCESS step, int seat, int tile) {
    // Leaves before any names are looked up when nothing would be logged.
    if (engine::Log::isSilent()) return;
    if (seat == kNoSeat) return engine::log("流程：%s", nameOf(step));
    engine::log("流程：%d号座位玩家__ %s：%s", seat, nameOf(step), tile == kNoTile ? "" : game::getTileNameById(tile));
}

void CSOfflineDefaultGame::LogPlayerTile() const {
    for (int seat = 0; seat < kChangShaSeats && !engine::Log::isSilent(); ++seat) {
        engine::log("[玩家%d手牌]%s", seat, game::getTileNamesByIds(game::sorted(tilesOf(seat).hand)));
    }
}

// The dice are only shown; they do not touch the deal.
void CSOfflineDefaultGame::dice() {
    const std::vector dice{Random::between(1, 6), Random::between(1, 6)};
    engine::log("流程：%s >>> [dicepoint1=%d],[dicepoint2=%d]", nameOf(PROCESS::Dice), dice[0], dice[1]);
    m_model.setDices(dice);
    dispatchEvent(NTF_DICE_BEGIN);
    checkProcess(PROCESS::Deal);
}

void CSOfflineDefaultGame::deal() {
    processLogger(PROCESS::Deal);
    // A wall stacked beforehand serves one hand only: the exchange below empties it, and the next
    // deal shuffles a new one.
    if (m_stackedWall.empty())
        m_stackedWall = CSMJCardUtil::ShuffledWall(static_cast<std::uint32_t>(Random::generator()()));
    m_rules.DealCard(m_model.getBankerSeat(), kChangShaSeats, std::exchange(m_stackedWall, {}));
    m_model.setRemainTiles(m_rules.GetWallCardLeftNum());
    // A win on the dealt hand counts as self-drawn, however the last hand ended.
    m_model.setCurGrabTile(kNoTile);
    updateProcess(PROCESS::Deal);
    // The rules have dealt the tiles; the model receives each hand from them.
    for (int seat = 0; seat < kChangShaSeats; ++seat) m_model.setHandTiles(seat, tilesOf(seat).hand);
}

void CSOfflineDefaultGame::checkHandsHu() {
    // The step is tested first, so an update outside the deal does not use up the flag. After that
    // the flag lets the check through once per hand.
    if (m_model.getProcess() != PROCESS::Deal || std::exchange(m_hand.hasCheckedHandsHu, true)) return;
    bool hasAny = false;
    for (int seat = 0; seat < kChangShaSeats; ++seat) {
        if (CSMJCardUtil::GetHandHuVec(tilesOf(seat).hand).empty()) continue;
        hasAny = true;
        dispatchEvent(NTF_HANDHU_TIP);
        if (seat == kPlayer) {
            // The player may decline, while the robots always show their wins; they do so after a
            // short delay.
            offerToPlayer(
                {.options = {OPT_TYPE::HandHu, OPT_TYPE::Pass}, .optionTiles = {{OPT_TYPE::HandHu, {kNoTile}}}});
        } else {
            m_hand.handHuSeats.push_back(seat);
            tickOnce(&CSOfflineDefaultGame::onAIHandsHu, kHandHuDelay);
        }
    }
    // Nobody has such a win, so the banker begins. Otherwise qiShouHu is what gets him started.
    if (!hasAny) tickOnce(&CSOfflineDefaultGame::bankerHands, kBankerDelay);
}

void CSOfflineDefaultGame::qiShouHu() {
    // All waiting robots are handled in this run, so their timer is no longer needed.
    unTick(&CSOfflineDefaultGame::onAIHandsHu);
    updateProcess(PROCESS::HandHu, kTurnCountdown, m_model.getCurSeat());
    // The list is emptied as it is taken, so a second run, when the player shows his own win
    // later, does not show the robots' again.
    for (const int seat : std::exchange(m_hand.handHuSeats, {})) {
        m_model.addHandHu(seat, CSMJCardUtil::GetHandHuVec(tilesOf(seat).hand));
        dispatchEvent(NTF_SHOW_ACTION, {seat, ACTION_TYPE::HandHu});
        dispatchEvent(NTF_HANDHU_ACTION, m_model.getHandTiles(seat));
    }
    // The banker has to wait as long as the player has not answered his own offer.
    if (m_hand.awaited == Awaited::Nothing) tickOnce(&CSOfflineDefaultGame::bankerHands, kBankerDelay);
}

void CSOfflineDefaultGame::bankerHands() {
    // More than one path can schedule this; only the first call opens the hand.
    if (std::exchange(m_hand.hasBankerBegun, true)) return;
    dispatchEvent(NTF_TABLE_TIP_CLEAR);
    updateProcess(PROCESS::Discard, kTurnCountdown, m_model.getCurSeat());
    if (m_model.getCurSeat() != kPlayer) return tickOnce(&CSOfflineDefaultGame::onAIFirstHand, kRobotDelay);
    // No tile has been drawn yet, so kNoTile is passed and the options come from the dealt hand
    // alone.
    selfGrabFunc(getMyOptData(kNoTile, true));
}

void CSOfflineDefaultGame::onAIFirstHand() {
    playRobotChoice(CSAIUtils::searchFirstHandOpt(m_model.getHandTiles(m_model.getCurSeat())));
}

// Goes on with the seat after the given one when nobody claims the tile.
void CSOfflineDefaultGame::passTurnAfter(int seat) {
    m_hand.isAfterKongYao = false;
    m_model.setNextSeat(seatAfter(seat));
    checkProcess(PROCESS::Grab);
}

void CSOfflineDefaultGame::grab() {
    m_hand.isRobbingKong = false;
    // Taken and cleared at once, so the mark holds for this draw alone.
    const bool isReplacement = std::exchange(m_hand.isReplacementDraw, false);
    if (m_rules.GetWallCardLeftNum() == 0) return checkProcess(PROCESS::Draw);
    // The last tile is not simply drawn but offered in a step of its own. A replacement draw is
    // exempt: with one tile left it still takes it, and the wall then stands at 0.
    if (m_rules.GetWallCardLeftNum() == 1 && !isReplacement) return checkProcess(PROCESS::HaiDi);

    dispatchTilePlayEnd();
    const int seat = m_model.getNextSeat();
    const int tile = drawFromWall();
    // Only after drawing does the turn move; until here the current seat is still the one that
    // acted last.
    m_model.setCurSeat(seat);
    onBoth([=](auto& table) { table.setCurGrabTile(tile); });
    m_model.addHandTilesNum(seat);
    dispatchEvent(NTF_TILE_REMAIN, m_rules.GetWallCardLeftNum());
    announce(PROCESS::Grab, seat, tile);

    if (seat != kPlayer) {
        // A robot's tile is merely shown for now; it joins the hand in onAIGrab after the pause.
        dispatchEvent(NTF_TILE_GRAB, {seat, tile});
        return tickOnce(&CSOfflineDefaultGame::onAIGrab, kRobotDelay);
    }
    // The options are worked out while the tile is still outside the hand, as it is passed
    // separately and would otherwise count twice.
    const QYCSOPTDATA options = getMyOptData(tile, true);
    takeIntoHand(seat, tile);
    dispatchEvent(NTF_TILE_GRAB, {seat, tile});
    // With the wall empty the hand is drawn unless this tile wins; there is no further discard.
    options.offers(OPT_TYPE::Hu) || m_rules.GetWallCardLeftNum() > 0 ? dealSelfGrab(options)
                                                                     : checkProcess(PROCESS::Draw);
}

void CSOfflineDefaultGame::onAIGrab() {
    const QYCSOPTDATA choice = robotTakes(m_model.getCurSeat(), m_model.getCurTile());
    // As for the player, an empty wall leaves a robot only the win or a drawn hand.
    choice.offers(OPT_TYPE::Hu) || m_rules.GetWallCardLeftNum() > 0 ? playRobotChoice(choice)
                                                                    : checkProcess(PROCESS::Draw);
}

// A robot chooses before the drawn tile is in its hand.
QYCSOPTDATA CSOfflineDefaultGame::robotTakes(int seat, int tile) {
    // The tile is an argument here and joins the hand just afterwards, so that it is not counted
    // twice.
    const QYCSOPTDATA choice = CSAIUtils::searchBestOpt(tilesOf(seat), tile, isReady(seat), canKongYao());
    takeIntoHand(seat, tile);
    return choice;
}

void CSOfflineDefaultGame::playRobotChoice(const QYCSOPTDATA& choice) {
    m_model.setCurOptData(choice);
    // A choice is a discard, a win, or else a claim such as a kong, whose first option is carried
    // out.
    if (choice.offers(OPT_TYPE::Discard)) return dealDiscard(choice.tile);
    if (!choice.offers(OPT_TYPE::Hu)) return runClaim(choice.options.front(), choice.tile);
    // This win is on the robot's own turn, so a mark left from checking a discard must not count.
    m_hand.isDiHu = false;
    m_model.addWinner(m_model.getCurSeat(), {winOf(choice)});
    checkProcess(PROCESS::Hu);
}

void CSOfflineDefaultGame::onDiscard(const QYCSTILEPLAY& play) {
    // Accepts a play only from the player, while a discard is awaited and with the tile in his
    // hand. A second tap is ignored, since dealDiscard has already ended the waiting.
    if (play.seat != kPlayer || m_hand.awaited != Awaited::Discard || !game::contains(tilesOf(kPlayer).hand, play.tile))
        return;
    dispatchEvent(NTF_TABLE_TIP_CLEAR);
    dealDiscard(play.tile);
}

// After a pong or a chow the current tile lies in the meld, so the last tile of the hand goes instead.
void CSOfflineDefaultGame::delayDealDiscard() {
    const bool hasDrawn = m_model.getGrabState() && m_model.getCurTile() != kNoTile;
    dealDiscard(hasDrawn ? m_model.getCurTile() : m_rules.HostingPlay(kPlayer));
}

void CSOfflineDefaultGame::dealDiscard(int tile) {
    const int seat = m_model.getCurSeat();
    // Cleared first, so that no further play is accepted while this one is carried out.
    m_hand.awaited = Awaited::Nothing;
    onBoth([=](auto& table) {
        table.setCurDiscardTile(tile);
        table.addOutTiles(seat, tile);
        // One copy only, as the hand may hold more of the same tile.
        table.deleteHandTiles(seat, tile, 1);
    });
    m_model.deleteHandTilesNum(seat, 1);

    // Kept until the tile comes to rest: dispatchTilePlayEnd reports it, or beginClaim drops it
    // when the tile is claimed.
    m_hand.pendingPlay = {.seat = seat, .tile = tile, .tiles = {tile}};
    // The play is shown before the claims on it are gathered in the discard step.
    dispatchEvent(NTF_TILE_PLAY, m_hand.pendingPlay);
    dispatchEvent(NTF_READY_HAND_PANEL);
    if (seat == kPlayer) dispatchEvent(NTF_HIDE_READ_OUT_TILE);
    checkProcess(PROCESS::Discard);
}

void CSOfflineDefaultGame::discard() {
    const int discarder = m_model.getCurSeat();
    m_hand.isTianHu = m_hand.isRobbingKong = false;
    m_hand.myOptData = {};
    LogPlayerTile();
    // Read before the next line clears the discarder's mark; if the banker himself discards, his
    // first turn would otherwise go unnoticed.
    m_hand.seatFirst = m_hand.seatFirst || m_model.getSeatFirst(m_model.getBankerSeat());
    m_model.updateSeatFirst(discarder, false);
    processLogger(PROCESS::Discard, discarder, m_model.getCurTile());

    // The last tile of the wall, once discarded, can only be won on.
    queueClaims(discarder, [&](int seat) {
        const QYCSOPTDATA claim = checkDiscard(seat, discarder);
        return m_hand.isHaiDi ? onlyWin(claim, true) : claim;
    });
    // Valid only for the claims just gathered; checkDiscard has copied it into isDiHu where a
    // robot wins.
    m_hand.seatFirst = false;
    m_hand.optionQueue.empty() ? passTurnAfter(discarder) : doOptionQueue();
}

void CSOfflineDefaultGame::dispatchDiscard() {
    // Without this mark onDiscard would ignore the tile the player picks.
    m_hand.awaited = Awaited::Discard;
    dispatchEvent(NTF_OPTION_DISCARD);
    dispatchEvent(NTF_READY_HAND_TILE);
}

void CSOfflineDefaultGame::dispatchTilePlayEnd() {
    // The exchange leaves an empty play without a seat, so each play is reported at most once and
    // repeated calls do nothing.
    if (const auto play = std::exchange(m_hand.pendingPlay, {}); play.seat != kNoSeat)
        dispatchEvent(NTF_TILE_PLAY_END, play);
}
