/*
 * Checks how the private-room models bring together data that arrives apart: rule values with
 * their configurations, and the scores of a hand with the players of the chosen record.
 */
#include <gmock/gmock.h>

#include "App/Framework/AppModel.h"
#include "App/Model/UserModel.h"
#include "Match/Model/PrivyModel.h"
#include "Match/Model/PrivyRecordModel.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QYRULECONFIG rule(int id, const std::string& optionName) {
    QYRULECONFIG config;
    config.ruleid = id;
    config.options = {{1, optionName}};
    return config;
}

}  // namespace

TEST(PrivyModel, PairsRuleValuesWithTheRulesThatAreKnown) {
    PrivyModel privy;
    // Rule 7 has no value and value 1 has no configured rule, so both drop out and rule 5, known
    // on both sides, remains.
    privy.setPlayConfig({0, PLAY_TYPE::ChangSha, {rule(7, "unset"), rule(5, "birds")}});
    privy.setRuleData({{1, 2}, {5, 1}});

    const auto rules = privy.getCustomRuleData();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].ruleid, 5);
    EXPECT_EQ(rules[0].value, 1);
    EXPECT_EQ(rules[0].options.at(0).name, "birds");
}

TEST(PrivyRecordModel, PutsTheOwnColumnFirstAndFillsMissingScores) {
    model<UserModel>().setMyUserId(30);
    PrivyRecordModel records;
    records.updateRecordList({{"r1", "123456", "", {{10, "a"}, {20, "b"}, {30, "me"}, {40, "d"}}}});
    // The list is filled, but without a chosen record there are no names.
    EXPECT_THAT(records.getNameList(), IsEmpty());

    records.setCurRecordId("r1");
    EXPECT_THAT(records.getNameList(), ElementsAre("me", "a", "b", "d"));
    // The ids keep the order of the record; the names and scores do not.
    EXPECT_THAT(records.getUserIdList(), ElementsAre(10, 20, 30, 40));
    // The own score, third in the record, moves to the front. With just {1, 2} given, the third
    // and fourth scores count as 0.
    EXPECT_THAT(records.getDetailScoreList({"", {1, 2, 3, -6}}), ElementsAre(3, 1, 2, -6));
    EXPECT_THAT(records.getDetailScoreList({"", {1, 2}}), ElementsAre(0, 1, 2, 0));
}
