/*
 * Lays out the loudspeaker's record over a message row, for two singletons: the hall's dialog and
 * the card at the table. Each has its own record and edit box, so updates go to both through
 * hornDialogs. The unsent text is shared through HornModel: every edit is stored there, and
 * onShown puts it back into the dialog being opened. Closing only dispatches an event and leaves
 * the removal to its listener.
 */
#include "Social/Horn/HornDialog.h"

#include "App/Framework/AppModel.h"
#include "Shared/Events/ChatEvents.h"
#include "Shared/Events/HornEvents.h"
#include "Social/Horn/MessageRow.h"
#include "Social/Model/HornModel.h"
#include "UI/RichText/RichTextScrollPanel.h"

HornDialog::HornDialog() : BaseDialog(Colors::Transparent) {
    initBg(MessageRow::kCardBg, MessageRow::kCardSize);
    setTouchBlankEnable(false);
    const float middle = containerWidth() / 2;
    bgNode()->add(nineSlice("bg/bg_deep_green_rect.png", Size{870, 480}),
                  {.at = {middle, containerHeight() - 15}, .anchor = Anchor::Top});
    m_record =
        bgNode()->add(make<RichTextScrollPanel>(Size{850, 450}, HornModel::kMaxMessages), {.at = {middle + 10, 110}});

    const auto onSend = [this] {
        // The row is reached through this at the moment of the click, since m_row is assigned only
        // after this lambda has been made.
        dispatchEvent(EVT_SEND_PLAYER_HORN, PlayerHornRequest{.horncontent = m_row->editBox->getText()});
    };
    m_row = container()->add(make<MessageRow>(HORN_MENU::HornCard, "请输入全服广播信息...", onSend));
    m_row->editBox->onChanged = [](const std::string& text) { model<HornModel>().setLastInput(text); };
}

void HornDialog::appendHorn(const QYHORNINFO& message) {
    m_record->append(HornModel::getHornRichText(message));
}

void HornDialog::updateHornNum(int count) {
    m_row->countButton->updateData(count);
}

void HornDialog::clearEditBox() {
    m_row->editBox->setText("");
    // The stored text must go as well, or onShown would bring the sent message back.
    model<HornModel>().clearLastInput();
}

void HornDialog::showTipText(const std::string& text, float seconds) {
    promptBlackText(container(), containerHeight() / 2 + 20, text, seconds, containerWidth() / 2);
}

void HornDialog::onShown() {
    m_row->editBox->setText(model<HornModel>().getLastInput());
    // The dialog lives on while closed, so a tip from the last time is hidden before it is seen
    // again.
    showTipText("", 0);
}

void HornDialog::onClose() {
    playClick();
    dispatchEvent(NTF_HIDE_HORN_DIALOG);
}

void HornDialog::onPressKeyBack() {
    dispatchEvent(NTF_HIDE_HORN_DIALOG);
}

HornInGameDialog::HornInGameDialog() {
    // The parent's constructor has already built the whole card; only the entrance and the back
    // key differ.
    setEnterAnimation(false);
    setKeyBackEnable(false);
}

void HornInGameDialog::onClose() {
    playClick();
    dispatchEvent(NTF_REMOVE_CHAT_DIALOG);
}

std::array<HornDialog*, 2> hornDialogs() {
    return {HornDialog::getInstance(), HornInGameDialog::getInstance()};
}

void showHornTip(const std::string& text) {
    for (HornDialog* dialog : hornDialogs()) dialog->showTipText(text, 1);
}

void tellHornSender(PLAYER_HORN_TYPE kind, const std::string& text, float toastSeconds) {
    if (kind == PLAYER_HORN_TYPE::Plain) return showHornTip(text);
    toastAt(345, text, toastSeconds);
}
