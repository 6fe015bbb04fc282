/*
 * Plays the list of attached games from the server's answer to a running game, with the sandbox's
 * web server giving both the list and the archives. The AttachedGames fixture hands the model a
 * FakeScript, so a test can read which game was started and what its script was told. serve()
 * comes before openList(), because the list is fetched then; calling both again is how a newer
 * version is offered. Results are checked on the screen, in the unpacked files and in the stored
 * ids and versions. The last fixture keeps the real script host and plays the sandbox's own sample
 * game.
 */
#include <filesystem>
#include <fstream>

#include "App/Framework/App.h"
#include "App/Util/Url.h"
#include "Engine/Services/Files.h"
#include "Game/Model/OnlineModel.h"
#include "LocalStorage/Protocol/localProtocol.pb.h"
#include "LocalStorage/ReaderWriter.h"
#include "Net/Socket/Services/AttachedService.h"
#include "Shared/Events/AttachedGameEvents.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/UserEvents.h"
#include "SideGames/Attached/AttachedGameList.h"
#include "SideGames/Attached/NewVersionTipDialog.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "SideGames/Model/AttachedGameScript.h"
#include "Tests/SideGames/SideGameFixture.h"
#include "Tools/Sandbox/Web/GameArchives.h"

namespace fs = std::filesystem;
using sandbox::zipArchive;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr int kDice = 7;
// The sandbox answers the sample game's throw with its result.
constexpr int kSampleGame = 1;
constexpr unsigned kThrow = 1;
constexpr int kResult = 2;
constexpr auto kIcon = "button/btn_attached_game.png";

// Stands in for the script host. A started game sends the sample game's first message to the server.
struct FakeScript : AttachedGameScript {
    // Keeps the root path and the script file as one string with a blank between them. With loads
    // false nothing is sent and the start is reported as failed.
    bool executeScriptFile(const std::string& rootPath, const std::string& scriptFile) override {
        started.push_back(rootPath + " " + scriptFile);
        if (loads) app->attachedService->sendAttachedMsg(kThrow, "", kSampleGame);
        return loads;
    }
    // Shares one list with the money and destroy calls, so a test can check their order as well as
    // their number.
    void clearScriptFile() override { calls.push_back("clear"); }
    void ReceiveTcpMsg(int msgId, const std::string&) override { heard.push_back(msgId); }
    void ReceiveMoneyChange(Money money) override { calls.push_back("money " + std::to_string(money)); }
    void ReceiveDestroyGame() override { calls.push_back("destroy"); }

    bool loads = true;
    std::vector<std::string> started, calls;
    std::vector<int> heard;
};

// Gives id and version pairs in their stored order, read from storage and not from the model, so a
// test sees what would outlast a restart.
std::vector<std::pair<int, int>> storedGames() {
    AttachedGameInfoList stored;
    stored.ParseFromString(util::ReaderWriter::LoadStringFromXML("AttachedGameConfig"));
    std::vector<std::pair<int, int>> games;
    for (const auto& game : stored.game_info_list()) games.emplace_back(game.game_id(), game.version_id());
    return games;
}

// A file that cannot be opened reads as an empty string, so a missing script fails a comparison
// with "v2" instead of throwing.
std::string readText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The folder is the package_name that serve() lists, not the game's id.
std::string installed(const std::string& file) {
    return readText(AttachedGameModel::getPackageRoot() + "dice/" + file);
}

class AttachedGames : public SideGameTest {
protected:
    void SetUp() override {
        SideGameTest::SetUp();
        model<AttachedGameModel>().setScript(&script);
    }
    // The model holds a plain pointer to a member of this fixture, so it has to be taken back
    // before the fixture is destroyed.
    void TearDown() override { model<AttachedGameModel>().setScript(nullptr); }

    std::string archiveLink() const { return "http://" + game.sandbox().host() + "/attached/dice.zip"; }

