/*
 * Shows one mail as a row that slides left to uncover its delete button and opens the mail on a
 * tap. A touch runs from onTouchBegan through onTouchMoved to settle, which leaves the row where
 * it is or finishes the movement with slideTo. Rows hold no pointers to each other: they broadcast
 * when they slide or stand open and keep two flags from what they hear, so a touch is refused
 * while a row slides and spent on closing while one is open.
 */
#include "Social/Mail/MailListCell.h"

#include <algorithm>
#include <cmath>

#include "App/Framework/AppModel.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/MailEvents.h"
#include "Social/Model/MailModel.h"

namespace {

constexpr Size kFace{935, 160};
constexpr float kOpenX = -140;
constexpr float kOpensBeyondX = -40;
constexpr float kMaxSwipeSlope = 0.7f;
constexpr float kTapSlack = 10;

}  // namespace

MailListCell::MailListCell(QYMAIL mail, int row) : Node(kSize), m_mail(std::move(mail)), m_row(row) {
    m_background = add(nineSlice("bg/bg_square_cloud.png", kFace, {31, 47, 1, 1}), {.anchor = Anchor::BottomLeft});
    // The window clips the sliding container. The button's left edge starts at 920, 15 short of
    // the window's right edge, and opening by 140 brings it to 780.
    auto* window = add(make<engine::ClipStencil>(util::GetRoundRect(kFace.width, kFace.height, 15, Colors::White)),
                       {.at = {9, 0}});
    m_container = window->add(make<Node>(Size{kSize.width, kFace.height}));
    m_deleteButton = m_container->add(pictureButton("button/btn_red_del.png", withClick([this] { askToDelete(); })),
                                      {.at = {920, 6}, .anchor = Anchor::BottomLeft, .scale = 1.02f});
    // Stays disabled until this row is announced as open, so it cannot be pressed at the edge of a
    // closed row.
    m_deleteButton->setEnabled(false);
    addContent();
    setTouchEnabled(true);
    setSwallowsTouches(false);
}

void MailListCell::addContent() {
    const int days = model<MailModel>().getRemainDays(m_mail.outdate);
    const std::string when = days < 1 ? "即将" : engine::format("%d天后", days);
    m_container->add(label(m_mail.title, 32, Palette::Brown), {.at = {180, 80.5}, .anchor = Anchor::Left});
    m_container->add(label(when + "删除", 20, Palette::LightBrown), {.at = {790, 125}});

    const bool isUnread = m_mail.isUnread();
    auto* icon = m_container->add(sprite(isUnread ? "icon/icon_close_mail.png" : "icon/icon_opened_mail.png"),
                                  {.at = {78, 80.5}});
    if (isUnread || m_mail.hasUnclaimedAttach()) {
        icon->add(sprite("bg/bg_red_circle.png"), {.at = {icon->getWidth() - 15, icon->getHeight() - 20}});
    }
    m_container->add(
        labelButton(LabelButtonStyle::BorderGreenM, isUnread ? "查 看" : "已查看", 200, withClick([this] { open(); })),
        {.at = {790, 75}});
}

void MailListCell::onEnter() {
    addEventListener(MOVE_BEGIN, [this] { m_isAnySliding = true; });
    addEventListener(MOVE_END, [this] { m_isAnySliding = false; });
    // MailListDialog sends this before it reloads. Without it a row would go on believing that the
    // deleted one is open and waste the next touch on closing it.
    addEventListener(REMOVE_CELL, [this] { m_areAllClosed = true; });
    addEventListener(NON_ROIGINAL_POS, [this] {
        m_areAllClosed = false;
        if (isOpen()) m_deleteButton->setEnabled(true);
    });
    addEventListener(RESET_ROIGINAL_POS, [this] {
        m_areAllClosed = true;
        if (m_container->getX() == 0) return;
        m_deleteButton->setEnabled(false);
        slideTo(0, 0.3f);
    });
}

void MailListCell::onExit() {
    removeAllEventListeners();
    // A row that scrolls away in mid-slide must not leave the others waiting for it.
    if (m_container->hasActions()) dispatchEvent(MOVE_END, m_row);
}

void MailListCell::open() {
    dispatchEvent(EVT_MAIL_DETAIL, m_mail.id);
}

void MailListCell::askToDelete() {
    // The confirm request carries no mail id, so the model must know it before the event goes out.
    model<MailModel>().setCurDelId(m_mail.id);
    dispatchEvent(NTF_SHOW_CONFIRM, QYCONFIRMINFO{"确定删除此条邮件", "确 定", "取 消", "", ConfirmKind::DeleteMail});
}

bool MailListCell::onTouchBegan(const Touch& touch) {
    const bool takes = !m_isAnySliding && m_container->containsWorldPoint(touch.location);
    if (takes) playClick();
    if (takes && !m_areAllClosed) {
        dispatchEvent(RESET_ROIGINAL_POS, 1);
        return false;
    }
    engine::log("MailListCell::onTouchBegan : %s", takes ? "true" : "false");
    if (!takes) return false;
    m_startX = m_container->getX();
    m_isTap = true;
    m_background->setColor(Palette::Pressed);
    return true;
}

void MailListCell::onTouchMoved(const Touch& touch) {
    const Vec2 moved = toNodeSpace(touch.location) - toNodeSpace(touch.start);
    // A finger that strays by 10 or less still counts as a tap, though the row may have moved a
    // little; settle then slides it back.
    if (std::hypot(moved.x, moved.y) > kTapSlack) {
        m_isTap = false;
        m_background->setColor(Colors::White);
    }
    if (!m_container->containsWorldPoint(touch.location)) return;
    // With 50 across, 30 up or down is within the slope and moves the row; 40 is too steep and
    // leaves it still.
    if (std::abs(moved.y) > kMaxSwipeSlope * std::abs(moved.x)) return;
    m_container->setX(std::clamp(m_startX + moved.x, kOpenX, 0.0f));
}

void MailListCell::onTouchEnded(const Touch& touch) {
    settle(touch);
    if (m_isTap) tickOnce(&MailListCell::open, 0);
}

void MailListCell::onTouchCancelled(const Touch& touch) {
    settle(touch);
}

// Released at -60, a row is past -40 and slides on to -140; released at -30, it returns to 0. The
// time grows with the finger's travel: 95 across takes 95 / 380 = 0.25 seconds.
void MailListCell::settle(const Touch& touch) {
    m_background->setColor(Colors::White);
    const float x = m_container->getX();
    if (x == 0) return;
    if (isOpen()) return dispatchEvent(NON_ROIGINAL_POS, 1);
    const float distance = std::abs(toNodeSpace(touch.location).x - toNodeSpace(touch.start).x);
    slideTo(x < kOpensBeyondX ? kOpenX : 0, distance / (m_container->getWidth() * 0.4f));
}

void MailListCell::slideTo(float x, float seconds) {
    dispatchEvent(MOVE_BEGIN, m_row);
    m_container->run(act::sequence(act::moveTo(seconds, {x, 0}), act::call([this, x] {
                                       // isOpen and the tests against 0 compare exactly, so no
                                       // rounding from the movement may remain in the position.
                                       m_container->setX(x);
                                       dispatchEvent(MOVE_END, m_row);
                                       if (isOpen()) dispatchEvent(NON_ROIGINAL_POS, m_row);
                                   })));
}

bool MailListCell::isOpen() const {
    return m_container->getX() == kOpenX;
}
