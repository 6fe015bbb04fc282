/*
 * Passes tournament messages between the server and the tournament session. A request to join goes
 * out through the socket service; answers and notices come back as callbacks, which copy the
 * protobuf fields into plain records for m_game. attach makes this object the service's delegate,
 * so it must run before a callback can arrive, and detach ends that. The answers to join, leave
 * and quit are handed on whatever their result, while notices pass a check first: a board notice
 * by its own fields, the others by the current tournament id in CompetitionModel.
 */
#include "Match/Competition/CompetitionChannel.h"

#include "App/Framework/App.h"
#include "App/Framework/AppModel.h"
#include "App/Model/UserModel.h"
#include "Match/Model/CompetitionModel.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Socket/Services/CompetitionService.h"

namespace {

// The notices of a tournament under way mean nothing to a player who is in none: who has not asked to join one nor
// been brought back to one, or who has left it since. Only a board notice brings a player into a tournament unasked.
bool isInTournament(const char* operation) {
    // CompetitionController sets this id before it sends the request to join, so a notice that
    // overtakes the server's answer still passes.
    if (model<CompetitionModel>().getCurCompetitionId() != kNoCompetition) return true;
    engine::log("CompetitionChannel::%s >>> in no tournament, dropped", operation);
    return false;
}

// A board cannot set up a tournament that no id names, or whose tables play rules that no tournament table plays. What
// it leaves out reads as its default.
bool namesATournament(const NTFCompeteBoardInfo& message) {
    // An enum built from a raw number may hold a value that has no enumerator, so the rules are
    // compared with the two that tournament tables play. An id of 0 passes and -1 does not.
    const PLAY_TYPE rules{message.playtype()};
    if (message.cid() >= 0 && (rules == PLAY_TYPE::ChangSha || rules == PLAY_TYPE::TwoPlayer)) return true;
    engine::log("CompetitionChannel::OnNTFCompeteBoardInfo >>> cid=%d playtype=%d, dropped", message.cid(),
                message.playtype());
    return false;
}

}  // namespace

void CompetitionChannel::attach() {
    app->competitionService->setDelegate(this);
}

void CompetitionChannel::detach() {
    // The service may already be gone by now, so its pointer is checked here, unlike in attach,
    // which needs a live service. The listeners of m_game are removed in either case.
    if (app->competitionService) app->competitionService->setDelegate(nullptr);
    m_game.removeAllEventListeners();
}

void CompetitionChannel::DoJoinCompetitionGame(int competitionId) {
    engine::log("CompetitionChannel::DoJoinCompetitionGame >>> nCompetitionId=%d", competitionId);
    // Only sends the request; the outcome arrives later in OnACKJoinCompete.
    app->competitionService->SendJoinCompetition(model<UserModel>().getMyUserId(), competitionId);
}

void CompetitionChannel::OnACKJoinCompete(const ACKJoinCompete& message) {
    engine::log("CompetitionChannel::OnACKJoinCompete >>> competitionid=%d", message.cid());
    // There is no check for a current tournament here, and the result code goes along with the id,
    // so the session also learns of a refusal.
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
    if (!isInTournament("OnNTFPlayersChg")) return;
    engine::log("CompetitionChannel::OnNTFPlayersChg >>> currnum=%d", message.currnum());
    m_game.dealCurPlayerNum(message.currnum());
}

void CompetitionChannel::OnNTFPlayingTables(const NTFPlayingTables& message) {
    if (!isInTournament("OnNTFPlayingTables")) return;
    engine::log("CompetitionChannel::OnNTFPlayingTables >>> curnum=%d", message.currnum());
    m_game.dealCurPlayingTableNum(message.currnum());
}

void CompetitionChannel::OnNTFRankInfo(const NTFRankInfo& message) {
    if (!isInTournament("OnNTFRankInfo")) return;
    engine::log("CompetitionChannel::OnNTFRankInfo >>> ");
    std::vector<QYCOMPETITIONRANKINFO> rows;
    // The rows keep the order of the message; the rank is taken from each item and not from its
    // place in the list.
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
    if (!isInTournament("OnNTFCompeteSchedule")) return;
    engine::log("CompetitionChannel::OnNTFCompeteSchedule >>> processid=%d games=%d riseinrank=%d playing=%d",
                message.processid(), message.games(), message.riseinrank(), message.playing());
    // The two flags arrive as numbers, and a nonzero one counts as true, so a riseinrank of 2
    // reads as true.
    m_game.dealCompetitionSchedule({.processid = message.processid(),
                                    .games = message.games(),
                                    .riseinrank = message.riseinrank() != 0,
                                    .playing = message.playing() != 0});
}

void CompetitionChannel::OnNTFCompeteResult(const NTFCompeteResult& message) {
    if (!isInTournament("OnNTFCompeteResult")) return;
    // Not const, as the rewards are appended one by one below; the record goes to the session only
    // when it is complete.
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
    if (!namesATournament(message)) return;
    engine::log("CompetitionChannel::OnNTFCompeteBoardInfo >>> ncompetitionId=%d status=%d playtype=%d totalnum=%d",
                message.cid(), message.competestatus(), message.playtype(), message.totalnum());
    m_game.dealCompetitionBoardInfo({.cid = message.cid(),
                                     .competeStatus = COMPETE_STATUS{message.competestatus()},
                                     .playtype = PLAY_TYPE{message.playtype()},
                                     .totalnum = message.totalnum()});
}
