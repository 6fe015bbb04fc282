#include "Net/Socket/ConnectProxy.h"

#include <gmock/gmock.h>
#include <google/protobuf/descriptor.pb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <numeric>
#include <stdexcept>
#include <thread>

#include "Account/Model/RemoteModel.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "ChangSha/Net/Socket/Protocol/ChangShaProtocol.pb.h"
#include "Engine/Core/Frame.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Socket/Protocol/rulesProtocol.pb.h"
#include "Net/Socket/Services/GameService.h"
#include "Net/Socket/Transport/CCSocketX.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/ConnectionEvents.h"
#include "Shared/Events/ErrorEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Tools/RealTime.h"
#include "Tools/Sandbox/Sandbox.h"
#include "Tools/Sandbox/Socket/Session.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A loopback port whose one place in the queue of connections is taken by its own: the system answers no other, so a
// connect to it stays open until the client gives it up, however slowly the test runs.
class PortThatNeverAnswers {
public:
    PortThatNeverAnswers() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        const auto* any = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_listening.GetHandle(), any, size) != 0 || listen(m_listening.GetHandle(), 0) != 0 ||
            getsockname(m_listening.GetHandle(), reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
            connect(m_placeTaken.GetHandle(), any, size) != 0) {
            throw std::runtime_error("no port that never answers");
        }
        m_port = ntohs(address.sin_port);
    }

    std::uint16_t port() const { return m_port; }

