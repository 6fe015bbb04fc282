#include "Account/Login/AccountCell.h"

#include "App/Model/UserModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Shared/Events/AccountEvents.h"
#include "UI/Widgets/Avatar.h"

namespace {

constexpr float kOpenX = -96;
constexpr float kSnapX = -40;
constexpr float kTapSlack = 50;
constexpr float kSettleSpeed = 0.4f * AccountCell::kSize.width;
constexpr float kSlideTime = 0.3f;
constexpr float kHighlightDelay = 0.05f;

}  // namespace

AccountCell::AccountCell(QYACCOUNTINFO account, int index)
    : Node(kSize), m_account(std::move(account)), m_index(index) {
    auto* clip = add(make<engine::ClipStencil>(util::GetRoundRect(615, kSize.height, 15, Colors::White)));
    m_content = clip->add(make<Node>(kSize));
    addContent();
    setTouchEnabled(true);
}

void AccountCell::addContent() {
    const Vec2 center = kSize.center();
    m_content->add(nineSlice("bg/bg_brown_light_round.png", kSize, {18, 18, 1, 1}), {.at = center});
    m_highlight = m_content->add(nineSlice("bg/bg_yellow_circle.png", Size{635, 89}, {20, 20, 1, 1}),
                                 {.at = center, .visible = false});

    auto* head = m_content->add(make<Head>(), {.at = {17, center.y}, .anchor = Anchor::Left});
    head->setScale(72 / head->getWidth());
    head->update("face/face_default.png");
    // A built-in face is not remembered from one launch to the next.
    if (!m_account.avatar.empty() || !m_account.faceUrl.empty())
        head->updateAvatar(m_account.avatar, m_account.faceUrl);

    m_deleteButton = m_content->add(pictureButton("icon/icon_txt_del.png", withClick([this] { onMenuDel(); })),
                                    {.at = {kSize.width - 10, 2}, .anchor = Anchor::BottomLeft});
    m_deleteButton->setEnabled(false);

    const auto* nick =
        m_content->add(label(m_account.nickName, 26, Palette::Brown), {.at = {105, 60}, .anchor = Anchor::Left});
    m_content->add(label(engine::format("（%llu）", m_account.userId), 24, Palette::LightBrown),
                   {.at = {nick->getBoundingBox().right(), 60}, .anchor = Anchor::Left});
    m_content->add(label(engine::format("账号：%s", m_account.accountName), 24, Palette::LightBrown),
                   {.at = {105, 25}, .anchor = Anchor::Left});
    if (m_account.userId == model<UserModel>().getMyUserId()) {
        m_content->add(sprite("icon/icon_cur_select.png"), {.at = {548, center.y}, .anchor = Anchor::Left});
    }
}

void AccountCell::onEnter() {
    addEventListener(MOVE_BEGIN, [this] { m_isIdle = false; });
    addEventListener(MOVE_END, [this] { m_isIdle = true; });
    addEventListener(NON_ROIGINAL_POS, &AccountCell::onRowOpened);
    addEventListener(RESET_ROIGINAL_POS, &AccountCell::onRowClosed);
    addEventListener(REMOVE_CELL, &AccountCell::onRowRemoved);
}

void AccountCell::onRowOpened(int index) {
    m_openIndex = index;
    if (index == m_index) m_deleteButton->setEnabled(true);
}

void AccountCell::onRowClosed(int index) {
    m_openIndex.reset();
    if (index != m_index) return;
    m_deleteButton->setEnabled(false);
    runMoveAction(m_content, act::moveTo(kSlideTime, {}));
}

void AccountCell::onRowRemoved(int index) {
    m_openIndex.reset();
    if (m_index < index) runMoveAction(this, act::moveBy(kSlideTime, {0, kSize.height}));
}

bool AccountCell::onTouchBegan(const Touch& touch) {
    if (!isOnContent(touch) || !m_isIdle) return false;
    playClick();
    if (m_openIndex) {
        // A copy: the handlers reset the member.
        const int openIndex = *m_openIndex;
        dispatchEvent(RESET_ROIGINAL_POS, openIndex);
        return false;
    }
    m_isTap = true;
    m_touchStartX = toNodeSpace(touch.location).x;
    tickOnce(&AccountCell::showHighlight, kHighlightDelay);
    return true;
}

void AccountCell::onTouchMoved(const Touch& touch) {
    hideHighlight();
    if (!isOnContent(touch)) return;
    m_content->setX(std::clamp(swipeOf(touch), kOpenX, 0.0f));
    if (std::abs(swipeOf(touch)) > kTapSlack * WindowUtil::scaleFit) m_isTap = false;
}

void AccountCell::onTouchEnded(const Touch& touch) {
    hideHighlight();
    const float swipe = std::abs(swipeOf(touch));
    settle(swipe);
    if (m_isTap && isOnContent(touch) && swipe < kTapSlack * WindowUtil::scaleFit) {
        dispatchEvent(EVT_COMMON_LOGIN, Credentials{m_account.accountName, m_account.password});
    }
}

void AccountCell::onTouchCancelled(const Touch&) {
    hideHighlight();
    settle(-m_content->getX());
}

bool AccountCell::isOnContent(const Touch& touch) const {
    return m_content->getWorldBox().contains(touch.location);
}

void AccountCell::hideHighlight() {
    unTick(&AccountCell::showHighlight);
    m_highlight->setVisible(false);
}

void AccountCell::settle(float swipe) {
    const float x = m_content->getX();
    if (x <= kOpenX) {
        dispatchEvent(NON_ROIGINAL_POS, m_index);
    } else if (x < 0) {
        const Vec2 rest{x < kSnapX ? kOpenX : 0, 0};
        runMoveAction(m_content, act::sequence(act::moveTo(swipe / kSettleSpeed, rest), act::place(rest)));
    }
}

void AccountCell::runMoveAction(Node* node, Action move) {
    dispatchEvent(MOVE_BEGIN, m_index);
    node->run(act::sequence(std::move(move), act::call([this] {
                                dispatchEvent(MOVE_END, m_index);
                                if (m_content->getX() <= kOpenX) dispatchEvent(NON_ROIGINAL_POS, m_index);
                            })));
}

void AccountCell::onMenuDel() {
    m_deleteButton->setEnabled(false);
    model<LocalStorageModel>().removeRecordAccountInfo(m_account.userId);
    run(act::sequence(act::moveTo(0.1f, {-kSize.width, getY()}),
                      act::call([this] { dispatchEvent(REMOVE_CELL, m_index); }), act::removeSelf()));
}
