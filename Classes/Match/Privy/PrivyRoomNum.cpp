/*
 * Lays out a keypad, collects the typed digits and sends them off as one room number. Each key
 * carries a tag that onClick reads as a digit or a command; a change to m_digits is followed by
 * updateNum, which redraws the number box from scratch. Confirming leaves the keypad open, and
 * PrivyMenuMediator removes it on a later notification.
 */
#include "Match/Privy/PrivyRoomNum.h"

#include "App/Framework/AppModel.h"
#include "Shared/Events/PrivyEvents.h"
#include "Social/Model/HornModel.h"

namespace {

// The command tags lie above 9, so they cannot be mistaken for a digit.
constexpr int kDelete = 10;
constexpr int kConfirm = 11;
constexpr std::size_t kMaxDigits = 6;

}  // namespace

PrivyRoomNum::PrivyRoomNum() {
    initWidgetBg({830, 550});
    initWidgetTitle("加入房间", "fonts/common_fnt_8.fnt");
    initContent();
}

// Folds the digits from left to right: 4, 0, 7 gives 4, then 40, then 407. Leading zeros are lost,
// and no digits give 0. Six digits reach at most 999999, which fits an int.
int PrivyRoomNum::getId() const {
    int id = 0;
    for (const int digit : m_digits) id = id * 10 + digit;
    return id;
}

void PrivyRoomNum::initContent() {
    static constexpr MENU_ITEM_INFO kKeys[] = {{"1", 1}, {"2", 2},          {"3", 3}, {"4", 4},
                                               {"5", 5}, {"6", 6},          {"7", 7}, {"8", 8},
                                               {"9", 9}, {"删除", kDelete}, {"0", 0}, {"确定", kConfirm}};

    m_numberBox = container()->add(nineSlice("bg/bg_brown_white_round.png", Size{480, 80}),
                                   {.at = {containerWidth() / 2, containerHeight() - 80}});
    for (int i = 0; i < std::ssize(kKeys); ++i) {
        // Three keys to a row: the key "0" has index 10, so it sits in column 1 of row 3, at x 415
        // and y 134.
        container()->add(createMenuItem(kKeys[i]),
                         {.at = {245 + 170 * (i % 3), 410 - 92 * (i / 3)}, .anchor = Anchor::Top});
    }
    updateNum();
}

RefPtr<Button> PrivyRoomNum::createMenuItem(const MENU_ITEM_INFO& info) {
    // Called once per button state, because each state needs a node of its own.
    const auto look = [&](Color tint) {
        const auto key = sprite("button/btn_roomid_yellow.png");
        key->add(bitmapLabel(info.text, "fonts/common_fnt_5.fnt"), {.at = key->getCenter()});
        key->setCascade(true);
        key->setColor(tint);
        return key;
    };
    return make<ImageButton>(look(Colors::White), look(Palette::LightGray),
                             withClick([this, tag = info.tag] { onClick(tag); }));
}

void PrivyRoomNum::onClick(int tag) {
    if (tag == kConfirm) {
        // Without this test an empty box would be sent as room 0.
        if (m_digits.empty()) return;
        model<HornModel>().setIsGetPrivyInfo(false);
        dispatchEvent(EVT_PRIVY_ROOM_INFO, getId());
        return;
    }
    if (tag == kDelete) {
        if (!m_digits.empty()) m_digits.pop_back();
    } else if (m_digits.size() < kMaxDigits) {
        m_digits.push_back(tag);
    } else {
        tip("房号最长输入6位数字");
    }
    updateNum();
}

void PrivyRoomNum::updateNum() {
    m_numberBox->removeAllChildren();
    const float y = m_numberBox->getHeight() / 2;
    if (m_digits.empty()) {
        m_numberBox->add(label("请输入房间号", 28, Palette::Brown),
                         {.at = {15, y}, .anchor = Anchor::Left, .opacity = 127});
        return;
    }
    // The digits share the width left after a margin of 30 at both ends. Three digits in the 480
    // wide box get 140 each, with centres at 100, 240 and 380 and dividers at 170 and 310.
    const float cell = (m_numberBox->getWidth() - 60) / m_digits.size();
    for (std::size_t i = 0; i < m_digits.size(); ++i) {
        const float left = 30 + cell * i;
        if (i > 0) m_numberBox->add(nineSlice("bg/bg_roomid_line.png", Size{2, 60}), {.at = {left, y}});
        m_numberBox->add(bitmapLabel(std::to_string(m_digits[i]), "fonts/common_fnt_7.fnt"),
                         {.at = {left + cell / 2, y}});
    }
}
