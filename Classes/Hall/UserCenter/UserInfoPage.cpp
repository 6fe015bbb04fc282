/*
 * Lays out the player's information page once, in the constructor, and afterwards only refreshes
 * it from the QYDISPLAYEDINFO that a caller hands in. The account, profile, currency and safety
 * widgets stay and take new values, while the result and score rows under m_results are thrown
 * away and built again by updateUserInfo(). Captions and values find their places through inRow(),
 * so a Row number ties the two together. The narrower update methods touch just the widgets they
 * concern.
 */
#include "Hall/UserCenter/UserInfoPage.h"

#include "App/Config/Props.h"
#include "App/Framework/AppModel.h"
#include "App/Model/Profile.h"
#include "Hall/PlayerCard/PlayerFacts.h"
#include "Hall/UserCenter/AccountColumn.h"
#include "Hall/UserCenter/ProfileRow.h"
#include "Hall/UserCenter/ResetCards.h"
#include "Hall/UserCenter/SafetyArea.h"
#include "Hall/UserCenter/UserCenterSheet.h"
#include "Shared/Events/ShopEvents.h"
#include "Shop/Model/PropModel.h"
#include "UI/Widgets/LabelRow.h"
#include "UI/Widgets/MoneyBar.h"

namespace {

// The order must match kCaptions: the constructor places the captions by index, the values are
// placed by these names.
enum Row { kBeans, kCoins, kCharm, kWinRate, kEscapes, kScore };
constexpr std::array kCaptions{"游戏豆：", "蓝橙币：", "魅　力：", "胜　率：", "逃　跑：", "积　分："};

// Rows lie 57 apart: kCharm is row 2, so its depth is 187 + 2 * 57 = 301. The default x is where
// the values start.
Vec2 inRow(int row, float x = 593) {
    return fromTop(x, 187 + 57.0f * row);
}

RefPtr<Label> value(std::string text, float fontSize = 30) {
    return label(std::move(text), fontSize, Palette::Brown);
}

RefPtr<MoneyBar> moneyBar(CurrencyKind kind) {
    return make<MoneyBar>(MoneyBar::QYBARINFO{
        .type = kind, .background = "bg/bg_brown_round.png", .capInsets = {22, 22, 1, 1}, .width = 230});
}

RefPtr<Node> resetCardButton(int propId) {
    const auto onClick = [propId] {
        // The count is read at the click, not when the button is built, so a card bought in the
        // meantime is offered at once. With none held the click leads to buying one.
        if (model<PropModel>().getPropNum(propId) < 1) return dispatchEvent(NTF_BUY_PROP, propId);
        offerResetCard(propId, kToastSeconds);
    };
    const auto button = pictureButton(config::getPropIcon(propId), withClick(onClick), TouchSize::Enlarged);
    button->setScale(0.4f);
    return button;
}

// How far a card's touch area reaches out beside its picture.
float touchMargin(const Node& card, int propId) {
    // The picture is scaled down to the card's scale before comparing: a box 60 wide around a 100
    // wide picture at 0.4 leaves (60 - 40) / 2 = 10 on either side.
    return (card.getBoundingBox().width - imageSize(config::getPropIcon(propId)).width * card.getScale()) / 2;
}

}  // namespace

UserInfoPage::UserInfoPage() : Node(kUserCenterSheet) {
    add(nineSlice("bg/bg_change_brown_line.png", Size{780, tall(580)}),
        {.at = fromTop(411, 330), .anchor = Anchor::Left});
    m_account = add(make<AccountColumn>());
    m_profile = add(make<ProfileRow>());
    for (int row = 0; row < std::ssize(kCaptions); ++row) {
        add(label(kCaptions[row], 30, Palette::DarkRed), {.at = inRow(row, 466), .anchor = Anchor::Left});
    }
    m_beans = add(moneyBar(CurrencyKind::Beans), {.at = inRow(kBeans), .anchor = Anchor::Left});
    m_coins = add(moneyBar(CurrencyKind::Coins), {.at = inRow(kCoins), .anchor = Anchor::Left});
    m_results = add(make<Node>());
    // Made even when hidden, so updateUserInfo() needs no check before it passes on the level.
    // Visibility is decided here, once.
    m_safety = add(make<SafetyArea>(), {.at = fromTop(460, 541),
                                        .visible = profile::isAccountEnabled() && !profile::isCustomizedVersion()});
}

