#pragma once

#include <string>
#include <vector>

#include "Net/Web/WebResult.h"
#include "Shared/Records/PaymentRecords.h"

// The texts of an order are made and signed by the server, and go to the payment service unread.
struct AliGetOrderResult : WebResult {
    std::string orderinfo;
    std::string sign;
};

struct WeChatGetOrderResult : WebResult {
    std::string partnerid;
    std::string noncestr;
    std::string package;
    std::string prepayid;
    int timestamp = 0;
    std::string sign;
};

struct PayDeliverResult : WebResult {
    std::vector<QYPAYMENTORDERINFO> orders;
};

struct CheckFirstPurchaseResult : WebResult {
    FirstPurchaseStatus status = FirstPurchaseStatus::None;
    std::vector<QYPROPINFO> rewards;
};

struct FirstPurchaseInfoResult : WebResult {
    int dourate = 0;  // How many times the pack's beans are given again.
    std::vector<QYPROPINFO> rewards;
    int value = 0;
};

struct BrokenFirstPurchaseInfoResult : WebResult {
    std::vector<QYPROPINFO> rewards;
    float value = 0;
    int timeinterval = 0;
};
