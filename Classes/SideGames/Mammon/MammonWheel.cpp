/*
 * Lays out the prize cells of one grade and runs a highlight with a fading trail over them.
 * `updateItems` fills the cells, `startSmear` sets a timer that moves the highlight one cell per
 * tick, and `landOn` stops that timer and puts the highlight on the winning cell.
 */
#include "SideGames/Mammon/MammonWheel.h"

#include "App/Framework/AppModel.h"
#include "App/Util/NumberText.h"
#include "Shop/Model/PropModel.h"
#include "UI/Widgets/PropIcon.h"

namespace {

constexpr int kCellCount = 7;
constexpr float MAMMON_RADIUS = 159;
// Clockwise from the top.
constexpr Vec2 MAMMON_ITEM_POS[kCellCount]{{0, MAMMON_RADIUS}, {144, 108},  {171, -34}, {75, -150},
                                           {-75, -150},        {-171, -34}, {-144, 108}};
constexpr int kTrailOpacities[]{204, 153, 89};
constexpr auto kHighlight = "mammon/mammon_item_yellow.png";

constexpr MammonGradeLook kPrimary{"初级场", "mammon/mammon_txt_privy.png", "mammon/mammon_item_brown.png"};
constexpr MammonGradeLook kMiddle{"中级场", "mammon/mammon_txt_middle.png", "mammon/mammon_item_red.png"};
constexpr MammonGradeLook kHigh{"高级场", "mammon/mammon_txt_high.png", "mammon/mammon_item_purple.png"};

}  // namespace

const MammonGradeLook& MammonGradeLook::of(MAMMON_TYPE grade, std::size_t gradeCount) {
    if (grade == MAMMON_TYPE::Primary) return kPrimary;
    // With two grades `Middle` gets the look of the high one; with three it gets its own.
    return grade == MAMMON_TYPE::Middle && gradeCount > 2 ? kMiddle : kHigh;
}

MammonItem::MammonItem(const QYMAMMONITEMS& group, const MammonGradeLook& look) {
    const bool isGift = group.items.size() > 1;
    // Needs a group with at least one item; `updateItems` skips empty groups before it gets here.
    const QYMAMMONITEM& first = group.items.front();
    add(sprite(look.cell));
    add(isGift ? make<PropIcon>(std::string("props/icon_prop_exp_gift.png"))
               : make<PropIcon>(model<PropModel>().getPropInfo(first.id)),
        {.at = {0, 10}, .anchor = Anchor::Center, .scale = 0.7f});
    add(label("x" + util::getCalculateMoney(isGift ? 1 : first.num), 22, Palette::Gold), {.at = {0, -36}});
}

MammonWheel::MammonWheel() {
    // The cells have a layer of their own, so `updateItems` can clear them all without removing
    // the highlights or the title.
    m_itemLayer = add(make<Node>());
    m_head = add(sprite(kHighlight), {.at = MAMMON_ITEM_POS[0], .visible = false});
    for (std::size_t i = 0; i < m_trail.size(); ++i) {
        m_trail[i] = add(sprite(kHighlight), {.opacity = kTrailOpacities[i], .visible = false});
    }
    m_title = add(sprite(kPrimary.title));
}

void MammonWheel::updateItems(const QYMAMMONCONFIG& grade, const MammonAwards& groups, const MammonGradeLook& look) {
    m_title->setImage(look.title);
    m_itemLayer->removeAllChildren();
    for (int cell = 0; cell < kCellCount && cell < std::ssize(grade.awards); ++cell) {
        const auto group = groups.find(grade.awards[cell]);
        // A missing or empty group leaves a gap; the later prizes keep their places, since the
        // position follows from `cell`.
        if (group == groups.end() || group->second.items.empty()) continue;
        m_itemLayer->add(make<MammonItem>(group->second, look), {.at = MAMMON_ITEM_POS[cell]});
    }
}

void MammonWheel::startSmear() {
    m_head->setVisible(true);
    tick(&MammonWheel::onUpdateSmear, 0.1f);
}

// The trail does not wrap round: at the first cell its nearest part goes out and the rest waits where it is.
void MammonWheel::onUpdateSmear() {
    m_headIndex = (m_headIndex + 1) % kCellCount;
    m_head->setPosition(MAMMON_ITEM_POS[m_headIndex]);
    if (m_headIndex == 0) m_trail[0]->setVisible(false);
    // With the head on cell 2, the first two trail parts go to cells 1 and 0, and the third is not
    // touched until the head reaches cell 3.
    for (int behind = 1; behind <= std::ssize(m_trail) && behind <= m_headIndex; ++behind) {
        m_trail[behind - 1]->place({.at = MAMMON_ITEM_POS[m_headIndex - behind], .visible = true});
    }
}

void MammonWheel::landOn(int seq) {
    // The timer has to stop first, or its next tick would carry the head off the prize.
    unTick(&MammonWheel::onUpdateSmear);
    // Numbers count from 1 and wrap: 1 gives cell 0, 7 gives cell 6, 8 gives cell 0 again. Adding
    // 6 before the last remainder keeps the index from going negative for 0 or less.
    m_head->setPosition(MAMMON_ITEM_POS[(seq % kCellCount + kCellCount - 1) % kCellCount]);
    for (Node* trail : m_trail) trail->setVisible(false);
}
