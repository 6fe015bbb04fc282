#include <gtest/gtest.h>

#include "App/Framework/EventWrapper.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Online/Channels/MatchChannel.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Shared/Events/ErrorEvents.h"
#include "Shared/Events/OnlineGameEvents.h"

namespace {

struct Journal : EventWrapper {
    Journal() {
        addEventListener(NTF_GAME_NOT_SUPPORT, [this] { text += "not supported;"; });
        addEventListener(EVT_DESTROY_GAME, [this] { text += "destroy;"; });
        addEventListener(NTF_JOIN_GAME, [this] { text += "join;"; });
    }
    std::string text;
};

// A table is taken only at the Changsha rules: one of other rules is refused before any game channel serves it.
TEST(MatchTable, OnlyAChangshaTableIsTaken) {
    const struct {
        PLAY_TYPE playType;
        const char* journal;
    } cases[] = {
        {PLAY_TYPE::RoreDi, "not supported;destroy;"},
        {PLAY_TYPE::ErDingGuai, "not supported;destroy;"},
        {PLAY_TYPE::TwoPlayer, "not supported;destroy;"},
        {PLAY_TYPE::ChangSha, "join;"},
    };
    for (const auto& [playType, expected] : cases) {
        auto& online = model<OnlineModel>();
        online.setPlayType(OnlineModel::kNoPlayType);
        const Journal journal;
        NTFMatchTable notice;
        notice.set_roomtype(static_cast<int>(RoomType::Matched));
        notice.mutable_roominfo()->set_playtype(static_cast<int>(playType));

        make<MatchChannel>()->OnNTFMatchTable(notice);
        EXPECT_EQ(journal.text, expected) << static_cast<int>(playType);
        EXPECT_EQ(online.getPlayType(), playType == PLAY_TYPE::ChangSha ? playType : OnlineModel::kNoPlayType)
            << "a refused table stores nothing";
    }
}

}  // namespace
