/*
 * Stacks the chat card and the loudspeaker card and plays the swap between them. m_front and
 * m_back name the current roles, while m_chat stays with the chat card throughout. A swap slides
 * the front card out, exchanges roles and depths at the far point, and slides the same card back
 * in behind the other. m_isSwapping covers that half second and blocks a second swap and the back
 * key.
 */
#include "Social/Chat/ChatHornDialog.h"

#include "Shared/Events/ChatEvents.h"
#include "Social/Horn/HornDialog.h"

namespace {

constexpr int kBackZ = 1;
constexpr int kFrontZ = 2;

}  // namespace

const engine::PictureListPtr& ChatHornDialog::picturesOnOpening() {
    static const auto pictures = engine::pictureList({"bg/bg_dialog_small.png",
                                                      "button/btn_x.png",
                                                      "button/btn_border_green_m.png",
                                                      "fonts/common_fnt_6.png",
                                                      "button/btn_border_yellow_m.png",
                                                      "fonts/common_fnt_7.png",
                                                      "bg/bg_deep_green_rect.png",
                                                      "bg/bg_func_drop_bar_green.png",
                                                      "icon/icon_tip_new.png",
                                                      "bg/bg_edit_white.png",
                                                      "props/1002.png",
                                                      "button/btn_yellow_l.png",
                                                      "bg/bg_chat_text_item.png",
                                                      "bg/bg_deep_green_line.png",
                                                      "button/btn_chat_tag_brown.png",
                                                      "button/btn_chat_tag_green.png",
                                                      "txt/txt_chat_exp_brown.png",
                                                      "txt/txt_chat_exp_green.png",
                                                      "txt/txt_chat_text_brown.png",
                                                      "txt/txt_chat_text_green.png",
                                                      "txt/txt_chat_record_brown.png",
                                                      "txt/txt_chat_record_green.png"});
    return pictures;
}

const std::vector<std::string>& ChatHornDialog::expressionSheets() {
    static const std::vector<std::string> sheets{"action/exps/exp1.png", "action/exps/exp2.png"};
    return sheets;
}

ChatHornDialog::ChatHornDialog(bool chatFirst) {
    setEnterAnimation(false);
    // The loudspeaker card is a shared instance, and onExit can stop it halfway through a swap, so
    // its position and rotation are set anew.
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
    // The sequence runs on the card that was in front when it began, even after exchangeRoles has
    // made it m_back. It takes 0.3 seconds out and 0.2 back, and the depths change while the card
    // is away.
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
    // Both cards show during a swap. At its end the roles have already changed, so this hides the
    // card that has just slid back.
    m_back->setVisible(swapping);
}

void ChatHornDialog::onPressKeyBack() {
    if (!m_isSwapping) dispatchEvent(NTF_REMOVE_CHAT_DIALOG);
}

void ChatHornDialog::onExit() {
    // The swap's callbacks use this dialog, and the loudspeaker card can outlive it, so no action
    // may go on after the exit.
    m_front->stopAllActions();
    m_back->stopAllActions();
}
