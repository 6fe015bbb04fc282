#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/Results/PrivyResults.h"

// Fetches the player's past private-room series and the hands of one of them.
class PrivyRecordController : public Controller {
public:
    static constexpr auto NAME = "PrivyRecordController";

    PrivyRecordController();

private:
    void doGetRecordAbstract();
    void doGetRecordDetail(const std::string& reportId);
    void onGetRecordAbstractComplete(const PrivyRecordAbstractResult& reply);
    void onGetRecordDetailComplete(const PrivyRecordDetailResult& reply);
};
