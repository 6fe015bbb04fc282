/*
 * Draws one day of the gift bag in the constructor, adding the ring, the background, the title,
 * the gift and the taken mark in that order. A cell has no way to change afterwards, so the dialog
 * makes new ones on each update. addGift chooses between a prop's icon with a count and phone
 * credit with an amount in yuan.
 */
#include "Welfare/SevenDays/SevenDaysGiftCell.h"

#include <array>

#include "App/Config/Deployment.h"
#include "App/Config/Props.h"
#include "App/Model/Profile.h"
#include "Net/Web/ImageLoader.h"
#include "UI/Palette.h"
#include "UI/Widgets/PropIcon.h"

namespace {

constexpr std::array kNumerals{"一", "二", "三", "四", "五", "六", "七"};
constexpr double kTicketsPerYuan = 100;

}  // namespace

SevenDaysGiftCell::SevenDaysGiftCell(const QYSEVENDAYSGIFTCELL& gift, int rewardDay, int day) : Node({186, 196}) {
    // The ring is 15 larger than the cell both ways, so it stands out by 7.5 on each side.
    if (day == rewardDay) add(nineSlice("bg/bg_square_ring.png", Size{201, 211}), {.at = getCenter()});
    const auto background = sprite("bg/bg_rect_7day_gift.png");
    add(background, {.at = getCenter(), .scale = getWidth() / background->getWidth()});
    // There are numerals for seven days. A later day still gets its cell, but no title, which
    // keeps the index inside the array.
    if (day <= std::ssize(kNumerals)) {
        add(bitmapLabel(std::string("第") + kNumerals[day - 1] + "天", "fonts/common_fnt_11.fnt"),
            {.at = {93, 189}, .anchor = Anchor::Top, .scale = 0.8f});
    }
    addGift(gift);
    if (!gift.isreward) return;
    add(nineSlice("bg/bg_gray_shade.png", getSize()), {.at = getCenter()});
    add(sprite("icon/icon_check_mark_big.png"), {.at = {194, 5}, .anchor = Anchor::BottomRight});
}

// Where tickets buy phone credit, they show as the credit that they are worth.
void SevenDaysGiftCell::addGift(const QYSEVENDAYSGIFTCELL& gift) {
    const bool isPhoneCredit = gift.propid == PropId::Ticket && profile::isMobileFeeEnabled();
    Node* holder = add(make<Node>(), {.at = {93, 108}});
    if (isPhoneCredit) {
        ImageLoader::getInstance()->loadImage(holder, config::deployment().mobileFeePictureUrl, Anchor::Center,
                                              config::getPropIcon(gift.propid));
    } else {
        holder->add(make<PropIcon>(gift.propid), {.anchor = Anchor::Center});
    }
    // At 100 tickets to the yuan, 250 tickets read 2.5元. The divisor is a double, so the fraction
    // survives the division.
    const std::string amount =
        isPhoneCredit ? engine::format("%.1f元", gift.propnum / kTicketsPerYuan) : engine::format("x%d", gift.propnum);
    add(label(amount, 28, Palette::DarkRed), {.at = {93, 30}, .anchor = Anchor::Bottom});
}
