/*
 * Supplies the Changsha table's tips by handing the shared tip classes their content: a list of
 * advice, a panel style and a font. CsGameTipLayer puts the panel and the advice together.
 */
#include "ChangSha/View/CsGameTipLayer.h"

#include "ChangSha/Rules/CSScoring.h"

namespace {

constexpr std::array kTips{
    "每日麻一局，强身又健脑",
    "扎鸟是门技术活,祈祷一下更好哟",
    "杠摇之后可没办法再换牌了噢",
    "最后一张牌可不能杠噢",
    "最后一个摸牌的玩家优先要海底牌",
    "扎鸟是门技术活,试试自己手气噢",
    "牌型越高，得豆也越多",
    "来签到，多送豆",
    "超越平胡的牌型，追求被点炮的感觉邀好友一起搓麻，更哈皮",
    "规则问题，记得联系客服人员",
    "麻将技术怎么练，有事没事找帮助",
    "重要邮件记得在邮箱查看哦",
    "游戏中可以单双击出牌哦",
    "每日分享游戏，可获得游戏豆奖励哦",
    "完成每日任务可获得丰厚奖励",
    "玩rez才是真土豪",
    "约战私人场，享受不一样的尊贵",
    "哇！用蓝橙币能购买道具了",
    "用喇叭喊出想说的话",
    "补签卡让签到永不间断，礼包领不完！！！",
    "奖券是个兑换物品的好东西",
};

// The score format turns 8 into \"8番起\". The lambda casts the plain number to CS_HU_TYPE, so the
// panel must be given Changsha pattern numbers.
constexpr TileInfoPanel::Style kPanelStyle{
    .fontSize = 28,
    .scoreFormat = "%d番起",
    .huTypeName = [](int huType,
                     PLAY_TYPE playType) { return config::getCsHuTypeName(static_cast<CS_HU_TYPE>(huType), playType); },
    .swallowsClosingTouch = false,
};

}  // namespace

CsLoadTips::CsLoadTips() : LoadTips(kTips) {}

CsTileInfoPanel::CsTileInfoPanel() : TileInfoPanel(PLAY_TYPE::ChangSha, kPanelStyle) {}

CsGameTipLayer::CsGameTipLayer()
    : GameTipLayer(make<CsTileInfoPanel>(), make<CsLoadTips>(), "changsha/fonts/cs_game_fnt_1.fnt") {}
