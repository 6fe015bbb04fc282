/*
 * Builds the three lists on the chat card and turns taps into events. An expression or a phrase is
 * sent by its chat id and closes the cards, whereas a tap on a history line only offers its text
 * to the edit box. The phrase list is filled once for the current play type; the history is
 * rebuilt from ChatModel when updateRecord finds it changed. The expression and phrase panels keep
 * pointers to their buttons, so that ChatDialog can disable them during a swap.
 */
#include "Social/Chat/ChatPanels.h"

#include <array>

#include "App/Config/ChatTables.h"
#include "App/Model/UserModel.h"
#include "App/Util/TextLayout.h"
#include "Game/Model/OnlineModel.h"
#include "Shared/Events/ChatEvents.h"
#include "Social/Model/ChatModel.h"

namespace {

constexpr Size kListPanel{435, 430};
constexpr Vec2 kListAt{15, 25};

// The frame of each expression's animation that serves as its icon.
constexpr std::array kIconFrames{1, 2, 5, 1, 1, 2, 1, 1, 1, 1, 1, 3, 1, 2, 1, 1};

Button::Callback sendsChat(int chatId) {
    return withClick([chatId] { sendChatAndClose(chatId); });
}

struct ChatExpCell : ImageButton {
    // The pressed look draws the icon at 0.4 instead of 0.5 in a cell of the same size, so the
    // icon shrinks around its centre.
    ChatExpCell(const std::string& icon, int id) : ImageButton(look(icon, 0.5f), look(icon, 0.4f), sendsChat(id)) {}

    static RefPtr<Node> look(const std::string& icon, float scale) {
        const auto cell = make<Node>(Size{123, 123});
        cell->add(util::GetSpriteFromPlist(icon), {.at = cell->getCenter(), .scale = scale});
        return cell;
    }
};

struct ChatTextCell : Node {
    static constexpr Size kSize{492, 55};

    ChatTextCell(const std::string& text, int index) : Node(kSize) {
        button = add(make<ImageButton>(look(text, false), look(text, true), sendsChat(index)),
                     {.at = {10, kSize.height / 2}, .anchor = Anchor::Left});
        constexpr auto kLine = "bg/bg_deep_green_line.png";
        add(nineSlice(kLine, Size{kSize.width, imageSize(kLine).height}), {.at = {kSize.width / 2 - 35, -1}});
    }

    static RefPtr<Node> look(const std::string& text, bool isPressed) {
        const auto row = make<Node>(Size{450, kSize.height - 2});
        const float y = row->getHeight() / 2;
        if (isPressed)
            row->add(nineSlice("bg/bg_chat_text_item.png", Size{470, kSize.height}),
                     {.at = {-15, y}, .anchor = Anchor::Left});
        row->add(label(text, 26), {.at = {0, y}, .anchor = Anchor::Left});
        return row;
    }

    Button* button;
};

struct ChatRecordCell : Node {
    ChatRecordCell(const std::string& content, const std::string& nickname, bool isMine) {
        const auto copy = withClick([content] { dispatchEvent(NTF_UPDATE_CHAT_EDIT_BOX, content); });
        // The bubble is built first, as its height decides where the name above it goes.
        const float height =
            add(lookButton([=] { return bubble(content, isMine); }, copy), {.anchor = Anchor::BottomLeft})->getHeight();
        const Node* name = add(label(nickname, 30), {.at = {isMine ? 400 : 10, height + 5},
                                                     .anchor = isMine ? Anchor::BottomRight : Anchor::BottomLeft});
        setSize({415, height + name->getHeight()});
    }

    static RefPtr<Node> bubble(const std::string& content, bool isMine) {
        // The text is wrapped here just to count its lines, so width 390 and size 28 must match
        // the label below. Two lines give a bubble of two line heights plus 30.
        const auto lines = static_cast<float>(getCertainWidthTexts(content, 390, 28).size());
        const float height = label("正", 28)->getHeight() * lines + 30;
        const auto look = make<Node>(Size{415, height});
        auto* ground = look->add(
            nineSlice(isMine ? "bg/bg_bubble_yellow.png" : "bg/bg_bubble_white.png", Size{400, height}, {19, 26, 7, 7}),
            {.at = {isMine ? 10 : 400, 0}, .anchor = Anchor::BottomLeft});
        // Mirroring turns the bubble around its left edge at x 400, so it covers 0 to 400, while
        // the player's own covers 10 to 410.
        if (!isMine) ground->setScaleX(-1);
        auto* text = look->add(label(content, 28, Palette::Brown), {.at = {20, height / 2}, .anchor = Anchor::Left});
        text->setDimensions(390);
        text->setAlignment(TextAlign::Left);
        return look;
    }
};

}  // namespace

void sendChatAndClose(int chatId, const std::string& text) {
    dispatchEvent(EVT_SEND_CHAT_INFO, QYCHATINFO{.chatId = chatId, .text = text});
    dispatchEvent(NTF_REMOVE_CHAT_DIALOG);
}

ChatExpListPanel::ChatExpListPanel() : Node({432, 420}) {
    for (int i = 0; i < std::ssize(kIconFrames); ++i) {
        // For i = 2 the icon frame is 5, which gives "exp_03_5.png".
        const std::string icon = engine::format("exp_%02d_%d.png", i + 1, kIconFrames[i]);
        // Four columns are filled from the top row down: i = 5 falls in the second column of the
        // second row, at x 108 and y 210.
        m_buttons.push_back(add(make<ChatExpCell>(icon, config::kFirstChatExp + i),
                                {.at = {108 * (i % 4), 105 * (3 - i / 4)}, .anchor = Anchor::BottomLeft}));
    }
}

void ChatExpListPanel::setTouchEnable(bool enable) {
    for (Button* button : m_buttons) button->setEnabled(enable);
}

ChatTextListPanel::ChatTextListPanel() : Node(kListPanel) {
    const PLAY_TYPE playType = model<OnlineModel>().getPlayType();
    auto* list = add(make<engine::ListView>(Size{420, 410}, engine::Axis::Vertical, 5), {.at = kListAt});
    for (int i = 0; i < config::getChatTextNum(playType); ++i) {
        // The index of a phrase is also the chat id it is sent with.
        const auto cell = make<ChatTextCell>(config::getChatText(i, playType), i);
        m_buttons.push_back(cell->button);
        list->append(cell);
    }
    m_view = list;
}

void ChatTextListPanel::setTouchEnable(bool enable) {
    m_view->setTouchEnabled(enable);
    for (Button* button : m_buttons) button->setEnabled(enable);
}

ChatRecordPanel::ChatRecordPanel() : Node(kListPanel) {
    m_view = add(make<engine::ListView>(Size{420, 400}, engine::Axis::Vertical, 10), {.at = kListAt});
}

void ChatRecordPanel::updateRecord() {
    // m_shown is a copy of the history on display, so an unchanged history costs a comparison and
    // no new cells.
    if (const auto& history = model<ChatModel>().getChatInfo(); history != m_shown) {
        m_shown = history;
        m_view->clear();
        for (const QYCHATRECORDINFO& line : m_shown) {
            m_view->append(
                make<ChatRecordCell>(line.content, line.nick, line.userId == model<UserModel>().getMyUserId()));
        }
    }
    // Runs even when nothing has changed, so the list returns to its end.
    m_view->scrollToEnd();
}
