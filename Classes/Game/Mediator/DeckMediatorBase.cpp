/*
 * Keeps the player's own hand in step with touches, the deal and the moves of the game. Touches go
 * to the deck as a begin, moves and an end, while moves of the game act only when they are the own
 * seat's. The model is the authority: resetDeck redraws the hand from it, also when the deck is
 * found to disagree. A subclass supplies the layer, which has to exist before an event is handled,
 * and may change how the hand is redrawn.
 */
#include "Game/Mediator/DeckMediatorBase.h"

#include "Game/Model/CurrentGameModel.h"
#include "Game/Model/TableModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Shared/Events/TableEvents.h"

namespace {

bool isSingleTouch() {
    return model<LocalStorageModel>().getSingleTouchPlay();
}

}  // namespace

DeckMediatorBase::DeckMediatorBase(std::string name) : Mediator(std::move(name)) {
    on(NTF_CARD_BEGIN, &DeckMediatorBase::onTileBegin);
    on(NTF_CARD_UPDATE, [this](Vec2 point) { deck().selectMove(m_touchStart, point); });
    on(NTF_CARD_FINISH, &DeckMediatorBase::onTileFinish);
    on(NTF_CARD_UP, [this](const std::vector<int>& tiles) { deck().up(tiles); });
    on(NTF_UPDATE_TOUCH_PLAY, &DeckMediatorBase::onUpdateTouchPlay);

    on(NTF_DEAL_END, &DeckMediatorBase::onDealEnd);
    on(NTF_CHECK_DEAL_END, &DeckMediatorBase::onCheckDealEnd);
    on(NTF_DRAW_HAND_TILET, [this] { deck().setScaleY(WindowUtil::scaleFit); });
    on(NTF_UPDATE_DECK, &DeckMediatorBase::onUpdateDeck);
    on(NTF_RESET_DECK, &DeckMediatorBase::resetDeck);
    on(NTF_UPDATE_AFTER_HU, &DeckMediatorBase::onAfterHu);
    on(NTF_DECK_CLEAR, [this] { deck().clear(); });

    on(NTF_TILE_GRAB, [this](const QYTILEPLAY& play) {
        if (play.seat == SEAT::Self) deck().addDeckGrabTile(play.tile);
    });
    on(NTF_OPTION_DISCARD, &DeckMediatorBase::onOptionDiscard);
    on(NTF_UPDATE_TRUSTEESHIP, &DeckMediatorBase::onUpdateTrusteeship);
    on(NTF_TILE_PLAY, &DeckMediatorBase::onTilePlay);
    on(NTF_TILE_PONG, [this](const QYTILEPLAY& play) { onClaim(&DeckLayerBase::addPong, play); });
    on(NTF_TILE_KONG, [this](const QYTILEPLAY& play) { onClaim(&DeckLayerBase::addKong, play); });
    on(NTF_TILE_CHOW, [this](const QYTILEPLAY& play) { onClaim(&DeckLayerBase::addChow, play); });
    on(NTF_UPDATE_KONGGRAB, [this](const QYTILEPLAY& play) {
        if (play.seat == SEAT::Self) deck().updateKongGrab(play);
    });

    on(NTF_SHOW_SAMETILE_MYTOKEN, [this] { deck().showSameTileMyToken(); });
    on(NTF_SHOW_READ_OUT_TILE, [this](const std::vector<int>& tiles) { deck().showAllUpArrow(tiles); });
    on(NTF_HIDE_READ_OUT_TILE, [this] { deck().clearAllUpArrow(); });
}

void DeckMediatorBase::onTileBegin(Vec2 point) {
    // Kept for the later moves, since selectMove measures each new point against the start of the
    // touch.
    m_touchStart = point;
    isSingleTouch() ? deck().selectBeginSingle(point) : deck().selectBegin(point);
}

void DeckMediatorBase::onTileFinish(Vec2 point) {
    // The setting is read anew at the begin and at the end of a touch, not stored here.
    isSingleTouch() ? deck().selectEndSingle(point) : deck().selectEnd(point);
}

void DeckMediatorBase::onUpdateTouchPlay() {
    deck().setSingleTouchPlay(isSingleTouch());
}

