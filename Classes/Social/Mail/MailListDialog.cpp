/*
 * Lists the mails in a table that builds its rows from m_mails, a filtered and sorted copy of the
 * list it is given. Changes in the model do not reach that copy by themselves; onDelMail brings in
 * a new list. The two hints are worked out again whenever the list is replaced.
 */
#include "Social/Mail/MailListDialog.h"

#include <algorithm>

#include "App/Framework/AppModel.h"
#include "Social/Mail/MailListCell.h"
#include "Social/Model/MailModel.h"

std::vector<QYMAIL> sortMailList(std::vector<QYMAIL> mails) {
    std::erase_if(mails, [](const QYMAIL& mail) { return !mail.isUnread() && mail.status != MAIL_STATUS::Read; });
    // The second key is true for all unread mails, so props to claim raise only read ones, while
    // unread mails go by date alone. Ties keep their incoming order.
    std::ranges::stable_sort(mails, std::greater{}, [](const QYMAIL& mail) {
        return std::tuple{mail.isUnread(), mail.isUnread() || mail.hasUnclaimedAttach(), mail.senddate};
    });
    return mails;
}

MailListDialog::MailListDialog(const std::vector<QYMAIL>& mails) : m_mails(sortMailList(mails)) {
    initWidgetBg({1010, 626});
    initWidgetTitle("邮件", "fonts/common_fnt_8.fnt");
    setTouchBlankEnable(false);
    container()->setPosition(windowSize().center() - Vec2{0, 9 * WindowUtil::scaleFit});

    m_table = container()->add(make<engine::TableView>(Size{930, 520}, MailListCell::kSize), {.at = {34, 45}});
    m_table->setCells(static_cast<int>(m_mails.size()),
                      [this](int row) -> RefPtr<Node> { return make<MailListCell>(m_mails[row], row); });
    m_unreadHint = container()->add(label("", 22, Palette::LightBrown), {.at = {40, 33}, .anchor = Anchor::Left});

    m_emptyHint = container()->add(make<Node>());
    const Node* picture = m_emptyHint->add(sprite("icon/icon_no_mail.png"), {.at = containerSize().center()});
    auto* text = m_emptyHint->add(label("矮油，您今天没有新邮件了耶！", 28, Palette::Brown),
                                  {.at = {290, picture->getY() - 40}, .anchor = Anchor::BottomLeft});
    text->setDimensions(230);
    text->setAlignment(TextAlign::Left);
    updateHints();
}

void MailListDialog::onDelMail(const std::vector<QYMAIL>& mails) {
    dispatchEvent(MailListCell::REMOVE_CELL);
    // Rows are built from m_mails by index, so the new list must be in place before the reload.
    m_mails = sortMailList(mails);
    m_table->reload(static_cast<int>(m_mails.size()));
    updateHints();
}

void MailListDialog::updateHints() {
    const auto& mailbox = model<MailModel>();
    m_unreadHint->setText(engine::format("您有%d封邮件未读取，请点击查看读取", mailbox.getUnread()));
    // Needs a full mailbox with unread mails: 50 of 50 with 3 unread shows the hint, 49 of 50 does
    // not.
    m_unreadHint->setVisible(mailbox.getTotal() >= mailbox.getMaxNum() && mailbox.getUnread() > 0);
    m_emptyHint->setVisible(m_mails.empty());
}
