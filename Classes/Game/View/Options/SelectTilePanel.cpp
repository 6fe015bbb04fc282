/*
 * Lays the possible answers side by side in a bubble, an image button for each valid tile or run.
 * Both public constructors first delegate to the private one, which makes the container, then add
 * entries from the left and call wrapEntries last, when the total width is known.
 */
#include "Game/View/Options/SelectTilePanel.h"

#include <algorithm>

#include "Shared/Events/TableEvents.h"
#include "UI/Tiles/TileSet.h"

namespace {

constexpr float kTileScale = 0.8f;
// A wider row grows to the left.
constexpr float kMaxRight = 614;

RefPtr<Node> tileLook(int tile, bool isFramed) {
    const auto card = make<TileCard>(tile);
    // The node keeps the full card size with or without the frame, so the card does not shift when
    // the entry is pressed.
    const auto look = make<Node>(card->getSize());
    if (isFramed) {
        look->add(nineSlice("bg/bg_yellow_box.png", card->getSize() * kTileScale + Size{5, 5}),
                  {.at = look->getCenter()});
    }
    look->add(card, {.at = look->getCenter(), .anchor = Anchor::Center, .scale = kTileScale});
    return look;
}

RefPtr<Node> runLook(ChowRun run) {
    // The run is a copy, so sorting it leaves the caller's order alone.
    std::ranges::sort(run.tiles);
    const auto row = make<TileSet>();
    row->setTileDistance(meldTileDistance(SEAT::Opposite));
    row->refreshTilesPattern({SEAT::Opposite, run.tiles});
    if (auto* claimed = row->getTileCardById(run.claimed)) claimed->updateTileLieCur(SEAT::Opposite);
    return row;
}

}  // namespace

OptionChoice ChowRun::toChoice() const {
    // The run is named by its lowest tile: tiles 3, 4, 5 with 4 claimed give {3, 4}. The list must
    // not be empty.
    return {{std::ranges::min(tiles), claimed}, OPT_TYPE::Chow};
}

SelectTilePanel::SelectTilePanel() : m_container(add(make<Node>())) {
    setTouchEnabled(true);
}

SelectTilePanel::SelectTilePanel(OPT_TYPE option, const std::vector<int>& tiles, TileRow row) : SelectTilePanel() {
    float x = 15;
    for (const int tile : tiles) {
        if (!TileCard::isValidId(tile)) continue;
        x = std::floor(x + addEntry(tileLook(tile, false), tileLook(tile, true), {{tile}, option}, {x, row.y}));
    }
    wrapEntries({x, row.height});
}

SelectTilePanel::SelectTilePanel(const std::vector<ChowRun>& runs) : SelectTilePanel() {
    float x = 20;
    for (const ChowRun& run : runs) {
        x = std::floor(x + addEntry(runLook(run), runLook(run), run.toChoice(), {x - 5, 42}) + 10);
    }
    wrapEntries({x, 85});
}

float SelectTilePanel::addEntry(const RefPtr<Node>& normal, const RefPtr<Node>& pressed, const OptionChoice& choice,
                                Vec2 at) {
    const auto entry = make<ImageButton>(normal, pressed, withClick([choice] { dispatchEvent(NTF_OPTION, choice); }));
    return m_container->add(entry, {.at = at, .anchor = Anchor::Left})->getWidth();
}

void SelectTilePanel::wrapEntries(Size size) {
    setSize(size);
    m_container->setSize(size);
    // A width of 500 leaves the container at 0, while 700 moves it to -86, which keeps its right
    // edge at 614.
    m_container->setX(std::min(0.f, kMaxRight - size.width));
    m_container->add(nineSlice("bg/bg_tip_deep_green.png", size), {.anchor = Anchor::BottomLeft, .z = -1});
    m_container->add(sprite("bg/bg_tip_deep_green_triangle.png"),
                     {.at = {size.width / 2, 0}, .anchor = Anchor::Left, .rotation = 90});
}

bool SelectTilePanel::onTouchBegan(const Touch& touch) {
    // The container is tested, not the panel, because wrapEntries may have moved it left.
    if (!m_container->containsWorldPoint(touch.location)) removeFromParent();
    return true;
}
