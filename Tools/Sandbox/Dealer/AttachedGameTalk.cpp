/*
 * Registers one handler that sends a received AttachedMsg back through the same session, without
 * reading its fields or keeping state.
 */
#include "Tools/Sandbox/Dealer/AttachedGameTalk.h"

#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Tools/Sandbox/Socket/GameServer.h"

namespace sandbox {

void serveAttachedGames(GameServer& server) {
    server.on<AttachedMsg>(MsgId::AttachedMsg, [](Session& session, const AttachedMsg& message) {
        session.send(MsgId::AttachedMsg, message);
    });
}

}  // namespace sandbox