    // The server lists the dice game at this version and serves this archive for it.
    void serve(int version, const std::string& archive, std::string link = {}) {
        // An empty link means the sandbox's own archive. With another link the sandbox's path
        // still answers, so its request count shows whether the client came to it.
        const Json dice{{"id", kDice},
                        {"version", version},
                        {"name", "掷骰子"},
                        {"icon_url", ""},
                        {"main", "src/main.lua"},
                        {"package_name", "dice"},
                        {"active", true},
                        {"package_url", link.empty() ? archiveLink() : link}};
        // These answers stand until they are set again, so a second serve() replaces the list and
        // the archive together.
        web().always("/lobby/small/gameinfo", Reply::json({{"code", 0}, {"smallgame", Json::array({dice})}}));
        web().always("/attached/dice.zip", Reply::body(archive));
    }

    // The text of main.lua is all that differs between two versions, so reading it back tells
    // which one is installed.
    static std::string version(const std::string& text) {
        return zipArchive({{"dice/"}, {"dice/src/"}, {"dice/src/main.lua", text}});
    }

    void openList() {
        dispatchEvent(EVT_ATTACHED_GAME_CONFIG, RequestMode::Visible);
        game.waitUntil([] { return currentScene() == SCENE::Attached; }, "the attached games");
        // If the list is already open, the condition above holds at once, and it is this second
        // that gives the new list time to arrive.
        game.wait(1);
    }

    // Finds the icon by its picture, then climbs to the nearest parent that is a Button, since
    // that node carries the enabled state. Without such a parent the result is null, and the
    // callers use it unchecked.
    Button* icon() {
        Node* node = game.expect(kIcon);
        while (node && !dynamic_cast<Button*>(node)) node = node->getParent();
        return dynamic_cast<Button*>(node);
    }

    void download(int version) {
        // The parameter hides the method of the same name, hence the class name in front. For 2
        // the script's text becomes "v2".
        serve(version, AttachedGames::version("v" + std::to_string(version)));
        openList();
        game.tap(kIcon);
        game.expect("下载成功，点击开始游戏吧");
        // Waiting until the tip has gone means that a later expect of the same words can be met
        // only by a new tip.
        game.expectGone("下载成功，点击开始游戏吧");
    }

    FakeScript script;
};

TEST_F(AttachedGames, TheFirstTapDownloadsTheGameAndTheNextStartsIt) {
    serve(2, version("v2"));
    // Subscribed before the request goes out, so the notification cannot be missed. It is the sign
    // of arrival here, because a silent request leaves the hall on the screen.
    const Counter refreshed(NTF_NAVIGATE_UPDATE);
    dispatchEvent(EVT_ATTACHED_GAME_CONFIG, RequestMode::Silent);
    game.waitUntil([&] { return refreshed.count == 1; }, "the silent list");
    EXPECT_EQ(currentScene(), SCENE::Hall);
    game.tap("button/btn_small_game.png");
    game.tap("button/btn_attached.png");
    game.waitUntil([] { return currentScene() == SCENE::Attached; }, "the attached games");

    const Heard progress(NTF_DOWNLOAD_PROGRESS);
    // A stepped run waits for the transfer, so the icon's state is taken while the progress arrives.
    std::vector<bool> enabledWhileLoading;
    const engine::Subscription loading(NTF_DOWNLOAD_PROGRESS.name, [&](const engine::EventData&) {
        enabledWhileLoading.push_back(icon()->isEnabled());
    });
    game.tap(kIcon);
    game.expect("下载成功，点击开始游戏吧");
    // Each(false) also holds for an empty list, so this line proves that progress was really seen.
    EXPECT_THAT(enabledWhileLoading, Not(IsEmpty()));
    EXPECT_THAT(enabledWhileLoading, Each(false));
    EXPECT_TRUE(icon()->isEnabled());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().percent, 100);
    EXPECT_EQ(installed("src/main.lua"), "v2");
    // The archive is kept under a digest of its link while it is needed, and is gone once
    // unpacked.
    EXPECT_FALSE(fs::exists(AttachedGameModel::getPackageRoot() + util::url::digestFileName(archiveLink())));
    EXPECT_EQ(storedGames(), (std::vector<std::pair<int, int>>{{kDice, 2}}));

    game.expectGone("下载成功，点击开始游戏吧");
    game.tap(kIcon);
    EXPECT_EQ(currentScene(), SCENE::AttachedGame);
    EXPECT_EQ(script.started, std::vector<std::string>{AttachedGameModel::getPackageRoot() + "dice src/main.lua"});
    game.waitUntil([&] { return !script.heard.empty(); }, "the server's answer");
    EXPECT_EQ(script.heard, std::vector<int>{kResult});
    dispatchEvent(NTF_MY_INFO_UPDATE, model<UserModel>().getMyUserId());
    // The whole list is compared: the start and the server's answer led to no other recorded call.
    EXPECT_EQ(script.calls, std::vector<std::string>{"money " + std::to_string(beans())});

    // What the script's own way out does.
    model<AttachedGameModel>().destroyAttachedGame();
    changeScene(SCENE::Attached);
    EXPECT_EQ(model<OnlineModel>().getAttachedChannel<SocketChannel>(), nullptr);
    game.expect(kIcon);
    // One request for two taps: the second tap started the game from the files on disk.
    EXPECT_EQ(web().count("/attached/dice.zip"), 1u);
}

