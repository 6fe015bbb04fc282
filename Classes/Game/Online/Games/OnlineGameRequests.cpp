// What the player asks of the server.

#include "App/Framework/App.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Online/Games/OnlineGame.h"
#include "Net/Socket/Services/GameService.h"
#include "Shared/Events/TableEvents.h"

// Turns the player's choices into requests to the game service. join() connects most of these
// methods to view events; onOption() and onDiscard() first sort out what was chosen and pass it to
// the matching sender. Nothing here changes the state of the hand, which moves on when the
// server's notices arrive.
void OnlineGame::doReady() {
    engine::log("OnlineGame::doReady >>>");
    app->gameService->SendReady();
}

void OnlineGame::doLeave() {
    engine::log("OnlineGame::doLeave >>>");
    app->gameService->SendLeaveGame();
}

void OnlineGame::doEscape() {
    engine::log("OnlineGame::doEscape >>>");
    app->gameService->SendEscape();
}

void OnlineGame::doDealEnd() {
    engine::log("OnlineGame::doDealEnd >>>");
    app->gameService->SendDealEnd();
}

// Not connected in join(); being protected, it is there for subclasses to call.
void OnlineGame::doTrusteeship(TRUSTEESHIP code) {
    engine::log("OnlineGame::doTrusteeship >>> %d", static_cast<int>(code));
    app->gameService->SendTrusteeship(code);
}

void OnlineGame::doAutoPlay(bool on) {
    engine::log("OnlineGame::doAutoPlay >>> %d", static_cast<int>(on));
    app->gameService->SendAutoPlay(on);
}

void OnlineGame::doGrabTableRedBag(RedBagId id) {
    engine::log("%s::doGrabTableRedBag >>> userid:%llu", m_name, id);
    app->gameService->SendGrabTableRedBag(id);
}

void OnlineGame::onOption(const OptionChoice& choice) {
    // Pass is handled before the test for tiles because it needs none.
    if (choice.option == OPT_TYPE::Pass) return doPass();
    // Each case below reads front(), which must not be called on an empty vector.
    if (choice.tiles.empty()) return;
    switch (choice.option) {
        case OPT_TYPE::Pong: return doPong(choice.tiles.front());
        case OPT_TYPE::Kong: return doKong(choice.tiles.front());
        case OPT_TYPE::Hu: return doWin(choice.tiles.front());
        case OPT_TYPE::Ready: return doHandReady(choice.tiles.front());
        // Options that only some rules know end here unless an override handles them first.
        default: return;
    }
}

void OnlineGame::doPass() {
    dispatchEvent(NTF_HAIDI_ACTION_CLEAR);
    engine::log("OnlineGame::doPass >>>");
    app->gameService->SendPass();
}

void OnlineGame::doPong(int tile) {
    engine::log("OnlineGame::doPong >>> %d", tile);
    app->gameService->SendPong(tile);
}

void OnlineGame::doKong(int tile) {
    engine::log("OnlineGame::doKong >>> %d", tile);
    app->gameService->SendKong(tile);
}

void OnlineGame::doWin(int tile) {
    engine::log("OnlineGame::doWin >>> %d", tile);
    app->gameService->SendWin(tile);
}

void OnlineGame::doHandReady(int tile) {
    engine::log("OnlineGame::doHandReady >>> %d", tile);
    app->gameService->SendHandReady(tile);
}

void OnlineGame::onDiscard(const QYTILEPLAY& play) {
    // The seat in a play from the views is a screen seat, so it is compared with SEAT::Self and
    // not through isMine(), which expects a real seat.
    if (play.seat == SEAT::Self) doDiscard(play.tile);
}

void OnlineGame::doDiscard(int tile) {
    engine::log("OnlineGame::doDiscard >>> %s", game::getTileNameById(tile));
    // The service takes a list, so the single tile is wrapped in one.
    app->gameService->SendPlayCards({tile});
}
