#pragma once

#include "Engine/Core/Geometry.h"
#include "Shared/Records/Basics.h"

// The measures of the detailed result that depend on how many rows it has.
struct DetailLayout {
    static constexpr engine::Size kBoard{1280, 525};
    static constexpr float kScoreX = 983;
    static constexpr float kMoneyX = 1130;

    // Without the money column the rest moves right.
    static constexpr float shift(bool online) { return online ? 0 : 100; }

    // The bubble of what the player paid, with a column for each other seat.
    struct Columns {
        float fontSize;
        float width;
        float height;
        float nameX;
        float valueX;
    };

    float firstRowY;
    float rowStep;
    float rowHeight;
    float scoreFontSize;
    Columns columns;
};

constexpr DetailLayout detailLayoutOf(PLAY_TYPE playType) {
    switch (playType) {
        case PLAY_TYPE::TwoPlayer: return {382, -200, 168, 22, {24, 190, 150, 17, 172}};
        case PLAY_TYPE::ErDingGuai: return {382, -200, 168, 28, {24, 190, 150, 17, 172}};
        case PLAY_TYPE::SanDingGuai: return {414, -140, 118, 28, {24, 190, 210, 17, 172}};
        default: return {435, -107, 93, 22, {20, 150, 210, 12, 132}};
    }
}
