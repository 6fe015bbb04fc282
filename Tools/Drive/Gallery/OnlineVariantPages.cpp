/*
 * Plays the online table of the other rules up to a claim, the middle of a hand or the result.
 * Unlike a fixed picture, these pages wait on the state of the table as the hand is really played.
 */
#include "Shared/Events/TableEvents.h"
#include "Tools/Drive/Gallery.h"
#include "Tools/Drive/RoreDiOnlineTable.h"

namespace {

void showClaim(Driver& game) {
    const RoreDiOnlineTable table(game, claimedDiscardWall());
    table.startHand();
    game.waitUntil([&] { return !table->offerTo(RoreDiOnlineTable::kMySeat).empty(); }, "the claim");
}

// The server plays for the player until the wall is half gone, and then leaves him his turn.
void showMidHand(Driver& game) {
    const RoreDiOnlineTable table(game);
    table.startHand();
    dispatchEvent(EVT_OPTION_AUTO, true);
    // The end of the hand also stops the wait; otherwise a hand won early would leave it running
    // to its limit of 300.
    game.waitUntil([&] { return table->wallSize() < 45 || !table->isPlaying(); }, "the middle of the hand", 300);
    dispatchEvent(EVT_OPTION_AUTO, false);
    game.waitUntil([&] { return !table->offerTo(RoreDiOnlineTable::kMySeat).empty() || !table->isPlaying(); },
                   "the player's turn", 300);
}

void showResult(Driver& game) {
    const RoreDiOnlineTable table(game);
    table.startHand();
    table.playToResult();
    game.wait(3);
}

const GalleryPages pages{
    {"variants-online-claim", showClaim},
    {"variants-online-hand", showMidHand},
    {"variants-online-result", showResult},
};

}  // namespace