TEST_F(AttachedGames, ANewerVersionIsDownloadedOnlyWhenThePlayerAgrees) {
    download(2);
    serve(3, version("v3"));
    openList();
    // The two ways to say no are the dialog's button and the back key. The second round also shows
    // that a refusal is not remembered, because the same tap asks again.
    for (const auto& decline : std::vector<std::function<void()>>{[&] { game.tap("取消"); }, [&] { game.back(); }}) {
        game.tap(kIcon);
        game.expect("检测到新版本，是否更新？");
        EXPECT_FALSE(icon()->isEnabled());
        decline();
        game.wait(0.5f);
        EXPECT_EQ(countShown<NewVersionTipDialog>(), 0u);
        EXPECT_TRUE(icon()->isEnabled());
    }
    // The one request is the one made by download(2).
    EXPECT_EQ(web().count("/attached/dice.zip"), 1u);
    EXPECT_EQ(installed("src/main.lua"), "v2");

    game.tap(kIcon);
    game.tap("更新");
    game.expect("下载成功，点击开始游戏吧");
    EXPECT_EQ(installed("src/main.lua"), "v3");
    EXPECT_EQ(storedGames(), (std::vector<std::pair<int, int>>{{kDice, 3}}));
}

TEST_F(AttachedGames, AHostileOrUntrustedArchiveLeavesTheInstalledGameAsItWas) {
    download(2);
    // The good script comes first and the entries that climb out of the folder follow. Unpacking
    // straight over the installed game would therefore leave "v3" behind even if it stopped at the
    // second entry.
    serve(3, zipArchive({{"dice/src/main.lua", "v3"}, {"../x", "outside"}, {"dice/../../y", "outside"}}));
    openList();
    game.tap(kIcon);
    game.tap("更新");
    game.expect("解压失败，请重新下载");
    EXPECT_FALSE(fs::exists(engine::Files::dataPath("x")));
    EXPECT_FALSE(fs::exists(engine::Files::dataPath("../y")));
    EXPECT_EQ(installed("src/main.lua"), "v2");
    // With version 2 still stored, the listed version 3 goes on counting as new, which is why the
    // next tap below asks about the update again.
    EXPECT_EQ(storedGames(), (std::vector<std::pair<int, int>>{{kDice, 2}}));
    EXPECT_TRUE(icon()->isEnabled());

    game.expectGone("解压失败，请重新下载");
    // The archive itself is good this time; the link's host, which is not the sandbox's, is the
    // difference.
    serve(3, version("v3"), "http://example.com/attached/dice.zip");
    openList();
    game.tap(kIcon);
    game.tap("更新");
    game.expect("下载失败，请重新下载");
    EXPECT_EQ(installed("src/main.lua"), "v2");

    // A folder name from the server that would lead out of the games' folder.
    game.expectGone("下载失败，请重新下载");
    // Set on the model directly, with a link that works, so that the folder name is the reason for
    // the failure.
    model<AttachedGameModel>().setAttachedGameConfig({{.id = 8,
                                                       .version = 1,
                                                       .packageUrl = archiveLink(),
                                                       .main = "main.lua",
                                                       .packageName = "..",
                                                       .active = true}});
    dispatchEvent(EVT_ATTACHED_GAME_DOWNLOAD, 8);
    game.expect("下载失败，请重新下载");
    // One request came from download(2) and one from the archive that failed to unpack. Neither
    // the other host's link nor the folder name ".." added a third.
    EXPECT_EQ(web().count("/attached/dice.zip"), 2u);
}

