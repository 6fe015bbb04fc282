#pragma once

#include "Result/Common/ResultParts.h"
#include "Shared/Records/ResultRecords.h"

// What the own and the other panels of the Changsha result both show.
namespace result {

inline constexpr auto kCaughtBirdsTitle = "changsha/txt/txt_cs_result_zhaniao.png";

// The player's face, with the banker's mark at `bankerScale`.
RefPtr<Node> playerHead(bool online, const QYCSRESULTITEM& item, float bankerScale = 1);

// "胡" when any player fed the win, otherwise the mark of a self-drawn win.
RefPtr<Sprite> winMark(const QYCSRESULTDATA& hand);

// "中 n 鸟" on a ribbon. `gap` goes before the number, and the last word is lowered by `drop`.
RefPtr<Sprite> birdHeader(const QYCSRESULTITEM& item, float gap, float drop = 0);

}  // namespace result
