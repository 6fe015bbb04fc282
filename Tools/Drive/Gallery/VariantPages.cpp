/*
 * Plays the offline variants through their controller, without a server, and stops at the menu,
 * after the deal or at the result. The helpers stack up: playToResult runs deal, and deal runs
 * enter, which registers the controller before sending it the play type.
 */
#include "App/Framework/AppView.h"
#include "App/Framework/ControllerManager.h"
#include "Game/Variants/Offline/OfflineGameController.h"
#include "Game/Variants/Offline/OfflineMediator.h"
#include "Result/Common/ResultScreen.h"
#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/OfflineGameEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Tools/Drive/Gallery.h"

namespace {

// Must outlast the dealing, since playToResult sends its first option as soon as this time is
// over.
constexpr float kDealSeconds = 10;

void showMenu(Driver&) {
    appView->registerMediator(make<OfflineMediator>());
}

void enter(Driver& game, PLAY_TYPE playType) {
    app->controllers->registerController(make<OfflineGameController>());
    dispatchEvent(NTF_OFFLINE_ENTER, playType);
    game.wait(1);
}

void deal(Driver& game, PLAY_TYPE playType) {
    enter(game, playType);
    dispatchEvent(NTF_MENU_CLICK, MENU::Ready);
    game.wait(kDealSeconds);
}

// Settles the missing suit first and then turns on automatic play, which carries the hand to its
// end. How long that takes varies, so it waits for the result screen and not for a fixed time.
void playToResult(Driver& game, PLAY_TYPE playType) {
    deal(game, playType);
    dispatchEvent(NTF_OPTION, {{0}, OPT_TYPE::SelectMissing});
    dispatchEvent(EVT_OPTION_AUTO, true);
    game.waitUntil([&] { return !game.shown<ResultScreen>().empty(); }, "the result", 400);
}

void showTestDeal(Driver& game) {
    enter(game, PLAY_TYPE::RoreDi);
    dispatchEvent(NTF_OFFLINE_TEST_DIALOG);
}

constexpr auto kStart = GalleryPage::Start::NoServer;

const GalleryPages pages{
    {"variants-menu", showMenu, kStart},
    {"variants-test-deal", showTestDeal, kStart},
    {"variants-roredi-dealt", [](Driver& game) { deal(game, PLAY_TYPE::RoreDi); }, kStart},
    {"variants-roredi-result", [](Driver& game) { playToResult(game, PLAY_TYPE::RoreDi); }, kStart},
    {"variants-edg-dealt", [](Driver& game) { deal(game, PLAY_TYPE::ErDingGuai); }, kStart},
    {"variants-edg-result", [](Driver& game) { playToResult(game, PLAY_TYPE::ErDingGuai); }, kStart},
};

}  // namespace
