#pragma once

#include <map>

#include "App/Framework/EventWrapper.h"
#include "Game/Online/Games/TokenGrant.h"
#include "Net/Socket/MsgId.h"
#include "Shared/Records/ResultRecords.h"
#include "Shared/Records/RoomRecords.h"

class GameModel;
class GameModelBase;
class TableModel;

// Why the server took a user from the table. The four kinds of regrouping are no fault of the player, who is given
// another table; the server's other reasons need no reaction.
enum class KickReason {
    Regrouping1 = 1,
    Regrouping2 = 2,
    Regrouping3 = 3,
    Trusteeship = 5,
    NotStarted = 6,
    NotReady = 7,
    ServerClosing = 9,
    Regrouping10 = 10,
};

// The player's stay at a table where the server decides every move. The table's channel calls it as answers and notices
// arrive; it writes the models, tells the views, and sends the player's own choices to the server. Seats are real
// seats, and one of kNoSeat changes nothing.
//
// Leaving the table destroys the game in mid-call; like every counted object it lives on until the frame ends.
class OnlineGame : public Ref, public EventWrapper, public TimeTick {
public:
    using Tiles = std::vector<int>;

    // Begins and ends listening to the player. The timers end too.
    virtual void join();
    void destroy();

    // The seat.
    void joinPrivy(bool ok, int code);
    void ready(bool ok, int code);
    void escape(int code);
    virtual void leave(int code);
    void kick(UserId userId, KickReason reason);
    void offline(UserId userId);
    void updateSeatState(UserId userId, SEAT_STATE state) const;
    void removePlayer(UserId userId);

    // Who plays the player's hand.
    virtual void trusteeship(TRUSTEESHIP code);
    virtual void autoPlay(bool on);

    // Beans and props.
    static void freeCharge(UserId userId, int money);
    static void brokeCharge();
    static void moneyChange(UserId userId, Money currentMoney);
    static void updateBottomCast(int amount);
    static void dealPropChg(const std::vector<QYPROPCHGINFO>& changes);
    static void dealUseReliveCard(int code);
    static void addTableRedBag(RedBagId id);
    static void grabTableRedBag(UserId userId, int money);
    static void grabTableRedBagResult(int code);

    // The hand.
    virtual void initGame(int bankerSeat, int bankerCount);
    void dealDice(int first, int second);
    void setDealTiles(const Tiles& tiles);
    void deal();
    void dealRemainCount(int count);
    void dealContinueSchedule(int total, int current);
    virtual void updateToken(const TokenGrant& grant);
    virtual void dealGrab(int seat, int tile);
    virtual void dealPong(int seat, int tile);
    virtual void dealKong(int seat, int tile, KONG_TYPE kind);
    void dealPass(int seat);
    virtual void dealHandReady(int seat, int /*tile*/) { declareReady(seat, true); }
    virtual void dealShowHand(const std::map<int, Tiles>& hands, const std::map<int, int>& winTiles, int lastWinTile);
    virtual void result();

    // A hand that is rejoined.
    void updateBoardDeals(const Tiles& tiles);
    void updateBoardLastTile(const TokenGrant& grant, UserId currentUser);
    static void dispatchRefreshOutTile(int seat);

    GameModelBase& state() const { return m_state; }

protected:
    // The name begins the lines of the log.
    OnlineGame(const char* name, GameModelBase& state);

    static QYROOM room();
    bool isMine(int seat) const;
    int screenSeatOf(int seat) const;

    // The player's requests.
    virtual void onOption(const OptionChoice& choice);
    virtual void onDiscard(const QYTILEPLAY& play);
    static void doTrusteeship(TRUSTEESHIP code);

    // What differs when the player leaves or is kicked out.
    virtual void leaveTable();
    virtual void onKickedOut(KickReason reason);
    virtual void seekAnotherTable(KickReason reason);
    void disconnect();

    // Acts on one kind of a token. An override adds the kinds that only its rules have.
    virtual void applyToken(int kind, const TokenGrant& grant);
    void addOption(OPT_TYPE option, PROCESS step, Tiles tiles);
    // Whether the last token left the player something to choose.
    bool hasOwnOptions() const;
    void offerOptions();
    // Runs when options, or the own hand, have been opened to the player for so long.
    virtual void onAwaitingPlayer(int /*seconds*/) {}

    virtual void grab();
    virtual void updateProcess(PROCESS step, int countdown = kNoCountdown, int screenSeat = kNoSeat);
    void dispatchTilePlayEnd();
    // Sends NTF_TILE_PLAY, and keeps the play until it is claimed or the next draw.
    void showTilePlay(QYTILEPLAY play);
    void recordDiscard(int seat, const Tiles& tiles);
    void afterDiscard(int seat);

    // Ends the discard on show before a claim takes it.
    virtual void beginClaim() { m_pendingTilePlay = {}; }
    // The views know a chow by `shownTile`.
    void claimChow(int seat, int lowest, int claimed, int shownTile);
    void declareReady(int seat, bool isShown);
    static void showHandReady(int screenSeat);
    static void showFirer(int screenSeat);

    // The end of a hand, from counting it to the check of the share reward.
    void announceResult(RESULT_TYPE type);

    const char* const m_name;
    GameModelBase& m_state;
    GameModel& m_gameModel;
    TableModel& m_table;

    std::vector<int> m_pendingTokens;
    QYTOKENOPTION m_tokenOption;
    std::vector<PROCESS> m_pendingProcesses;  // The steps that go with the options.
    QYTILEPLAY m_pendingTilePlay;
    bool m_kongFlag = false;  // No discard has followed the last kong.

private:
    static void reportError(const char* operation, MsgId request, int code);
    static bool wantsAnotherTable();
    static void doReady();
    static void doLeave();
    static void doEscape();
    static void doDealEnd();
    static void doAutoPlay(bool on);
    static void doPass();
    static void doPong(int tile);
    static void doKong(int tile);
    static void doWin(int tile);
    static void doHandReady(int tile);
    static void doDiscard(int tile);
    void doGrabTableRedBag(RedBagId id);

    static void clearSeat(int screenSeat);
    static void clearOtherPlayers();
    void updateAllSeatState() const;

    void start();
    void discard();
    static void dispatchDiscard();
    void checkTokenOption();
    void onTokenOption();
    void updateHuTile(const Tiles& tiles);
    void takeFromHand(int seat, const Tiles& tiles);
    void logicKong(int seat, int tile, KONG_TYPE kind);
    void showClaim(ACTION_TYPE action, Event<QYTILEPLAY> event, const QYTILEPLAY& play) const;
    void updateCompeteScoreInResult() const;
};
