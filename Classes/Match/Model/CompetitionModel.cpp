/*
 * Stores what is known of the tournaments and answers questions about fees, prizes, ranks and
 * stages. The current tournament is kept as an id and looked up in the list on every call, so the
 * getters for prizes and stages give empty results until both the list and the id are set. Lookups
 * return copies, which callers may change without touching the model. Past results get their award
 * texts when they are stored.
 */
#include "Match/Model/CompetitionModel.h"

#include "App/Config/Props.h"
#include "App/Framework/AppModel.h"
#include "App/Model/Profile.h"
#include "App/Model/UserModel.h"
#include "App/Util/NumberText.h"
#include "Engine/Core/Format.h"
#include "Shop/Model/PropModel.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace {

using PropList = CompetitionModel::PropList;

// An id that is not in the list costs 0. If it is listed twice, only the first entry counts.
Money amountOf(const PropList& cost, int id) {
    const auto found = std::ranges::find(cost, id, &QYPROPINFO::id);
    return found != cost.end() ? static_cast<Money>(found->num) : 0;
}

// One held entry must cover the whole count: two entries of 2 do not cover a need for 3.
bool isCovered(const PropList& held, const QYPROPINFO& required) {
    return std::ranges::any_of(
        held, [&required](const QYPROPINFO& prop) { return prop.id == required.id && prop.num >= required.num; });
}

std::string countText(int count, bool display) {
    return " x" + (display ? util::getCalculateMoney(static_cast<Money>(count), UNIT_TYPE::Auto, true)
                           : std::to_string(count));
}

std::string describeProps(const PropList& props, bool display) {
    std::string text;
    for (const QYPROPINFO& prop : props) {
        text += config::getPropName(prop.id) + countText(prop.num, display);
        if (display) text += "  ";
    }
    return text;
}

// Tickets and goods bring their own names, and the compact form leaves out a count of one.
std::string describeNamed(const PropList& items, bool display) {
    // A single ticket shows its count in the display form, but only its name in the compact one;
    // from two on, both show the count.
    const int leastCountShown = display ? 1 : 2;
    std::string text;
    for (const QYPROPINFO& item : items) {
        // Compares addresses, so an item equal to the first still gets its gap. Gaps stand between
        // items here, not after each one as in describeProps.
        if (display && &item != &items.front()) text += "  ";
        text += item.name;
        if (item.num >= leastCountShown) text += countText(item.num, display);
    }
    return text;
}

std::string headlineName(const QYPROPINFO& reward) {
    if (reward.type != PropType::Counted) return reward.name;
    // Counted props are headed by their content text, with the name as the fallback when that is
    // empty.
    const QYPROPINFO prop = model<PropModel>().getPropInfo(reward.id);
    return prop.content.empty() ? prop.name : prop.content;
}

std::string listedName(const QYPROPINFO& reward) {
    return reward.type == PropType::Described ? reward.name : model<PropModel>().getPropInfo(reward.id).name;
}

// The first reward of the highest kind heads the row; the others go into its drop-down.
void writeAwardTexts(QYCOMPETITIONRECORD& record) {
    if (record.rewarddata.empty()) {
        record.awardText = "无奖励";
        return;
    }
    // The chosen reward is recognised below by its address, so a second reward with the same
    // values is still listed among the others.
    const QYPROPINFO& best = *std::ranges::max_element(record.rewarddata, {}, &QYPROPINFO::type);
    for (const QYPROPINFO& reward : record.rewarddata) {
        const std::string count = engine::format(" x%d", reward.num);
        if (&reward == &best) {
            record.awardText = headlineName(reward) + count;
        } else {
            // This appends, so a record may pass through here only once.
            record.otherAwards.push_back(listedName(reward) + count);
        }
    }
}

// Takes the stage by value, so the tournament's own stage keeps its number of played games.
QYPROCESSCONFIG atGame(QYPROCESSCONFIG stage, int game) {
    stage.playedGames = game;
    return stage;
}

}  // namespace

void CompetitionModel::reset() {
    m_competitions.clear();
    // Also puts the current id back to kNoCompetition, so the lookups for the current tournament
    // give empty records again.
    m_live = {};
    m_military.clear();
}

void CompetitionModel::setCompetitionCfg(std::vector<QYCOMPETITIONCFG> competitions) {
    m_competitions = std::move(competitions);
    // A tournament dropped here counts as an unknown id in later lookups.
    std::erase_if(m_competitions, [](const QYCOMPETITIONCFG& competition) {
        return competition.roominfo.playtype != PLAY_TYPE::ChangSha;
    });
}

