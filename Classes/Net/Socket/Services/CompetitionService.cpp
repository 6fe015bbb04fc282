/*
 * Connects the tournament messages to the delegate and builds the requests to join, leave and
 * quit. An answer is delivered only while its request is owed one on the current line, whereas
 * notices need no request.
 */
#include "Net/Socket/Services/CompetitionService.h"

#include "Net/Socket/Protocol/commonProtocol.pb.h"

void CompetitionService::ConfigureMsgs() {
    // After a single join, the first ACKJoinCompete takes the count from 1 to 0, and a second one
    // is logged and dropped.
    RouteAnswer(MsgId::ACKJoinCompete, MsgId::REQJoinCompete, &Delegate::OnACKJoinCompete);
    RouteAnswer(MsgId::ACKLeaveCompete, MsgId::REQLeaveCompete, &Delegate::OnACKLeaveCompete);
    Route(MsgId::NTFPlayersChg, &Delegate::OnNTFPlayersChg);
    Route(MsgId::NTFRankInfo, &Delegate::OnNTFRankInfo);
    RouteAnswer(MsgId::ACKQuitCompete, MsgId::REQQuitCompete, &Delegate::OnACKQuitCompete);
    Route(MsgId::NTFCompeteSchedule, &Delegate::OnNTFCompeteSchedule);
    Route(MsgId::NTFCompeteResult, &Delegate::OnNTFCompeteResult);
    Route(MsgId::NTFCompeteBoardInfo, &Delegate::OnNTFCompeteBoardInfo);
    Route(MsgId::NTFPlayingTables, &Delegate::OnNTFPlayingTables);
}

void CompetitionService::SendJoinCompetition(UserId userId, int competitionId) {
    REQJoinCompete request;
    request.set_userid(static_cast<std::int64_t>(userId));
    request.set_cid(competitionId);
    SendMsg(&request, MsgId::REQJoinCompete);
}

void CompetitionService::SendLeaveCompetition() {
    // The frame is a header alone and names no tournament.
    SendMsg(nullptr, MsgId::REQLeaveCompete);
}

void CompetitionService::SendQuitCompetition() {
    SendMsg(nullptr, MsgId::REQQuitCompete);
}
