/*
 * Pins the answers of the config tables and shop lookups at the edges of their ranges, and the
 * rules for reading a deployment text. The deployment is state of the whole process: the tests
 * change it through overrideServerHosts and parseDeployment, and the last one puts the defaults
 * back.
 */
#include <gmock/gmock.h>

#include "App/Config/ChatTables.h"
#include "App/Config/Degrees.h"
#include "App/Config/Deployment.h"
#include "App/Config/Faces.h"
#include "App/Config/PlayTypes.h"
#include "App/Config/Props.h"
#include "App/Config/RobotNames.h"
#include "App/Model/ShopLookups.h"

using namespace config;

namespace {

TEST(ConfigTables, ClampOrGiveTheirDefault) {
    // The pairs sit on both sides of a step: 9 is still level 1 and 10 is level 2, 2699999 is
    // level 19 and 2700000 level 20.
    for (const auto& [score, level] : std::map<int, int>{{-5, 1}, {9, 1}, {10, 2}, {2699999, 19}, {2700000, 20}}) {
        EXPECT_EQ(getDegreeLevel(score), level) << score;
    }
    EXPECT_EQ(getDegreeName(25), "至尊麻神十段");
    EXPECT_EQ(getFaceFilename(60), "");
    EXPECT_EQ(getFaceFilename(120), "face/face14.png");
    EXPECT_EQ(getSysName(5000), getSysName(1040));
    EXPECT_EQ(getChatText(5, PLAY_TYPE::ChangSha), "");
    EXPECT_EQ(getChatText(-1, PLAY_TYPE::TwoPlayer), "");
    EXPECT_EQ(getChatTextVoice(10, PLAY_TYPE::TwoPlayer), "music/gbersound/sfx_chat_10.mp3");
    EXPECT_EQ(getHuTypeName(6, PLAY_TYPE::Zunyi), "清七对");
    // The same type has a name above and yet scores -1, so a name does not imply a score.
    EXPECT_EQ(getHuTypeScore(6, PLAY_TYPE::Zunyi), -1);
    EXPECT_EQ(getHuTypeScore(7, PLAY_TYPE::RoreDi), 30);
    EXPECT_EQ(getPropIcon(PropId::ReliveCard), "props/1008.png");
    EXPECT_EQ(getPropName(5), "神秘道具");
}

TEST(ShopLookups, PickThePackThatFitsAnAmount) {
    EXPECT_EQ(getMoneyIcon(1, false), getShopIcon(GoodsName{2}));
    EXPECT_EQ(getMoneyIcon(1, true), getShopIcon(GoodsName{3}));
    // Without the flag the pack grows with the amount: 1 gives pack 2, 999999 gives 3 and 1000000
    // gives 4.
    EXPECT_EQ(getMoneyIcon(999999, false), getShopIcon(GoodsName{3}));
    EXPECT_EQ(getMoneyIcon(1000000, false), getShopIcon(GoodsName{4}));
    EXPECT_EQ(getInviteCharge(100001, 0, true), GoodsName{3});
    EXPECT_EQ(getInviteCharge(0, 99000000, true), GoodsName{7});
}

TEST(Deployment, ABadFileChangesNothing) {
    overrideServerHosts("kept");
    const std::string pin = R"("ATTACHED_GAME_PINS": [{"id": 1, "version": 2, "sha256": ")";
    // The third text has a good SERVER_HOST beside an unknown key, so one bad key must keep the
    // good one from being applied. The two digests miss in different ways: 63 digits are one too
    // few, and the other has 64 characters but ends in g, which is no hex digit.
    for (const std::string& text : {
             std::string("{"),
             std::string("[]"),
             std::string(R"({"SERVER_HOST": "a", "SERVR_HOST": "b"})"),
             std::string(R"({"SERVER_HOST": 5})"),
             std::string(R"({"SCRAMBLE_MASK": 256})"),
             std::string(R"({"SCRAMBLE_MASK": "90"})"),
             std::string(R"({"LEGAL_NOTICE": ["one", 2]})"),
             "{" + pin + std::string(63, 'a') + R"("}]})",
             "{" + pin + std::string(63, 'a') + R"(g"}]})",
         }) {
        // A value returned from parseDeployment means that the text was refused; success returns
        // none.
        EXPECT_TRUE(parseDeployment(text).has_value()) << text;
        EXPECT_EQ(deployment().serverHost, "kept") << text;
    }
}

TEST(Deployment, AFileSetsWhatItNamesAndLeavesTheRestAtTheDefault) {
    ASSERT_FALSE(parseDeployment(R"({"SERVER_HOST": "https://example.com:8443/", "SCRAMBLE_MASK": 255,
        "ATTACHED_GAME_PINS": [{"id": 1, "version": 2, "sha256": ")" +
                                 std::string(64, 'A') + R"("}]})"));
    // The slash at the end is dropped, and updateHost, which the text does not name, follows
    // serverHost.
    EXPECT_EQ(deployment().serverHost, "https://example.com:8443");
    EXPECT_EQ(deployment().updateHost, deployment().serverHost);
    EXPECT_EQ(deployment().scrambleMask, 255);
    EXPECT_EQ(deployment().qqGroupNumber, "暂无");
    // The digest was given in capitals and is found in lower case.
    EXPECT_EQ(deployment().findPin(1, 2), std::string(64, 'a'));
    EXPECT_EQ(deployment().findPin(1, 3), std::nullopt);
    setDeployment({});
}

}  // namespace
