/*
 * Checks the way of an attached game from link to installed folder: which links may be asked, how
 * the transfer reports and fails, and how the archive is unpacked. The installer tests work on
 * files alone and compare whole folder trees before and after. The download tests run a game
 * against the sandbox's web server, with a fresh scratch folder for each test. A fault in the
 * transfer has to end in the Download error, and a fault in keeping or unpacking the archive in
 * the Unpack error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "App/Util/Digest.h"
#include "App/Util/Url.h"
#include "Engine/Core/MainQueue.h"
#include "SideGames/Attached/AssetsDownloader.h"
#include "SideGames/Attached/GameArchive.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/ScratchFolder.h"
#include "Tools/Sandbox/Sandbox.h"
#include "Tools/Sandbox/Web/GameArchives.h"

namespace fs = std::filesystem;
using sandbox::ArchiveEntry;
using sandbox::Reply;
using sandbox::zipArchive;

namespace {

std::string readText(const fs::path& path) {
    // A file that cannot be opened reads as an empty text, so comparing with the expected contents
    // also catches a missing file.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Every file and folder below a folder, by its path relative to it.
std::set<std::string> treeOf(const fs::path& folder) {
    std::set<std::string> names;
    // The iterator throws when the folder does not exist, so this is for folders known to be
    // there.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.insert(entry.path().lexically_relative(folder).generic_string());
    }
    return names;
}

// A games' folder inside a scratch folder, with "dice" installed in it.
class Installed : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(install(zipArchive({{"dice/"}, {"dice/src/main.lua", "old"}, {"dice/res/old.png", "png"}})));
        // Taken from the scratch folder, one level above the games' folder, so that an entry such
        // as "../x", which would land beside "package", shows up as a difference.
        before = treeOf(scratch.path());
    }

    bool install(const std::string& archive, std::size_t maxUnpackedBytes = 1 << 20) {
        const std::string path = root() + "game.zip";
        fs::create_directories(root());
        // The stream is a temporary and closes at the end of this statement, so the archive is
        // complete on disk before the installer opens it.
        std::ofstream(path, std::ios::binary) << archive;
        const bool installed = GameArchive::install(path, {root(), "dice", maxUnpackedBytes});
        // Removed whatever the result, so that the trees compared by the tests hold only what the
        // installer left.
        fs::remove(path);
        return installed;
    }

    std::string root() const { return scratch.path() + "/package/"; }

    ScratchFolder scratch;
    std::set<std::string> before;
};

TEST_F(Installed, ANewVersionTakesThePlaceOfTheOldOneWhole) {
    // The new archive lacks the old picture and has no entries for its folders. The picture must
    // be gone afterwards, which merging into the old folder would not achieve, and the folders
    // must be made from the file names.
    ASSERT_TRUE(install(zipArchive({{"dice/src/deep/rules.lua", "new"}, {"dice/src/main.lua", "new"}})));
    EXPECT_EQ(treeOf(root()), (std::set<std::string>{"dice", "dice/src", "dice/src/deep", "dice/src/deep/rules.lua",
                                                     "dice/src/main.lua"}));
    EXPECT_EQ(readText(root() + "dice/src/main.lua"), "new");
}

struct CraftedArchive {
    const char* fault;
    std::vector<ArchiveEntry> entries;
};

// Each archive begins with a harmless entry, so that a refusal must also undo what was unpacked before it.
TEST_F(Installed, AnArchiveWithAnyFaultChangesNothingAtAll) {
    // The name has 5 + 200 + 1 + 200 + 1 + 200 = 607 bytes. Each part stays below the 255 bytes
    // that common file systems allow, so the length of the whole is what gets it refused.
    const std::string longName =
        "dice/" + std::string(200, 'a') + "/" + std::string(200, 'b') + "/" + std::string(200, 'c');
    // In an entry, the third value makes it a link whose contents are the target, and the fourth
    // gives it a wrong checksum.
    const std::vector<CraftedArchive> archives{
        {"a parent folder", {{"dice/src/main.lua", "new"}, {"../x", "x"}}},
        {"a parent folder inside", {{"dice/src/main.lua", "new"}, {"dice/../../x", "x"}}},
        {"an absolute name", {{"dice/src/main.lua", "new"}, {"/tmp/zozi-x", "x"}}},
        {"a backslash", {{"dice/src/main.lua", "new"}, {"dice\\..\\..\\x", "x"}}},
        {"a link", {{"dice/src/main.lua", "new"}, {"dice/passwd", "/etc/passwd", true}}},
        {"a name over 512 bytes", {{"dice/src/main.lua", "new"}, {longName, "x"}}},
        {"another game's folder", {{"dice/src/main.lua", "new"}, {"cards/main.lua", "x"}}},
        {"a name that only begins like the game", {{"dice/src/main.lua", "new"}, {"dicex/main.lua", "x"}}},
        {"a wrong checksum", {{"dice/src/main.lua", "new"}, {"dice/src/rules.lua", "rules", false, true}}},
        {"an entry twice", {{"dice/src/main.lua", "new"}, {"dice/src/main.lua", "again"}}},
        {"more than the size limit", {{"dice/src/main.lua", "new"}, {"dice/res/big.png", std::string(2000, 'x')}}},
        {"no game folder", {}},
    };
    for (const CraftedArchive& archive : archives) {
        // The limit of 1000 counts unpacked bytes. It is passed only by the picture of 2000,
        // however small that packs, while the other archives stay far below it and must be refused
        // for their own fault.
        EXPECT_FALSE(install(zipArchive(archive.entries), 1000)) << archive.fault;
        EXPECT_EQ(treeOf(scratch.path()), before) << archive.fault;
        // The tree holds names only, so an overwritten file would go unseen without reading it.
        EXPECT_EQ(readText(root() + "dice/src/main.lua"), "old") << archive.fault;
    }
    // An absolute name would land outside the scratch folder, where the tree comparison cannot see
    // it.
    EXPECT_FALSE(fs::exists("/tmp/zozi-x"));
    EXPECT_FALSE(install("not an archive"));
    EXPECT_EQ(treeOf(scratch.path()), before);
}

TEST(GameArchive, NamesStayInsideTheGamesFolder) {
    // 5 + 250 + 1 + 256 makes exactly 512 bytes, the longest name accepted; one more byte is
    // refused.
    const std::string at512 = "dice/" + std::string(250, 'a') + "/" + std::string(256, 'b');
    ASSERT_EQ(at512.size(), 512u);
    EXPECT_TRUE(GameArchive::isSafeEntryName(at512, "dice"));
    EXPECT_FALSE(GameArchive::isSafeEntryName(at512 + "c", "dice"));
    EXPECT_TRUE(GameArchive::isSafeEntryName("dice/", "dice"));
    EXPECT_TRUE(GameArchive::isSafeEntryName("dice/a..b/..c", "dice"));
    EXPECT_FALSE(GameArchive::isSafeEntryName("dice", "dice"));
    EXPECT_FALSE(GameArchive::isSafeEntryName("dice/..", "dice"));
    // The explicit length of 8 keeps the zero byte and the "b" after it. Without it the string
    // would end at "dice/a", which is an ordinary name.
    EXPECT_FALSE(GameArchive::isSafeEntryName(std::string("dice/a\0b", 8), "dice"));
}

TEST(AssetsDownloader, TakesArchivesOnlyFromTheWebServerAndTheNamedOrigins) {
    // The web server is matched by host name, whatever the letter case or port, but its https
    // rules out http. A named origin must match in scheme, host and port, where a missing port
    // means the scheme's default: 443 fits the first origin, while 80 does not fit the 8080 of the
    // second. In the link with "@", the host is what follows that sign.
    const DownloadRules rules{.serverHost = "https://web.example.com:8443",
                              .origins = {"https://games.example.com", "http://cdn.example.com:8080"}};
    const std::vector<std::pair<const char*, bool>> links{
        {"https://web.example.com:8443/g/dice.zip", true},
        {"https://WEB.example.com/g/dice.zip", true},
        {"http://web.example.com:8443/g/dice.zip", false},
        {"https://games.example.com/dice.zip", true},
        {"https://games.example.com:443/dice.zip", true},
        {"http://cdn.example.com:8080/dice.zip", true},
        {"http://games.example.com/dice.zip", false},
        {"https://games.example.com:8443/dice.zip", false},
        {"http://cdn.example.com/dice.zip", false},
        {"https://web.example.com.evil.com/dice.zip", false},
        {"https://web.example.com@evil.com/dice.zip", false},
        {"ftp://web.example.com/dice.zip", false},
        {"file:///etc/dice.zip", false},
        {"web.example.com/dice.zip", false},
    };
    for (const auto& [link, allowed] : links) EXPECT_EQ(isAllowedSource(link, rules), allowed) << link;
    // A server given without a scheme allows both http and https, again on any port.
    EXPECT_TRUE(isAllowedSource("http://127.0.0.1:5000/a.zip", {.serverHost = "127.0.0.1:5000"}));
    EXPECT_TRUE(isAllowedSource("https://127.0.0.1/a.zip", {.serverHost = "127.0.0.1:5000"}));
}

// Downloads from the sandbox into a scratch folder, on the game's main loop.
class Downloads : public testing::Test {
protected:
    void SetUp() override { game.enterEmptyScene(); }

    struct Outcome {
        std::optional<AssetsDownloader::ErrorCode> error;
        bool succeeded = false;
        std::vector<std::pair<double, double>> progress;
        bool isOver() const { return error || succeeded; }
    };

    DownloadRules rules() const {
        DownloadRules rules{.serverHost = game.sandbox().host()};
        // The folder is named but not created, so that tests can tell from its absence that
        // nothing was written.
        rules.target.packageRoot = scratch.path() + "/package/";
        rules.target.packageName = "dice";
        rules.target.maxUnpackedBytes = 1 << 20;
        return rules;
    }

    std::string link(const std::string& path) const { return "http://" + game.sandbox().host() + path; }

    // The downloader's only owner is the outcome's callbacks' caller: the success drops it, as the controller does.
    Outcome download(const std::string& url, const DownloadRules& rules) {
        Outcome outcome;
        RefPtr<AssetsDownloader> downloader = AssetsDownloader::create();
        downloader->setTag(7);
        downloader->setRules(rules);
        downloader->setProgressCallback([&](double total, double received, int tag) {
            EXPECT_EQ(tag, 7);
            outcome.progress.emplace_back(total, received);
        });
        downloader->setSuccessCallback([&](int tag) {
            EXPECT_EQ(tag, 7);
            outcome.succeeded = true;
            // This may destroy the downloader, and with it the lambda that is running, so it comes
            // last, after the outcome is recorded.
            downloader = nullptr;
        });
        downloader->setErrorCallback([&](AssetsDownloader::ErrorCode code, int tag) {
            EXPECT_EQ(tag, 7);
            EXPECT_FALSE(outcome.error) << "a second error";
            outcome.error = code;
            downloader = nullptr;
        });
        // Started only once the rules and all callbacks are set, so that no early report is
        // missed.
        downloader->downloadAsync(url);
        game.waitUntil([&] { return outcome.isOver(); }, "the download's end");
        // Goes on running the game for a moment, so that a second error, or a success and an error
        // together, would still be caught. The callbacks write to locals of this method, which
        // must not return before the end.
        game.wait(0.5f);
        EXPECT_TRUE(!outcome.error || !outcome.succeeded);
        return outcome;
    }

    sandbox::WebServer& web() { return game.sandbox().web(); }

    ScratchFolder scratch;
    Driver game{{.server = Driver::Server::Sandbox}};
    const std::string archive = zipArchive({{"dice/"}, {"dice/src/main.lua", "print('dice')"}});
};

TEST_F(Downloads, AnArchiveIsUnpackedIntoPlaceAndDeleted) {
    web().always("/g/dice.zip", Reply::body(archive));
    const Outcome outcome = download(link("/g/dice.zip"), rules());
    ASSERT_TRUE(outcome.succeeded);
    EXPECT_EQ(readText(rules().target.packageRoot + "dice/src/main.lua"), "print('dice')");
    // The tree has no archive left in it, which shows that the downloaded file was deleted after
    // unpacking.
    EXPECT_EQ(treeOf(rules().target.packageRoot), (std::set<std::string>{"dice", "dice/src", "dice/src/main.lua"}));
    // Must stop the test when empty, since the next line reads the last element.
    ASSERT_FALSE(outcome.progress.empty());
    EXPECT_EQ(outcome.progress.back(), std::make_pair(double(archive.size()), double(archive.size())));
}

// The headers give the size while no byte of the body has come; the body comes only once the test has seen that.
TEST_F(Downloads, ASizeKnownBeforeTheFirstByteIsReported) {
    web().always("/g/dice.zip", Reply::body(archive).bodyHeld());
    const double size = archive.size();
    std::vector<std::pair<double, double>> progress;
    bool succeeded = false;
    RefPtr<AssetsDownloader> downloader = AssetsDownloader::create();
    downloader->setRules(rules());
    downloader->setProgressCallback(
        [&](double total, double received, int) { progress.emplace_back(total, received); });
    downloader->setSuccessCallback([&](int) { succeeded = true; });
    downloader->downloadAsync(link("/g/dice.zip"));
    // Looks for the exact pair anywhere in the reports, since how many come in between depends on
    // the transfer.
    const auto reported = [&](double received) {
        return std::ranges::find(progress, std::make_pair(size, received)) != progress.end();
    };
    game.waitUntil([&] { return reported(0); }, "the size before the body");

    web().release();
    // Lets the transfer run out before the game's loop is driven again. The full size must be
    // reported even then.
    engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
    game.waitUntil([&] { return succeeded; }, "the download's end");
    EXPECT_TRUE(reported(size));
}

TEST_F(Downloads, APinnedArchiveMustMatchItsDigest) {
    web().always("/g/dice.zip", Reply::body(archive));
    DownloadRules pinned = rules();
    // The digest of the archive with one more byte, so the transfer itself is sound and only the
    // comparison can fail. The same link then succeeds with the right digest.
    pinned.sha256 = util::sha256Hex(archive + " ");
    EXPECT_EQ(download(link("/g/dice.zip"), pinned).error, AssetsDownloader::ErrorCode::Download);
    EXPECT_FALSE(fs::exists(pinned.target.packageRoot + "dice"));

    pinned.sha256 = util::sha256Hex(archive);
    EXPECT_TRUE(download(link("/g/dice.zip"), pinned).succeeded);
}

TEST_F(Downloads, EveryRefusedOrFailedTransferEndsInTheDownloadErrorAndWritesNothing) {
    web().always("/g/dice.zip", Reply::body(archive));
    // The body is a valid archive, so only the status can cause the refusal. The redirect likewise
    // leads to an archive that would install.
    web().always("/g/missing.zip", Reply::status(404, archive));
    web().always("/g/moved.zip", Reply::redirect(link("/g/dice.zip")));
    web().always("/g/cut.zip", Reply::body(archive).cut());
    DownloadRules small = rules();
    // One byte less than the archive has, to meet the limit at its edge.
    small.maxArchiveBytes = archive.size() - 1;
    DownloadRules elsewhere = rules();
    elsewhere.serverHost = "example.com";

    const std::vector<std::tuple<const char*, std::string, DownloadRules>> cases{
        {"no link", "", rules()},
        {"no extension", link("/g/dice.zip/"), rules()},
        {"not found", link("/g/missing.zip"), rules()},
        {"a redirect", link("/g/moved.zip"), rules()},
        {"cut short", link("/g/cut.zip"), rules()},
        {"over the size limit", link("/g/dice.zip"), small},
        {"an untrusted host", link("/g/dice.zip"), elsewhere},
    };
    for (const auto& [fault, url, rules] : cases) {
        EXPECT_EQ(download(url, rules).error, AssetsDownloader::ErrorCode::Download) << fault;
        // The cases share one scratch folder, so a case that created the games' folder would make
        // those after it fail as well.
        EXPECT_FALSE(fs::exists(rules.target.packageRoot)) << fault;
    }
    // Only the transfer over the limit asked for it: the redirect was not followed, the other host never asked.
    EXPECT_EQ(web().count("/g/dice.zip"), 1u);
}

TEST_F(Downloads, AnArchiveThatCannotBeUnpackedStaysForALook) {
    // The first entry is harmless and the second leaves the folder, so the transfer succeeds and
    // unpacking fails midway. Afterwards only the archive may remain, named by the digest of its
    // link, with neither "dice" nor "x" beside it.
    web().always("/g/dice.zip", Reply::body(zipArchive({{"dice/main.lua", "x"}, {"../x", "x"}})));
    EXPECT_EQ(download(link("/g/dice.zip"), rules()).error, AssetsDownloader::ErrorCode::Unpack);
    const std::string kept = util::url::digestFileName(link("/g/dice.zip"));
    EXPECT_EQ(kept, MD5(link("/g/dice.zip")).toString() + ".zip");
    EXPECT_EQ(treeOf(scratch.path()), (std::set<std::string>{"package", "package/" + kept}));

    // An archive that cannot be kept is not unpacked either, whatever an earlier one left.
    fs::remove_all(rules().target.packageRoot);
    // A plain file now holds the folder's name, so the folder cannot be created. The transfer is
    // fine, and the error is therefore Unpack and not Download.
    std::ofstream(scratch.path() + "/package") << "a file where the folder should be";
    web().always("/g/dice.zip", Reply::body(archive));
    EXPECT_EQ(download(link("/g/dice.zip"), rules()).error, AssetsDownloader::ErrorCode::Unpack);
}

TEST_F(Downloads, ADownloaderThatGoesStopsItsWorkAndCallsNothing) {
    web().always("/g/dice.zip", Reply::body(archive).held());
    bool called = false;
    RefPtr<AssetsDownloader> downloader = AssetsDownloader::create();
    downloader->setRules(rules());
    downloader->setSuccessCallback([&](int) { called = true; });
    downloader->setErrorCallback([&](AssetsDownloader::ErrorCode, int) { called = true; });
    downloader->downloadAsync(link("/g/dice.zip"));
    // Makes sure that the request has reached the server before the downloader goes, so that it is
    // dropped in the middle of its work. The answer is released only afterwards, and the second
    // wait gives a late callback its chance to show.
    ASSERT_TRUE(web().waitFor("/g/dice.zip", 1, std::chrono::seconds(10)));
    downloader = nullptr;
    game.wait(1);
    web().release();
    game.wait(1);
    EXPECT_FALSE(called);
    EXPECT_FALSE(fs::exists(rules().target.packageRoot + "dice"));
}

}  // namespace
