#pragma once

#include "UI/Tiles/TileSet.h"

// The views of exposed melds, and of the tiles that fly in to make one. Each is built once from a record whose seat is
// the direction in which it lies.

std::vector<int> getPongTileIds(int tile);

// What a meld view keeps for its owner.
class MeldData {
public:
    explicit MeldData(QYTILEPLAY play) : m_tileData(std::move(play)) {}

    const QYTILEPLAY& getTileData() const { return m_tileData; }
    // Draws nothing anew.
    void setTileData(QYTILEPLAY play) { m_tileData = std::move(play); }
    Vec2 getLocalPos() const { return m_localPos; }
    void setLocalPos(Vec2 position) { m_localPos = position; }

private:
    QYTILEPLAY m_tileData;
    Vec2 m_localPos;
};

// A meld whose tiles lie side by side, face up.
class FlatMeld : public TileSet, public MeldData {
public:
    void resetSameTiles() { resetShowSameTiles(getTileData().seat); }

protected:
    FlatMeld(const QYTILEPLAY& play, Tiles tiles);
};

class TilePong : public FlatMeld {
public:
    explicit TilePong(const QYTILEPLAY& play) : FlatMeld(play, getPongTileIds(play.tile)) {}

    int getTilePongId() const { return getTileData().tile; }
    void showSameTiles() { showSameTile(getTileData()); }
};

class TileChow : public FlatMeld {
public:
    explicit TileChow(const QYTILEPLAY& play);

    void showSameTiles(int tile);
};

// The two tiles that come out of the hand for a pong.
class TileTwo : public FlatMeld {
public:
    explicit TileTwo(const QYTILEPLAY& play) : FlatMeld(play, {play.tile, play.tile}) {}
};

// How the fourth tile lies when it was added to a pong.
enum class AddedTile { FaceDown, FaceUp };

// Equal tiles side by side with one more on top. Those of a concealed kong lie face down under a face-up one.
class StackedMeld : public Node, public MeldData {
protected:
    StackedMeld(const QYTILEPLAY& play, int baseCount, Vec2 topPosition, AddedTile added);
};

class TileKong : public StackedMeld {
public:
    explicit TileKong(const QYTILEPLAY& play, AddedTile added = AddedTile::FaceDown);

    // Where the fourth tile lies on a kong of that side.
    static Vec2 getTopPosition(int dir);
};

// The three tiles that come out of the hand for a kong.
class TileThree : public StackedMeld {
public:
    explicit TileThree(const QYTILEPLAY& play, AddedTile added = AddedTile::FaceDown);
};

// How one table shows its kongs.
struct MeldStyle {
    using Factory = RefPtr<Node> (*)(const QYTILEPLAY&);

    template <class View>
    static RefPtr<Node> factory(const QYTILEPLAY& play) {
        return make<View>(play);
    }

    Factory makeKong;
    Factory makeThree;
    AddedTile addedTile;
    // Whether the single tile of another seat's concealed kong flies in face down.
    bool hidesConcealedTile;
};

inline constexpr MeldStyle kGenericMelds{MeldStyle::factory<TileKong>, MeldStyle::factory<TileThree>,
                                         AddedTile::FaceDown, true};
