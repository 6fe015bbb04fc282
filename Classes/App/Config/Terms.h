/*
 * Holds the printed words for seats, actions, tiles and wins as constants usable at compile time.
 * The position of a word is its meaning, so entries have to keep the order of their enumeration.
 * Each array takes its length from its list, and indexing with square brackets checks no range.
 */
#pragma once

#include <array>

// The game's terms as logs and result lines print them, each table indexed by the matching enumeration.
namespace config {

inline constexpr std::array SEAT_NAME{"自己", "下家", "对家", "上家"};
inline constexpr std::array ACTION_NAME{"加入桌子", "坐下", "准备", "开始游戏", "掷骰子", "发牌", "摸牌", "出牌",
                                        "碰牌",     "杠牌", "胡牌", "报听",     "捉鸡",   "黄牌", "结算", "定缺"};

inline constexpr std::array SUIT_NAME{"万", "条", "筒", "风", "箭", "花", "季"};
inline constexpr std::array NUMBER_NAME{"一", "二", "三", "四", "五", "六", "七", "八", "九"};
inline constexpr std::array WIND_NAME{"东", "南", "西", "北"};
inline constexpr std::array DRAGON_NAME{"中", "发", "白"};
inline constexpr std::array FLOWER_NAME{"梅", "兰", "竹", "菊"};
inline constexpr std::array SEASON_NAME{"春", "夏", "秋", "冬"};

inline constexpr std::array HU_WAY_NAME{"热炮", "抢杠", "杠开", "天胡", "自摸", "点炮", "地胡"};
inline constexpr std::array BEAN_NAME{"闷豆", "爬坡豆", "点豆"};
inline constexpr std::array CHICK_NAME{"鸡", "冲锋鸡", "责任鸡", "金鸡"};

// Not interchangeable with ACTION_NAME: entry 12 is 扎鸟 instead of 捉鸡, and from 15 on the lists
// differ.
inline constexpr std::array CS_ACTION_NAME{"加入桌子", "坐下", "准备", "开始游戏", "掷骰子", "发牌",
                                           "摸牌",     "出牌", "碰牌", "杠牌",     "胡牌",   "报听",
                                           "扎鸟",     "黄牌", "结算", "定吃牌",   "起手胡", "杠摇"};
inline constexpr std::array CS_HU_TYPE_NAME{
    "平胡", "碰碰胡",   "清一色", "将将胡",   "全求人", "七对",   "豪华七对", "双豪华七对", "门清",   "天胡",
    "地胡", "海底捞月", "海底炮", "杠上开花", "杠上炮", "抢杠胡", "小四喜",   "板板胡",     "缺一色", "六六顺"};
// Numbered apart from HU_WAY_NAME: 自摸 is 0 here but 4 there.
inline constexpr std::array CS_HU_WAY_NAME{"自摸",   "点炮",     "天胡",   "地胡",  "海底捞月",
                                           "海底炮", "杠上开花", "杠上炮", "抢杠胡"};
// In pairs, the winner's word at the even index and the loser's after it.
inline constexpr std::array CS_SCORE_WAY_NAME{"自摸", "被自摸", "点炮胡", "点炮", "起手胡", "被起手胡"};

}  // namespace config
