// The real game in its hall against a game server that misbehaves on purpose. Whatever the server sends, the game
// stays up in the hall with nothing stacked over it, keeps bounded what waits for the main thread, and logs in again
// once the server is healthy. Every case is seeded, and bounded in frames and in time.

#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "Account/Model/RemoteModel.h"
#include "App/Framework/App.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "Engine/Core/Faults.h"
#include "Engine/Core/Frame.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/Files.h"
#include "Game/Model/OnlineModel.h"
#include "Hall/Model/RoomModel.h"
#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Socket/Services/MatchService.h"
#include "Net/Web/ImageLoader.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Sandbox.h"
#include "Tools/Sandbox/Web/OversizedPictures.h"
#include "UI/Dialogs/BaseDialog.h"

using namespace std::string_literals;

namespace {

constexpr std::uint64_t kSeed = 29;
constexpr float kLoginTimeLimit = 30;

// The ids that the client reads, but for those whose empty message means something (the login's answer and the notice
// of a login elsewhere) and those that answer a request or need a state (below).
constexpr MsgId kReadIds[] = {
    MsgId::ACKIsTimeout,
    MsgId::ACKReady,
    MsgId::ACKEscape,
    MsgId::NTFTableEvent,
    MsgId::NTFPropChg,
    MsgId::NTFGameInit,
    MsgId::NTFDealCards,
    MsgId::NTFToken,
    MsgId::NTFDrawCard,
    MsgId::NTFPong,
    MsgId::NTFKong,
    MsgId::NTFPlayCards,
    MsgId::NTFShowReady,
    MsgId::NTFPass,
    MsgId::NTFChickData,
    MsgId::NTFWinData,
    MsgId::NTFResult,
    MsgId::NTFChat,
    MsgId::NTFBoardInfo,
    MsgId::NTFTrusteeship,
    MsgId::NTFShowHandCards,
    MsgId::NTFRemainCount,
    MsgId::NTFDicePoint,
    MsgId::NTFFreeChargeInfo,
    MsgId::NTFFreeCharge,
    MsgId::NTFMoneyChange,
    MsgId::NTFContinueSchedule,
    MsgId::NTFSelectMissing,
    MsgId::ACKLeaveGame,
    MsgId::ACKRejoinGame,
    MsgId::ACKUseProp,
    MsgId::NTFUseProp,
    MsgId::ACKUseHorn,
    MsgId::NTFUseHorn,
    MsgId::NTFGuessCardsList,
    MsgId::ACKGuessCards,
    MsgId::NTFGuessCards,
    MsgId::NTFPrivyReport,
    MsgId::NTFCharmChg,
    MsgId::NTFAutoPlay,
    MsgId::ACKUseReliveCard,
    MsgId::NTFSendTableRedBag,
    MsgId::ACKGrabTableRedBag,
    MsgId::NTFGrabTableRedBag,
    MsgId::NTFCSChow,
    MsgId::NTFSpecialRulePackage,
    MsgId::National2NTFResult,
    MsgId::N2MJNTFShowReady,
    MsgId::AttachedMsg,
    MsgId::NTFPlayersChg,
    MsgId::NTFRankInfo,
    MsgId::NTFCompeteSchedule,
    MsgId::NTFCompeteResult,
    MsgId::NTFPlayingTables,
    MsgId::ACKPrivyJoinGame,
};

// Answers that only a request makes welcome, and a notice that only a state of the player's does: of matching, and of
// tournaments.
constexpr MsgId kUnaskedMatching[] = {MsgId::ACKMatchTable, MsgId::NTFMatchTable};
constexpr MsgId kUnaskedTournament[] = {MsgId::ACKJoinCompete, MsgId::ACKLeaveCompete, MsgId::ACKQuitCompete,
                                        MsgId::NTFCompeteBoardInfo};

using Random = std::mt19937_64;

std::string randomBytes(Random& random, std::size_t count) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    for (char& each : bytes) each = static_cast<char>(byte(random));
    return bytes;
}

std::string emptyFrames(std::span<const MsgId> ids) {
    std::string frames;
    for (const MsgId id : ids) frames += encodeFrame(id);
    return frames;
}

std::string garbageFrames(Random& random, std::span<const MsgId> ids, int count) {
    std::uniform_int_distribution<std::size_t> pick(0, ids.size() - 1);
    std::uniform_int_distribution<std::size_t> length(1, 300);
    std::string frames;
    for (int i = 0; i < count; ++i) frames += encodeFrame(ids[pick(random)], randomBytes(random, length(random)));
    return frames;
}

