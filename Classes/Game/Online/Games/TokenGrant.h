#pragma once

#include <algorithm>
#include <vector>

#include "Shared/Records/TableRecords.h"

// What the server lets one user do next. A kind is a TOKEN_TYPE or a CS_TOKEN_TYPE, by the rules of the table; the two
// agree up to the kong.
struct TokenGrant {
    struct Cards {
        int token = 0;
        std::vector<int> tiles;
    };

    UserId user = 0;
    std::vector<int> kinds;
    std::vector<Cards> cards;

    // The tiles that a kind may be used on.
    std::vector<int> getTokenTiles(int kind) const {
        std::vector<int> tiles;
        for (const Cards& item : cards) {
            if (item.token == kind) tiles.insert(tiles.end(), item.tiles.begin(), item.tiles.end());
        }
        return tiles;
    }
};
