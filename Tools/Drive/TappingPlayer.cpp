/*
 * Finds what is on screen and taps it, one step for each move: an open tile choice first, then an
 * option button, and a discard only when neither is there. playUntilWallHas repeats this until the
 * wall or the result ends it. The model is read to choose a discard and to count the wall, but it
 * is never written here.
 */
#include "Tools/Drive/TappingPlayer.h"

#include "ChangSha/Model/CSGameModel.h"
#include "ChangSha/Rules/CSAIUtils.h"
#include "Game/View/Hand/DeckBase.h"
#include "Game/View/Options/SelectTilePanel.h"
#include "Result/ChangSha/CSResultLayer.h"
#include "Tools/Drive/Driver.h"

namespace {

constexpr float kThinkingSeconds = 0.7f;
constexpr int kMostMoves = 600;

// The first picture found is tapped, so the order decides between simultaneous offers. Pass comes
// last, or it would be taken in place of a claim.
constexpr std::array kButtonsByPreference{
    "button/btn_hu.png",
    "changsha/button/btn_cs_handhu.png",
    "changsha/button/btn_cs_kongyao.png",
    "button/btn_kong.png",
    "button/btn_pong.png",
    "changsha/button/btn_cs_chow.png",
    "changsha/button/btn_cs_need.png",
    "button/btn_pass.png",
};

}  // namespace

void TappingPlayer::sitDownOffline() {
    m_game.tap("changsha/button/btn_cs_offline.png");
    m_game.tap("changsha/button/btn_offline_changsha.png");
    m_game.tap("开始游戏");
}

bool TappingPlayer::seesResult() const {
    return !m_game.shown<CSResultLayer>().empty();
}

void TappingPlayer::playUntilWallHas(int tiles) {
    for (int moves = 0; moves < kMostMoves; ++moves) {
        move();
        const int left = model<CSGameModel>().getRemainTiles();
        // The wall may pass the number between two moves, hence the comparison with <=. An empty
        // wall does not count as reached, so with -1, as playToResult passes it, only the result
        // ends the loop.
        if (seesResult() || (left > 0 && left <= tiles)) return;
    }
    throw DriveError("the hand has stalled");
}

void TappingPlayer::move() {
    if (!answerOffer()) discard();
    m_game.wait(kThinkingSeconds);
}

bool TappingPlayer::answerOffer() {
    if (const auto bubbles = m_game.shown<SelectTilePanel>(); !bubbles.empty()) {
        for (auto* tile : m_game.shown<TileCard>()) {
            // Tile cards may be shown elsewhere too, so only one with the panel among its
            // ancestors is tapped.
            for (Node* above = tile; above; above = above->getParent()) {
                if (above != bubbles.front()) continue;
                m_game.tap(tile);
                return true;
            }
        }
    }
    for (const char* picture : kButtonsByPreference) {
        if (const auto* button = m_game.find(picture)) {
            m_game.tap(button);
            return true;
        }
    }
    return false;
}

void TappingPlayer::discard() {
    const TouchTile* chosen = nullptr;
    {
        const Driver::HarnessWork deciding(m_game);
        const auto decks = m_game.shown<DeckBase>();
        if (decks.empty() || !decks.front()->getCanPlay()) return;
        const int unwanted = CSAIUtils::searchBestPlay(model<CSGameModel>().getMyHandTiles());
        const auto tiles = m_game.shown<TouchTile>();
        const auto found = std::ranges::find(tiles, unwanted, &TouchTile::getTileId);
        if (found == tiles.end()) return;
        // The tap comes after the block, when HarnessWork has already been destroyed.
        chosen = *found;
    }
    // The first tap raises the tile and the second, on the next move, plays it.
    m_game.tap(chosen);
}
