#include "Shared/Events/BetEvents.h"
#include "Shared/Events/MammonEvents.h"
#include "Tools/Drive/Gallery.h"
#include "Tools/Sandbox/Sandbox.h"
#include "UI/Kit.h"

namespace {

constexpr auto kStart = "bet/txt_start_normal.png";

void openBoard(Driver& game, BET_GRADE grade = BET_GRADE::None) {
    dispatchEvent(EVT_BET_CONFIG, grade);
    game.expect(kStart);
    game.wait(1);
}

void win(Driver& game) {
    openBoard(game, BET_GRADE::Free);
    game.tap(kStart);
    game.expect("啪得了");
}

void openHistory(Driver& game) {
    game.tap("获奖记录");
    game.expect("奖品说明");
}

void openMammon(Driver& game, int pot) {
    game.sandbox().world()->me().notes["pot"] = pot;
    appView->registerMediator("MammonMediator");
    dispatchEvent(EVT_MAMMON_CONFIG, std::optional<RequestMode>());
    game.expect("初级场");
}

const GalleryPages pages{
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