TEST_F(AttachedGames, AGameThatCannotLoadOrIsClosedLeavesNothingRunning) {
    download(1);
    script.loads = false;
    game.tap(kIcon);
    EXPECT_EQ(script.started.size(), 1u);
    EXPECT_EQ(currentScene(), SCENE::Attached);
    EXPECT_FALSE(model<AttachedGameModel>().isGameRunning());
    EXPECT_EQ(model<OnlineModel>().getAttachedChannel<SocketChannel>(), nullptr);

    script.loads = true;
    // The failed start may have left calls behind; emptying the list makes the next check speak of
    // the close alone.
    script.calls.clear();
    dispatchEvent(NTF_CLOSE_ATTACHED_GAME);
    EXPECT_TRUE(script.calls.empty());
    game.tap(kIcon);
    EXPECT_EQ(currentScene(), SCENE::AttachedGame);
    // A refresh of the list goes on while the game runs.
    dispatchEvent(EVT_ATTACHED_GAME_CONFIG, RequestMode::Silent);
    game.wait(1);
    // Closing does nothing when no game runs, as shown above, so the checks after the close mean
    // something only if the refresh left the game running.
    ASSERT_TRUE(model<AttachedGameModel>().isGameRunning());
    dispatchEvent(NTF_CLOSE_ATTACHED_GAME);
    // The script is told of the end first and cleared afterwards.
    EXPECT_EQ(script.calls, (std::vector<std::string>{"destroy", "clear"}));
    EXPECT_FALSE(model<AttachedGameModel>().isGameRunning());
}

TEST_F(AttachedGames, ADownloadRunsOnceHoweverOftenItIsAskedFor) {
    serve(0, version("v0"));
    // Has to follow serve(), which sets an answer for the same path. The held answer keeps the
    // download open until release().
    web().always("/attached/dice.zip", Reply::body(version("v0")).held());
    openList();
    const Heard results(NTF_DOWNLOAD_RESULT);
    dispatchEvent(EVT_ATTACHED_GAME_DOWNLOAD, kDice);
    dispatchEvent(EVT_ATTACHED_GAME_DOWNLOAD, kDice);
    // The request must have reached the server before the list changes, or the change would not
    // fall within the download.
    ASSERT_TRUE(web().waitFor("/attached/dice.zip", 1, std::chrono::seconds(10)));
    // The list moves on meanwhile; the version that was downloaded is the one to remember.
    serve(5, version("v5"));
    const Counter refreshed(NTF_NAVIGATE_UPDATE);
    dispatchEvent(EVT_ATTACHED_GAME_CONFIG, RequestMode::Silent);
    game.waitUntil([&] { return refreshed.count == 1; }, "the silent list");
    web().release();
    game.expect("下载成功，点击开始游戏吧");
    EXPECT_EQ(web().count("/attached/dice.zip"), 1u);
    // The second request neither starts another transfer nor reports a result of its own.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].code, DOWNLOAD_CODE::Success);
    // The pair holds version 0, from when the download began, and not the 5 listed since. It also
    // shows that zero is stored like other versions.
    EXPECT_EQ(storedGames(), (std::vector<std::pair<int, int>>{{kDice, 0}}));
}

