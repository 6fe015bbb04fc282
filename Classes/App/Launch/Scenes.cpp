/*
 * Turns a scene identifier into a ready scene. A constant recipe for each screen names its
 * mediators and whatever is to be prepared for the screen after it. recipeOf() picks the recipe,
 * with a Changsha variant where there is one, and createScene() passes its parts to SceneCommon.
 * The scene's leaving callback keeps a pointer to the recipe, so the recipes have to outlive every
 * scene, which they do as namespace constants.
 */
#include "App/Launch/Scenes.h"

#include "App/Framework/AppModel.h"
#include "App/Launch/ScenePictures.h"
#include "App/Util/MusicUtil.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Offline/OfflineMenuLayer.h"

namespace {

// Everything after the mediators is optional, so the shortest recipe is a list of names. The
// pictures are given as a function and not as a list, which puts off building them until
// createScene() runs, after the globals are initialised.
struct SceneRecipe {
    // These names have to equal the NAME keys under which the features register their mediators; a
    // misspelt one still compiles.
    std::vector<std::string> mediators;
    // Set for the Changsha online game and the Changsha offline game; the other recipes leave the
    // music playing.
    bool stopsMusicOnLeaving = false;
    // The pictures and fonts of the screen that usually follows, made ready while this one stands.
    const engine::PictureListPtr& (*picturesAhead)() = nullptr;
    // Points at a shared constant and owns nothing; null means that no fonts are prepared.
    const std::vector<std::string>* fontsAhead = nullptr;
    // And the glyphs of its first picture, drawn in this one's quiet frames.
    void (*drawGlyphsAhead)() = nullptr;
};

// The fonts that a Changsha table shows as it opens.
const std::vector<std::string> kChangShaTableFonts{
    "fonts/common_fnt_5.fnt", "fonts/common_fnt_6.fnt", "fonts/common_fnt_2.fnt", "changsha/fonts/cs_game_fnt_1.fnt",
    "fonts/common_fnt_9.fnt", "fonts/common_fnt_7.fnt", "fonts/roredi_fnt_1.fnt"};

// Prepares nothing ahead, since only the mediator list is given and the other fields keep their
// defaults.
const SceneRecipe SceneSplash{{"SplashMediator"}};

// The values after the names are positional: music flag, pictures, fonts, glyphs. The null for the
// fonts is needed to reach the glyph function behind it.
const SceneRecipe SceneHall{{"HallMediator",
                             "CSPlayTypeLayerMediator",
                             "NavigateMediator",
                             "FreeMoneyMediator",
                             "DuelMatchEnterMediator",
                             "AccountMediator",
                             "MailMediator",
                             "TaskMediator",
                             "SignMediator",
                             "CommonErrorMediator",
                             "GameErrorMediator",
                             "GameServerMediator",
                             "UserCenterMediator",
                             "HallHelpMediator",
                             "PaymentMediator",
                             "HornMediator",
                             "AccountSecurityMediator",
                             "ShopMediator",
                             "ChangeFaceMediator",
                             "BetMediator",
                             "ActivityMediator",
                             "ExchangeCenterMediator",
                             "SevenDaysGiftBagMediator",
                             "PrivyMenuMediator",
                             "InvitedMediator"},
                            false,
                            &scene_pictures::offlineRoom,
                            nullptr,
                            &OfflineMenuLayer::drawDigitsAhead};

// Shared by both room recipes, which copy it while the globals are initialised. It must stay above
// them, because constants in one source file are initialised from top to bottom and a recipe
// placed earlier would copy an empty list.
const std::vector<std::string> kRoomMediators{"HallMediator",        "NavigateMediator",
                                              "FreeMoneyMediator",   "DuelMatchEnterMediator",
                                              "AccountMediator",     "MailMediator",
                                              "TaskMediator",        "SignMediator",
                                              "HallHelpMediator",    "PaymentMediator",
                                              "BetMediator",         "ActivityMediator",
                                              "ShopMediator",        "SevenDaysGiftBagMediator",
                                              "GameRoomMediator",    "HornMediator",
                                              "UserCenterMediator",  "ExchangeCenterMediator",
                                              "PrivyMenuMediator",   "AccountSecurityMediator",
                                              "CommonErrorMediator", "InvitedMediator",
                                              "GameErrorMediator"};

// Same mediators as the Changsha room, but with nothing prepared for the table that follows.
const SceneRecipe SceneRoom{kRoomMediators};
// The player usually goes on to a matched table from here, so that table's pictures and fonts are
// made ready in the room.
const SceneRecipe CSSceneRoom{kRoomMediators, false, &scene_pictures::changShaOnlineTable, &kChangShaTableFonts};

// CSSceneGame repeats this list with its own table mediator in front, so a dialog added to one
// normally belongs in the other as well.
const SceneRecipe SceneGame{{"OnlineGameMediator", "DuelMatchEnterMediator", "DuelMatchMoneyLackMediator",
                             "CommonErrorMediator", "GameErrorMediator", "GameServerMediator", "PaymentMediator",
                             "HornMediator", "ShopMediator", "TaskMediator", "BetMediator", "GuessCardsMediator",
                             "SevenDaysGiftBagMediator", "MammonMediator", "AccountSecurityMediator"}};

const SceneRecipe SceneOfflineGame{{"OfflineGameMediator"}};

// Names what the room list names, in another order and without GameRoomMediator.
const SceneRecipe ScenePrivy{{"HallMediator",
                              "NavigateMediator",
                              "FreeMoneyMediator",
                              "DuelMatchEnterMediator",
                              "AccountMediator",
                              "MailMediator",
                              "TaskMediator",
                              "SignMediator",
                              "HallHelpMediator",
                              "PaymentMediator",
                              "BetMediator",
                              "ShopMediator",
                              "ActivityMediator",
                              "SevenDaysGiftBagMediator",
                              "HornMediator",
                              "ExchangeCenterMediator",
                              "PrivyMenuMediator",
                              "UserCenterMediator",
                              "GameErrorMediator",
                              "CommonErrorMediator",
                              "AccountSecurityMediator",
                              "InvitedMediator"}};

// Builds the recipe of a privy table; the two play types differ only in the table mediator, which
// goes first. The name is copied into a string, so the argument need not outlive the call.
SceneRecipe privyTable(const char* tableMediator) {
    return {{tableMediator, "CommonErrorMediator", "GameErrorMediator", "GameServerMediator", "HornMediator",
             "ShopMediator", "TaskMediator", "BetMediator", "GuessCardsMediator", "SevenDaysGiftBagMediator",
             "AccountSecurityMediator"}};
}

const SceneRecipe ScenePrivyGame = privyTable("PrivyGameMediator");
const SceneRecipe CSScenePrivyGame = privyTable("CSPrivyGameMediator");

// The names of ScenePrivy plus AttachedGameMediator and GameServerMediator, in an order of its
// own.
const SceneRecipe SceneAttached{{"HallMediator",
                                 "NavigateMediator",
                                 "FreeMoneyMediator",
                                 "DuelMatchEnterMediator",
                                 "AccountMediator",
                                 "MailMediator",
                                 "TaskMediator",
                                 "SignMediator",
                                 "HallHelpMediator",
                                 "PaymentMediator",
                                 "BetMediator",
                                 "ActivityMediator",
                                 "SevenDaysGiftBagMediator",
                                 "AttachedGameMediator",
                                 "HornMediator",
                                 "UserCenterMediator",
                                 "ShopMediator",
                                 "ExchangeCenterMediator",
                                 "PrivyMenuMediator",
                                 "CommonErrorMediator",
                                 "GameServerMediator",
                                 "AccountSecurityMediator",
                                 "InvitedMediator",
                                 "GameErrorMediator"}};

// Names only supporting dialogs; AttachedGameMediator belongs to the lobby recipe above.
const SceneRecipe SceneAttachedGame{
    {"AccountSecurityMediator", "ShopMediator", "CommonErrorMediator", "GameServerMediator"}};

const SceneRecipe SceneCompetition{
    {"HallMediator", "NavigateMediator", "FreeMoneyMediator", "DuelMatchEnterMediator", "AccountMediator",
     "MailMediator", "SignMediator", "HallHelpMediator", "PaymentMediator", "ShopMediator", "CompetitionMediator",
     "HornMediator", "AccountSecurityMediator", "CommonErrorMediator", "ActivityMediator", "GameErrorMediator"}};

// The same set as a privy table with PaymentMediator added. A dialog meant for both kinds of table
// has to be added in both functions.
SceneRecipe competitionTable(const char* tableMediator) {
    return {{tableMediator, "CommonErrorMediator", "GameErrorMediator", "GameServerMediator", "PaymentMediator",
             "HornMediator", "ShopMediator", "TaskMediator", "BetMediator", "SevenDaysGiftBagMediator",
             "GuessCardsMediator", "AccountSecurityMediator"}};
}

const SceneRecipe SceneCompetitionGame = competitionTable("CompetitionGameMediator");
const SceneRecipe CSSceneCompetitionGame = competitionTable("CSCompetitionGameMediator");

// The closing true stops the background music on leaving, which the ordinary SceneGame does not
// do.
const SceneRecipe CSSceneGame{
    {"CSOnlineGameMediator", "DuelMatchEnterMediator", "DuelMatchMoneyLackMediator", "CommonErrorMediator",
     "GameErrorMediator", "GameServerMediator", "PaymentMediator", "HornMediator", "ShopMediator", "TaskMediator",
     "BetMediator", "GuessCardsMediator", "SevenDaysGiftBagMediator", "MammonMediator", "AccountSecurityMediator"},
    true};

// Prepares the offline table while the player is still in the offline room, with the same fonts as
// the online table.
const SceneRecipe CSSceneOffline{
    {"CSOfflineMediator"}, false, &scene_pictures::changShaOfflineTable, &kChangShaTableFonts};

const SceneRecipe CSSceneOfflineGame{{"CSOfflineGameMediator"}, true};

// Returns a pointer to a constant recipe, or null for a scene without one. For example,
// SCENE::Game gives CSSceneGame when isChangSha is true and SceneGame otherwise. Scenes with a
// single recipe ignore the flag.
const SceneRecipe* recipeOf(SCENE scene, bool isChangSha) {
    switch (scene) {
        case SCENE::Splash: return &SceneSplash;
        case SCENE::Hall: return &SceneHall;
        case SCENE::Room: return isChangSha ? &CSSceneRoom : &SceneRoom;
        case SCENE::Game: return isChangSha ? &CSSceneGame : &SceneGame;
        // The offline room has only the Changsha recipe, whatever the play type is, whereas the
        // offline table below does follow it.
        case SCENE::Offline: return &CSSceneOffline;
        case SCENE::OfflineGame: return isChangSha ? &CSSceneOfflineGame : &SceneOfflineGame;
        case SCENE::Privy: return &ScenePrivy;
        case SCENE::PrivyGame: return isChangSha ? &CSScenePrivyGame : &ScenePrivyGame;
        case SCENE::Attached: return &SceneAttached;
        case SCENE::AttachedGame: return &SceneAttachedGame;
        case SCENE::Competition: return &SceneCompetition;
        case SCENE::CompetitionGame: return isChangSha ? &CSSceneCompetitionGame : &SceneCompetitionGame;
        // Covers values without a recipe; createScene() passes this on to its caller as a null
        // scene.
        default: return nullptr;
    }
}

}  // namespace

RefPtr<SceneCommon> createScene(SCENE scene) {
    // The play type is read at this moment, so it has to be set before the scene is created.
    // Changing it later does not alter a scene that already stands.
    const SceneRecipe* recipe = recipeOf(scene, model<OnlineModel>().getPlayType() == PLAY_TYPE::ChangSha);
    // A caller has to be ready for null, which it gets before any glyph, picture or scene work has
    // begun.
    if (!recipe) return nullptr;
    // Runs before the scene is made, and only the hall's recipe has such a function.
    if (recipe->drawGlyphsAhead) recipe->drawGlyphsAhead();
    return make<SceneCommon>(
        recipe->mediators,
        [recipe] {
            // Capturing the pointer is enough, though this runs long after createScene() has
            // returned: it refers to a namespace constant and not to a local.
            if (recipe->stopsMusicOnLeaving) util::MusicUtil::StopBackgroundMusic();
        },
        recipe->picturesAhead ? recipe->picturesAhead() : nullptr, recipe->fontsAhead);
}
