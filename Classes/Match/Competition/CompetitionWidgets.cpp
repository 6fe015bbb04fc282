/*
 * Builds the title decoration and cup pictures of the tournament screens, and merges the entries
 * of a fee or prize into one list.
 */
#include "Match/Competition/CompetitionWidgets.h"

#include "App/Config/Props.h"

namespace competition {

void addRibbonTitle(Node* titleNode, const RefPtr<Node>& title) {
    constexpr Vec2 kMiddle{0, -5};
    const auto plate = sprite("bg/bg_dialog_title.png");
    // The ribbons reach 37 units behind the plate on either side. For a plate 400 wide, their
    // inner edges lie 200 - 37 = 163 from the middle.
    const Vec2 toRibbon{plate->getWidth() / 2 - 37, 0};
    titleNode->add(sprite("competition/bg_title_tile_star.png"), {.at = kMiddle, .anchor = Anchor::Bottom});
    titleNode->add(sprite("competition/bg_ribbon_red_left.png"), {.at = kMiddle - toRibbon, .anchor = Anchor::Right});
    titleNode->add(sprite("competition/bg_ribbon_red_right.png"), {.at = kMiddle + toRibbon, .anchor = Anchor::Left});
    // The plate comes after the star and the ribbons so that it covers their inner ends.
    titleNode->add(plate, {.at = kMiddle});
    plate->add(title, {.at = plate->getCenter()});
}

RefPtr<Node> cup(int place) {
    switch (place) {
        case 1: return sprite("competition/bg_small_goldcup.png");
        case 2: return sprite("competition/bg_small_slivercup.png");
        case 3: return sprite("competition/bg_small_coppercup.png");
        default: return nullptr;
    }
}

// Works on a copy, so the entry stays as it was. Names are looked up for the props before the rest
// is appended; a loop over the full list would also overwrite the names that tickets and goods
// bring with them.
std::vector<QYPROPINFO> namedItems(const QYCOMPETITIONCOSTCFG& entry) {
    std::vector<QYPROPINFO> items = entry.props;
    for (QYPROPINFO& prop : items) prop.name = config::getPropName(prop.id);
    items.insert(items.end(), entry.tickets.begin(), entry.tickets.end());
    items.insert(items.end(), entry.goods.begin(), entry.goods.end());
    return items;
}

}  // namespace competition
