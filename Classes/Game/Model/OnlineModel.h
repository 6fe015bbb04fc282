#pragma once

#include <map>

#include "App/Framework/AppModel.h"
#include "Game/Model/SocketChannel.h"
#include "Shared/Records/RoomRecords.h"

class AttachedChannel;
class CompetitionChannel;
class GameChannel;
class HornChannel;
class MatchChannel;

// What outlives a single hand of the player's session with the game server: the kind of room and table, a few
// flags, and the socket channels.
class OnlineModel : public Model {
public:
    static constexpr auto NAME = "OnlineModel";
    // The play type until a table or an offline game is chosen.
    static constexpr PLAY_TYPE kNoPlayType{-1};

    OnlineModel() : Model(NAME) {}

    // Destroys the channels and forgets a duel, a table given up and a change of table.
    void reset() override;

    // The channels live above the models, so the launch says how to build them. A kind without a factory is never
    // created.
    void setChannelFactory(ChannelKind kind, ChannelFactory factory) { m_factories[kind] = std::move(factory); }

    // Creating a channel destroys the one before it.
    void createHornChannel() { open(m_hornChannel, ChannelKind::Horn); }
    void destoryHornChannel() { close(m_hornChannel); }
    void createMatchChannel() { open(m_matchChannel, ChannelKind::Match); }
    void destoryMatchChannel() { close(m_matchChannel); }
    void createAttachedChannel() { open(m_attachedChannel, ChannelKind::Attached); }
    void destroyAttachedChannel() { close(m_attachedChannel); }
    void createCompetitionChannel() { open(m_competitionChannel, ChannelKind::Competition); }
    void destroyCompetitionChannel() { close(m_competitionChannel); }

    // Creates the channel of the current play type and empties the table.
    void createGameChannel();
    void createGBERGameChannel() { openGameChannel(ChannelKind::TwoPlayerGame); }
    // Despite its name, this is the Changsha channel.
    void createRoreDiGameChannel() { openGameChannel(ChannelKind::ChangShaGame); }
    void destroyGameChannel();

    // A channel, or null. These are templates so that only their callers need the channel's header.
    template <class T = HornChannel>
    T* getHornChannel() const {
        return static_cast<T*>(m_hornChannel.get());
    }
    template <class T = MatchChannel>
    T* getMatchChannel() const {
        return static_cast<T*>(m_matchChannel.get());
    }
    template <class T = GameChannel>
    T* getGameChannel() const {
        return static_cast<T*>(m_gameChannel.get());
    }
    template <class T = AttachedChannel>
    T* getAttachedChannel() const {
        return static_cast<T*>(m_attachedChannel.get());
    }
    template <class T = CompetitionChannel>
    T* getCompetitionChannel() const {
        return static_cast<T*>(m_competitionChannel.get());
    }

    RoomType getRoomType() const { return m_roomType; }
    void setRoomType(RoomType type) { m_roomType = type; }
    PLAY_TYPE getPlayType() const { return m_playType; }
    void setPlayType(PLAY_TYPE type) { m_playType = type; }
    int getMatchType() const { return m_matchType; }
    void setMatchType(int type) { m_matchType = type; }

    // The player is ready for the next hand.
    bool getAutoReady() const { return m_autoReady; }
    void setAutoReady(bool ready) { m_autoReady = ready; }
    bool getGiveupTable() const { return m_giveupTable; }
    void setGiveupTable(bool givenUp) { m_giveupTable = givenUp; }
    bool getChangeTable() const { return m_changeTable; }
    void setChangeTable(bool changing) { m_changeTable = changing; }
    bool getDuelMatch() const { return m_duelMatch; }
    void setDuelMatch(bool duel) { m_duelMatch = duel; }

    // A game channel exists.
    bool isOnlineGame() const { return m_onlineGame; }
    void setOnlineGame(bool online) { m_onlineGame = online; }
    bool isGameJoined() const { return m_gameJoined; }
    void setGameJoined(bool joined) { m_gameJoined = joined; }
    // The table was joined by reconnecting to a running hand.
    bool isGameReconnect() const { return m_gameReconnect; }
    void setGameReconnect(bool reconnect) { m_gameReconnect = reconnect; }

private:
    using Slot = RefPtr<SocketChannel>;

    void open(Slot& slot, ChannelKind kind);
    void openGameChannel(ChannelKind kind);
    static void close(Slot& slot);

    std::map<ChannelKind, ChannelFactory> m_factories;
    Slot m_hornChannel;
    Slot m_matchChannel;
    Slot m_gameChannel;
    Slot m_attachedChannel;
    Slot m_competitionChannel;

    RoomType m_roomType = RoomType::None;
    PLAY_TYPE m_playType = kNoPlayType;
    int m_matchType = -1;
    bool m_autoReady = false;
    bool m_giveupTable = false;
    bool m_changeTable = false;
    bool m_duelMatch = false;
    bool m_onlineGame = false;
    bool m_gameJoined = false;
    bool m_gameReconnect = false;
};
