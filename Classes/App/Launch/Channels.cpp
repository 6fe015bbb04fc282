#include "App/Launch/Channels.h"

#include "ChangSha/Net/CSGameChannel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Online/Channels/GBERGameChannel.h"
#include "Game/Online/Channels/MatchChannel.h"

namespace {

template <class Channel>
void install(ChannelKind kind) {
    model<OnlineModel>().setChannelFactory(kind, []() -> RefPtr<SocketChannel> { return make<Channel>(); });
}

}  // namespace

void installChannels() {
    install<MatchChannel>(ChannelKind::Match);
    install<CSGameChannel>(ChannelKind::ChangShaGame);
    install<GBERGameChannel>(ChannelKind::TwoPlayerGame);
}
