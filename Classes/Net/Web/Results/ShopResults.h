/*
 * Carries the replies about the shop, props, charm, escapes and scores, each adding its fields to
 * WebResult.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Net/Web/WebResult.h"
#include "Shared/Records/PropRecords.h"
#include "Shared/Records/ShopRecords.h"

struct ShopConfigResult : WebResult {
    int type = 0;
    QYSHOPCONFIG content;
};

struct PropBuyResult : WebResult {
    std::vector<QYPROPINFO> props;
    // Wider than coin below: a total of 3000000000 fits here but would overflow a 32-bit int.
    std::int64_t totalcoin = 0;  // The coins that are left.
    int coin = 0;
};

struct GetPropsResult : WebResult {
    std::vector<QYPROPINFO> props;
};

struct CharmConfigResult : WebResult {
    CharmTable charms;
};

struct EscapeResult : WebResult {
    int escape = 0;
};

struct ScoreClearResult : WebResult {
    int score = 0;
};
