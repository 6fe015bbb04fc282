#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "App/Framework/AppModel.h"
#include "ChangSha/Rules/SeatTiles.h"
#include "Engine/Core/Geometry.h"
#include "Shared/Records/ResultRecords.h"
#include "Shared/Records/TableRecords.h"

// The state of the hand at a table, as far as every rule set has it: whose turn it is, each seat's tiles and flags,
// and what the player's own hand needs for its hints. The games write it; the table's mediators and views read it
// without knowing which rules are played.
//
// A seat is a real seat unless it is named a screen seat. For a seat that the table does not have, writing does
// nothing and reading gives an empty answer.
class GameModelBase : public Model {
public:
    using Tiles = std::vector<int>;

    using Model::Model;

    // Starts a new hand. The banker's seat stays.
    void reset() override;

    // The turn.
    PROCESS getProcess() const { return m_hand.process; }
    void setProcess(PROCESS process) { m_hand.process = process; }
    int getBankerSeat() const { return m_bankerSeat; }
    void setBankerSeat(int seat) { m_bankerSeat = seat; }
    int getBankerCount() const { return m_hand.bankerCount; }
    void setBankerCount(int count) { m_hand.bankerCount = count; }
    // The seat that may decide now.
    int getTokenSeat() const { return m_hand.tokenSeat; }
    void setTokenSeat(int seat) { m_hand.tokenSeat = seat; }
    // The seat that drew or discarded the current tile.
    int getCurSeat() const { return m_hand.curSeat; }
    void setCurSeat(int seat) { m_hand.curSeat = seat; }
    int getNextSeat() const { return m_hand.nextSeat; }
    void setNextSeat(int seat) { m_hand.nextSeat = seat; }

    int getCurTile() const { return m_hand.curTile; }
    // Whether the current tile was drawn rather than discarded.
    bool getGrabState() const { return m_grabState; }
    void setCurGrabTile(int tile);
    void setCurDiscardTile(int tile);

    // The tiles left in the wall.
    int getRemainTiles() const { return m_hand.remainTiles; }
    void setRemainTiles(int count) { m_hand.remainTiles = count; }
    std::vector<int> getDices() const { return m_hand.dices; }
    void setDices(std::vector<int> dices) { m_hand.dices = std::move(dices); }

    // The winning tile that the result shows.
    int getHuTile() const { return m_hand.huTile; }
    void setHuTile(int tile) { m_hand.huTile = tile; }
    // The tiles that a seat won on, to be laid beside its hand.
    virtual Tiles getHuTiles(int seat) const = 0;

    // The player's own way of playing.
    bool getTrusteeship() const { return m_hand.trusteeship; }
    void setTrusteeship(bool on) { m_hand.trusteeship = on; }
    bool getAutoPlay() const { return m_hand.autoPlay; }
    void setAutoPlay(bool on) { m_hand.autoPlay = on; }
    // Whether the player's discards are made without the player.
    virtual bool getSystemPlay() const;
    int getMissingSuit() const { return m_hand.missingSuit; }
    void setMissingSuit(int suit) { m_hand.missingSuit = suit; }
    bool hasMissingSuitInHand() const;
    // The tile that the player has let go and the game has not yet confirmed.
    int getMyOptionTileId() const { return m_hand.myOptionTile; }
    void setMyOptionTileId(int tile) { m_hand.myOptionTile = tile; }

    // Where the player let that tile go, and where each screen seat's drawn tile stands.
    engine::Vec2 getDeckPlayPos() const { return m_hand.deckPlayPos; }
    void setDeckPlayPos(engine::Vec2 position) { m_hand.deckPlayPos = position; }
    engine::Vec2 getRoleGrabPos(int screenSeat) const;
    void setRoleGrabPos(int screenSeat, engine::Vec2 position);

    // The concealed tiles, as far as they are known.
    QYHANDTILES getHandTiles(int seat) const;
    QYHANDTILES getMyHandTiles() const { return getHandTiles(mySeat()); }
    QYVIEWHANDTILES getViewHandTiles(int screenSeat) const;
    void setHandTiles(int seat, Tiles tiles);
    void setMyHandTiles(Tiles tiles) { setHandTiles(mySeat(), std::move(tiles)); }
    void addHandTiles(int seat, int tile);
    // Removes up to `count` copies.
    void deleteHandTiles(int seat, int tile, int count);

    // The size of a hand, which is known for hidden hands too; -1 for no such seat.
    int getHandTilesNum(int seat) const;
    void setHandTilesNum(int seat, int count);
    void addHandTilesNum(int seat) { deleteHandTilesNum(seat, -1); }
    void deleteHandTilesNum(int seat, int count) { setHandTilesNum(seat, getHandTilesNum(seat) - count); }

