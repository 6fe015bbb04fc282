/*
 * Feeds hand-built tournament configurations, past records and round progress into a tournament
 * model and checks what its getters give back. The fixture holds a model and one template
 * configuration. A test edits the template first and hands it over afterwards, because the model
 * is given a copy. The player's id, beans and tickets live in shared models reached through
 * model<T>(), so the test that depends on a balance sets it before it asks.
 */
#include "Match/Model/CompetitionModel.h"

#include <gmock/gmock.h>

#include "App/Config/Props.h"
#include "App/Framework/AppModel.h"
#include "App/Model/UserModel.h"
#include "Shop/Model/PropModel.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

constexpr int kMatchId = 7;
constexpr int kWeeklyTicket = 3001;

QYPROPINFO prop(PropType type, int id, int num, const std::string& name = "") {
    QYPROPINFO info;
    info.type = type;
    info.id = id;
    info.num = num;
    info.name = name;
    return info;
}

QYPROPINFO beans(int num) {
    return prop(PropType::Counted, PropId::Beans, num);
}

QYPROPINFO ticket(int num) {
    return prop(PropType::Ticket, kWeeklyTicket, num, "门票");
}

QYPROPINFO phone() {
    return prop(PropType::Described, 0, 1, "手机");
}

class CompetitionModelTest : public testing::Test {
protected:
    CompetitionModelTest() {
        model<UserModel>().setMyUserId(1);
        match.matchid = kMatchId;
        // The hall list lets this play type through, so the template is listed unless a test
        // changes it.
        match.roominfo.playtype = PLAY_TYPE::ChangSha;
    }

    // Hands over the template as it stands at this moment; later changes to match do not reach the
    // model. The list goes in before the id that is looked up in it.
    void join() {
        competition.setCompetitionCfg({match});
        competition.setCurCompetitionId(kMatchId);
    }

    // Passes the model's own schedule back to its row builder and keeps the round and game number
    // of each row, so a whole table fits in one matcher.
    std::vector<std::pair<int, int>> scheduleRows() const {
        std::vector<std::pair<int, int>> rows;
        for (const auto& row : competition.getProcessCfgsBySchedule(competition.getProcessSchedule())) {
            rows.emplace_back(row.processid, row.playedGames);
        }
        return rows;
    }

    CompetitionModel competition;
    QYCOMPETITIONCFG match;
};

}  // namespace

TEST_F(CompetitionModelTest, TheHallOfANewPlayerListsOnlyChangShaTournamentsWithoutRealPrizes) {
    QYCOMPETITIONCFG twoPlayer = match;
    twoPlayer.matchid = 8;
    twoPlayer.roominfo.playtype = PLAY_TYPE::TwoPlayer;
    QYCOMPETITIONCFG realPrize = match;
    realPrize.matchid = 9;
    // Two places with three groups of prizes each. The phone belongs to the second place, so
    // looking at the winner's prizes alone would miss it.
    realPrize.reward = {{{beans(1)}, {}, {}}, {{}, {}, {phone()}}};
    competition.setCompetitionCfg({twoPlayer, realPrize, match});

    ASSERT_EQ(competition.getCompetitionCfg().size(), 1u);
    EXPECT_EQ(competition.getCompetitionCfg()[0].matchid, kMatchId);
    // Tournament 9 is kept off the list but still found by its id. The two-player one is not kept
    // at all, so asking for 8 gives a configuration whose id is 0.
    EXPECT_EQ(competition.getCompetitionCfgById(9).matchid, 9);
    EXPECT_EQ(competition.getCompetitionCfgById(8).matchid, 0);
}

TEST_F(CompetitionModelTest, CountsPlacesFromOne) {
    match.reward = {{{beans(9)}, {ticket(1)}, {phone()}}, {{beans(5)}, {}, {}}};
    join();

    EXPECT_EQ(competition.getRewardPropsByRank(1).size(), 3u);
    EXPECT_EQ(competition.getRewardByRank(2).props.at(0).num, 5);
    // There are two places, so 0 and 3 lie just outside either end and give an empty reward.
    EXPECT_TRUE(competition.getRewardByRank(0).empty());
    EXPECT_TRUE(competition.getRewardByRank(3).empty());
    // Prizes are added up over the places: three for the first and one for the second. For place
    // 5, which is past the end, the count behind it is 0 and not negative.
    EXPECT_EQ(competition.getTotalNumsReward(kMatchId), 4);
    EXPECT_EQ(competition.getBehindRewardNums(kMatchId, 1), 1);
    EXPECT_EQ(competition.getBehindRewardNums(kMatchId, 5), 0);
}