void UserInfoPage::updateUserInfo(const QYDISPLAYEDINFO& info, bool isGuest) {
    m_account->update(info, isGuest);
    m_profile->update(info);
    updateDisplayCurrency(info);
    // Both add methods append to m_results, so without clearing it first the new rows would be
    // drawn over the old ones.
    m_results->removeAllChildren();
    addResults(info);
    addScore(info);
    m_safety->updateSafeLevel(info.securityLevel);
}

void UserInfoPage::updateModifyUserInfo(const QYDISPLAYEDINFO& info) {
    m_profile->update(info);
    m_profile->setEditing(false);
}

void UserInfoPage::updateDisplayFace(const QYDISPLAYEDINFO& info) {
    m_account->updateDisplayFace(info);
}

void UserInfoPage::updateDisplayCurrency(const QYDISPLAYEDINFO& info) {
    m_beans->update(info.money, false);
    m_coins->update(info.coin, false);
}

void UserInfoPage::addResults(const QYDISPLAYEDINFO& info) {
    constexpr RecordColors kRecord{Palette::Brown, {255, 90, 0}, {67, 191, 255}, {26, 218, 0}};
    LabelRow(m_results, inRow(kCharm)).add(sprite("icon/icon_charm.png")).add(value(std::to_string(info.charm)), 5);
    LabelRow(m_results, inRow(kWinRate)).add(value(info.winRate, 26)).add(recordRow(info, kRecord), 25);
    LabelRow escapes(m_results, inRow(kEscapes));
    escapes.add(value(engine::format("%d次", info.escapes)));
    if (info.escapes > 0) {
        // The cards' pictures, not their wider touch areas, stand where the page puts them.
        const auto card = resetCardButton(PropId::EscapeEraser);
        escapes.add(card, 40 - touchMargin(*card, PropId::EscapeEraser));
    }
}

void UserInfoPage::addScore(const QYDISPLAYEDINFO& info) {
    constexpr Size kBar{360, 30};
    constexpr float kShortestFill = 30;
    // The score at which the bar is full: a score of 300 with 200 still needed gives 500, a share
    // of 0.6 and a fill 216 wide.
    const std::int64_t threshold = info.score + info.scoreNeeded;
    const engine::Placement onBar{.at = inRow(kScore), .anchor = Anchor::Left};
    m_results->add(nineSlice("bg/bg_sign_progress_bg.png", kBar), onBar);
    if (info.score > 0) {
        // With nothing more needed the bar is simply full. The division runs only for a threshold
        // above a positive score, so never by zero.
        const float share = info.score < threshold ? static_cast<float>(info.score) / threshold : 1;
        // A small share still gets a visible fill: 10 of 500 would be 7.2 wide and is drawn 30
        // wide.
        m_results->add(
            nineSlice("bg/bg_sign_progress_bar.png", Size{std::max(kShortestFill, share * kBar.width), kBar.height}),
            onBar);
    }
    m_results->add(label(engine::format("%lld/%lld", info.score, threshold), 22), {.at = inRow(kScore, 767)});

    LabelRow level(m_results, inRow(kScore, 970));
    level.add(value(engine::format("（%d级）", info.degreeLevel)));
    // The eraser is offered only for a score below zero, where the bar shows no fill.
    if (info.score < 0) {
        const auto card = resetCardButton(PropId::ScoreEraser);
        level.add(card, 25 - touchMargin(*card, PropId::ScoreEraser));
    }
}
