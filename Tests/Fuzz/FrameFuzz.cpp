// Any bytes from the game server, through the real socket, the registry of messages and the table's views, during a
// hand of the online Changsha table.

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "ChangSha/Net/Socket/Protocol/ChangShaProtocol.pb.h"
#include "Engine/Core/Singleton.h"
#include "Game/Model/TableModel.h"
#include "Net/Socket/Transport/Frame.h"
#include "Tests/Fuzz/Support.h"
#include "Tools/Drive/OnlineTable.h"
#include "Tools/Sandbox/Dealer/Notices.h"
#include "Tools/Sandbox/Sandbox.h"

namespace {

using sandbox::Token;

// A player at a silent dealer's table, holding a dealt hand.
struct AtTable {
    AtTable() {
        game.enterHall();
        table.emplace(game, OnlineTable::Dealer::Silent);
        table->sitDown();
        table->deal({0, 1, 2, 3, 4, 5, 17, 17, 20, 20, 32, 33, 40});
        scene = currentScene();
    }

    bool isStillThere() const {
        return currentScene() == scene && game.sandbox().game().isOnline(model<UserModel>().getMyUserId());
    }

    Driver game{{.server = Driver::Server::Sandbox}};
    std::optional<OnlineTable> table;
    SCENE scene = SCENE::None;
};

std::unique_ptr<AtTable> g_table;

AtTable& table() {
    if (g_table && !g_table->isStillThere()) {
        g_table.reset();
        engine::destroySingletons();
    }
    if (!g_table) g_table = std::make_unique<AtTable>();
    return *g_table;
}

// The bytes as they would leave the client's buffer: a header that declares too much ends them, and a frame that is cut
// short is filled up with zeros, so that nothing of one input is left over for the next.
std::string wholeFrames(std::string bytes) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        if (bytes.size() - start < Frame::kHeaderSize) bytes.resize(start + Frame::kHeaderSize);
        std::uint32_t length = 0;
        for (int i = 3; i >= 0; --i) length = length << 8 | static_cast<unsigned char>(bytes[start + 4 + i]);
        if (length > Frame::kMaxSize - Frame::kHeaderSize) return bytes.substr(0, start + Frame::kHeaderSize);
        start += Frame::kHeaderSize + length;
        if (bytes.size() < start) bytes.resize(start);
    }
    return bytes;
}

// ZOZI_FUZZ_SEEDS=folder writes the notices of a hand as first cases.
void writeSeeds(const std::string& folder) {
    const auto user = [](int seat) { return static_cast<std::int64_t>(model<TableModel>().getUserInRealSeat(seat)); };
    constexpr int kMe = OnlineTable::kMySeat;
    NTFRemainCount remain = sandbox::remainCountNotice(40);
    NTFDrawCard drawn = sandbox::tileNotice<NTFDrawCard>(user(kMe), 41);
    NTFPong pong = sandbox::tileNotice<NTFPong>(user(kMe + 1), 17);
    const std::map<std::string, std::string> seeds{
        {"seed-token",
         encodeFrame(MsgId::NTFToken, sandbox::tokenNotice(user(kMe), {{Token::Discard, {}}}).SerializeAsString())},
        {"seed-discard",
         encodeFrame(MsgId::NTFPlayCards, sandbox::discardNotice(user(kMe - 1), {17}, false).SerializeAsString())},
        {"seed-offer",
         encodeFrame(MsgId::NTFToken,
                     sandbox::tokenNotice(user(kMe), {{Token::Pong, {17}}, {Token::Pass, {}}}).SerializeAsString())},
        {"seed-remain", encodeFrame(MsgId::NTFRemainCount, remain.SerializeAsString())},
        {"seed-draw", encodeFrame(MsgId::NTFDrawCard, drawn.SerializeAsString())},
        {"seed-pong", encodeFrame(MsgId::NTFPong, pong.SerializeAsString())},
        {"seed-split", encodeFrame(MsgId::NTFRemainCount, remain.SerializeAsString()).substr(0, 7)},
    };
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : seeds) std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepare();
    table();
    if (const char* folder = std::getenv("ZOZI_FUZZ_SEEDS")) writeSeeds(folder);
    fuzz::stopOnFaults();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::tryInput(data, size);
    AtTable& at = table();
    at.game.sandbox().game().sendBytes(wholeFrames({reinterpret_cast<const char*>(data), size}));
    at.game.wait(0.5f);
    fuzz::stopOnFaults();
    return 0;
}
