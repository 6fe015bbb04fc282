/*
 * Assembles the row from a white field, which holds the count button and the edit box, and a send
 * button beside it. HornMenu starts at 0 and does not fetch its number: on entering the scene it
 * dispatches NTF_UPDATE_PROP_ITEM, and a listener answers through updateData. What sending means
 * is left to the owner's callback.
 */
#include "Social/Horn/MessageRow.h"

#include "App/Config/Props.h"
#include "Shared/Events/HornEvents.h"
#include "Shared/Events/PropEvents.h"

namespace {

RefPtr<Node> sendLook(Color tint) {
    constexpr auto kSkin = "button/btn_yellow_l.png";
    const auto skin = nineSlice(kSkin, Size{190, imageSize(kSkin).height - 5});
    skin->add(bitmapLabel("发  送", "fonts/common_fnt_7.fnt"), {.at = skin->getCenter()});
    skin->setColor(tint);
    return skin;
}

}  // namespace

HornMenu::HornMenu(HORN_MENU kind, bool shakes) : m_shakes(shakes) {
    const auto onClick = withClick([kind] { dispatchEvent(NTF_MENU_HORN_CLICK, kind); });
    const Node* icon =
        add(pictureButton(config::getPropIcon(PropId::Horn), onClick), {.anchor = Anchor::BottomLeft, .scale = 0.85f});
    // The bounding box includes the icon's scale, so a picture 100 wide makes this node 85 wide.
    // The badge is placed from that width and has to come after.
    setSize(icon->getBoundingBox().size());
    m_badge = add(nineSlice("bg/bg_red_circle.png", {}, {16, 16, 2, 2}), {.at = {getWidth() - 30, 25}, .scale = 1.1f});
    m_count = add(label("0", 26), {.at = m_badge->getPosition()});
}

void HornMenu::updateData(int count) {
    m_count->setText(std::to_string(count));
    const Size own = m_badge->getImageSize();
    // One digit keeps the badge at its picture's size; a longer number widens it, so a text 30
    // wide gets a badge of 50. The text is set first because its width is measured here.
    m_badge->setSize({count < 10 ? own.width : m_count->getWidth() + 20, own.height});
}

void HornMenu::onEnter() {
    // The place is known only now, since the owner positions the node after constructing it.
    m_home = getPosition();
    dispatchEvent(NTF_UPDATE_PROP_ITEM, int{PropId::Horn});
    if (m_shakes) shake();
}

void HornMenu::onExit() {
    stopAllActions();
    // Leaving can cut a shake short. Without this the node would stay shifted, and the next
    // onEnter would take that as its home.
    setPosition(m_home);
}

void HornMenu::shake() {
    // The moves add up to zero, so the icon does not drift: 5 right, three times 10 out and back,
    // 5 left. That takes 0.7 seconds, followed by a rest of 10.
    const Action toAndFro = act::sequence(act::moveBy(0.1f, {10, 0}), act::moveBy(0.1f, {-10, 0}));
    run(act::forever(act::sequence(act::moveBy(0.05f, {5, 0}), act::repeat(toAndFro, 3), act::moveBy(0.05f, {-5, 0}),
                                   act::delay(10))));
}

SendMenu::SendMenu(Callback onClick)
    : ImageButton(sendLook(Colors::White), sendLook(Palette::Pressed), std::move(onClick)) {}

MessageRow::MessageRow(HORN_MENU kind, const std::string& placeholder, Button::Callback onSend) {
    auto* field = add(nineSlice("bg/bg_edit_white.png", Size{675, 70}), {.at = {20, 55}, .anchor = Anchor::Left});
    countButton = field->add(make<HornMenu>(kind, true), {.at = {0, 35}, .anchor = Anchor::Left, .scale = 0.9f});
    // The edit box takes what the button leaves of the field: a button 90 wide gives a left edge
    // of 100 and a box 575 wide.
    const float left = countButton->getWidth() + 10;
    editBox = field->add(make<engine::EditBox>(Size{field->getWidth() - left, 70}, 30),
                         {.at = {left, 35}, .anchor = Anchor::Left});
    editBox->setTextColor(Palette::Brown);
    editBox->setPlaceholder(placeholder);
    editBox->setMaxLength(30);
    sendButton =
        add(make<SendMenu>(withClick(std::move(onSend))), {.at = {kCardSize.width - 15, 55}, .anchor = Anchor::Right});
}
