/*
 * Turns touches on a hand tile into begin, update and finish events and slides the tile between
 * its lowered and raised heights; what a touch means for the game is left to the receivers of
 * those events.
 */
#include "Game/View/Hand/TouchTile.h"

#include "App/Util/MusicUtil.h"
#include "Shared/Events/TableEvents.h"

RefPtr<TouchTile> TouchTile::create(int tile) {
    return isValidId(tile) ? make<TouchTile>(tile) : nullptr;
}

RefPtr<TouchTile> TouchTile::createLying(int tile, int dir) {
    return isValidId(tile) ? make<TouchTile>(tile, dir) : nullptr;
}

TouchTile::TouchTile(int tile) : TileCard(tile) {
    setTouchEnabled(true);
}

TouchTile::TouchTile(int tile, int dir) : TileCard(tile, dir, Lying::InHand) {
    setTouchEnabled(true);
}

void TouchTile::setIsUp(bool up) {
    if (up == m_isUp) return;
    m_isUp = up;
    // moveBy is relative, so the running move is dropped and the tile snaps to the end it leaves:
    // lowered while still at 25, it jumps to 40 and then sinks by 40 to exactly 0.
    stopAllActions();
    setY(up ? 0 : kRise);
    run(act::moveBy(0.1f, {0, up ? kRise : -kRise}));

    if (up) util::MusicUtil::PlayEffectMusic("music/sfx_tile_up.mp3");
    dispatchEvent(up ? NTF_SHOW_SAME_TILE : NTF_RESET_SHOW_SAMETILE, getTouchInfo());
}

void TouchTile::setTouch(bool canTouch) {
    m_canTouch = canTouch;
    if (!canTouch) setIsUp(false);
}

bool TouchTile::onTouchBegan(const Touch& touch) {
    if (!m_canTouch || !isShown() || !containsWorldPoint(touch.location)) return false;
    report(NTF_CARD_BEGIN, touch);
    // Claiming the touch brings its moves and release here too, and these are reported even after
    // the finger has left the tile.
    return true;
}

void TouchTile::onTouchMoved(const Touch& touch) {
    report(NTF_CARD_UPDATE, touch);
}

void TouchTile::onTouchEnded(const Touch& touch) {
    report(NTF_CARD_FINISH, touch);
}

void TouchTile::report(Event<Vec2> event, const Touch& touch) {
    if (getParent()) dispatchEvent(event, getParent()->toNodeSpace(touch.location));
}
