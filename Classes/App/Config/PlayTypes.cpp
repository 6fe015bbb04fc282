/*
 * Looks up the name, seat count and winning hands of a play type in constant tables. Two infoOf
 * overloads do the work: the first finds the row of a play type, the second takes that row's win
 * table and indexes it by win-type number. getSfxPath alone decides without a table.
 */
#include "App/Config/PlayTypes.h"

#include <algorithm>
#include <span>

namespace config {
namespace {

constexpr int kNoScore = -1;

struct HuTypeInfo {
    const char* name;
    int score;
};

// Each by win-type number.
constexpr HuTypeInfo kCommonHuTypes[]{
    {"平胡", 1},    {"大对子", 5},  {"七对", 10},   {"龙七对", 20},
    {"清一色", 10}, {"清大对", 15}, {"清七对", 20}, {"青龙背", 30},
};
// Win types 6 and 7 have a name here but no score, so getHuTypeScore returns -1 for them, as it
// does for a number outside the table.
constexpr HuTypeInfo kZunyiHuTypes[]{
    {"平胡", 2},    {"大对子", 4},        {"暗七对", 4},          {"龙七对", 10}, {"清一色", 10},
    {"清大对", 14}, {"清七对", kNoScore}, {"青龙七对", kNoScore}, {"边卡吊", 3},  {"大宽张", 4},
};
constexpr HuTypeInfo kTwoPlayerHuTypes[]{
    {"平胡", 1}, {"碰碰胡", 2}, {"七对", 2}, {"豪华七小对", 4}, {"十三幺", 8}, {"一条龙", 2}, {"十三不靠", 8},
};

struct PlayTypeInfo {
    PLAY_TYPE type = PLAY_TYPE::None;
    const char* name = "";
    int seats = 0;
    // A row that names no table scores by the common one, as RoreDi and both DingGuai types do.
    std::span<const HuTypeInfo> huTypes = kCommonHuTypes;
};

constexpr PlayTypeInfo kPlayTypes[]{
    {PLAY_TYPE::RoreDi, "捉鸡麻将", 4},
    {PLAY_TYPE::ErDingGuai, "二丁拐", 2},
    {PLAY_TYPE::SanDingGuai, "三丁拐", 3},
    {PLAY_TYPE::Zunyi, "遵义麻将", 4, kZunyiHuTypes},
    {PLAY_TYPE::TwoPlayer, "二人麻将", 2, kTwoPlayerHuTypes},
    {PLAY_TYPE::ChangSha, "zozi", 4},
};

PlayTypeInfo infoOf(PLAY_TYPE playType) {
    const auto* found = std::ranges::find(kPlayTypes, playType, &PlayTypeInfo::type);
    return found == std::end(kPlayTypes) ? PlayTypeInfo{} : *found;
}

// The range check guards the index, as the tables differ in length: win type 8 scores 3 in Zunyi
// but gives -1 for RoreDi, whose table ends at 7.
HuTypeInfo infoOf(int huType, PLAY_TYPE playType) {
    const auto table = infoOf(playType).huTypes;
    return huType >= 0 && huType < std::ssize(table) ? table[huType] : HuTypeInfo{"", kNoScore};
}

}  // namespace

std::string getPlayTypeName(PLAY_TYPE playType) {
    return infoOf(playType).name;
}

int getSeatTotal(PLAY_TYPE playType) {
    return infoOf(playType).seats;
}

std::string getSfxPath(PLAY_TYPE playType) {
    return playType == PLAY_TYPE::TwoPlayer ? "music/gbersound/" : "music/girlsound/";
}

std::string getHuTypeName(int huType, PLAY_TYPE playType) {
    return infoOf(huType, playType).name;
}

int getHuTypeScore(int huType, PLAY_TYPE playType) {
    return infoOf(huType, playType).score;
}

}  // namespace config
