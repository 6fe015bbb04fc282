/*
 * Rolls the messages through the bar one at a time and serves the dialog, the count and the
 * sender's card. onNewHorn stores a message and starts showHorn if nothing is rolling; when the
 * bar reports its end, the next one starts, until none is waiting. m_isShowing must be true just
 * while a message rolls, or a new one would interrupt it or never start. The answer to the
 * player's own message also ends here, as a tip or toast and a change of the count.
 */
#include "Social/Horn/HornMediator.h"

#include "Hall/PlayerCard/UserInfoDialog.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/HornEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Shop/Model/PropModel.h"
#include "Social/Horn/HornDialog.h"
#include "Social/Model/HornModel.h"
#include "UI/Flow/OnlineCheck.h"
#include "UI/Flow/TableScene.h"
#include "UI/Widgets/HornBar.h"

namespace {

bool isHallScene() {
    using enum SCENE;
    const SCENE scene = currentScene();
    return scene == Hall || scene == Room || scene == Privy || scene == Attached || scene == Competition;
}

RefPtr<HornBar> createBar(float width, const std::string& background) {
    return HornBar::create({width, 37}, background, "icon/icon_horn_green.png", 26, NTF_HORNBAR_DISPLAY_END);
}

const char* describe(HORN_RESULT result) {
    switch (result) {
        case HORN_RESULT::Sent: return "消息发送成功";
        case HORN_RESULT::NoHornLeft: return "喇叭数量不够了";
        case HORN_RESULT::AccountFrozen: return "您账号已被冻结，喇叭发送失败。";
        case HORN_RESULT::TooFewGames: return "您游戏局数不够，喇叭发送失败。";
        case HORN_RESULT::Muted: return "您已被禁言，喇叭发送失败。";
    }
    // A result without a text gives null, on which onUseHornResult returns without changing
    // anything.
    return nullptr;
}

}  // namespace

HornMediator::HornMediator() : Mediator(NAME) {
    on(NTF_NEW_HORN, &HornMediator::onNewHorn);
    on(NTF_HORNBAR_DISPLAY_END, &HornMediator::onHornBarDisplayEnd);
    on(NTF_SHOW_HORN_DIALOG, &HornMediator::onShowDialog);
    on(NTF_HIDE_HORN_DIALOG, &HornMediator::onHideDialog);
    on(NTF_UPDATE_PROP_ITEM, &HornMediator::onPropChanged);
    on(NTF_MENU_HORN_CLICK, &HornMediator::onCountButton);
    on(NTF_USE_HORN_RESULT, &HornMediator::onUseHornResult);
    on(NTF_SHOW_USER_INFO, &HornMediator::onShowUserInfo);
    on(NTF_REMOVE_USER_INFO, [this] { m_playerCard.remove(); });
    on(NTF_SCENE_EXIT, &HornMediator::onSceneExit);
}

void HornMediator::onRegister() {
    // In the hall scenes the bar is put up at once, before any message; at a table showHorn
    // creates it when needed.
    if (!isHallScene()) return;
    // The parts scale differently: with all three scales at 1 the bar sits 30 right of the top
    // middle and 135 below it.
    const Vec2 offset{30 * WindowUtil::scaleX, -10 * WindowUtil::scaleY - 125 * WindowUtil::scaleFit};
    m_bar.show(appView->getLayer(LAYER::Pages), createBar(700, "bg/bg_horn_line_hall.png"),
               {.at = windowSize().at(Anchor::Top) + offset, .scale = WindowUtil::scaleFit});
}

void HornMediator::onNewHorn(const QYHORNINFO& message) {
    m_waiting.push_back(message);
    if (!m_isShowing) showHorn();
}

void HornMediator::showHorn() {
    if (m_waiting.empty()) return;
    if (!m_bar && isTableScene()) {
        m_bar.show(
            appView->getLayer(LAYER::Pages), createBar(760, "bg/bg_horn_line_game.png"),
            {.at = windowSize().at(Anchor::Top) - Vec2{0, 20 * WindowUtil::scaleFit}, .scale = WindowUtil::scaleFit});
    }
    // With no bar and no table to create one for, the message stays in m_waiting and m_isShowing
    // stays false, so the next message tries again.
    if (!m_bar) return;
    // The message added last is shown first: if B and then C arrive while A rolls, C follows A and
    // B comes after it. The line is built before pop_back destroys its source.
    const auto line = HornModel::getHornRichText(m_waiting.back());
    m_waiting.pop_back();
    m_isShowing = true;
    m_bar->showText(line);
}

void HornMediator::onHornBarDisplayEnd() {
    // Cleared first, because showHorn returns early when nothing is waiting, and the next message
    // must then find the bar free.
    m_isShowing = false;
    // At a table the bar goes after every message; showHorn puts up a new one if another is
    // waiting.
    if (isTableScene()) m_bar.remove();
    showHorn();
}

void HornMediator::onShowDialog() {
    if (isOnlineState() && isHallScene()) appView->addTo(LAYER::Dialogs, HornDialog::getInstance());
}

void HornMediator::onHideDialog() {
    if (isHallScene()) HornDialog::getInstance()->removeFromParent();
}

void HornMediator::onPropChanged(int propId) {
    if (propId != PropId::Horn) return;
    for (HornDialog* dialog : hornDialogs()) dialog->updateHornNum(model<PropModel>().getPropNum(propId));
}

void HornMediator::onCountButton() {
    // At a table the click is ignored here, so the shop's offer does not open over a game.
    if (!isTableScene()) dispatchEvent(NTF_BUY_PROP, int{PropId::Horn});
}

void HornMediator::onUseHornResult(const UseHornResult& result) {
    const char* text = describe(result.resultid);
    if (!text) return;
    // The time is updated for a described refusal too, while the count drops only for a message
    // that was sent.
    model<HornModel>().updateHornTime();
    tellHornSender(result.horntype, text);
    if (result.resultid == HORN_RESULT::Sent) model<PropModel>().decreasePropNum(PropId::Horn, 1);
}

void HornMediator::onShowUserInfo(const QYDISPLAYEDINFO& info) {
    m_playerCard.show(appView->getLayer(LAYER::Dialogs), make<UserInfoDialog>(info, false),
                      {.at = windowSize().center() + Vec2{0, 50 * WindowUtil::scaleY}, .scale = WindowUtil::scaleFit});
}

void HornMediator::onSceneExit() {
    // There may be no bar, as at a table where nothing is rolling.
    if (m_bar) m_bar->onExitAnimation();
}