    Tiles getOutTiles(int seat) const { return tilesOf(seat).outs; }
    std::map<int, Tiles> getAllOutTiles() const { return bySeat(m_hand.tiles, &SeatTiles::outs); }
    void addOutTiles(int seat, int tile);
    // Takes back the latest such discard.
    void deleteOutTiles(int seat, int tile);

    Tiles getPongTiles(int seat) const { return tilesOf(seat).pongs; }
    std::map<int, Tiles> getAllPongs() const { return bySeat(m_hand.tiles, &SeatTiles::pongs); }
    void addPongTiles(int seat, int tile);
    void deletePongTiles(int seat, int tile);

    std::vector<Tiles> getChowTiles(int seat) const { return tilesOf(seat).chows; }
    std::map<int, std::vector<Tiles>> getAllChows() const { return bySeat(m_hand.tiles, &SeatTiles::chows); }
    void addChowTiles(int seat, Tiles chow);

    std::vector<QYTILEPATTERNITEM> getPatternKong(int seat) const { return tilesOf(seat).kongs; }
    std::map<int, std::vector<QYTILEPATTERNITEM>> getAllPatternKongs() const {
        return bySeat(m_hand.tiles, &SeatTiles::kongs);
    }
    Tiles getKongTiles(int seat) const { return tilesOf(seat).kongTiles(); }
    Tiles getTypeKong(int seat, KONG_TYPE kind) const { return tilesOf(seat).kongTiles(kind); }
    // A seat has at most one kong of a tile; adding it again changes nothing.
    void addPatternKong(int seat, const QYTILEPATTERNITEM& kong);
    void deleteKongTiles(int seat, int tile);

    // The melds that a rejoin restored.
    QYBOARDTILEINFO getBoardTiles(int seat) const;
    QYBOARDTILEINFO getViewBoardTiles(int screenSeat) const;
    void addBoardTiles(const QYBOARDTILEINFO& board);

    // Whether a seat has declared a ready hand.
    bool getSeatReady(int seat) const { return hasSeat(seat) && m_hand.seats[seat].ready; }
    bool getHandReady() const { return getSeatReady(mySeat()); }
    std::map<int, bool> getSeatReadyData() const;
    void updateSeatReady(int seat, bool ready);
    // Whether a seat has yet to make its first move.
    bool getSeatFirst(int seat) const { return hasSeat(seat) && m_hand.seats[seat].first; }
    void updateSeatFirst(int seat, bool first);

    // The copies of a tile that the player has not seen.
    int getRemainTiles(int tile) const;
    // The tiles whose discard leaves a seat with a ready hand.
    virtual Tiles getReadyOutTiles(int seat) const = 0;
    // What the player waits for after discarding `discard`, or as the hand is with kNoTile.
    virtual std::vector<QYTILEINFO> getReadyTileInfos(int discard) const = 0;
    static int getTilesPairsNum(const Tiles& tiles);

    virtual RESULT_TYPE getResultType() const = 0;

protected:
    static int mySeat();
    static bool isOneOfFour(int seat) { return seat >= 0 && seat < kMaxSeats; }
    virtual bool hasSeat(int seat) const { return isOneOfFour(seat); }

    // Empty tiles, or null, for no such seat.
    const SeatTiles& tilesOf(int seat) const;
    SeatTiles* editTiles(int seat) { return hasSeat(seat) ? &m_hand.tiles[seat] : nullptr; }
    const TableTiles& allTiles() const { return m_hand.tiles; }

    Tiles myHandWithout(int discard) const;
    // Removes the second and third tile of a chow from a hand; the first is the claimed discard.
    void deleteChowFromHand(int seat, const Tiles& chow, const char* operation);
    void clearBoardTiles() { m_boards = {}; }

private:
    static constexpr int kDealtTiles = 13;

    struct SeatState {
        int handCount = kDealtTiles;
        bool ready = false;
        bool first = true;
    };

    // Everything that starts over with each hand.
    struct Hand {
        PROCESS process = PROCESS::None;
        int bankerCount = -1;
        int tokenSeat = kNoSeat;
        int curSeat = kNoSeat;
        int nextSeat = kNoSeat;
        int curTile = kNoTile;
        int remainTiles = 0;
        std::vector<int> dices;
        int huTile = kNoTile;
        bool trusteeship = false;
        bool autoPlay = false;
        int missingSuit = kNoSuit;
        int myOptionTile = kNoTile;
        engine::Vec2 deckPlayPos;
        std::array<std::optional<engine::Vec2>, kMaxSeats> grabPositions;
        TableTiles tiles;
        std::array<SeatState, kMaxSeats> seats;
    };

    // As editTiles, but a missing seat is logged.
    SeatTiles* editHand(int seat, const char* operation);

    Hand m_hand;
    int m_bankerSeat = kNoSeat;
    bool m_grabState = false;
    std::array<QYBOARDTILEINFO, kMaxSeats> m_boards;
};
