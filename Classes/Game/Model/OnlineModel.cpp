/*
 * Builds and tears down the session's channels: each slot is filled through `open`, which closes
 * the old channel first, and emptied through `close`.
 */
#include "Game/Model/OnlineModel.h"

#include <utility>

#include "Game/Model/TableModel.h"

void OnlineModel::reset() {
    destoryHornChannel();
    destoryMatchChannel();
    destroyGameChannel();
    destroyAttachedChannel();
    destroyCompetitionChannel();
    m_duelMatch = false;
    m_giveupTable = false;
    m_changeTable = false;
}

void OnlineModel::createGameChannel() {
    if (m_playType == PLAY_TYPE::TwoPlayer) {
        createGBERGameChannel();
    } else {
        createRoreDiGameChannel();
    }
}

void OnlineModel::destroyGameChannel() {
    close(m_gameChannel);
    m_onlineGame = false;
}

void OnlineModel::openGameChannel(ChannelKind kind) {
    open(m_gameChannel, kind);
    model<TableModel>().clear();
    // Stays false when no factory is set for the kind, though the table has been cleared.
    m_onlineGame = m_gameChannel.get() != nullptr;
}

void OnlineModel::open(Slot& slot, ChannelKind kind) {
    close(slot);
    const auto factory = m_factories.find(kind);
    if (factory != m_factories.end()) slot = factory->second();
    if (slot) slot->attach();
}

void OnlineModel::close(Slot& slot) {
    // The slot is null before `detach` runs, and the local reference keeps the channel alive until
    // it returns.
    if (const Slot channel = std::exchange(slot, nullptr)) channel->detach();
}
