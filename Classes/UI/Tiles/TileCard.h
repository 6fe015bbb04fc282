#pragma once

#include <optional>

#include "App/Config/TilePictures.h"
#include "App/Framework/View.h"

// One tile: a background for its side of the table and its look, and the glyph of its face. It starts as a standing
// tile of the own hand, anchors at its bottom left corner and takes the size of each new background.
class TileCard : public Node {
public:
    // Null for an id that is no tile.
    static RefPtr<TileCard> create(int tile);
    static bool isValidId(int tile);

    // The looks of a tile made lying flat on a side of the table.
    enum class Lying { FaceDown, InHand, Played };

    explicit TileCard(int tile);
    // Lying flat on that side of the table, as lyingTile() and playedTile() make it.
    TileCard(int tile, int dir, Lying lying);

    int getTileId() const { return m_tileId; }
    int getId() const { return m_tileId; }
    bool isFaceUp() const { return m_glyph && m_glyph->isVisible(); }

    void update(int tile, int dir, bool lying);
    void updateTileTexture(int dir, bool lying);
    void updateTileLiePlayed(int dir);
    void updateTileLiePlayedGolden(int dir);
    // The highlighted look.
    void updateTileLieCur(int dir);
    void updateTileLieHand(int dir);
    // The face is gone for good.
    void updateLieHandBack(int dir);
    void setTilesCoverTexture();

    // A tile that is NOT of the missing suit is grayed, since it may not be played yet.
    bool getMissingSuit() const { return m_isMissingSuit; }
    void setMissingSuit(bool isMissingSuit);
    void setMissingGrayVisible(bool visible);

    bool getUpArrowVisible() const { return m_upArrow && m_upArrow->isVisible(); }
    void setUpArrowVisible(bool visible);

private:
    enum class GlyphSize { Played, InHand };
    enum class Look { Upright, Lying, LyingInHand, Played, PlayedGolden, Lit };
    // A look of a face, on a side of the table.
    struct Shown {
        Look look;
        int dir;
        int tile;
        bool operator==(const Shown&) const = default;
    };

    // Of the standing tile of the own hand, on which the arrow and the mask are placed.
    static Size standingSize();
    void setBackground(const std::string& file);
    void showFace(const std::string& background, int dir, GlyphSize size = GlyphSize::Played);
    // Rows of discards are put back to their usual look after every discard, so a face that is asked for again is kept
    // as it is.
    void show(Look look, int dir);

    int m_tileId;
    bool m_isMissingSuit = false;
    Sprite* m_background = nullptr;
    Sprite* m_glyph = nullptr;
    Sprite* m_upArrow = nullptr;
    NineSlice* m_grayMask = nullptr;
    // None while the tile shows its back or a cover, or the look it was made with.
    std::optional<Shown> m_shown;
};

// A tile that lies flat on that side of the table; null for an id that is no tile.
RefPtr<TileCard> lyingTile(int tile, int dir, bool faceDown = false);
// A discard as it lies on that side of the table; null for an id that is no tile.
RefPtr<TileCard> playedTile(int tile, int dir);
