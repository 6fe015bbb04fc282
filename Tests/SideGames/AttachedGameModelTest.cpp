/*
 * Checks how the model of attached games decides on downloads, which paths it accepts and how it
 * starts a game through its script. Versions are saved per game and read back by init, so a second
 * model stands for the next run of the program. The script is a mock, so no game code is run.
 */
#include "SideGames/Model/AttachedGameModel.h"

#include <gmock/gmock.h>

#include "LocalStorage/ReaderWriter.h"
#include "SideGames/Model/AttachedGameScript.h"

using testing::EndsWith;
using testing::Return;

namespace {

struct MockScript : AttachedGameScript {
    MOCK_METHOD(bool, executeScriptFile, (const std::string&, const std::string&), (override));
    MOCK_METHOD(void, clearScriptFile, (), (override));
    MOCK_METHOD(void, ReceiveTcpMsg, (int, const std::string&), (override));
    MOCK_METHOD(void, ReceiveMoneyChange, (Money), (override));
    MOCK_METHOD(void, ReceiveDestroyGame, (), (override));
};

QYATTACHEDGAMEINFO game(int id, int version, const std::string& folder = "dice", const std::string& main = "main.lua") {
    QYATTACHEDGAMEINFO info;
    info.id = id;
    info.version = version;
    info.packageName = folder;
    info.main = main;
    return info;
}

}  // namespace

TEST(AttachedGameModel, RemembersTheDownloadedVersionsAcrossRuns) {
    AttachedGameModel firstRun;
    firstRun.init();
    firstRun.setAttachedGameConfig({game(1, 0), game(2, 5)});
    EXPECT_TRUE(firstRun.isNeedUpdate(1)) << "a missing game is downloaded even at version 0";
    firstRun.saveLocalConfig(1, 0);
    firstRun.saveLocalConfig(2, 4);

    AttachedGameModel secondRun;
    secondRun.init();
    secondRun.setAttachedGameConfig({game(1, 0), game(2, 5)});
    // Game 1 was saved at version 0, which now counts as present and equal to the version offered.
    // Game 2 was saved at 4 while 5 is offered.
    EXPECT_FALSE(secondRun.isNeedUpdate(1));
    EXPECT_TRUE(secondRun.isNeedUpdate(2));
    secondRun.saveLocalConfig(2, 5);
    EXPECT_FALSE(secondRun.isNeedUpdate(2));
}

// A damaged list costs only the games whose entries were lost: the others are not downloaded again.
TEST(AttachedGameModel, ADamagedListKeepsTheEntriesThatCouldBeRead) {
    AttachedGameModel firstRun;
    firstRun.init();
    firstRun.saveLocalConfig(1, 3);
    firstRun.saveLocalConfig(2, 4);
    const std::string stored = util::ReaderWriter::LoadStringFromXML("AttachedGameConfig");
    // Two games take twelve characters. Cutting the last one damages only the entry of game 2, and
    // that of game 1 must still be read; a changed format would stop the test here.
    ASSERT_EQ(stored.size(), 12u);
    util::ReaderWriter::SaveStringToXML("AttachedGameConfig", stored.substr(0, stored.size() - 1));

    AttachedGameModel secondRun;
    secondRun.init();
    secondRun.setAttachedGameConfig({game(1, 3), game(2, 4)});
    EXPECT_FALSE(secondRun.isNeedUpdate(1));
    EXPECT_TRUE(secondRun.isNeedUpdate(2));
}

TEST(AttachedGameModel, RefusesNamesThatLeaveTheGamesFolder) {
    EXPECT_TRUE(AttachedGameModel::hasSafePaths(game(1, 1, "dice", "src/main.lua")));
    // The folder has to be one plain name, while the main file may lie in subfolders but must name
    // a file. Each loop varies one of the two and keeps the other valid, so a refusal has a single
    // cause.
    for (const char* folder : {"", ".", "..", "a/b", "/etc", "a\\b"}) {
        EXPECT_FALSE(AttachedGameModel::hasSafePaths(game(1, 1, folder))) << folder;
    }
    for (const char* main : {"", "/etc/x.lua", "../x.lua", "src/../../x.lua", "src\\x.lua", "src/"}) {
        EXPECT_FALSE(AttachedGameModel::hasSafePaths(game(1, 1, "dice", main))) << main;
    }
}

TEST(AttachedGameModel, AGameRunsThroughARefreshButNotAfterAFailedLoad) {
    testing::StrictMock<MockScript> script;
    // Declared after the script, so that it goes first: the model holds the script's address.
    AttachedGameModel games;
    games.setScript(&script);
    games.setAttachedGameConfig({game(1, 1), game(2, 1, "..")});

    // Called for its effect, not its answer: it picks the game that the next start loads. The
    // strict mock fails on any call, so the folder ".." must be refused before the script is
    // reached.
    games.isNeedUpdate(2);
    EXPECT_FALSE(games.createAttachedGame());

    games.isNeedUpdate(1);
    // The first load fails and the second succeeds, with exactly one clearing over both. The
    // failed load must leave no running game and must not prevent another start.
    EXPECT_CALL(script, executeScriptFile(EndsWith("/package/dice"), "main.lua"))
        .WillOnce(Return(false))
        .WillOnce(Return(true));
    EXPECT_CALL(script, clearScriptFile());
    EXPECT_FALSE(games.createAttachedGame());
    EXPECT_FALSE(games.isGameRunning());

    EXPECT_TRUE(games.createAttachedGame());
    // Empties the model as a refresh does; the running game and its path have to survive this.
    games.reset();
    EXPECT_TRUE(games.isGameRunning());
    EXPECT_THAT(games.getScriptPath(), EndsWith("/package/dice"));
}
