#pragma once

#include <string>
#include <vector>

#include "Shared/Records/FreeMoneyRecords.h"

// One row of the free-beans dialog.
struct GetMoneyInfo {
    FreeMoneyOffer offer{};
    std::string icon;
    std::string title;
    std::string description;
    std::string button;
    std::string amount;  // Empty when there is nothing to promise.
    FreeMoneyStatus status = FreeMoneyStatus::Done;
};

// The rows for those of the server's offers that this client can lead to, in the dialog's own order.
std::vector<GetMoneyInfo> getMoneyRows(const std::vector<QYFREEMONEYINFO>& offers);
