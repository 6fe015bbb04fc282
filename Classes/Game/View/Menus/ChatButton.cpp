/*
 * Opens the chat on a tap, or answers with a toast while the seconds set by startCooldown() are
 * running; the button stays enabled meanwhile, as a disabled one could not give that answer.
 */
#include "Game/View/Menus/ChatButton.h"

#include "UI/Menus/CommonMenu.h"

namespace {

constexpr auto kPicture = "button/btn_chat.png";
constexpr int kCooldownSeconds = 5;

}  // namespace

ChatButton::ChatButton() : ImageButton(sprite(kPicture), sprite(kPicture), [this] { onClick(); }) {
    getSelectedLook()->setColor(Palette::Pressed);
    m_disc = add(make<engine::RadialProgress>("bg/bg_chat_dark.png", true), {.at = getCenter(), .visible = false});
    m_countdown = m_disc->add(bitmapLabel("", "fonts/common_fnt_9.fnt"),
                              {.at = m_disc->getCenter() - Vec2{0, 2}, .scale = 0.55f});
}

void ChatButton::onClick() const {
    if (m_secondsLeft <= 0) return clickMenu(MENU::Chat);
    playClick();
    toast("10秒钟可发送一次，休息一下吧~");
}

void ChatButton::startCooldown() {
    m_secondsLeft = kCooldownSeconds;
    m_countdown->setText(std::to_string(m_secondsLeft));
    m_disc->setVisible(true);
    m_disc->stopAllActions();
    m_disc->run(act::progressFromTo(kCooldownSeconds, 100, 0));
    // The old tick goes first, so that a restart in mid-cooldown does not count on with the
    // earlier timer.
    unTick(&ChatButton::onSetChatCanTouch);
    tick(&ChatButton::onSetChatCanTouch, 1);
}

// From 5 the ticks show 4, 3, 2 and 1; the fifth reaches 0, hides the disc, ends the ticking and
// lets onClick() open the chat again.
void ChatButton::onSetChatCanTouch() {
    m_countdown->setText(std::to_string(--m_secondsLeft));
    if (m_secondsLeft > 0) return;
    m_disc->setVisible(false);
    unTick(&ChatButton::onSetChatCanTouch);
}
