/*
 * Builds the short text for a prize from a prop id and a count, writing counts from 10000 upwards
 * in units of 万.
 */
#include "SideGames/PrizeText.h"

#include "App/Framework/AppModel.h"
#include "Engine/Core/Format.h"
#include "Shop/Model/PropModel.h"

std::string util::formatNumber(int count) {
    constexpr int kWan = 10000;
    if (count < kWan) return std::to_string(count);
    if (count % kWan == 0) return engine::format("%d万", count / kWan);
    // One decimal is kept and rounded, so 19999 gives "2.0万".
    return engine::format("%.1f万", static_cast<double>(count) / kWan);
}

std::string describePrize(int propId, int count) {
    const std::string name = model<PropModel>().getPropInfo(propId).name;
    return count > 0 ? name + "×" + util::formatNumber(count) : name;
}
