/*
 * Finds the kong open to a hand, from the hand alone or together with an offered tile.
 */
#include "Game/Variants/Rules/RuleClaims.h"

QYKONG RuleKong::isStuffyKong(const std::vector<int>& hand) {
    std::vector<int> fours;
    for (const int tile : hand) {
        // Without the second test, a four of a kind would be listed four times.
        if (game::countOf(hand, tile) == game::kCopies && !game::contains(fours, tile)) fours.push_back(tile);
    }
    return fours.empty() ? QYKONG{} : QYKONG{fours, true, KONG_TYPE::Concealed};
}

QYKONG RuleKong::getKong(const std::vector<int>& hand, const QYTILEDATA& offered) {
    if (offered.tile == kNoTile) return isStuffyKong(hand);
    if (!offered.selfDrawn)
        return isKong(hand, offered.tile) ? QYKONG{{offered.tile}, true, KONG_TYPE::Exposed} : QYKONG{};
    if (offered.inPong) return {{offered.tile}, true, KONG_TYPE::Added};
    // The drawn tile joins the hand first, so fours held before the draw are found as well.
    return isStuffyKong(game::withTile(hand, offered.tile));
}