TEST_F(AttachedGames, TheRowCentresWhatFitsAndIgnoresInactiveGames) {
    std::vector<QYATTACHEDGAMEINFO> games(15, {.version = 1, .main = "main.lua", .packageName = "dice"});
    for (int i = 0; i < 15; ++i) {
        games[i].id = i + 1;
        // Index 1, the game with id 2, is the inactive one.
        games[i].active = i != 1;
    }
    model<AttachedGameModel>().setAttachedGameConfig({games.begin(), games.begin() + 3});
    changeScene(SCENE::Attached);
    game.wait(1);
    ASSERT_EQ(game.shown<AttachedGameList>().size(), 1u);
    // Three places of 200 and two gaps of 80 make 760, so the inactive game keeps its place in the
    // row.
    EXPECT_EQ(game.shown<AttachedGameList>()[0]->getContentWidth(), 760);

    const Counter asked(EVT_ATTACHED_GAME_DOWNLOAD);
    // The middle of three places belongs to the inactive game, so this tap must ask for no
    // download.
    game.tap(WindowUtil::sizeDevice.center());
    // No listed game has the id 99, so its 50 percent must not appear on an icon.
    dispatchEvent(NTF_DOWNLOAD_PROGRESS, {99, 50});
    EXPECT_EQ(asked.count, 0);
    EXPECT_FALSE(game.sees("50%"));

    model<AttachedGameModel>().setAttachedGameConfig(games);
    dispatchEvent(NTF_ATTACHED_GAME_LIST);
    game.wait(1);
    // 3000 for the places and 1120 for the gaps make 4120.
    EXPECT_EQ(game.shown<AttachedGameList>()[0]->getContentWidth(), 15 * 200 + 14 * 80);
}

TEST_F(AttachedGames, AnExitDuringADownloadStopsItCleanly) {
    serve(1, version("v1"));
    // Held, so that the restart surely falls in the middle of the download.
    web().always("/attached/dice.zip", Reply::body(version("v1")).held());
    openList();
    game.tap(kIcon);
    ASSERT_TRUE(web().waitFor("/attached/dice.zip", 1, std::chrono::seconds(10)));
    game.restart();
    web().release();
    // Gives a late answer the time to unpack or store something, which the checks below would then
    // find.
    game.wait(1);
    EXPECT_FALSE(fs::exists(AttachedGameModel::getPackageRoot() + "dice"));
    EXPECT_TRUE(storedGames().empty());
}

// The sandbox's own list and archive, and the real script host.
class SampleGameDownload : public SideGameTest {};

// Takes the whole path without a fake: the list, the download, a throw answered by the sandbox,
// and the way back to the hall.
TEST_F(SampleGameDownload, IsDownloadedPlayedAndLeft) {
    const std::string coin = "tapgame/coin.png";
    dispatchEvent(EVT_ATTACHED_GAME_CONFIG, RequestMode::Visible);
    game.waitUntil([] { return currentScene() == SCENE::Attached; }, "the attached games");
    game.tap(kIcon);
    game.expect("下载成功，点击开始游戏吧");
    EXPECT_EQ(storedGames(), (std::vector<std::pair<int, int>>{{kSampleGame, 1}}));
    EXPECT_TRUE(fs::exists(AttachedGameModel::getPackageRoot() + "tapgame/src/main.lua"));

    game.expectGone("下载成功，点击开始游戏吧");
    game.tap(kIcon);
    EXPECT_EQ(currentScene(), SCENE::AttachedGame);
    // The game's screen hears no back key: the game alone decides when it ends.
    game.back();
    game.wait(0.5f);
    EXPECT_EQ(currentScene(), SCENE::AttachedGame);
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
    game.tap(coin);
    game.waitUntil([this] { return game.sees("赢了 100 豆"); }, "the sandbox's answer");
    game.tap("离开");
    game.wait(0.5f);
    EXPECT_EQ(currentScene(), SCENE::Attached);
    EXPECT_FALSE(model<AttachedGameModel>().isGameRunning());
    // The client's balance is compared with the server's own, so a win shown on one side alone
    // would fail here.
    EXPECT_EQ(beans(), beansOnServer());
    EXPECT_FALSE(game.sees(coin));
    // On the list the back key works again, unlike in the game.
    game.back();
    game.waitUntil([] { return currentScene() == SCENE::Hall; }, "the hall, from the list by back");
}

}  // namespace
