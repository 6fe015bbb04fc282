#pragma once

#include <string>

#include "Net/Socket/Services/AttachedServiceDelegate.h"
#include "Net/Socket/Services/CommonService.h"

// Carries an attached game's own messages, which only its script understands, to and from the server.
class AttachedService : public DelegatingService<AttachedServiceDelegate> {
public:
    // A game may fill this much of what waits on the line, so that the client's own messages always find room.
    static constexpr std::size_t kMostBytesWaitingForAGame = CCAsyncSocketX::kMostBytesQueued / 2;

    // False, with nothing sent, when what waits on the line leaves a game no room for this one.
    bool sendAttachedMsg(unsigned msgId, const std::string& body, int gameId);

private:
    void ConfigureMsgs() override;
};