std::vector<QYCOMPETITIONCFG> CompetitionModel::getCompetitionCfg() const {
    std::vector<QYCOMPETITIONCFG> shown = m_competitions;
    // Filters a copy on every call, so a change of the setting shows at the next call, and a
    // hidden tournament can still be found by its id.
    if (!profile::isMobileFeeEnabled()) {
        std::erase_if(shown, [](const QYCOMPETITIONCFG& competition) { return getHasRealAward(competition); });
    }
    return shown;
}

QYCOMPETITIONCFG CompetitionModel::getCompetitionCfgById(int id) const {
    const auto found = std::ranges::find(m_competitions, id, &QYCOMPETITIONCFG::matchid);
    return found != m_competitions.end() ? *found : QYCOMPETITIONCFG{};
}

QYCOMPETITIONCFG CompetitionModel::getCurCompetitionCfg() const {
    return m_live.competitionId == kNoCompetition ? QYCOMPETITIONCFG{} : getCompetitionCfgById(m_live.competitionId);
}

bool CompetitionModel::getHasRealAward() const {
    return std::ranges::any_of(m_competitions,
                               [](const QYCOMPETITIONCFG& competition) { return getHasRealAward(competition); });
}

bool CompetitionModel::getHasRealAward(const QYCOMPETITIONCFG& competition) {
    return std::ranges::any_of(competition.reward,
                               [](const QYCOMPETITIONCOSTCFG& prize) { return !prize.goods.empty(); });
}

QYCOMPETITIONCOSTCFG CompetitionModel::getRewardByRank(int place) const {
    const std::vector<QYCOMPETITIONCOSTCFG> prizes = getCurCompetitionCfg().reward;
    // With three prizes, place 1 reads index 0 and place 3 reads index 2, while 0 and 4 give an
    // empty prize.
    if (place < 1 || place > std::ssize(prizes)) return {};
    return prizes[static_cast<std::size_t>(place - 1)];
}

PropList CompetitionModel::getRewardPropsByRank(int place) const {
    const QYCOMPETITIONCOSTCFG prize = getRewardByRank(place);
    // Joins the three kinds into one list in the order props, tickets, goods.
    PropList items = prize.props;
    items.insert(items.end(), prize.tickets.begin(), prize.tickets.end());
    items.insert(items.end(), prize.goods.begin(), prize.goods.end());
    return items;
}

int CompetitionModel::getBehindRewardNums(int id, int place) const {
    const std::vector<QYCOMPETITIONCOSTCFG> prizes = getCompetitionCfgById(id).reward;
    std::size_t items = 0;
    // Places count from 1 and indexes from 0, so starting at the index `place` skips the prizes up
    // to that place. With five prizes, place 2 adds up indexes 2 to 4, which are places 3 to 5. A
    // negative place counts as 0, which takes in all prizes.
    for (auto i = static_cast<std::size_t>(std::max(place, 0)); i < prizes.size(); ++i) items += prizes[i].size();
    return static_cast<int>(items);
}

std::string CompetitionModel::getConditionDes(const QYCOMPETITIONCOSTCFG& entry, bool display) {
    std::string text = describeProps(entry.props, display) + describeNamed(entry.tickets, display);
    // The props already end in a gap, but the tickets do not, so the one before the goods is added
    // here.
    if (display && !entry.tickets.empty()) text += "  ";
    return text + describeNamed(entry.goods, display);
}

bool CompetitionModel::entrySatisfy(int id) const {
    const QYCOMPETITIONCFG competition = getCompetitionCfgById(id);
    const QYDISPLAYEDINFO me = model<UserModel>().getMyDisplayedInfo();
    // The money in the condition is a minimum to hold and is separate from the cost. Coins are
    // compared here because entryPropSatisfy passes over them.
    return me.money >= static_cast<Money>(competition.condition.money) &&
           me.coin >= getCoinOfMatch(competition.cost.props) &&
           entryTicketSatisfy(model<PropModel>().getTicketInfos(), competition.cost.tickets) &&
           entryPropSatisfy(model<PropModel>().getPropInfos(), competition.cost.props);
}

Money CompetitionModel::getMoneyOfMatch(const PropList& cost) {
    return amountOf(cost, PropId::Beans);
}

Money CompetitionModel::getCoinOfMatch(const PropList& cost) {
    return amountOf(cost, PropId::Coins);
}

bool CompetitionModel::entryPropSatisfy(const PropList& held, const PropList& required) {
    // Each requirement is compared with the holdings by itself, and an empty list of requirements
    // is satisfied.
    return std::ranges::all_of(required, [&held](const QYPROPINFO& prop) {
        return prop.id == PropId::Beans || prop.id == PropId::Coins || isCovered(held, prop);
    });
}

bool CompetitionModel::entryTicketSatisfy(const PropList& held, const PropList& required) {
    return std::ranges::all_of(required, [&held](const QYPROPINFO& ticket) { return isCovered(held, ticket); });
}

