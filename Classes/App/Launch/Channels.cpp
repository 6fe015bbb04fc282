/*
 * Gives the online model one factory per channel kind. Installing builds no channel; a channel
 * object comes into being only when its factory is called.
 */
#include "App/Launch/Channels.h"

#include "ChangSha/Net/CSGameChannel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Online/Channels/GBERGameChannel.h"
#include "Game/Online/Channels/MatchChannel.h"
#include "Match/Competition/CompetitionChannel.h"
#include "SideGames/Attached/AttachedChannel.h"
#include "Social/Horn/HornChannel.h"

namespace {

// The channel's type is fixed by the template argument, so the lambda captures nothing and holds
// no state between calls.
template <class Channel>
void install(ChannelKind kind) {
    model<OnlineModel>().setChannelFactory(kind, []() -> RefPtr<SocketChannel> { return make<Channel>(); });
}

}  // namespace

void installChannels() {
    install<HornChannel>(ChannelKind::Horn);
    install<MatchChannel>(ChannelKind::Match);
    install<AttachedChannel>(ChannelKind::Attached);
    install<CompetitionChannel>(ChannelKind::Competition);
    install<CSGameChannel>(ChannelKind::ChangShaGame);
    install<GBERGameChannel>(ChannelKind::TwoPlayerGame);
}
