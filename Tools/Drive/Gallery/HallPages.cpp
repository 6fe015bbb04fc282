/*
 * Defines gallery pages for the hall: named functions that bring the client to one screen apiece.
 * A page gets there by tapping pictures or captions through the Driver, by dispatching the event
 * that opens a screen, or by adding a dialog to a layer directly. Where a screen needs particular
 * data, a show function also writes it into the global models. Several pages build on another one:
 * they call its show function first and then tap something on the screen it opened.
 */
#include "Account/Model/RemoteModel.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "Game/Model/OnlineModel.h"
#include "Hall/Entry/EnterPrivyPanel.h"
#include "Hall/Help/PlayingMethodDialog.h"
#include "Hall/Model/RoomModel.h"
#include "Hall/PlayerCard/UserInfoDialog.h"
#include "Hall/Settings/SettingDialog.h"
#include "Hall/Update/CheckUpdateDialog.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shop/Model/PropModel.h"
#include "Tools/Drive/Gallery.h"

namespace {

void showLoggedOut(Driver& game) {
    dispatchEvent(EVT_ENTER_HALL);
    game.enterHall();
}

void showSmallGames(Driver& game) {
    // The games are counted before NTF_CHANGE_HALL goes out, so that whatever answers the event
    // finds at least ten on record. The tap comes last because it needs the hall as it stands
    // after the change.
    for (int hand = 0; hand < 10; ++hand) model<LocalStorageModel>().addRecordOnlineGameCount();
    dispatchEvent(NTF_CHANGE_HALL);
    game.tap("button/btn_small_game.png");
}

void showRooms(Driver&) {
    // The play type goes into the model before the scene changes, so that the room scene can read
    // it while it is being built.
    model<OnlineModel>().setPlayType(PLAY_TYPE::ChangSha);
    changeScene(SCENE::Room);
}

void showRoreDiHall(Driver&) {
    // The old mediator goes before the new one comes, so the two play type screens are not
    // registered side by side.
    appView->removeMediator("CSPlayTypeLayerMediator");
    appView->registerMediator("PlayTypeActivityMediator");
}

// Turns the current user into a registered player with a history. The page hall-user-guest
// dispatches the same event as showUserCenter but skips this step, and that is the whole
// difference between the two pages.
void becomeVeteran() {
    auto& users = model<UserModel>();
    // Works on a copy and writes it back, so fields not named here, the user id among them, keep
    // their values.
    QYUSERINFO me = users.getMyUserInfo();
    me.accountName = "abc123";
    me.nickName = "湘江麻友";
    me.mobile = "13800000000";
    users.updateUserInfo(me);
    // The numbers have to agree with each other: 41 wins, 48 losses and 7 draws make the 96 games.
    // The 2 escapes are not part of that sum.
    users.updateGameInfo({.userId = me.userId,
                          .score = 1860,
                          .money = 128600,
                          .games = 96,
                          .wins = 41,
                          .losses = 48,
                          .draws = 7,
                          .escapes = 2,
                          .charm = 35});
    model<RemoteModel>().setIsGuest(false);
}

void showUserCenter(Driver&) {
    becomeVeteran();
    dispatchEvent(NTF_SHOW_USERCENTER, UserCenterPage::Info);
}

void showBag(Driver& game) {
    dispatchEvent(NTF_SHOW_USERCENTER, UserCenterPage::Bag);
    // The props are set after the bag has been open for a second, so they replace what opening it
    // may have put in the model. The event that follows tells the open page to read them.
    game.wait(1);
    // Three props are counted and carry num, while the last is timed and carries timeLeft instead.
    // Both sorts are needed, as hall-user-bag-timed goes on to tap the remaining-time icon.
    model<PropModel>().setPropInfos({{.id = PropId::ResignCard, .num = 3, .type = PropType::Counted},
                                     {.id = PropId::Horn, .num = 12, .type = PropType::Counted},
                                     {.id = PropId::Ticket, .num = 1280, .type = PropType::Counted},
                                     {.id = PropId::ReliveCard, .type = PropType::Timed, .timeLeft = 7500}});
    dispatchEvent(NTF_UPDATE_PROPS_INFO);
}

// Both card pages show the user's own data; isAnothers alone decides whether the dialog treats it
// as somebody else's.
void showPlayerCard(bool isAnothers) {
    becomeVeteran();
    const std::vector<QYPROPINFO> props{{.id = PropId::Kiss, .num = 8}, {.id = PropId::Rose, .num = 120}};
    appView->getLayer(LAYER::Dialogs)
        ->add(make<UserInfoDialog>(model<UserModel>().getMyDisplayedInfo(), isAnothers, props),
              {.at = windowSize().center(), .scale = WindowUtil::scaleFit});
}

void showUpdate(Driver&) {
    runningScene()->add(make<CheckUpdateDialog>(ClientUpdate{
        "1、新增私人场，约上好友随时开局\n2、结算画面更清晰\n3、修复了若干问题", "1.2.0", "https://example.com/zozi"}));
}

// The table is built with the program's static objects, before a scene or model can be relied on.
// Entries therefore just store functions, and the work happens when a page is opened. An entry
// without a third value takes GalleryPage's default start.
const GalleryPages pages{
    {"hall-home", [](Driver&) {}},
    {"hall-logged-out", showLoggedOut, GalleryPage::Start::NoServer},
    {"hall-more", [](Driver& game) { game.tap("button/btn_more.png"); }},
    {"hall-small-games", showSmallGames},
    {"hall-rooms", showRooms},
    {"hall-roredi", showRoreDiHall},
    {"hall-roredi-more",
     [](Driver& game) {
         showRoreDiHall(game);
         game.tap("button/btn_more_playtype.png");
     }},
    // No screen shows this panel, so it stands alone rather than over the hall's buttons.
    {"hall-privy-panel",
     [](Driver&) {
         appView->getLayer(LAYER::Dialogs)
             ->add(make<EnterPrivyPanel>(),
                   {.at = windowSize().center(), .anchor = Anchor::Center, .scale = WindowUtil::scaleFit});
     },
     GalleryPage::Start::EmptyScene},
    {"hall-settings", [](Driver& game) { game.tap("button/btn_setting.png"); }},
    {"hall-settings-table",
     [](Driver&) { appView->addTo(LAYER::Dialogs, make<SettingDialog>(SettingDialog::SHOWTYPE::Game)); }},
    {"hall-update", showUpdate},
    {"hall-server", [](Driver&) { dispatchEvent(NTF_CHANGE_SERVER); }},
    {"hall-help-rules", [](Driver&) { dispatchEvent(NTF_SHOW_HELP, HelpPage::Rules); }},
    {"hall-help-hands",
     [](Driver& game) {
         game.tap("button/btn_help.png");
         game.tap("牌型介绍");
     }},
    {"hall-help-levels", [](Driver&) { dispatchEvent(NTF_SHOW_HELP, HelpPage::Levels); }},
    {"hall-help-about", [](Driver&) { dispatchEvent(NTF_SHOW_HELP, HelpPage::About); }},
    {"hall-help-faq", [](Driver&) { dispatchEvent(NTF_HELP_USER_CLICK, HELP_EVENT_TYPE::CommonProblems); }},
    {"hall-help-playing-method", [](Driver&) { appView->addTo(LAYER::Dialogs, make<PlayingMethodDialog>()); }},
    {"hall-user-guest", [](Driver&) { dispatchEvent(NTF_SHOW_USERCENTER, UserCenterPage::Info); }},
    {"hall-user-info", showUserCenter},
    {"hall-user-edit",
     [](Driver& game) {
         showUserCenter(game);
         game.tap("修  改");
     }},
    {"hall-user-faces",
     [](Driver& game) {
         showUserCenter(game);
         game.tap("点击更换头像");
     }},
    {"hall-user-bag", showBag},
    {"hall-user-bag-timed",
     [](Driver& game) {
         showBag(game);
         game.tap("icon/icon_remaind_time.png");
     }},
    {"hall-card-own", [](Driver&) { showPlayerCard(false); }},
    {"hall-card-other", [](Driver&) { showPlayerCard(true); }},
};

}  // namespace
