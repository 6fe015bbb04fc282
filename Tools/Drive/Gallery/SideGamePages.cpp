/*
 * Puts the lottery board, the card-guessing panel, the Mammon event and the attached games into
 * fixed states, one per named page. Each entry in the table pairs a name with a function that
 * fills a model or the sandbox, sends an event or changes the scene, and where needed works the
 * screen through the Driver. The small helpers open a screen in a known state, and the pages build
 * on them, so a change to openBoard reaches every lottery page. Models, sandbox data and mediators
 * are set up before the event that needs them.
 */
#include "App/Framework/AppModel.h"
#include "App/Framework/SceneStage.h"
#include "Shared/Events/AttachedGameEvents.h"
#include "Shared/Events/BetEvents.h"
#include "Shared/Events/GuessCardsEvents.h"
#include "Shared/Events/MammonEvents.h"
#include "SideGames/Guess/GuessCardScreenShots.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "SideGames/Model/GuessCardsModel.h"
#include "Tools/Drive/Gallery.h"
#include "Tools/Sandbox/Sandbox.h"
#include "UI/Kit.h"

namespace {

// The start button's picture serves both as the sign that the board is up and as the target of the
// tap that plays a round.
constexpr auto kStart = "bet/txt_start_normal.png";

void openBoard(Driver& game, BET_GRADE grade = BET_GRADE::None) {
    dispatchEvent(EVT_BET_CONFIG, grade);
    game.expect(kStart);
    game.wait(1);
}

// Ends with the win message still on show, which is why lottery-history taps that same text before
// it opens the records.
void win(Driver& game) {
    openBoard(game, BET_GRADE::Free);
    game.tap(kStart);
    game.expect("啪得了");
}

void openHistory(Driver& game) {
    game.tap("获奖记录");
    game.expect("奖品说明");
}

// The pot goes into the sandbox player's notes before the config event is sent, so an answer built
// from the notes already holds it.
void openMammon(Driver& game, int pot) {
    game.sandbox().world()->me().notes["pot"] = pot;
    appView->registerMediator("MammonMediator");
    dispatchEvent(EVT_MAMMON_CONFIG, std::optional<RequestMode>());
    game.expect("初级场");
}

void openGuessPanel(const QYNEXTGUESSCARD& running = {}) {
    auto& guesses = model<GuessCardsModel>();
    guesses.updateData({{.type = GUESS_CARDS_TYPE::TenOfASuit, .nums = {200, 1000}, .totals = {10, 20}, .mul = 1000}},
                       running);
    guesses.setFreeCntLeft(1);
    guesses.setFreeCntUsed(1);
    appView->registerMediator("GuessCardsMediator");
    dispatchEvent(EVT_GUESS_CARDS_CHECK);
}

// The attached games' scene with a row of games, of which the second is not active.
void openAttachedGames(int count) {
    // Ids count from 1 while the index counts from 0: with a count of 3 the games are 1, 2 and 3,
    // and the inactive one has id 2.
    std::vector<QYATTACHEDGAMEINFO> games(count);
    for (int i = 0; i < count; ++i) {
        games[i] = {.id = i + 1, .version = 1, .name = "小游戏", .main = "main.lua", .packageName = "game"};
        games[i].active = i != 1;
    }
    model<AttachedGameModel>().setAttachedGameConfig(games);
    changeScene(SCENE::Attached);
}

const GalleryPages pages{
    {"attached-list",
     [](Driver&) {
         openAttachedGames(3);
         dispatchEvent(NTF_DOWNLOAD_PROGRESS, {3, 42});
     }},
    {"attached-list-scrolling", [](Driver&) { openAttachedGames(15); }},
    {"attached-new-version",
     [](Driver&) {
         openAttachedGames(3);
         dispatchEvent(NTF_NEW_VERSION_TIP, 1);
     }},
    {"guess-stakes",
     [](Driver& game) {
         openGuessPanel();
         // The same label is tapped on both sides of the choice of 1000, which is one of the two
         // nums that openGuessPanel sets.
         game.tap("投 入");
         game.wait(0.5f);
         game.tap("1000");
         game.wait(0.5f);
         game.tap("投 入");
     }},
    {"guess-running",
     [](Driver& game) {
         openGuessPanel({.type = GUESS_CARDS_TYPE::FourPairs, .num = 200, .mul = 80, .guessed = 1, .total = 3});
         game.tap("button/btn_question_mark.png");
     }},
    {"guess-won",
     [](Driver&) {
         openGuessPanel();
         dispatchEvent(NTF_GUESS_CARDS, {.name = "4个对子", .mul = 80, .num = 200, .win = true});
     }},
    {"guess-picture",
     [](Driver&) {
         // The figures agree with the other guess pages: a num of 200 times a mul of 80 gives
         // 16000. The thirteen cards hold exactly four pairs, 0, 3, 6 and 8, as the title says.
         appView->addTo(LAYER::Dialogs,
                        GuessCardScreenShots::screenShots(16000, "4个对子", {0, 0, 2, 3, 3, 5, 6, 6, 7, 8, 8, 17, 18}));
     }},
    {"lottery-board", [](Driver& game) { openBoard(game); }},
    {"lottery-automatic",
     [](Driver& game) {
         openBoard(game);
         game.tap("bet/btn_auto_normal.png");
         game.tap(kStart);
         game.wait(2);
     }},
    {"lottery-won", win},
    {"lottery-refused",
     [](Driver& game) {
         // Scripted before the start tap, so that the bet it sends meets the refusal.
         game.sandbox().web().script("/bet/bet", {sandbox::Reply::refusal(1473, "配置已更新")});
         openBoard(game);
         game.tap(kStart);
         game.expect("不啪了");
     }},
    {"lottery-history",
     [](Driver& game) {
         win(game);
         game.tap("啪得了");
         openHistory(game);
     }},
    {"lottery-history-empty",
     [](Driver& game) {
         openBoard(game);
         openHistory(game);
     }},
    {"lottery-prizes",
     [](Driver& game) {
         openBoard(game);
         openHistory(game);
         game.tap("奖品说明");
     }},
    {"mammon-saving", [](Driver& game) { openMammon(game, 2500); }},
    {"mammon-draw",
     [](Driver& game) {
         openMammon(game, 80000);
         game.tap("中级场");
         game.tap("抽话费");
     }},
    {"mammon-help",
     [](Driver& game) {
         openMammon(game, 0);
         game.tap("mammon/mammon_btn_help.png");
     }},
};

}  // namespace