TEST_F(CompetitionModelTest, WritesPrizesInBothForms) {
    const QYCOMPETITIONCOSTCFG prize{{beans(20000)}, {ticket(1), ticket(2)}, {phone()}};
    const std::string name = config::getPropName(PropId::Beans);
    // The long form separates the prizes, gives each a count and shortens 20000 to 2万. The short
    // form keeps 20000 in full and leaves out the count of a ticket or phone that comes once.
    EXPECT_EQ(CompetitionModel::getConditionDes(prize, true), name + " x2万  门票 x1  门票 x2  手机 x1");
    EXPECT_EQ(CompetitionModel::getConditionDes(prize, false), name + " x20000门票门票 x2手机");
    EXPECT_EQ(CompetitionModel::getConditionDes({}, true), "");
}

TEST_F(CompetitionModelTest, EntryNeedsTheLeastBeansAndTheTicketsButNotTheFee) {
    match.condition.money = 1000;
    // The fee is far above the 1000 beans of the admitted case, so a check that included it would
    // refuse that player.
    match.cost = {{beans(50000)}, {ticket(2)}, {}};
    join();

    struct Case {
        Money beans;
        int tickets;
        bool admitted;
    };
    // The first case sits exactly on both limits; each of the others misses one limit by one.
    for (const Case& c : {Case{1000, 2, true}, Case{999, 2, false}, Case{1000, 1, false}}) {
        model<UserModel>().updateMyMoney(c.beans);
        model<PropModel>().setPropInfos({ticket(c.tickets)});
        EXPECT_EQ(competition.entrySatisfy(kMatchId), c.admitted) << c.beans << " beans, " << c.tickets << " tickets";
    }
}

TEST_F(CompetitionModelTest, TheBestRewardHeadsAPastTournament) {
    std::vector<QYCOMPETITIONRECORD> records(3);
    records[1].rewarddata = {beans(300), phone()};
    records[2].rewarddata = {beans(5000)};
    competition.setMilitary(records);

    const auto& rows = competition.getMilitary();
    const std::string name = config::getPropName(PropId::Beans);
    EXPECT_EQ(rows[0].awardText, "无奖励");
    // The phone takes the head although the beans come first in the data, and the beans move to
    // the other awards.
    EXPECT_EQ(rows[1].awardText, "手机 x1");
    EXPECT_THAT(rows[1].otherAwards, ElementsAre(name + " x300"));
    EXPECT_EQ(rows[2].awardText, name + " x5000") << "beans have no description, so their name stands in";
}

TEST_F(CompetitionModelTest, TheScheduleShowsTheLastGameAndTheNext) {
    // Round 3 is configured ahead of round 2, while play below goes from 2 to 3.
    match.processcfg = {{.processid = 3, .games = 2}, {.processid = 2, .games = 4}};
    join();

    competition.setProcessSchedule({.processid = 2, .games = 3, .playing = true});
    EXPECT_THAT(scheduleRows(), IsEmpty());
    competition.setProcessSchedule({.processid = 3, .games = 1, .riseinrank = true});
    // The 3 comes from the report on round 2 just before, so the order of these calls matters: the
    // model remembers the last game across the change of round.
    EXPECT_EQ(competition.getCurProcessCfg().playedGames, 3);
    EXPECT_THAT(scheduleRows(), ElementsAre(Pair(2, 3), Pair(3, 1)));

    // Between games, round 2 is shown with its 4 configured games instead of the 3 last reported.
    competition.setCompetitionBoardInfo({kMatchId, COMPETE_STATUS::BetweenGames});
    EXPECT_THAT(scheduleRows(), ElementsAre(Pair(2, 4), Pair(3, 1)));
    // Within a round the row before is simply the previous game, here 1 before 2.
    competition.setProcessSchedule({.processid = 3, .games = 2});
    EXPECT_THAT(scheduleRows(), ElementsAre(Pair(3, 1), Pair(3, 2)));
}
