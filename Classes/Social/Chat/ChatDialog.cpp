/*
 * Lays out the chat card and switches its right side between phrases and history. Both panels and
 * both highlights exist from the start, and showTab only changes which pair is visible. Text in
 * the edit box is mirrored into ChatModel as it changes, so a card built later starts with the
 * unsent text. Sending and closing go out as events, and the card leaves its own removal to their
 * listener.
 */
#include "Social/Chat/ChatDialog.h"

#include "App/Framework/AppModel.h"
#include "Shared/Events/ChatEvents.h"
#include "Social/Chat/ChatPanels.h"
#include "Social/Horn/MessageRow.h"
#include "Social/Model/ChatModel.h"

namespace {

RefPtr<Node> tabLook(const std::string& name, const std::string& colour, float textDrop) {
    const auto tab = sprite("button/btn_chat_tag_" + colour + ".png");
    tab->add(sprite("txt/txt_chat_" + name + "_" + colour + ".png"), {.at = tab->getCenter() - Vec2{0, textDrop}});
    return tab;
}

}  // namespace

ChatDialog::ChatDialog() : BaseDialog(Colors::Transparent) {
    initBg(MessageRow::kCardBg, MessageRow::kCardSize);
    setEnterAnimation(false);
    setTouchBlankEnable(false);
    setKeyBackEnable(false);

    const float width = containerWidth();
    const float height = containerHeight();
    const auto frame = [] { return nineSlice("bg/bg_deep_green_rect.png", Size{435, 430}); };
    container()->add(frame(), {.at = {15, height - 73}, .anchor = Anchor::TopLeft});
    container()->add(frame(), {.at = {width - 15, height - 73}, .anchor = Anchor::TopRight});
    const engine::Placement right{.at = {width - 20, height - 85}, .anchor = Anchor::TopRight};
    m_expressions = container()->add(make<ChatExpListPanel>(), {.at = {10, 95}});
    m_phrases = container()->add(make<ChatTextListPanel>(), right);
    m_history = container()->add(make<ChatRecordPanel>(), right);

    // The expressions stay in view whichever tab is chosen, so this tab has an empty callback and
    // its highlight is never hidden.
    addTab("exp", {40, height - 75}, Anchor::BottomLeft, {});
    m_phrasesHighlight = addTab("text", {width - 323, height - 75}, Anchor::Bottom,
                                [this] { onMenuTextClick(TEXT_CHAT_TYPE::Phrases); });
    m_historyHighlight = addTab("record", {width - 140, height - 75}, Anchor::Bottom,
                                [this] { onMenuTextClick(TEXT_CHAT_TYPE::History); });
    // showTab touches just the right-hand panels and highlights, which must all exist by now;
    // m_row is still unset here.
    showTab(m_tab);

    m_row = container()->add(make<MessageRow>(HORN_MENU::ChatCard, "请输入聊天信息...", [this] { onSendClick(); }));
    m_row->editBox->setText(model<ChatModel>().getLastInput());
    m_row->editBox->onChanged = [](const std::string& text) { model<ChatModel>().setLastInput(text); };
}

// Gives the tab's highlight.
Node* ChatDialog::addTab(const std::string& name, Vec2 at, Vec2 anchor, Button::Callback onClick) {
    container()->add(lookButton([name] { return tabLook(name, "brown", 5); }, std::move(onClick)),
                     {.at = at, .anchor = anchor});
    // The green look lies at the same place as the brown button and over it, so hiding it reveals
    // the unselected look.
    return container()->add(tabLook(name, "green", 0), {.at = at, .anchor = anchor});
}

void ChatDialog::onMenuTextClick(TEXT_CHAT_TYPE tab) {
    if (tab == m_tab) return;
    playClick();
    showTab(tab);
}

void ChatDialog::showTab(TEXT_CHAT_TYPE tab) {
    m_tab = tab;
    const bool isHistory = tab == TEXT_CHAT_TYPE::History;
    m_phrases->setVisible(!isHistory);
    m_phrasesHighlight->setVisible(!isHistory);
    m_history->setVisible(isHistory);
    m_historyHighlight->setVisible(isHistory);
    // The history is refreshed as it comes into view, which also scrolls it to the newest line.
    if (isHistory) updateChatRecord();
}

void ChatDialog::setEditBoxString(const std::string& text) {
    m_row->editBox->setText(text);
    model<ChatModel>().setLastInput(text);
}

void ChatDialog::updateChatRecord() {
    m_history->updateRecord();
}

void ChatDialog::setChatEnable(bool enable) {
    m_expressions->setTouchEnable(enable);
    m_phrases->setTouchEnable(enable);
    m_row->sendButton->setEnabled(enable);
}

void ChatDialog::updateHornNum(int count) {
    m_row->countButton->updateData(count);
}

void ChatDialog::onSendClick() {
    const std::string text = m_row->editBox->getText();
    if (text.empty()) return toast("发送内容不能为空！", 1);
    // The local text is a copy and survives the clearing. The box is cleared before the next call,
    // as that ends by asking for this card to be removed.
    setEditBoxString("");
    sendChatAndClose(kTypedChatId, text);
}

void ChatDialog::onClose() {
    playClick();
    dispatchEvent(NTF_REMOVE_CHAT_DIALOG);
}
