/*
 * Brings an online table to a chosen moment and leaves it there. The helpers build on one another:
 * seated creates an OnlineTable and sits down, and inMidHand plays on from there. The pages then
 * add the one step that sets them apart.
 */
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Tools/Drive/Gallery.h"
#include "Tools/Drive/OnlineTable.h"
#include "Tools/Sandbox/Sandbox.h"

namespace {

OnlineTable seated(Driver& game) {
    OnlineTable table(game);
    table.sitDown();
    return table;
}

OnlineTable inMidHand(Driver& game) {
    const OnlineTable table = seated(game);
    // The hand is tested before its wall is read, because there may be no hand yet when the
    // waiting starts.
    table.playUntil([&] { return table->hand() && table->hand()->wallSize() < 50; }, "the middle of the hand");
    return table;
}

void showMatching(Driver& game) {
    OnlineTable table(game);
    ACKMatchTable answer;
    // The reply is scripted before the tap, since the tap is what sets the matching off.
    game.sandbox().game().scriptReply(MsgId::REQMatchTable, MsgId::ACKMatchTable, answer);
    game.tap("开始游戏");
    game.wait(2);
}

void showPlayerCard(Driver& game) {
    const OnlineTable table = inMidHand(game);
    dispatchEvent(NTF_HEAD_CLICK, {.seat = SEAT::Right, .userId = table->playerAt(3).id});
}

void showBetweenHands(Driver& game) {
    const OnlineTable table = seated(game);
    table.playToResult();
    game.wait(6);
    table.closeResult();
}

const GalleryPages pages{
    {"online-entered", [](Driver& game) { OnlineTable{game}; }},
    {"online-matching", showMatching},
    {"online-seated", [](Driver& game) { seated(game); }},
    {"online-hand", [](Driver& game) { inMidHand(game); }},
    {"online-trusteeship", [](Driver& game) { inMidHand(game)->setTrusteeship(OnlineTable::kMySeat, true); }},
    {"online-player-card", showPlayerCard},
    {"online-between-hands", showBetweenHands},
};

}  // namespace
