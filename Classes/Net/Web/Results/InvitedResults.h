/*
 * Gives each invitation reply its own type, built on WebResult or, where it adds no fields, on
 * MoneyResult.
 */
#pragma once

#include <vector>

#include "Net/Web/WebResult.h"
#include "Shared/Records/InvitedRecords.h"
#include "Shared/Records/PropRecords.h"

struct InvitedInfoResult : WebResult {
    QYINVITEDINFO info;
};

struct InvitedActivateResult : WebResult {
    QYINVITEDACTIVATEINFO info;
};

struct InvitedGetRewardResult : WebResult {
    std::vector<KAWARDPROPINFO> rewards;
};

struct InvitedVerifyResult : MoneyResult {};
