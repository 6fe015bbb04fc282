/*
 * Builds the shop window and refills its shelf whenever a tab is chosen. A tap on the tab row
 * comes back as an index, which update() turns into a marked tab and a fresh row of cards.
 * Balances and the first-purchase button are set from outside through their own update methods, so
 * they change without rebuilding the shelf. Closing only sends a notification; ShopMediator
 * removes the window.
 */
#include "Shop/Store/ShopDialog.h"

#include "App/Model/ShopLookups.h"
#include "App/Model/UserModel.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shop/Model/ShopModel.h"
#include "Shop/Store/ShopItem.h"
#include "Shop/TabRow.h"
#include "UI/Widgets/MoneyBar.h"

namespace {

constexpr Size kDialogSize{1135, 640};
constexpr Size kShelfSize{1070, 410};
constexpr float kCardGap = 3;

// Packs come from the config lookups, props from what ShopController stored in the model. An
// unknown tab gives an empty shelf.
std::vector<QYSHOPITEMINFO> itemsOf(SHOP_TYPE tab) {
    switch (tab) {
        case SHOP_TYPE::Beans: return config::getMoneyShopConfig(true);
        case SHOP_TYPE::Coins: return config::getTarVoShopConfig();
        case SHOP_TYPE::Props: return model<ShopModel>().getShopInfo(tab);
        default: return {};
    }
}

}  // namespace

ShopDialog::ShopDialog(SHOP_TYPE tab) {
    initFrame();
    const std::vector<std::string> captions{"游戏豆", "蓝橙币", "道 具"};
    // The index of a caption is cast straight to SHOP_TYPE, so the order of the captions must
    // match the values of that enum.
    m_tabs =
        container()->add(make<TabRow>(captions, [this](int index) { update(SHOP_TYPE{index}); }), {.at = {0, 591}});
    initShelf();
    initFooter();
    // Comes after the tabs and the shelf exist, because update() uses both.
    update(tab);
}

void ShopDialog::initFrame() {
    setTouchBlankEnable(false);
    initBg(kBigBg, kDialogSize);
    // Shifts the container from the place it has after initBg, so this line has to follow that
    // call.
    container()->setY(container()->getY() - 10 * WindowUtil::scaleFit);
    bgNode()->add(sprite("bg/bg_roof.png"), {.at = kDialogSize.at(Anchor::Top) + Vec2{0, 50}, .anchor = Anchor::Top});
    bgNode()->add(sprite("bg/bg_cloud_1.png"), {.at = {100, 15}});
    bgNode()->add(sprite("bg/bg_decorate_flower.png"), {.at = {kDialogSize.width - 45, 0}, .anchor = Anchor::Bottom});
    initWidgetTitle("商  店", "fonts/common_fnt_8.fnt");
}

void ShopDialog::initShelf() {
    auto* panel = container()->add(nineSlice("bg/bg_brown_white_round.png", Size{1090, 423}),
                                   {.at = kDialogSize.center() - Vec2{0, 18}});
    // Centres the view by its corner: 545 - 535 = 10 across and 211.5 - 205 = 6.5 up.
    m_shelf = panel->add(make<engine::ScrollView>(kShelfSize, engine::Axis::Horizontal),
                         {.at = panel->getCenter() - kShelfSize.center()});
}

void ShopDialog::initFooter() {
    const auto offer =
        pictureButton("icon/icon_first_purchase.png", withClick([] { dispatchEvent(EVT_GET_FIRSTPURCHASE_INFO); }));
    // Hidden at first; it appears once updateFirstPurchase is told that the offer stands.
    m_firstPurchase = container()->add(offer, {.at = {32, 27}, .anchor = Anchor::BottomLeft, .visible = false});

    const QYDISPLAYEDINFO me = model<UserModel>().getMyDisplayedInfo();
    m_beans = container()->add(make<MoneyInfo>(CurrencyKind::Beans, me.money),
                               {.at = {kDialogSize.width - 492, 56}, .anchor = Anchor::Left});
    m_coins = container()->add(make<MoneyInfo>(CurrencyKind::Coins, me.coin),
                               {.at = m_beans->getPosition() + Vec2{240, 0}, .anchor = Anchor::Left});
}

void ShopDialog::update(SHOP_TYPE tab) {
    m_tabs->setCurrent(static_cast<int>(tab));
    m_shelf->content()->removeAllChildren();
    // x is the left edge of the next card. Three cards 200 wide stand at 0, 203 and 406 and leave
    // x at 609.
    float x = 0;
    for (const QYSHOPITEMINFO& item : itemsOf(tab)) {
        x += m_shelf->content()->add(make<ShopItem>(item, tab), {.at = {x, 6}})->getWidth() + kCardGap;
    }
    // Takes off the gap after the last card, so 609 becomes 606. With no cards x - kCardGap is -3,
    // which the lower bound turns into 0.
    m_shelf->setContentSize({std::max(0.0f, x - kCardGap), kShelfSize.height});
}

void ShopDialog::updateMyInfo(const QYDISPLAYEDINFO& me) {
    m_beans->updateMoney(me.money);
    m_coins->updateMoney(me.coin);
}

void ShopDialog::onClose() {
    playClick();
    dispatchEvent(NTF_SHOP_REMOVE);
}

void ShopDialog::onPressKeyBack() {
    dispatchEvent(NTF_SHOP_REMOVE);
}
