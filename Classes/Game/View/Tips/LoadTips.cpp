/*
 * Holds the lines of advice and changes the shown one on a timer. The constructor already picks
 * and shows a line, so doLoadTips only starts the changes, the first after 3.5 seconds. The texts
 * are viewed, not copied, and must outlive the node.
 */
#include "Game/View/Tips/LoadTips.h"

#include "Engine/Core/Random.h"
#include "UI/Palette.h"

namespace {

constexpr std::array kTips{
    "首打幺鸡，冲锋抢番值",
    "有豆豆，更容易胡牌",
    "牌型越高，得豆也越多",
    "来签到，多送豆",
    "超越平胡的牌型，追求被点炮的感觉",
    "邀好友一起搓麻，更哈皮",
    "金鸡得分更是多多",
    "打败你的不是技术，而是“鸡牌”",
    "打出的第一个幺鸡，称为“冲锋鸡”冲锋鸡被碰，称为“责任鸡”",
    "杠牌后打一张牌点炮，称为“热炮”",
    "规则问题，记得联系客服人员",
    "麻将技术怎么练，有事没事找帮助",
    "重要邮件记得在邮箱查看哦",
    "游戏中可以单双击出牌哦",
    "每日分享游戏，可获得游戏豆奖励哦",
    "碰牌后，再摸到最后一张杠牌，称为“转弯豆”",
    "豆的番值需要听牌才能获得",
    "完成每日任务可获得丰厚奖励",
    "玩rez才是真土豪",
    "叫嘴的“幺鸡”才算鸡",
    "私人场对战，享受不一样的尊贵",
    "上下鸡——翻出的牌上下张也算鸡牌",
    "本鸡——结算时翻出的牌也记为鸡牌进行算分",
    "八筒为乌骨鸡，相关分数是幺鸡的两倍，作用和幺鸡相同",
    "私人场连庄的番值会更高",
    "哇！用蓝橙币能购买道具了",
    "用喇叭喊出想说的话",
    "补签卡让签到永不间断，礼包领不完！！！",
    "奖券是个兑换物品的好东西",
    "更多豆优惠，尽在生死局复活卡",
    "用生死局复活卡，怼死生死局对手",
    "去除掉万字牌称之为两房牌",
};

}  // namespace

LoadTips::LoadTips() : LoadTips(kTips) {}

// m_texts is declared before m_index and so is set when randomIndex reads its size.
LoadTips::LoadTips(Texts texts) : m_texts(texts), m_index(randomIndex()) {
    add(nineSlice("bg/bg_flower_border_message.png", Size{595, 35}));
    m_label = add(label(m_texts[m_index], 22, Palette::Jade), {.opacity = 204});
}

void LoadTips::doLoadTips() {
    // Calling again restarts the interval.
    stopLoadTips();
    tick(&LoadTips::txtCut, 3.5f);
}

int LoadTips::randomIndex() const {
    return engine::Random::between(0, static_cast<int>(m_texts.size()) - 1);
}

void LoadTips::txtCut() {
    // Draws until the index differs, so the list needs at least two entries; with a single one the
    // loop would not end.
    const int shown = m_index;
    while (m_index == shown) m_index = randomIndex();
    m_label->setText(m_texts[m_index]);
}
