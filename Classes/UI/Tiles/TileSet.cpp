/*
 * Turns a list of tile ids into a row of cards. update() sorts the ids and makes standing cards,
 * while the two refresh methods that take a view keep the given order and can make lying or played
 * ones. Both ways drop the old cards first and finish with layOut(), which update() reaches
 * through the virtual refresh(). Highlighting afterwards only changes the looks of the cards in
 * place.
 */
#include "UI/Tiles/TileSet.h"

#include "ChangSha/Rules/TileFunctions.h"

int getSortTileId(int tile, int missingSuit) {
    if (missingSuit < 0 || missingSuit >= game::kSuits || !game::isNumberTile(tile)) return tile;
    const int suit = game::suitOf(tile);
    // The missing suit takes the last place and the suits above it move down one: with three suits
    // and suit 0 missing, suits 1, 2 and 0 get places 0, 1 and 2.
    const int place = suit == missingSuit ? game::kSuits - 1 : suit - (suit > missingSuit);
    return game::tileOf(place, game::faceOf(tile));
}

bool sortTiles(std::vector<int>& tiles, int missingSuit) {
    std::erase_if(tiles, [missingSuit](int tile) {
        const bool isOfKnownSuit = TileCard::isValidId(game::tileOf(game::suitOf(tile), 0));
        return !isOfKnownSuit || (missingSuit != kNoSuit && !game::isNumberTile(tile));
    });
    std::ranges::sort(tiles, {}, [missingSuit](int tile) { return getSortTileId(tile, missingSuit); });
    return !tiles.empty() && game::suitOf(tiles.back()) == missingSuit;
}

RefPtr<TileSet> TileSet::create(const Tiles& tiles) {
    const auto row = make<TileSet>();
    return row->update(tiles) ? row : nullptr;
}

bool TileSet::update(Tiles tiles, int missingSuit, bool) {
    m_tiles = std::move(tiles);
    sortTiles(m_tiles, missingSuit);
    removeCards();

    bool isWhole = true;
    for (const int tile : m_tiles) {
        const auto card = createTile(tile);
        if (!card) {
            engine::log("TileSet::add >>> failed. tile=%d", tile);
            removeCards();
            isWhole = false;
            break;
        }
        m_cards.push_back(card);
    }
    // Runs after a failure too, so that an emptied row gets a size of zero; m_tiles still holds
    // the sorted ids then.
    refresh();
    return isWhole;
}

void TileSet::removeSelectTile(int tile, int missingSuit, bool autoPlay) {
    game::removeFirst(m_tiles, tile);
    update(m_tiles, missingSuit, autoPlay);
}

void TileSet::refresh() {
    layOut(SEAT::Self);
}

void TileSet::refreshTiles(const QYVIEWHANDTILES& view, TILE_FACE_RES_TYPE look) {
    createCards(view, look);
    layOut(view.seat);
}

void TileSet::refreshTilesPattern(const QYVIEWHANDTILES& view) {
    createCards(view, TILE_FACE_RES_TYPE::LieHand);
    // The cards show the faces of their own side, but the row grows only up or right. Three tiles
    // 34 apart make a length of 3 * 34 = 102, whatever the size of the last picture.
    layOut(isSideways(view.seat) ? SEAT::Right : SEAT::Self, m_tileDistance);
}

void TileSet::removeCards() {
    for (const auto& card : std::exchange(m_cards, {})) card->removeFromParent();
    m_positions.clear();
}

void TileSet::createCards(const QYVIEWHANDTILES& view, TILE_FACE_RES_TYPE look) {
    removeCards();
    m_tiles = view.tiles;
    for (const int tile : m_tiles) {
        const auto card = look == TILE_FACE_RES_TYPE::LieHand  ? createLyingTile(tile, view.seat)
                          : look == TILE_FACE_RES_TYPE::Played ? createPlayedTile(tile, view.seat)
                                                               : createTile(tile);
        // An id that is no tile gets no card, so m_cards can be shorter than m_tiles.
        if (card) m_cards.push_back(card);
    }
}

// A row that grows upwards puts each tile behind the one below it.
void TileSet::layOut(int heading, std::optional<float> lastLength) {
    m_positions.clear();
    for (int i = 0; i < getCardCount(); ++i) {
        m_positions.push_back(rowHeading(heading) * (i * m_tileDistance));
        add(m_cards[i], {.at = m_positions[i], .anchor = Anchor::BottomLeft, .z = heading == SEAT::Right ? -i : 0});
    }

    m_rowSize = {};
    if (!m_cards.empty()) {
        const Size last = m_cards.back()->getSize();
        // Leftwards the end is negative: with three tiles 40 apart and the last 42 wide, it is -80
        // - 42 = -122.
        const Vec2 end = m_positions.back() + rowHeading(heading) * lastLength.value_or(lengthAlong(heading, last));
        m_rowSize = isSideways(heading) ? Size{last.width, end.y} : Size{end.x, last.height};
    }
    setSize(m_rowSize);
}

void TileSet::updateTilesTexture(int dir, bool lying) {
    for (const auto& card : m_cards) card->updateTileTexture(dir, lying);
}

void TileSet::setTilesCoverTexture() {
    for (const auto& card : m_cards) card->setTilesCoverTexture();
}

void TileSet::showSameTile(const QYTILEPLAY& play) {
    for (const auto& card : m_cards) {
        // The others go back to the played look, which clears an earlier highlight.
        card->getTileId() == play.tile ? card->updateTileLieCur(play.seat) : card->updateTileLiePlayed(play.seat);
    }
}

void TileSet::resetSameTile(const QYTILEPLAY& play) {
    for (const auto& card : m_cards) {
        if (card->getTileId() == play.tile) card->updateTileLiePlayed(play.seat);
    }
}

void TileSet::resetShowSameTiles(int dir) {
    for (const auto& card : m_cards) card->updateTileLiePlayed(dir);
}

TileCard* TileSet::getTileCardById(int tile) const {
    const auto found = std::ranges::find(m_cards, tile, [](const auto& card) { return card->getTileId(); });
    return found == m_cards.end() ? nullptr : found->get();
}