// Fills the deck with the model's tiles, missing suit and auto-play state, but leaves the placing
// to the caller, as resetDeck does with updateTilesPos.
void DeckMediatorBase::showModelHand() {
    const auto& state = currentGameModel();
    deck().update(state.getMyHandTiles().tiles, state.getMissingSuit(), state.getAutoPlay());
}

void DeckMediatorBase::resetDeck() {
    showModelHand();
    deck().updateTilesPos();
}

void DeckMediatorBase::showBoardTiles() {
    deck().showBoardTiles(currentGameModel().getViewBoardTiles(SEAT::Self), currentGameModel().getMissingSuit());
}

// Brings the hand to its playable state: redrawn, at full scale, with the current touch setting.
// Marking the deal finished makes a later onCheckDealEnd return at once.
void DeckMediatorBase::onUpdateDeck() {
    redrawHand();
    deck().setScale(WindowUtil::scaleFit);
    onUpdateTouchPlay();
    layer().getDeal()->setIsDealFinish(true);
}

// The hand stays flat until the deal has left the table.
void DeckMediatorBase::onDealEnd() {
    dispatchEvent(EVT_DEAL_END);
    dispatchEvent(NTF_UPDATE_DECK);
    // Comes after NTF_UPDATE_DECK because onUpdateDeck sets the full scale. The height of 0 lasts
    // until NTF_DRAW_HAND_TILET restores the vertical scale.
    deck().setScale(WindowUtil::scaleFit, 0);
    endDeal();
}

void DeckMediatorBase::onCheckDealEnd() {
    // A deal that is still running is cut short: the hand is shown at full scale at once, and the
    // animation is finished without endDeal.
    if (layer().getDeal()->getIsDealFinish()) return;
    dispatchEvent(NTF_UPDATE_DECK);
    layer().getDeal()->finish();
}

void DeckMediatorBase::onOptionDiscard() {
    deck().setCanPlay(true);
    deck().movePlayTipVisible();
    // The turn is a chance to catch a hand that has drifted from the model. One that agrees is
    // left alone, so it isn't redrawn needlessly.
    if (!deck().agreesWithModel()) resetDeck();
}

void DeckMediatorBase::onUpdateTrusteeship() {
    // Only switching trusteeship on locks the hand. Switching it off doesn't unlock it here; the
    // next NTF_OPTION_DISCARD does.
    if (!currentGameModel().getTrusteeship()) return;
    deck().setCanPlay(false);
    deck().setMovePlayTipVisible(false);
}

// A discard ends the turn whoever chose it. The tiles of a kong-yao never were in the hand.
void DeckMediatorBase::onTilePlay(const QYTILEPLAY& play) {
    if (play.seat != SEAT::Self) return;
    deck().setCanPlay(false);
    if (play.isMulti) return;
    dispatchEvent(NTF_RESET_SAME_TILES);
    // The deck is told whether the system chose the tile, along with the tile to take out.
    deck().playInsertCard(currentGameModel().getSystemPlay(), play.tile);
}

// Serves pong, kong and chow alike: the caller passes the layer's method that adds the meld, and
// claims of other seats are ignored.
void DeckMediatorBase::onClaim(void (DeckLayerBase::*add)(const QYTILEPLAY&), const QYTILEPLAY& play) {
    if (play.seat != SEAT::Self) return;
    (layer().*add)(play);
    dispatchEvent(NTF_RESET_SAME_TILES);
}

// The first two winning tiles lie where a drawn tile would; any more go in a second row above them.
void DeckMediatorBase::onAfterHu() {
    constexpr int kFirstRow = 2;
    deck().updateAfterHu();
    const auto tiles = currentGameModel().getHuTiles(model<TableModel>().getMyRealSeat());
    const Vec2 first = currentGameModel().getRoleGrabPos(SEAT::Self);
    for (int i = 0; i < std::ssize(tiles); ++i) {
        // With three tiles, the first two get x offsets of 0 and kLyingDistance at height 0, and
        // the third gets x offset 0 at height 95.
        const bool isAbove = i >= kFirstRow;
        deck().addHuTile(tiles[i],
                         first + Vec2{DeckBase::kLyingDistance * (isAbove ? i - kFirstRow : i), isAbove ? 95 : 0});
    }
    dispatchEvent(NTF_RESET_SAME_TILES);
}
