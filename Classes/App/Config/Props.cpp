/*
 * Describes each prop from one row of a constant table, found by prop id. The lookup never fails:
 * an id without a row gets kUnknownProp, whose description and tip ask the player to update, so
 * the getters need no check of their own. Icons, interaction, exchange value and ways to obtain a
 * prop follow extra rules outside the table.
 */
#include "App/Config/Props.h"

#include <algorithm>

#include "App/Config/ChatTables.h"
#include "Engine/Core/Format.h"

namespace config {
namespace {

struct PropInfo {
    int id;
    const char* name;
    int icon;
    const char* description;
    int configType;
    const char* tip = "";
    const char* specialDescription = "";
};

constexpr PropInfo kProps[]{
    {PropId::Beans, "游戏豆", 2001, "", 1},
    {PropId::Coins, "蓝橙币", 3001, "", 1},
    {PropId::ResignCard, "补签卡", 1001, "清除签到漏签记录", 1},
    {PropId::Horn, "喇叭", 1002, "发送游戏全服消息", 1},
    {PropId::BeanTicket, "豆票", 1003, "用于猜手牌小游戏", 3},
    {PropId::Ticket, "奖券", 4001, "用于兑换", 2, "玩游戏做任务可以获取奖券哦"},
    {PropId::Kiss, "飞吻", 1004, "游戏中使用互动表情得魅力值", 3},
    {PropId::Brick, "板砖", 1005, "游戏中使用互动表情得魅力值", 3},
    {PropId::Bomb, "炸弹", 1006, "游戏中使用互动表情得魅力值", 3},
    {PropId::Rose, "玫瑰", 1007, "游戏中使用互动表情得魅力值", 3},
    {PropId::ReliveCard, "生死局复活卡", 1008, "用于生死局补充豆使用可得8万豆", 3, "", "使用可得8万豆"},
    {PropId::ScoreEraser, "负分清零擦", 1009, "可消除游戏中负分记录", 1},
    {PropId::EscapeEraser, "逃跑清零擦", 1010, "可消除游戏中逃跑记录", 1},
};

constexpr auto kUpdateToUse = "当前版本无法使用，请更新版本";
constexpr PropInfo kUnknownProp{0, "神秘道具", 0, kUpdateToUse, 0, kUpdateToUse};
// The relive card's texts in the table promise the same amount, 8万 being 80,000, and have to
// change with it.
constexpr int kBeansPerReliveCard = 80'000;

const PropInfo& infoOf(int propId) {
    const auto* found = std::ranges::find(kProps, propId, &PropInfo::id);
    return found == std::end(kProps) ? kUnknownProp : *found;
}

}  // namespace

bool isUnknownProp(int propId) {
    // Compares addresses, not ids: this works because infoOf returns a reference to the shared row
    // and not a copy.
    return &infoOf(propId) == &kUnknownProp;
}

bool isInteractProp(int propId) {
    return isValidInteractExp(getExpressionId(propId));
}

std::string getPropName(int propId) {
    return infoOf(propId).name;
}

std::string getPropIcon(int propId) {
    // The unknown row's icon number is 0, which would otherwise turn into props/0.png.
    return isUnknownProp(propId) ? "props/icon_prop_unknown.png" : getIconFile(infoOf(propId).icon);
}

std::string getPropDes(int propId) {
    return infoOf(propId).description;
}

int getPropConfigType(int propId) {
    return infoOf(propId).configType;
}

std::string getPropDesTip(int propId) {
    return infoOf(propId).tip;
}

std::string getPropSpecialDes(int propId) {
    return infoOf(propId).specialDescription;
}

int getPropExchangeMoney(int propId) {
    return propId == PropId::ReliveCard ? kBeansPerReliveCard : 0;
}

std::string getPropGetWay(int propId, int kind) {
    // The kind is tested first, so with a kind other than 1 or 2 every prop gets the same text.
    if (kind != 1 && kind != 2) return "可在每天的日常比赛中获得";
    if (propId == PropId::Beans || propId == PropId::Coins) return "参加比赛或者充值获得";
    return propId == PropId::Ticket ? "奖券可在每日对局和比赛场中获得" : "";
}

std::string getIconFile(int icon) {
    return engine::format("props/%d.png", icon);
}

}  // namespace config
