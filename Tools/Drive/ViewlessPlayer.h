/*
 * Answers an offline game through events alone. Listeners record what the game asks for in offer,
 * mustDiscard and hasResult, and playHand steps the game and lets move answer from them. A caller
 * can also use deal, discard and choose directly.
 */
#pragma once

#include <optional>

#include "ChangSha/Model/CSGameModel.h"
#include "ChangSha/Rules/CSAIUtils.h"
#include "ChangSha/Rules/CSMJCardUtil.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/Random.h"
#include "Game/Offline/OfflineGameBase.h"
#include "Shared/Events/ResultEvents.h"
#include "Shared/Events/TableEvents.h"

// Stands in for the table's views at an offline Changsha game: it ends the deal, and makes legal choices at random.
class ViewlessPlayer : public EventWrapper {
public:
    // The listeners capture this, so the player must stay where it was constructed.
    ViewlessPlayer() {
        addEventListener(NTF_OPTION_TOKEN, [this](const QYTOKENOPTION& token) { offer = token; });
        addEventListener(NTF_OPTION_CLEAR, [this] { offer.reset(); });
        addEventListener(NTF_OPTION_DISCARD, [this] { mustDiscard = true; });
        addEventListener(NTF_OPTION_AUTO_CLICK, [](bool on) { dispatchEvent(EVT_OPTION_AUTO, on); });
        addEventListener(NTF_GAME_RESULT, [this] { hasResult = true; });
    }

    void deal(OfflineGameBase& game) {
        offer.reset();
        // Cleared before the start, so that a request made while the game starts is kept.
        mustDiscard = hasResult = false;
        game.start();
        dispatchEvent(NTF_UPDATE_DECK);
    }

    void discard(int tile) {
        // Cleared before the event goes out, so that a new request raised while it is handled is
        // not wiped.
        mustDiscard = false;
        dispatchEvent(EVT_TILE_PLAY, {SEAT::Self, tile});
    }

    void choose(OPT_TYPE option, std::vector<int> tiles = {kNoTile}) {
        offer.reset();
        dispatchEvent(EVT_OPTION, {std::move(tiles), option});
    }

    // False when the hand stalls.
    bool playHand(OfflineGameBase& game, bool togglesAutoPlay) {
        constexpr int kMostSeconds = 2000;
        deal(game);
        for (int second = 0; second < kMostSeconds && !hasResult; ++second) {
            engine::stepFrame(1);
            // About one step in ten sends the switch, and one in three of those turns it on; the
            // others turn it off.
            if (togglesAutoPlay && engine::Random::between(0, 9) == 0)
                dispatchEvent(EVT_OPTION_AUTO, engine::Random::between(0, 2) == 0);
            move();
        }
        return hasResult;
    }

    std::optional<QYTOKENOPTION> offer;
    bool mustDiscard = false;
    bool hasResult = false;

private:
    // The list must not be empty, as there would be no valid index.
    template <class T>
    static T anyOf(const std::vector<T>& choices) {
        return choices[engine::Random::between(0, static_cast<int>(choices.size()) - 1)];
    }

    void move() {
        const auto hand = model<CSGameModel>().getMyHandTiles();
        // An offer goes before a discard. With neither pending, nothing happens in this step.
        if (!offer) return mustDiscard ? discard(CSAIUtils::searchBestPlay(hand)) : void();
        const OPT_TYPE option = anyOf(offer->options);
        // A pass needs no tile, so it leaves before at(), which throws for an option without an
        // entry.
        if (option == OPT_TYPE::Pass) return choose(option);
        const int tile = anyOf(offer->option_tiles.at(option));
        if (option != OPT_TYPE::Chow) return choose(option, {tile});
        choose(option, {anyOf(CSMJCardUtil::GetChowTileSets(hand.tiles, tile)).front(), tile});
    }
};
