#include "Social/Chat/ChatHornDialog.h"

#include "Shared/Events/ChatEvents.h"
#include "Social/Horn/HornDialog.h"

namespace {

constexpr int kBackZ = 1;
constexpr int kFrontZ = 2;

}  // namespace

ChatHornDialog::ChatHornDialog(bool chatFirst) {
    setEnterAnimation(false);
    const engine::Placement home{.at = {0, 0}, .anchor = Anchor::BottomLeft, .rotation = 0};
    m_front = add(HornInGameDialog::getInstance(), home);
    m_back = m_chat = add(make<ChatDialog>(), home);
    if (chatFirst) std::swap(m_front, m_back);
    m_front->place({.visible = true, .z = kFrontZ});
    m_back->place({.visible = false, .z = kBackZ});
}

void ChatHornDialog::onHornClicked() {
    if (m_isSwapping) return;
    setSwapping(true);
    const Vec2 away = Vec2{750, 360} * (WindowUtil::scaleFit * WindowUtil::scaleExtra);
    m_front->run(act::sequence(
        act::spawn(act::moveTo(0.3f, away), act::rotateTo(0.3f, 15)), act::call([this] { exchangeRoles(); }),
        act::spawn(act::moveTo(0.2f, {}), act::rotateTo(0.2f, 0)), act::call([this] { setSwapping(false); })));
}

void ChatHornDialog::exchangeRoles() {
    std::swap(m_front, m_back);
    m_front->setZ(kFrontZ);
    m_back->setZ(kBackZ);
}

void ChatHornDialog::setSwapping(bool swapping) {
    m_isSwapping = swapping;
    m_chat->setChatEnable(!swapping);
    m_back->setVisible(swapping);
}

void ChatHornDialog::onPressKeyBack() {
    if (!m_isSwapping) dispatchEvent(NTF_REMOVE_CHAT_DIALOG);
}

void ChatHornDialog::onExit() {
    m_front->stopAllActions();
    m_back->stopAllActions();
}