void CompetitionModel::setRankInfo(std::vector<QYCOMPETITIONRANKINFO> rows) {
    // The sort is stable, so players who share a rank stay in the order in which they were
    // received.
    std::ranges::stable_sort(rows, {}, &QYCOMPETITIONRANKINFO::rank);
    m_live.ranks = std::move(rows);
}

QYCOMPETITIONRANKINFO CompetitionModel::getMyRankInfo() const {
    // Searches from the end, so a player listed at ranks 3 and 7 gets the row of rank 7.
    // getCompeteScore searches from the front and would take the row of rank 3.
    const auto lastFirst = m_live.ranks | std::views::reverse;
    const auto found = std::ranges::find(lastFirst, model<UserModel>().getMyUserId(), &QYCOMPETITIONRANKINFO::userid);
    return found != lastFirst.end() ? *found : QYCOMPETITIONRANKINFO{};
}

int CompetitionModel::getCompeteScore(UserId userId) const {
    const auto found = std::ranges::find(m_live.ranks, userId, &QYCOMPETITIONRANKINFO::userid);
    // An unlisted player gets 0, which looks the same as a real score of 0.
    return found != m_live.ranks.end() ? found->score : 0;
}

QYCOMPETITIONRESULT CompetitionModel::getCompetitionResult() const {
    QYCOMPETITIONRESULT result = m_live.result;
    for (QYPROPINFO& reward : result.rewards) {
        if (reward.type != PropType::Ticket) continue;
        // The looked-up record replaces the whole reward, including its count, so the count won is
        // saved and put back. For 2 tickets won, the result still says 2 if the player's record
        // says 5. The stored result stays as it was.
        const int count = reward.num;
        reward = model<PropModel>().getPropInfo(reward.id);
        reward.num = count;
    }
    return result;
}

void CompetitionModel::setProcessSchedule(const QYPROCESSSCHEDULE& notice) {
    // A notice fills either the playing pair or the waiting pair and leaves the other as it was.
    // After a notice for playing game 2 and one for waiting for game 3, the schedule holds both,
    // and getProcessCfgsBySchedule can show them together.
    QYPROCESSSCHEDULE& schedule = m_live.schedule;
    (notice.playing ? schedule.processid : schedule.waitProcessid) = notice.processid;
    (notice.playing ? schedule.games : schedule.waitGames) = notice.games;
    schedule.riseinrank = notice.riseinrank;
    schedule.playing = notice.playing;
}

QYPROCESSCONFIG CompetitionModel::getCurProcessCfg() const {
    const std::vector<QYPROCESSCONFIG> stages = getCurCompetitionCfg().processcfg;
    const auto found = std::ranges::find(stages, m_live.schedule.processid, &QYPROCESSCONFIG::processid);
    return found != stages.end() ? atGame(*found, m_live.schedule.games) : QYPROCESSCONFIG{};
}

std::vector<QYPROCESSCONFIG> CompetitionModel::getProcessCfgsBySchedule(const QYPROCESSSCHEDULE& schedule) const {
    // Without a game to come there are no rows at all, not even for the game just played.
    if (schedule.waitGames <= 0) return {};

    // A player who comes back between games never heard of the last game, so it is worked out from the next.
    const bool cameBack = m_live.board.competeStatus == COMPETE_STATUS::BetweenGames;
    std::vector<QYPROCESSCONFIG> rows;
    for (const QYPROCESSCONFIG& stage : getCurCompetitionCfg().processcfg) {
        const bool isNext = stage.processid == schedule.waitProcessid;
        if (isNext) rows.push_back(atGame(stage, schedule.waitGames));

        if (!cameBack) {
            if (stage.processid == schedule.processid) rows.push_back(atGame(stage, schedule.games));
        } else if (schedule.riseinrank) {
            // After a rise, the last game was the final one of the stage before. Waiting for stage
            // 3 gives stage 2 with all its games played, which relies on stage ids that follow
            // each other without gaps.
            if (stage.processid == schedule.waitProcessid - 1) rows.push_back(atGame(stage, stage.games));
        } else if (isNext) {
            // Without a rise the last game belongs to the same stage: waiting for game 3 gives
            // game 2.
            rows.push_back(atGame(stage, schedule.waitGames - 1));
        }
    }
    // The next game may have been added before the one just played, so the rows are put in order
    // by stage and then by game: stage 2 game 3 and stage 2 game 2 change places.
    std::ranges::sort(rows, {}, [](const QYPROCESSCONFIG& row) { return std::pair{row.processid, row.playedGames}; });
    return rows;
}

void CompetitionModel::setMilitary(std::vector<QYCOMPETITIONRECORD> records) {
    // The new records replace the old ones before the texts are written, so the texts are added
    // once to each set.
    m_military = std::move(records);
    arrangeMilitary();
}

void CompetitionModel::arrangeMilitary() {
    std::ranges::for_each(m_military, writeAwardTexts);
}