// What the server does, and how long the game is watched afterwards before the server is made healthy.
struct Hostility {
    const char* name;  // of the test
    std::function<void(sandbox::GameServer&, Random&)> play;
    float watched = 1;
};

void PrintTo(const Hostility& hostility, std::ostream* out) {
    *out << hostility.name;
}

const Hostility kHostilities[] = {
    // Its body holds a logout where each read begins.
    {"OverLongFrame",
     [](sandbox::GameServer& server, Random&) {
         constexpr std::size_t kRead = 4096;
         server.setLineQuality({.pieceSize = kRead});
         std::string frame = encodeFrame(MsgId::NTFUseHorn, std::string(70'000 - Frame::kHeaderSize, '\0'));
         const std::string inside = encodeFrame(MsgId::NTFMultipleLogin);
         for (std::size_t at = kRead; at + inside.size() < frame.size(); at += kRead)
             frame.replace(at, inside.size(), inside);
         server.sendBytes(frame);
     }},
    {"ZeroLengthFrames", [](sandbox::GameServer& server, Random&) { server.sendBytes(emptyFrames(kReadIds)); }, 2},
    {"HalfAFrameThenACut",
     [](sandbox::GameServer& server, Random&) {
         server.sendBytes(encodeFrame(MsgId::NTFUseHorn, "\x08\x01"s).substr(0, 7));
         server.cut();
     }},
    {"FramesInPiecesOnALineCutAgainAndAgain",
     [](sandbox::GameServer& server, Random& random) {
         server.setLineFaults({.seed = random(), .mostPieceSize = 6, .cutChance = 0.2, .calmAfterCut = 2});
         for (int i = 0; i < 40; ++i) server.sendBytes(encodeFrame(MsgId::NTFRemainCount, "\x08\x05"s));
     },
     6},
    {"RandomBytes", [](sandbox::GameServer& server, Random& random) { server.sendBytes(randomBytes(random, 65536)); }},
    {"UnknownIds",
     [](sandbox::GameServer& server, Random& random) {
         std::uniform_int_distribution<std::uint32_t> number(0x0500'0000, 0xffff'ffff);
         std::vector<MsgId> unknown;
         for (int i = 0; i < 50; ++i) unknown.push_back(MsgId{number(random)});
         server.sendBytes(garbageFrames(random, unknown, 2000));
     }},
    {"GarbageBodiesOnTheIdsThatAreRead",
     [](sandbox::GameServer& server, Random& random) { server.sendBytes(garbageFrames(random, kReadIds, 600)); }, 12},
    {"EmptyMatchingAnswersThatNobodyAskedFor",
     [](sandbox::GameServer& server, Random&) { server.sendBytes(emptyFrames(kUnaskedMatching)); }, 3},
    {"GarbageMatchingAnswersThatNobodyAskedFor",
     [](sandbox::GameServer& server, Random& random) {
         server.sendBytes(garbageFrames(random, kUnaskedMatching, 300));
     },
     6},
    {"EmptyTournamentAnswersThatNobodyAskedFor",
     [](sandbox::GameServer& server, Random&) { server.sendBytes(emptyFrames(kUnaskedTournament)); }, 3},
    {"GarbageTournamentAnswersThatNobodyAskedFor",
     [](sandbox::GameServer& server, Random& random) {
         server.sendBytes(garbageFrames(random, kUnaskedTournament, 300));
     },
     6},
    {"FloodOf100000Frames",
     [](sandbox::GameServer& server, Random&) {
         std::string flood;
         for (int i = 0; i < 100'000; ++i) flood += encodeFrame(MsgId::NTFRemainCount, "\x08\x01"s);
         server.sendBytes(flood);
     }},
    {"Silence", [](sandbox::GameServer& server, Random&) { server.ignore(MsgId::REQHold); }, 31},
};

class HostileServer : public testing::TestWithParam<Hostility> {
protected:
    HostileServer() { game.enterHall(); }

    sandbox::GameServer& server() const { return game.sandbox().game(); }

    void survive(const Hostility& hostility) {
        Random random(kSeed);
        hostility.play(server(), random);
        std::size_t mostWaiting = 0;
        for (long frames = std::lround(hostility.watched / engine::kFrameInterval); frames > 0; --frames) {
            game.step();
            mostWaiting = std::max(mostWaiting, app->connectProxy->socket().GetFramesWaiting());
        }
        EXPECT_LE(mostWaiting, GameSocketProxy::kMostFramesWaiting);

        heal();
        // Whether the case broke the line or not, a cut shows that the link still comes back.
        const int accepted = server().connectionsAccepted();
        server().cut();
        const UserId me = model<UserModel>().getMyUserId();
        game.waitUntil(
            [&] {
                return server().connectionsAccepted() > accepted && server().isOnline(me) &&
                       model<RemoteModel>().getIsOnline();
            },
            "a login on the healthy server", kLoginTimeLimit);
        game.wait(1);
        EXPECT_EQ(currentScene(), SCENE::Hall);
        EXPECT_THAT(game.shown<BaseDialog>(), testing::IsEmpty());
    }

    void heal() const {
        server().setLineFaults({});
        server().setLineQuality({});
        server().ignore(MsgId::REQHold, false);
    }

    Driver game{{.server = Driver::Server::Sandbox}};
};

TEST_P(HostileServer, LeavesTheGameUpInItsHallAndLoggingInAgain) {
    survive(GetParam());
}

std::string nameOf(const testing::TestParamInfo<Hostility>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Net, HostileServer, testing::ValuesIn(kHostilities), nameOf);

// Answers across lines. The player asks for a table, and the line is cut before the answer; whatever answer comes on
// the next line, a refusal or a seat, was asked for by nobody there.
class HostileServerAcrossLines : public testing::Test {
protected:
    HostileServerAcrossLines() {
        game.enterHall();
        server().ignore(MsgId::REQMatchTable);
    }

    sandbox::GameServer& server() const { return game.sandbox().game(); }

    void askForATable() {
        app->matchService->SendMatchTable(model<RoomModel>().getCurrentRoomId());
        game.wait(0.5f);
    }

    void answer(int result) {
        ACKMatchTable answer;
        answer.set_resultid(result);
        server().sendBytes(encodeFrame(MsgId::ACKMatchTable, answer.SerializeAsString()));
        game.wait(1);
    }

    void cutAndLogInAgain() {
        const int accepted = server().connectionsAccepted();
        server().cut();
        game.waitUntil([&] { return server().connectionsAccepted() > accepted && model<RemoteModel>().getIsOnline(); },
                       "a login on the next line", kLoginTimeLimit);
    }

    Driver game{{.server = Driver::Server::Sandbox}};
};

TEST_F(HostileServerAcrossLines, AnAnswerOwedOnAClosedLineIsNotTakenOnTheNext) {
    for (const int result : {3, 0}) {
        askForATable();
        cutAndLogInAgain();
        answer(result);
        EXPECT_EQ(currentScene(), SCENE::Hall) << result;
        EXPECT_THAT(game.shown<BaseDialog>(), testing::IsEmpty()) << result;
        EXPECT_FALSE(model<OnlineModel>().isGameJoined()) << result;
    }
    askForATable();
    answer(3);
    EXPECT_THAT(game.shown<BaseDialog>(), testing::Not(testing::IsEmpty())) << "the answer to this line's request";
}

}  // namespace

// Pictures from a web server that misbehaves on purpose: each declares far more pixels than the game shows, would cost
// its decoder far more than its size says, or is no picture of a format that it reads, and the hall asks for it as an
// activity's picture. Nothing of it is decoded, the
// placeholder stays, and no cache file is left; nor at the next start, when an earlier version has left one behind.

namespace {

constexpr auto kHallPicture = "/res/sandbox/hall_duel.png";
struct OversizedPicture {
    const char* name;  // of the test
    std::function<std::string()> bytes;
};

void PrintTo(const OversizedPicture& picture, std::ostream* out) {
    *out << picture.name;
}

const OversizedPicture kOversizedPictures[] = {
    {"HugePng", sandbox::hugePng},
    {"SvgServedAsPng", sandbox::hugeSvg},
    {"HugeJpegHeader", sandbox::hugeJpegHeader},
    {"ManyScansJpeg", [] { return sandbox::manyScansJpeg(); }},
    {"HungryJpegHeader", sandbox::hungryJpegHeader},
};

class OversizedPictures : public testing::TestWithParam<OversizedPicture> {
protected:
    sandbox::WebServer& web() const { return game.sandbox().web(); }

    // The hall's activity shows the placeholder and nothing of the picture, and the cache keeps none of it.
    void expectThePlaceholderInTheHall() {
        game.enterHall();
        game.waitUntil([&] { return web().count(kHallPicture) > asked; }, "the picture's download");
        asked = web().count(kHallPicture);
        game.wait(2);
        EXPECT_EQ(currentScene(), SCENE::Hall);
        EXPECT_FALSE(game.sees(cachePath));
        EXPECT_TRUE(game.sees("activity/bg_hall_activity_default.jpg"));
        EXPECT_FALSE(engine::Files::exists(cachePath));
        EXPECT_THAT(engine::Faults::take(), testing::IsEmpty());
    }

    Driver game{{.server = Driver::Server::Sandbox}};
    const std::string cachePath = ImageLoader::getCachePath(web().url(kHallPicture));
    std::size_t asked = 0;
};

TEST_P(OversizedPictures, LeaveThePlaceholderInTheHallAndAtTheNextStart) {
    const std::string bytes = GetParam().bytes();
    web().always(kHallPicture, sandbox::Reply::body(bytes));
    expectThePlaceholderInTheHall();

    ASSERT_TRUE(engine::Files::write(cachePath, bytes));
    game.restart();
    expectThePlaceholderInTheHall();
}

std::string nameOfPicture(const testing::TestParamInfo<OversizedPicture>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Net, OversizedPictures, testing::ValuesIn(kOversizedPictures), nameOfPicture);

// The hall's three banners served as flat PNGs of the largest side that the game takes. Each shows at its own size, in
// its frame, and is decoded as the part of it that the frame holds, at the scale that it is drawn at but never above
// its own pixels, so that the three fit the downloaded pictures' budget rather than cost hundreds of megabytes.
TEST(LargestBanners, ShowAtTheirOwnSizeAndDecodedNoLarger) {
    Driver game{{.server = Driver::Server::Sandbox}};
    auto& web = game.sandbox().web();
    const auto side = static_cast<int>(engine::Image::kLargestSide);
    engine::Image flat(side, side);
    engine::fillPixels(flat.pixels.data(), flat.pixels.size(), 0xff336699);
    const std::string png = flat.encode(engine::Image::Format::Png).value_or("");
    std::vector<std::string> cached;
    for (const char* banner : {"/res/sandbox/hall_private.png", "/res/sandbox/hall_tournament.png", kHallPicture}) {
        web.always(banner, sandbox::Reply::body(png));
        cached.push_back(ImageLoader::getCachePath(web.url(banner)));
    }
    game.enterHall();
    const auto shownAs = [&](const std::string& file) { return dynamic_cast<const engine::Sprite*>(game.find(file)); };
    game.waitUntil(
        [&] {
            return std::ranges::all_of(cached, [&](const std::string& file) {
                const auto* shown = shownAs(file);
                return shown && shown->getFrame() && shown->getFrame().image->isDecoded();
            });
        },
        "the banners");

    for (const auto& file : cached) {
        const auto* shown = shownAs(file);
        ASSERT_NE(shown, nullptr) << game.dump();
        const engine::Rect frame = shown->getParent()->getWorldBox();
        const float drawn = shown->getWorldBox().width / static_cast<float>(side);
        const float decoded = std::min(1.0f, drawn);
        const auto pixels = [&](float length) { return std::ceil(length / drawn * decoded - 1e-3f); };
        EXPECT_EQ(shown->getFrame().image->size(), engine::Size(pixels(frame.width), pixels(frame.height))) << file;
        EXPECT_EQ(shown->getSize(), engine::Size(side, side));
        EXPECT_EQ(shown->getScaleX(), 1);
    }
    EXPECT_THAT(engine::Faults::take(), testing::IsEmpty());
}

// Files that someone left in the picture cache for the next start: a picture cut short after its header, and a good
// picture followed by 100 MB. Neither stays: the first is dropped once it does not decode, the second, larger than any
// reply, is removed unread, and the hall, which asks again, shows the picture downloaded anew.
TEST(PlantedPictures, AreReplacedByTheDownloadedPictureAtTheNextStart) {
    Driver game{{.server = Driver::Server::Sandbox}};
    const auto& web = game.sandbox().web();
    const std::string cachePath = ImageLoader::getCachePath(web.url(kHallPicture));
    const std::string served = *engine::Files::read("sandbox/hall_duel.png");
    game.enterHall();
    game.waitUntil([&] { return engine::Files::read(cachePath) == served; }, "the picture in the cache");

    const std::pair<std::string, std::uintmax_t> planted[]{{served.substr(0, 33), 33}, {served, 100 << 20}};
    for (const auto& [bytes, size] : planted) {
        SCOPED_TRACE(size);
        const std::size_t asked = web.count(kHallPicture);
        ASSERT_TRUE(engine::Files::write(cachePath, bytes));
        std::filesystem::resize_file(cachePath, size);
        game.restart();
        game.enterHall();
        game.wait(2);
        EXPECT_EQ(web.count(kHallPicture), asked + 1);
        EXPECT_TRUE(game.sees(cachePath));
        EXPECT_EQ(engine::Files::read(cachePath), served);
    }
    EXPECT_THAT(engine::Faults::take(), testing::IsEmpty());
}

}  // namespace
