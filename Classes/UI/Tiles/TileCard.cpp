#include "UI/Tiles/TileCard.h"

#include <array>

#include "ChangSha/Rules/TileFunctions.h"
#include "UI/Tiles/Directions.h"

namespace {

// The faces of each suit: three suits of nine, the winds, the dragons, the seasons and the flowers.
constexpr std::array kFacesOfSuit{9, 9, 9, 4, 3, 4, 4};

// Tiles are turned over by the hundred at a hand's end, mostly to the look that they already have; the name of a
// tile's picture always stands for the same pixels.
void showPicture(Sprite& sprite, const std::string& file) {
    if (sprite.getFrame().name != file) sprite.setImage(file);
}

}  // namespace

RefPtr<TileCard> TileCard::create(int tile) {
    return isValidId(tile) ? make<TileCard>(tile) : nullptr;
}

bool TileCard::isValidId(int tile) {
    if (tile < 0) return false;
    const int suit = game::suitOf(tile);
    return suit < std::ssize(kFacesOfSuit) && game::faceOf(tile) < kFacesOfSuit[suit];
}

TileCard::TileCard(int tile) : m_tileId(tile) {
    m_background = add(make<Sprite>());
    setBackground(config::getTileFaceRes(SEAT::Self, false));
    m_glyph = add(sprite(config::getTileTxtRes(SEAT::Self, tile)), {.at = getCenter() - Vec2{0, 4}});
}

// Open hands are laid down by the hundred as a hand ends, and every discard lands lying, so these never take the
// standing look.
TileCard::TileCard(int tile, int dir, Lying lying) : m_tileId(tile) {
    m_background = add(make<Sprite>());
    if (lying == Lying::FaceDown) {
        setBackground(config::getTileBackRes(dir, true));
        return;
    }
    m_glyph = add(make<Sprite>());
    show(lying == Lying::Played ? Look::Played : Look::LyingInHand, dir);
}

Size TileCard::standingSize() {
    return imageSize(config::getTileFaceRes(SEAT::Self, false));
}

// The arrow and the gray mask are placed on the standing tile of the own hand, and made when first shown: most tiles
// never show them.
void TileCard::setUpArrowVisible(bool visible) {
    if (!m_upArrow && !visible) return;
    if (!m_upArrow) {
        const Size standing = standingSize();
        m_upArrow = add(sprite("button/btn_up_arrow.png"),
                        {.at = Vec2{standing.width / 2, standing.height + 5}, .anchor = Anchor::Bottom});
    }
    m_upArrow->setVisible(visible);
}

void TileCard::setMissingGrayVisible(bool visible) {
    if (!m_grayMask && !visible) return;
    if (!m_grayMask) {
        const Size standing = standingSize();
        m_grayMask = add(nineSlice("bg/bg_gray_scale9.png", standing),
                         {.at = Vec2{standing.width / 2, standing.height / 2}, .z = 1});
    }
    m_grayMask->setVisible(visible);
}

void TileCard::update(int tile, int dir, bool lying) {
    m_tileId = tile;
    updateTileTexture(dir, lying);
}

void TileCard::updateTileTexture(int dir, bool lying) {
    show(lying ? Look::Lying : Look::Upright, dir);
}

void TileCard::updateTileLiePlayed(int dir) {
    show(Look::Played, dir);
}

void TileCard::updateTileLiePlayedGolden(int dir) {
    show(Look::PlayedGolden, dir);
}

void TileCard::updateTileLieCur(int dir) {
    show(Look::Lit, dir);
}

void TileCard::updateTileLieHand(int dir) {
    show(Look::LyingInHand, dir);
}

void TileCard::show(Look look, int dir) {
    const Shown wanted{look, dir, m_tileId};
    if (m_shown == wanted) return;
    m_shown = wanted;
    switch (look) {
        case Look::Upright: return showFace(config::getTileFaceRes(dir, false), dir);
        case Look::Lying: return showFace(config::getTileFaceRes(dir, true), dir);
        case Look::LyingInHand: return showFace(config::getTileFaceRes(dir, true), dir, GlyphSize::InHand);
        case Look::Played: return showFace(config::getTileFacePlayedRes(dir), dir);
        case Look::PlayedGolden: return showFace(config::getTileFacePlayedGoldRes(dir), dir);
        case Look::Lit: return showFace(config::getTileFaceCurRes(dir), dir);
    }
}

void TileCard::updateLieHandBack(int dir) {
    m_shown.reset();
    setBackground(config::getTileBackRes(dir, true));
    if (m_glyph) std::exchange(m_glyph, nullptr)->removeFromParent();
}

void TileCard::setTilesCoverTexture() {
    m_shown.reset();
    setBackground(config::kTileCoverRes);
    if (m_glyph) m_glyph->setVisible(false);
}

void TileCard::setMissingSuit(bool isMissingSuit) {
    m_isMissingSuit = isMissingSuit;
    setMissingGrayVisible(!isMissingSuit);
}

void TileCard::setBackground(const std::string& file) {
    showPicture(*m_background, file);
    setSize(m_background->getSize());
    m_background->setPosition(getCenter());
}

// The glyph is centred on the top of the tile, which leaves out the edge that shows below it.
void TileCard::showFace(const std::string& background, int dir, GlyphSize size) {
    setBackground(background);
    if (!m_glyph) return;

    showPicture(*m_glyph, config::getTileTxtRes(dir, m_tileId));
    if (isSideways(dir)) {
        m_glyph->setPosition(getCenter() + Vec2{0, 5.5});
        if (dir == SEAT::Right) m_glyph->setRotation(180);
    } else if (dir == SEAT::Self && size == GlyphSize::InHand) {
        m_glyph->place({.at = getCenter() + Vec2{0, 12}, .scale = 0.77f});
    } else {
        m_glyph->place({.at = getCenter() + Vec2{0, 6}, .scale = 0.45f});
    }
}

RefPtr<TileCard> lyingTile(int tile, int dir, bool faceDown) {
    using enum TileCard::Lying;
    return TileCard::isValidId(tile) ? make<TileCard>(tile, dir, faceDown ? FaceDown : InHand) : nullptr;
}

RefPtr<TileCard> playedTile(int tile, int dir) {
    return TileCard::isValidId(tile) ? make<TileCard>(tile, dir, TileCard::Lying::Played) : nullptr;
}
