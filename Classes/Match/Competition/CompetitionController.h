#pragma once

#include "App/Framework/Controller.h"
#include "Shared/Records/RequestMode.h"

struct CompetitionCfgResult;
struct CompetitionRecordResult;
struct ParticipantInfoEnterResult;
struct ParticipantInfoResult;

// Fetches the tournaments, the player's record and the address for prizes, signs the player up, and leads from the hall
// to the tournament hall, to the table and back.
class CompetitionController : public Controller {
public:
    static constexpr auto NAME = "CompetitionController";

    CompetitionController();

private:
    void onGetCfg(RequestMode mode);
    void onGetCfgComplete(const CompetitionCfgResult& reply, RequestMode mode);
    void onGetRecordComplete(const CompetitionRecordResult& reply);
    void onGetParticipantInfoComplete(const ParticipantInfoResult& reply);
    void onSaveParticipantInfoComplete(const ParticipantInfoEnterResult& reply);

    void onJoinCompetition(int id);
    void joinCostLack();
    void createGameChannel();
    void changeCompetitionScene();
    void onExitCompetitionGame();
};
