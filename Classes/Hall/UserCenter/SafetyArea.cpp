/*
 * Shows the security rating as lit stars on a button and as a line of advice beside it. The
 * button's looks come from makeLook(), which records the stars of each one, so that
 * updateSafeLevel() can bring them all to the same level.
 */
#include "Hall/UserCenter/SafetyArea.h"

#include "Shared/Events/SecurityEvents.h"
#include "UI/Kit.h"
#include "UI/Widgets/LabelRow.h"

void SafetyStar::updateCount(int count) {
    removeAllChildren();
    // The row starts at no width and each star is placed at the width reached so far. A count
    // above five lights all the stars, and one below zero lights none.
    setSize({});
    for (int index = 0; index < kMostStars; ++index) {
        auto* star = add(sprite(index < count ? "icon/icon_star_yellow.png" : "icon/icon_star_brown.png"),
                         {.at = {getWidth(), 0}, .anchor = Anchor::BottomLeft});
        setSize({getWidth() + star->getWidth(), star->getHeight()});
    }
}

int SafetyStar::getStarCount(const QYUSERINFO& user) {
    // The weights add up to the five stars: an account name and an email without a mobile give 2 +
    // 0 + 1 = 3.
    return (user.accountName.empty() ? 0 : 2) + (user.mobile.empty() ? 0 : 2) + (user.email.empty() ? 0 : 1);
}

SafetyArea::SafetyArea() {
    auto* button = add(lookButton([this] { return makeLook(); }, withClick([] { dispatchEvent(EVT_REAL_NAME_INFO); })),
                       {.anchor = Anchor::Left});
    m_advice = add(make<Node>(), {.at = {10, -button->getHeight() / 2 - 5}});
}

RefPtr<Node> SafetyArea::makeLook() {
    constexpr auto kPlate = "button/btn_yellow_l.png";
    const auto plate = nineSlice(kPlate, Size{430, imageSize(kPlate).height}, {30, 30, 10, 10});
    const float y = plate->getHeight() / 2;
    plate->add(bitmapLabel("账号安全", "fonts/common_fnt_5.fnt"), {.at = {30, y}, .anchor = Anchor::Left});
    // The stars start unlit, until updateSafeLevel() is called.
    m_stars.push_back(plate->add(make<SafetyStar>(0), {.at = {202, y}, .anchor = Anchor::Left}));
    return plate;
}

void SafetyArea::updateSafeLevel(int level) {
    for (auto* stars : m_stars) stars->updateCount(level);
    // Only the full five count as high; a level of 4 still gets the advice to add protection.
    const bool isSafe = level >= SafetyStar::kMostStars;
    const auto lead = label("您的账号安全等级 ", 22, Palette::LightBrown);
    m_advice->removeAllChildren();
    LabelRow(m_advice, {0, -lead->getHeight() / 2})
        .add(lead)
        .add(label(isSafe ? "高" : "低", 22, Palette::Red))
        .add(label(isSafe ? "，请妥善保管账号哦！" : "，建议设置账号保护哦！", 22, Palette::LightBrown));
}
