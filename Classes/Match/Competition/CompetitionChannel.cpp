#include "Match/Competition/CompetitionChannel.h"

#include "App/Framework/App.h"
#include "App/Framework/AppModel.h"
#include "App/Model/UserModel.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Socket/Services/CompetitionService.h"

void CompetitionChannel::attach() {
    app->competitionService->setDelegate(this);
}

void CompetitionChannel::detach() {
    if (app->competitionService) app->competitionService->setDelegate(nullptr);
    m_game.removeAllEventListeners();
}

void CompetitionChannel::DoJoinCompetitionGame(int competitionId) {
    engine::log("CompetitionChannel::DoJoinCompetitionGame >>> nCompetitionId=%d", competitionId);
    app->competitionService->SendJoinCompetition(model<UserModel>().getMyUserId(), competitionId);
}

void CompetitionChannel::OnACKJoinCompete(const ACKJoinCompete& message) {
    engine::log("CompetitionChannel::OnACKJoinCompete >>> competitionid=%d", message.cid());
    m_game.join(message.resultid(), message.cid());
}

void CompetitionChannel::OnACKLeaveCompete(const ACKLeaveCompete& message) {
    engine::log("CompetitionChannel::OnACKLeaveCompete >>> resultid=%d", message.resultid());
    m_game.leave(message.resultid());
}

void CompetitionChannel::OnACKQuitCompete(const ACKQuitCompete& message) {
    engine::log("CompetitionChannel::OnACKQuitCompete >>> resultid=%d", message.resultid());
    m_game.quit(message.resultid());
}

void CompetitionChannel::OnNTFPlayersChg(const NTFPlayersChg& message) {
    engine::log("CompetitionChannel::OnNTFPlayersChg >>> currnum=%d", message.currnum());
    m_game.dealCurPlayerNum(message.currnum());
}

void CompetitionChannel::OnNTFPlayingTables(const NTFPlayingTables& message) {
    engine::log("CompetitionChannel::OnNTFPlayingTables >>> curnum=%d", message.currnum());
    m_game.dealCurPlayingTableNum(message.currnum());
}

void CompetitionChannel::OnNTFRankInfo(const NTFRankInfo& message) {
    engine::log("CompetitionChannel::OnNTFRankInfo >>> ");
    std::vector<QYCOMPETITIONRANKINFO> rows;
    for (const auto& item : message.items()) {
        const QYCOMPETITIONRANKINFO row{.rank = item.rank(),
                                        .nick = item.uinfo().nick(),
                                        .score = item.score(),
                                        .userid = static_cast<UserId>(item.userid())};
        engine::log("userid=%llu rank=%d nick=%s score=%d", row.userid, row.rank, row.nick, row.score);
        rows.push_back(row);
    }
    m_game.dealCompetitionRank(rows);
}

void CompetitionChannel::OnNTFCompeteSchedule(const NTFCompeteSchedule& message) {
    engine::log("CompetitionChannel::OnNTFCompeteSchedule >>> processid=%d games=%d riseinrank=%d playing=%d",
                message.processid(), message.games(), message.riseinrank(), message.playing());
    m_game.dealCompetitionSchedule({.processid = message.processid(),
                                    .games = message.games(),
                                    .riseinrank = message.riseinrank() != 0,
                                    .playing = message.playing() != 0});
}

void CompetitionChannel::OnNTFCompeteResult(const NTFCompeteResult& message) {
    QYCOMPETITIONRESULT result{.userid = static_cast<UserId>(message.userid()),
                               .rank = message.rank(),
                               .score = message.score(),
                               .type = COMPETE_RESULT{message.type()},
                               .bust = message.bust() != 0};
    engine::log("CompetitionChannel::OnNTFCompeteResult >>> userid=%llu rank=%d score=%d type=%d bust=%d",
                result.userid, result.rank, result.score, message.type(), message.bust());
    for (const auto& prop : message.rewards()) {
        engine::log("propid=%d num=%d type=%d", prop.propid(), prop.propnum(), prop.type());
        result.rewards.push_back({.id = prop.propid(), .num = prop.propnum(), .type = PropType{prop.type()}});
    }
    m_game.dealCompetitionResult(result);
}

void CompetitionChannel::OnNTFCompeteBoardInfo(const NTFCompeteBoardInfo& message) {
    engine::log("CompetitionChannel::OnNTFCompeteBoardInfo >>> ncompetitionId=%d status=%d playtype=%d totalnum=%d",
                message.cid(), message.competestatus(), message.playtype(), message.totalnum());
    m_game.dealCompetitionBoardInfo({.cid = message.cid(),
                                     .competeStatus = COMPETE_STATUS{message.competestatus()},
                                     .playtype = PLAY_TYPE{message.playtype()},
                                     .totalnum = message.totalnum()});
}
