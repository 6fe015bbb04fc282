/*
 * Holds the sign-in sheet and the notice in one frame and shows one of them at a time. Both pages
 * are made in the constructor and kept; setType just switches visibility, and resetSign refills
 * both, whichever is on show. Since setType touches the tabs, the dot and the pages, it has to be
 * the constructor's last step.
 */
#include "Welfare/Sign/SignDialog.h"

#include "App/Model/OnlineParams.h"
#include "Shared/Events/PopQueueEvents.h"
#include "Shared/Events/SignEvents.h"
#include "Welfare/Sign/NoticePanel.h"
#include "Welfare/Sign/SignNode.h"

SignDialog::SignDialog(SIGN_TYPE page) {
    initBg(kBigBg, {866, 620});
    setTouchBlankEnable(false);
    closeButton()->place({.at = {851, 605}, .z = 1});

    m_signTab = addTab(SIGN_TYPE::Sign, "签\n\n到", 423);
    m_noticeTab = addTab(SIGN_TYPE::Notice, "公\n\n告", 196);
    // The dot is a child of the notice tab's button, so it is hidden along with the button while
    // that tab is active.
    const auto dot = sprite("bg/bg_red_circle.png");
    m_noticeDot = m_noticeTab.button->add(
        dot, {.at = {dot->getWidth() / 2 - 5, m_noticeTab.button->getHeight() - dot->getHeight() / 2 + 5}});

    m_noticePage = container()->add(make<NoticePanel>());
    m_signPage = container()->add(make<SignNode>());
    setType(page);
}

// Makes two nodes at the same place with the same caption, a dark button and a bright picture, of
// which setActive shows one.
SignDialog::Tab SignDialog::addTab(SIGN_TYPE page, const std::string& caption, float y) {
    const auto addLook = [&](const RefPtr<Node>& look, const std::string& font) {
        look->add(bitmapLabel(caption, font), {.at = look->getCenter() + Vec2{5, 0}});
        return container()->add(look, {.at = {7, y}, .anchor = Anchor::Right});
    };
    // Reads m_signPage when clicked and not when made, which is why the tabs can be built before
    // the pages.
    const auto turnToPage = withClick([this, page] {
        m_signPage->clearRwardInfo();
        setType(page);
    });
    return {addLook(pictureButton("button/btn_left_label_dark.png", turnToPage), "fonts/common_fnt_4.fnt"),
            addLook(sprite("button/btn_left_label_bright.png"), "fonts/common_fnt_3.fnt")};
}

void SignDialog::Tab::setActive(bool isActive) const {
    button->setVisible(!isActive);
    highlight->setVisible(isActive);
}

void SignDialog::resetSign(const QYSIGNDATAINFO& sheet, const std::string& notice) {
    m_signPage->resetBySignInfo(sheet);
    m_noticePage->update(notice);
}

void SignDialog::setType(SIGN_TYPE page) {
    const bool showsNotice = page == SIGN_TYPE::Notice;
    m_signTab.setActive(!showsNotice);
    m_signPage->setVisible(!showsNotice);
    m_noticeTab.setActive(showsNotice);
    m_noticePage->setVisible(showsNotice);
    // Marked before the dot is worked out, so the notice now on show already counts as displayed.
    if (showsNotice) app->onlineParams->markLobbyGlobalNoticeDisplayed();
    m_noticeDot->setVisible(app->onlineParams->hasNewLobbyGlobalNotice());
}

bool SignDialog::onTouchBegan(const Touch& touch) {
    m_signPage->clearRwardInfo();
    return BaseDialog::onTouchBegan(touch);
}

void SignDialog::onClose() {
    dispatchEvent(NTF_UPDATE_SIGN_RED);
    playClick();
    dispatchEvent(NTF_CHECK_POP_QUEUE);
    // The mediator answers this by removing the dialog.
    dispatchEvent(NTF_SIGN_REMOVE);
}

void SignDialog::onPressKeyBack() {
    dispatchEvent(NTF_CHECK_POP_QUEUE);
    dispatchEvent(NTF_UPDATE_SIGN_RED);
    removeFromParent();
}
