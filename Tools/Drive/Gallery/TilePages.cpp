/*
 * Stages the tiles themselves: dice, deals, discards, melds, wins and the special displays.
 * tablePage opens an empty scene, builds a StagedTable for the play type and passes it to a stage
 * function, without setting up a room. Functions that serve tables of different sizes loop up to
 * seatCount, while those used for four seats loop up to kMaxSeats. inPlay and won both start from
 * the melds that claimMelds lays out.
 */
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/View/Deal/DealLayer.h"
#include "Game/View/Tiles/DiceLayer.h"
#include "Shared/Events/TableEvents.h"
#include "Tools/Drive/Gallery.h"
#include "Tools/Drive/StagedTable.h"

namespace {

GalleryPage tablePage(std::string name, PLAY_TYPE playType, void (*stage)(Driver&, StagedTable&)) {
    const auto open = [playType, stage](Driver& game) {
        StagedTable table(game, playType);
        stage(game, table);
    };
    return {std::move(name), open, GalleryPage::Start::EmptyScene};
}

// Reads the play type from OnlineModel and not from the table, so the answer is right only while
// the model matches the table on show.
int seatCount() {
    return getSeatCount(model<OnlineModel>().getPlayType());
}

// Every seat gets a chow, a pong and a kong, and is left with four tiles.
void claimMelds(StagedTable& table) {
    table.showHands();
    // With fewer than four seats each pile is made longer, 24 tiles in place of 13.
    table.fillDiscards(seatCount() == 4 ? 13 : 24);
    for (int seat = 0; seat < seatCount(); ++seat) {
        table.chow(seat, 3, 3);
        // Ten tiles are what a chow leaves of thirteen. The pong uses up the two 0s and the kong
        // the 17s, so 22, 23, 36 and 36 remain.
        table.setHand(seat, {0, 0, 17, 17, 17, 17, 22, 23, 36, 36});
        table.pong(seat, 0);
        // An added kong grows out of an earlier pong, so this seat must pong 17 before its kong.
        if (seat == SEAT::Right) table.pong(seat, 17);
        table.kong(seat, 17,
                   seat == SEAT::Right  ? KONG_TYPE::Added
                   : seat == SEAT::Left ? KONG_TYPE::Exposed
                                        : KONG_TYPE::Concealed);
    }
    dispatchEvent(NTF_RESET_DECK, table.realSeat(SEAT::Self));
}

void inPlay(Driver& game, StagedTable& table) {
    claimMelds(table);
    table.draw(1, 8);
    table.discard(1, 8);
    table.land(1, 8);
    game.wait(1);
    for (int seat = 0; seat < seatCount(); ++seat) table.draw(seat, 3);
    game.wait(0.3f);
    // 22 and 36 are among the tiles claimMelds leaves in the hand, and 3 is the tile each seat has
    // just drawn, so both events name tiles that are there.
    dispatchEvent(NTF_SHOW_READ_OUT_TILE, std::vector{22, 36});
    dispatchEvent(NTF_CARD_UP, std::vector{3});
}

void firstDiscards(Driver&, StagedTable& table) {
    table.showHands();
    table.fillDiscards(3);
    // No land follows the discard here, unlike in inPlay, and the seat draws again at once.
    for (int seat = 1; seat < seatCount(); ++seat) {
        table.draw(seat, 24);
        table.discard(seat, 24);
        table.draw(seat, 24);
    }
    table.draw(SEAT::Self, 24);
}

void won(Driver&, StagedTable& table) {
    claimMelds(table);
    for (int seat = 0; seat < seatCount(); ++seat) table.win(seat, {21, 24, 21});
}

void changShaDisplays(Driver&, StagedTable& table) {
    table.showHands();
    for (int seat = 0; seat < kMaxSeats; ++seat) {
        dispatchEvent(NTF_HANDHU_ACTION, table.state().getViewHandTiles(seat));
        // The changes cancel out over four seats: three times -1200 against 3600.
        dispatchEvent(NTF_BEAN_CHANGE_ACTION, QYCSBEANRESULTACTION{seat, seat == SEAT::Self ? 3600 : -1200});
    }
    dispatchEvent(NTF_HAIDI_ACTION, 5);
    dispatchEvent(NTF_KONGYAO_GET_TILED, QYKONGYAOINFO{SEAT::Right, {5, 33}});
}

void readyHands(Driver&, StagedTable& table) {
    // The missing suit is set before the hands are shown, and the event below sends the same value
    // read back from the state.
    table.state().setMissingSuit(static_cast<int>(TILE_SUIT::Bamboo));
    table.showHands();
    dispatchEvent(NTF_OPTION_MISSING, table.state().getMissingSuit());
    for (const int seat : {SEAT::Right, SEAT::Left})
        dispatchEvent(NTF_SHOW_ACTION, QYACTIONTYPE{seat, ACTION_TYPE::Ready});
    // The event names only the seat, so the bright tiles have to be in the model before it is
    // sent.
    model<GameModel>().addBrightTiles(SEAT::Opposite, table.state().getViewHandTiles(SEAT::Opposite).tiles);
    dispatchEvent(NTF_UPDATE_BRIGHTTILES, SEAT::Opposite);
    for (int seat = 0; seat < kMaxSeats; ++seat) table.draw(seat, 24);
}

void dice(Driver& game, StagedTable&) {
    appView->getLayer(LAYER::TableParts)->add(make<DiceLayer>())->playAnimation(3, 4);
    game.wait(1);
}

void scatteredDeal(Driver& game, StagedTable& table) {
    table.deal(SEAT::Right);
    game.wait(3.3f);
}

// The page is drawn a second later, just before the tiles are covered.
void quickDeal(Driver&, StagedTable& table) {
    // The lambda holds its own copy of the table, because the original is gone once the page
    // function returns and the deal starts 0.1 seconds later. It is mutable so that deal may
    // change that copy.
    appView->getLayer(LAYER::Main)->after(0.1f, [table]() mutable { table.deal(SEAT::Right); });
}

// Drives a DealLayer directly and leaves the staged table unused. The tiles are laid out for the
// play type first, and only then does the deal begin.
void scatteredDealOfThree(Driver& game, StagedTable&) {
    auto* deal = appView->getLayer(LAYER::TableParts)->add(make<DealLayer>());
    deal->showTilets(PLAY_TYPE::SanDingGuai);
    deal->dealBegin(SEAT::Self, 5, 2);
    game.wait(2.6f);
}

const GalleryPages pages{
    tablePage("tiles-changsha-dice", PLAY_TYPE::ChangSha, dice),
    tablePage("tiles-changsha-deal", PLAY_TYPE::ChangSha, scatteredDeal),
    tablePage("tiles-changsha-displays", PLAY_TYPE::ChangSha, changShaDisplays),
    tablePage("tiles-changsha-first-discards", PLAY_TYPE::ChangSha, firstDiscards),
    tablePage("tiles-changsha-in-play", PLAY_TYPE::ChangSha, inPlay),
    tablePage("tiles-changsha-won", PLAY_TYPE::ChangSha, won),
    tablePage("tiles-four-deal", PLAY_TYPE::RoreDi, quickDeal),
    tablePage("tiles-four-ready", PLAY_TYPE::RoreDi, readyHands),
    tablePage("tiles-three-deal", PLAY_TYPE::SanDingGuai, scatteredDealOfThree),
    tablePage("tiles-three-in-play", PLAY_TYPE::SanDingGuai, inPlay),
    tablePage("tiles-two-deal", PLAY_TYPE::TwoPlayer, quickDeal),
    tablePage("tiles-two-won", PLAY_TYPE::TwoPlayer, won),
};

}  // namespace