private:
    CCSocketX m_listening{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    CCSocketX m_placeTaken{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    std::uint16_t m_port = 0;
};

// The real link against the sandbox's game server, both on the stepped clock.
class Link : public testing::Test, public EventWrapper, public GameServiceDelegate {
protected:
    Link() {
        auto& player = servers.world()->addPlayer();
        servers.world()->logIn(player);
        me = player.id;
        model<UserModel>().setMyUserId(me);
        model<RemoteModel>().setSession(player.session);
        model<RemoteModel>().setConnInfo({"127.0.0.1", server.port()});
        for (const auto event : {NTF_LOGIN_FINISH, EVT_CHECK_INGAME, NTF_CONNECT_BAD, NTF_LOGIN_MULTIPLE}) {
            addEventListener(event, [this, event] { heard.emplace_back(event.name); });
        }
        addEventListener(EVT_COMMON_ERROR,
                         [this](const CommonError& error) { heard.push_back(std::to_string(error.code)); });
        service.setDelegate(this);
        link.Register(&service);
        link.Configure();
    }

    void wait(float seconds) {
        for (long frames = std::lround(seconds / engine::kFrameInterval); frames > 0; --frames) {
            server.advance(engine::kFrameInterval);
            server.settle(link.socket());
            engine::stepFrame();
        }
    }

    void logIn() {
        link.DoConnect();
        wait(0.5f);
        ASSERT_THAT(heard, ElementsAre("NTF_LOGIN_FINISH", "EVT_CHECK_INGAME"));
        heard.clear();
        server.clearReceived();
    }

    void OnNTFRemainCount(const NTFRemainCount& notice) override { counts.push_back(notice.count()); }
    void OnReadyAck(const ACKReady& answer) override { readies.push_back(answer.result_id()); }
    void OnNTFTrusteeship(const NTFTrusteeship& notice) override { trusteeships.push_back(notice.code()); }

    sandbox::Sandbox servers;
    sandbox::GameServer& server = servers.game();
    UserId me = 0;
    std::vector<std::string> heard;
    std::vector<int> counts;
    std::vector<int> readies;
    std::vector<int> trusteeships;
    bool isConnectingShown = false;
    GameService service;
    ConnectProxy link{{.showConnecting =
                           [this](const std::string& text) {
                               heard.push_back(text);
                               isConnectingShown = true;
                           },
                       .hideConnecting = [this] { isConnectingShown = false; }}};
};

constexpr auto kReconnecting = "当前网络有点坑，系统第1次尝试重连中...";

TEST_F(Link, RequestsAreTheBytesThatAServerExpects) {
    logIn();
    service.SendPong(17);
    service.SendHandWin();
    wait(10);
    std::vector<std::string> frames;
    for (const Frame& frame : server.received())
        frames.push_back(encodeFrame(frame.header.id, frame.body, frame.header.seq));
    EXPECT_THAT(frames,
                ElementsAre("\x04\x01\x01\0\x04\0\0\0\0\0\0\0\x08\0\x10\x11"s,
                            "\x4a\x01\x01\0\x06\0\0\0\0\0\0\0\x08\x10\x10\x02\x1a\0"s, "\0\0\x01\0\0\0\0\0\0\0\0\0"s));
}

TEST_F(Link, SplitGluedEmptyAndUnknownFramesNeverStallIt) {
    logIn();
    const auto count = [](char n) { return encodeFrame(MsgId::NTFRemainCount, "\x08"s + n); };
    for (const std::size_t pieceSize : {1, 5, 13, 0}) {
        server.setLineQuality({.pieceSize = pieceSize});
        server.sendBytes(count(1) + encodeFrame(MsgId{0x7777}, "junk") + encodeFrame(MsgId::NTFRemainCount) + count(2));
        wait(0.2f);
        EXPECT_THAT(std::exchange(counts, {}), ElementsAre(1, 0, 2)) << pieceSize;
    }
}

// Nothing after a header that declares too much can be trusted, not even a frame that its body seems to hold where the
// next read begins: the line is closed and opened again.
TEST_F(Link, AnOverLongFrameClosesTheLineBeforeAnythingInItsBodyIsRead) {
    logIn();
    constexpr std::size_t kRead = 4096;
    server.setLineQuality({.pieceSize = kRead});
    const std::string inside = encodeFrame(MsgId::NTFMultipleLogin) + encodeFrame(MsgId::NTFRemainCount, "\x08\x04"s);
    std::string frame = encodeFrame(MsgId::NTFRemainCount, std::string(70'000 - Frame::kHeaderSize, '\0'));
    frame.replace(kRead, inside.size(), inside);
    server.sendBytes(frame);
    wait(0.5f);
    EXPECT_THAT(heard, ElementsAre("当前网络有点坑，系统第1次尝试重连中...", "EVT_CHECK_INGAME"));
    EXPECT_THAT(counts, IsEmpty());
    EXPECT_EQ(server.connectionsAccepted(), 2);
}

// A flood breaks the line as a cut does, with the frames it left waiting; the login that follows waits behind none.
TEST_F(Link, AFloodIsBoundedAndDroppedAndTheLineIsOpenedAgainAtOnce) {
    logIn();
    std::string flood;
    for (int i = 0; i < 100'000; ++i) flood += encodeFrame(MsgId::NTFRemainCount, "\x08\x01"s);
    server.sendBytes(flood);
    std::size_t mostWaiting = 0;
    for (int frame = 0; frame < 30; ++frame) {
        wait(engine::kFrameInterval);
        mostWaiting = std::max(mostWaiting, link.socket().GetFramesWaiting());
    }
    EXPECT_LE(mostWaiting, GameSocketProxy::kMostFramesWaiting);
    EXPECT_THAT(heard, ElementsAre("当前网络有点坑，系统第1次尝试重连中...", "EVT_CHECK_INGAME"));
    EXPECT_EQ(server.connectionsAccepted(), 2);
    EXPECT_LT(counts.size(), 30u);
}

// Closing drops what the old line left waiting, and a rejoin asks again from the last frame that was handled.
TEST_F(Link, AClosedLinesWaitingFramesAreDroppedAndAskedForAgain) {
    logIn();
    for (std::uint32_t seq = 1; seq <= 200; ++seq) {
        NTFRemainCount remain;
        remain.set_count(static_cast<int>(seq));
        server.send(me, MsgId::NTFRemainCount, remain, seq);
    }
    wait(engine::kFrameInterval);
    link.CloseConnect();
    link.DoConnect();
    wait(0.5f);
    EXPECT_THAT(heard, ElementsAre("NTF_LOGIN_FINISH", "EVT_CHECK_INGAME"));
    ASSERT_THAT(counts, ElementsAre(1));
    service.SendRejoinGame(me, "key", 1, 2);
    wait(0.1f);
    EXPECT_EQ(server.received<REQRejoinGame>(MsgId::REQRejoinGame).at(0).seq_id(), 1);
}

// Frames without a number, such as the heartbeat's answers, say nothing of where a rejoin takes up the count.
TEST_F(Link, FramesWithoutANumberDoNotLoseTheLastHandledOneAcrossReconnects) {
    logIn();
    const auto sendCount = [&](int count, std::uint32_t seq) {
        NTFRemainCount remain;
        remain.set_count(count);
        server.send(me, MsgId::NTFRemainCount, remain, seq);
    };
    const auto reconnect = [&] {
        link.CloseConnect();
        link.DoConnect();
        wait(0.5f);
    };
    sendCount(1, 1);
    sendCount(0, 0);
    wait(0.1f);
    reconnect();
    sendCount(0, 0);
    for (std::uint32_t seq = 2; seq <= 200; ++seq) sendCount(static_cast<int>(seq), seq);
    wait(engine::kFrameInterval);
    reconnect();
    ASSERT_THAT(counts, ElementsAre(1, 0, 0));
    service.SendRejoinGame(me, "key", 1, 2);
    wait(0.1f);
    EXPECT_EQ(server.received<REQRejoinGame>(MsgId::REQRejoinGame).at(0).seq_id(), 1);
}

TEST_F(Link, FramesInDelayedPiecesArriveWholeAndInOrderAndAHalfFrameDiesWithItsLine) {
    logIn();
    const auto sendCount = [&](int count) {
        NTFRemainCount notice;
        notice.set_count(count);
        server.send(me, MsgId::NTFRemainCount, notice);
    };
    server.setLineFaults({.seed = 3, .mostDelay = 0.5, .mostPieceSize = 5});
    for (int count = 1; count <= 30; ++count) sendCount(count);
    wait(1.5f);
    std::vector<int> all(30);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(std::exchange(counts, {}), all);

    server.setLineFaults({.seed = 3, .mostPieceSize = 4, .cutChance = 1, .calmAfterCut = 100});
    sendCount(7);
    wait(1);
    EXPECT_EQ(server.connectionsAccepted(), 2);
    sendCount(8);
    wait(0.1f);
    EXPECT_THAT(counts, ElementsAre(8));
}

TEST_F(Link, ACutLogsInAgainQuietlyAndRejoinsAtTheLastSequenceNumber) {
    logIn();
    model<RemoteModel>().setOnlineState(OnlineState::Playing);
    server.send(me, MsgId::NTFRemainCount, NTFRemainCount(), 5);
    server.cut();
    wait(0.5f);
    service.SendRejoinGame(me, "key", 1, 2);
    wait(0.1f);
    EXPECT_THAT(heard, ElementsAre("当前网络有点坑，系统第1次尝试重连中...", "EVT_CHECK_INGAME"));
    EXPECT_EQ(server.received<REQUserLogin>(MsgId::REQUserLogin).at(0).syncgame(), 1);
    EXPECT_EQ(server.received<REQRejoinGame>(MsgId::REQRejoinGame).at(0).seq_id(), 5);
}

TEST_F(Link, ReconnectsTwentySecondsAfterTheFirstUnansweredHeartbeat) {
    logIn();
    server.ignore(MsgId::REQHold);
    wait(29);
    EXPECT_THAT(heard, ElementsAre("NTF_CONNECT_BAD"));
    EXPECT_EQ(server.connectionsAccepted(), 1);
    wait(1);
    EXPECT_EQ(server.connectionsAccepted(), 2);
}

TEST_F(Link, AServerThatAcceptsAndHangsUpIsTriedThreeTimes) {
    for (int i = 0; i < 10; ++i)
        server.script(MsgId::REQUserLogin, [](auto& session, const auto&) { session.close(); });
    link.DoConnect();
    wait(5);
    EXPECT_EQ(server.connectionsAccepted(), 3);
    EXPECT_THAT(heard, ElementsAre("-11"));
}

TEST_F(Link, AFailureDuringOfflinePlayIsSilentAndRetriedFromTheHall) {
    logIn();
    model<RemoteModel>().setIsOffline(true);
    server.setReachable(false);
    server.cut();
    wait(1);
    EXPECT_THAT(heard, IsEmpty());
    server.setReachable(true);
    link.CheckRetry();
    wait(1);
    EXPECT_THAT(heard, ElementsAre("EVT_CHECK_INGAME"));
}

TEST_F(Link, ARefusedLoginFailsAtOnceWithoutTryingAgain) {
    ACKUserLogin refusal;
    refusal.set_result_id(1);
    server.scriptReply(MsgId::REQUserLogin, MsgId::ACKUserLogin, refusal);
    link.DoConnect();
    wait(30);
    EXPECT_THAT(heard, ElementsAre("-11"));
    EXPECT_EQ(server.connectionsAccepted(), 1);
    EXPECT_FALSE(model<RemoteModel>().getIsOnline());
}

TEST_F(Link, LoggedInElsewhereGoesBackToTheHallAndStaysClosed) {
    logIn();
    server.send(me, MsgId::NTFMultipleLogin, NTFMultipleLogin());
    wait(30);
    EXPECT_THAT(heard, ElementsAre("NTF_LOGIN_MULTIPLE"));
    EXPECT_EQ(currentScene(), SCENE::Hall);
    EXPECT_EQ(server.connectionsAccepted(), 1);
}

// Held back while the line opens, they go out in their order ahead of the login; a final failure drops them.
TEST_F(Link, MessagesSentWhileConnectingGoFirstAndDieWithAFailure) {
    link.DoConnect();
    service.SendPong(1);
    service.SendPong(2);
    wait(0.5f);
    std::vector<MsgId> ids;
    for (const Frame& frame : server.received()) ids.push_back(frame.header.id);
    EXPECT_THAT(ids, ElementsAre(MsgId::REQPong, MsgId::REQPong, MsgId::REQUserLogin));

    // Each of the three connects is held open until its time runs out, so the pong is sure to find the line opening.
    link.CloseConnect();
    const PortThatNeverAnswers silent;
    model<RemoteModel>().setConnInfo({"127.0.0.1", silent.port()});
    link.DoConnect();
    ASSERT_EQ(link.socket().GetState(), LinkState::Connecting);
    service.SendPong(3);
    EXPECT_GT(link.bytesWaiting(), 0U);
    for (long frames = std::lround(32 / engine::kFrameInterval); frames > 0; --frames) engine::stepFrame();
    ASSERT_THAT(heard, ElementsAre("NTF_LOGIN_FINISH", "EVT_CHECK_INGAME", "-11"));
    EXPECT_EQ(link.bytesWaiting(), 0U);

    model<RemoteModel>().setConnInfo({"127.0.0.1", server.port()});
    server.clearReceived();
    link.DoConnect();
    wait(0.5f);
    EXPECT_THAT(server.received<REQUserLogin>(MsgId::REQUserLogin), testing::SizeIs(1));
    EXPECT_THAT(server.received<REQPong>(MsgId::REQPong), IsEmpty());
}

// One sent once the line has opened, before what waited for it has gone, goes behind it.
TEST_F(Link, AMessageSentAsTheLineOpensGoesBehindThoseThatWaitedForIt) {
    link.DoConnect();
    service.SendPong(1);
    const auto deadline = std::chrono::steady_clock::now() + scaledToTheMachine(std::chrono::seconds(5));
    while (link.socket().GetState() != LinkState::Connected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    ASSERT_EQ(link.socket().GetState(), LinkState::Connected);
    service.SendPong(2);
    wait(0.5f);
    std::vector<std::pair<MsgId, int>> frames;
    for (const Frame& frame : server.received()) {
        REQPong pong;
        pong.ParsePartialFromString(frame.body);
        frames.emplace_back(frame.header.id, frame.header.id == MsgId::REQPong ? pong.cardid() : 0);
    }
    EXPECT_THAT(frames, ElementsAre(testing::Pair(MsgId::REQPong, 1), testing::Pair(MsgId::REQPong, 2),
                                    testing::Key(MsgId::REQUserLogin)));
}

// What a server writes that leaves out every field equal to its default: a body without the fields that the schema
// requires is read with them at their defaults.
TEST_F(Link, AnAnswerReachesTheChannelOncePerRequestSentWithWhatItLeavesOutAtItsDefaults) {
    logIn();
    const auto answerReady = [&](std::optional<int> result) {
        ACKReady answer;
        if (result) answer.set_result_id(*result);
        server.send(me, MsgId::ACKReady, answer);
    };
    answerReady(0);
    wait(0.2f);
    EXPECT_THAT(readies, IsEmpty()) << "nobody asked";

    server.ignore(MsgId::REQReady);
    service.SendReady();
    service.SendReady();
    wait(0.2f);
    answerReady(std::nullopt);
    for (const int result : {5, 0}) answerReady(result);
    server.send(me, MsgId::NTFTrusteeship, NTFTrusteeship());
    wait(0.2f);
    EXPECT_THAT(readies, ElementsAre(0, 5)) << "one answer without its result, two sent, and one too many";
    EXPECT_THAT(trusteeships, ElementsAre(0)) << "a notice without its user and code";
}

// An answer is owed on the line that its request went out on and nowhere else: what a closed line was owed dies with
// it, and a request that found no line is owed nothing.
TEST_F(Link, AnAnswerCountsOnlyOnTheLineThatItsRequestWentOutOn) {
    const auto answerReady = [&](int result) {
        ACKReady answer;
        answer.set_result_id(result);
        server.send(me, MsgId::ACKReady, answer);
        wait(0.2f);
    };
    server.ignore(MsgId::REQReady);
    link.DoConnect();
    service.SendReady();
    wait(0.5f);
    answerReady(1);
    EXPECT_THAT(readies, ElementsAre(1)) << "sent while the line opened";

    service.SendReady();
    wait(0.2f);
    server.cut();
    wait(0.5f);
    ASSERT_EQ(server.connectionsAccepted(), 2);
    answerReady(2);
    EXPECT_THAT(readies, ElementsAre(1)) << "owed on the line that was cut";

    link.CloseConnect();
    service.SendReady();
    link.DoConnect();
    wait(0.5f);
    answerReady(3);
    EXPECT_THAT(readies, ElementsAre(1)) << "sent while there was no line";

    service.SendReady();
    wait(0.2f);
    answerReady(4);
    EXPECT_THAT(readies, ElementsAre(1, 4)) << "owed on this line";
}

// The peer would take the header of a longer body for lost framing: it is refused before any of it leaves, and the
// line goes on.
TEST_F(Link, ABodyLongerThanAFrameMayHoldIsRefusedAndTheLineGoesOn) {
    logIn();
    server.ignore(MsgId::REQChat);
    for (const std::size_t bodySize : {Frame::kMaxBodySize, Frame::kMaxBodySize + 1}) {
        REQChat chat;
        chat.set_to_user_id(1);
        chat.set_chat_msg_id(2);
        chat.set_chat_msg(std::string(bodySize - 10, 'x'));
        while (chat.ByteSizeLong() < bodySize) chat.mutable_chat_msg()->push_back('x');
        ASSERT_EQ(chat.ByteSizeLong(), bodySize);
        EXPECT_EQ(link.SendMsg(&chat, MsgId::REQChat), bodySize <= Frame::kMaxBodySize) << bodySize;
    }
    service.SendPong(3);
    wait(0.5f);
    std::vector<std::pair<MsgId, std::size_t>> frames;
    for (const Frame& frame : server.received()) frames.emplace_back(frame.header.id, frame.body.size());
    EXPECT_THAT(frames, ElementsAre(testing::Pair(MsgId::REQChat, Frame::kMaxBodySize), testing::Key(MsgId::REQPong)));
    EXPECT_EQ(server.connectionsAccepted(), 1);
    EXPECT_THAT(heard, IsEmpty());
}

// A server that logs the player in and hangs up is tried again at once the first time, then after waits that double,
// each made shorter by chance, up to half a minute. Meanwhile the player sees the overlay of the reconnect.
TEST_F(Link, ALineLostSoonAfterItsLoginIsOpenedAgainLaterEachTime) {
    server.onLogin([](sandbox::Session& session, const REQUserLogin&) { session.close(); });
    std::vector<float> opened;
    int framesDownWithoutOverlay = 0;
    float now = 0;
    link.DoConnect();
    for (int frame = 0; frame < std::lround(125 / engine::kFrameInterval); ++frame) {
        const int accepted = server.connectionsAccepted();
        wait(engine::kFrameInterval);
        now += engine::kFrameInterval;
        if (server.connectionsAccepted() > accepted) opened.push_back(now);
        if (link.socket().GetState() == LinkState::Idle && !isConnectingShown) ++framesDownWithoutOverlay;
    }
    ASSERT_GE(opened.size(), 9u);
    EXPECT_LE(opened.size(), 14u);
    EXPECT_LT(opened[1] - opened[0], 0.2f) << "the first reconnect";
    for (std::size_t line = 2; line < opened.size(); ++line) {
        const float longest = std::min(30.0f, static_cast<float>(1 << std::min<std::size_t>(line - 2, 5)));
        const float gap = opened[line] - opened[line - 1];
        EXPECT_GE(gap, longest / 2) << line;
        EXPECT_LE(gap, longest + 0.2f) << line;
    }
    EXPECT_LE(framesDownWithoutOverlay, 2 * static_cast<int>(opened.size()));
}

// Only a line that has held for a minute after its login ends the run of losses that makes reconnects wait.
TEST_F(Link, OnlyALineThatHoldsForAMinuteEndsTheWaitsBeforeReconnecting) {
    logIn();
    struct Case {
        float held;
        bool waits;
    };
    for (const auto [held, waits] : {Case{0, false}, Case{30, true}, Case{61, false}, Case{1, true}}) {
        wait(held);
        const int accepted = server.connectionsAccepted();
        server.cut();
        wait(0.3f);
        EXPECT_EQ(server.connectionsAccepted() == accepted, waits) << held;
        wait(1);
        EXPECT_EQ(server.connectionsAccepted(), accepted + 1) << held;
        EXPECT_TRUE(model<RemoteModel>().getIsOnline()) << held;
    }
}

// However long it waited, a reconnect still gives up after three connects in a row that fail.
TEST_F(Link, AReconnectThatWaitedStillEndsInTheCommonErrorAfterThreeFailedConnects) {
    logIn();
    server.cut();
    wait(0.5f);
    server.setReachable(false);
    server.cut();
    wait(0.2f);
    EXPECT_THAT(heard, ElementsAre(kReconnecting, "EVT_CHECK_INGAME", kReconnecting));
    EXPECT_TRUE(isConnectingShown);
    wait(2);
    EXPECT_THAT(heard,
                ElementsAre(kReconnecting, "EVT_CHECK_INGAME", kReconnecting, kReconnecting,
                            "当前网络有点坑，系统第2次尝试重连中...", "当前网络有点坑，系统第3次尝试重连中...", "-11"));
    EXPECT_EQ(server.connectionsAccepted(), 2);
}

// A slip in a field's name, number, type or label changes the size of its file's descriptor.
TEST(Schemas, AreTheOnesThatTheServersWereBuiltWith) {
    const auto sizeOf = [](const google::protobuf::Descriptor* message) {
        google::protobuf::FileDescriptorProto file;
        message->file()->CopyTo(&file);
        file.set_name(file.name().substr(file.name().rfind('/') + 1));
        return file.ByteSizeLong();
    };
    EXPECT_EQ(sizeOf(REQUserLogin::descriptor()), 6805u);
    EXPECT_EQ(sizeOf(NTFToken::descriptor()), 5541u);
    EXPECT_EQ(sizeOf(NTFCSChow::descriptor()), 600u);
}

}  // namespace
