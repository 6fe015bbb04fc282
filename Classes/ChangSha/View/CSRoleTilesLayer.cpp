/*
 * Shows the Changsha displays over the seats' tiles. The last wall tile and the kong-yao tiles lie
 * on titled panels, each in a slot of its own, so clear can take them away, while a bean change is
 * a note that removes itself. A start-of-hand win is passed on to the hand of the seat concerned.
 */
#include "ChangSha/View/CSRoleTilesLayer.h"

#include "ChangSha/View/CSTileHandIn.h"

namespace {

constexpr int kOverTiles = 100;
constexpr float kPanelHeight = 198;
constexpr float kPanelTileY = kPanelHeight / 2 - 15;

RefPtr<Node> titledPanel(float width, const std::string& title) {
    const auto panel = nineSlice("bg/bg_dialog_small.png", Size{width, kPanelHeight});
    panel->add(sprite(title), {.at = Vec2{width / 2, kPanelHeight - 10}});
    return panel;
}

// A panel stands in front of its seat.
engine::Placement panelPlace(int seat) {
    constexpr std::array kAnchors{Anchor::Bottom, Anchor::Right, Anchor::Top, Anchor::Left};
    // A seat that is no direction would index past the four anchors, so it falls back to the own
    // seat.
    const Vec2 anchor = kAnchors[isDirection(seat) ? seat : SEAT::Self];
    const Vec2 margin{218 * WindowUtil::scaleX, 128 * WindowUtil::scaleY};
    const Size inner{WindowUtil::sizeDevice.width - 2 * margin.x, WindowUtil::sizeDevice.height - 2 * margin.y};
    return {.at = margin + inner.at(anchor), .anchor = anchor, .scale = WindowUtil::scaleFit, .z = kOverTiles};
}

}  // namespace

CSRoleTilesLayer::CSRoleTilesLayer(PLAY_TYPE playType) {
    if (playType == PLAY_TYPE::ChangSha) addSeats<CSTileHandIn, CSPongKongNode>(kMaxSeats);
}

// The cast relies on the constructor, which seats CSTileHandIn as the hands. A seat without a hand
// is skipped.
void CSRoleTilesLayer::handHuAction(const QYVIEWHANDTILES& hand) {
    if (auto* view = static_cast<CSTileHandIn*>(handOf(hand.seat))) view->updateHandHuAction(hand);
}

void CSRoleTilesLayer::showBeanChangeAction(const QYCSBEANRESULTACTION& change) {
    constexpr std::array<Vec2, kMaxSeats> kIcons{{{150, 250}, {970, 495}, {430, 630}, {150, 495}}};
    if (!isDirection(change.seat)) return;
    // The icon places are design coordinates, stretched here by the horizontal and vertical scale
    // separately.
    const Vec2 icon{kIcons[change.seat].x * WindowUtil::scaleX, kIcons[change.seat].y * WindowUtil::scaleY};
    const auto* font = change.seat == SEAT::Self ? "fonts/roredi_fnt_13.fnt" : "fonts/roredi_fnt_12.fnt";

    Node* note = add(make<Node>(), {.z = kOverTiles});
    note->add(sprite("icon/icon_money_middle.png"), {.at = icon});
    note->add(bitmapLabel(engine::format("%s%d", change.amount > 0 ? "+" : "", change.amount), font),
              {.at = icon + Vec2{20 * WindowUtil::scaleX, 0}, .anchor = Anchor::Left});
    // The note hops up by 20, settles back by 10, stays for the delay and then removes itself, so
    // no field has to hold it.
    note->run(act::sequence(act::moveBy(0.1f, {0, 20}), act::moveBy(0.1f, {0, -10}), act::delay(2), act::removeSelf()));
}

void CSRoleTilesLayer::haiDiAction(int tile) {
    Node* panel = m_haiDiPanel.show(this, titledPanel(220, "changsha/txt/txt_cs_haidi.png"), panelPlace(SEAT::Self));
    panel->add(lyingTile(tile, SEAT::Self, true),
               {.at = Vec2{panel->getWidth() / 2, kPanelTileY}, .anchor = Anchor::Center, .scale = 1.3f});
}

void CSRoleTilesLayer::KangYaoAction(const QYKONGYAOINFO& info) {
    // Each tile gets 110 of width and the margins 52 together, so two tiles make a panel 272 wide.
    const float width = 110 * info.tiles.size() + 52;
    Node* panel =
        m_kongYaoPanel.show(this, titledPanel(width, "changsha/txt/txt_cs_kongyao.png"), panelPlace(info.seat));

    float x = 40;
    for (const int tile : info.tiles) {
        Node* card = panel->add(lyingTile(tile, SEAT::Self),
                                {.at = Vec2{x, kPanelTileY}, .anchor = Anchor::Left, .scale = 1.28f});
        // The step uses the bounding box, which includes the card's scale of 1.28, plus a gap of
        // 28. A tile that yields no card takes no room.
        if (card) x += card->getBoundingBox().width + 28;
    }
}

void CSRoleTilesLayer::clear() {
    RoleTilesLayerBase::clear();
    removeHaidiAction();
    removeKangYaoAction();
}
