#pragma once

#include "App/Framework/Prelude.h"
#include "Shared/Records/PaymentRecords.h"

// The way into every purchase for real money.
class Payment : public Singleton<Payment> {
public:
    // Asks for the player's real name first where the operator wants it.
    void pay(GoodsName goods);
    void payImmediate(GoodsName goods);
    // Asks the server for purchases that are paid and not yet delivered.
    void check();
};

// Hundredths of a yuan, in yuan.
constexpr double toYuan(int price) {
    return price / 100.0;
}
