/*
 * Checks the mailbox model: which updates replace its mails, how its three counts follow each
 * change, and how expiry and the next check are timed. Each test starts from the fixture's box of
 * two unread mails at version 1, of which b has an unclaimed attachment.
 */
#include "Social/Model/MailModel.h"

#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"

namespace {

constexpr auto kToday = "2024-01-10 12:00:00";

QYMAIL mail(const std::string& id, MAIL_STATUS status = MAIL_STATUS::Unread, bool hasattach = false) {
    QYMAIL mail;
    mail.id = id;
    mail.status = status;
    mail.hasattach = hasattach;
    return mail;
}

class MailModelTest : public testing::Test {
protected:
    MailModelTest() { box.updateMailList(2, 2, 1, kToday, 20, 1, {mail("a"), mail("b", MAIL_STATUS::Unread, true)}); }

    std::string order() const {
        std::string ids;
        for (const QYMAIL& held : box.getMailList()) ids += held.id;
        return ids;
    }

    std::array<int, 3> counts() const { return {box.getTotal(), box.getUnread(), box.getUnReceiveNum()}; }

    MailModel box;
};

}  // namespace

TEST_F(MailModelTest, OnlyANewVersionReplacesTheMails) {
    // The same version and a lower one both leave the mails alone, yet the counts that came with
    // them are taken over.
    for (int staleVersion : {1, -1}) {
        box.updateMailList(9, 8, staleVersion, kToday, 20, 7, {mail("c")});
        EXPECT_EQ(order(), "ba");
        EXPECT_EQ(counts(), (std::array{9, 8, 7}));
    }
    box.updateMailList(1, 1, 2, kToday, 20, 0, {mail("c")});
    EXPECT_EQ(order(), "c");
}

TEST_F(MailModelTest, CountsFollowReadingDeletingAndMailsThatMoveUp) {
    box.updateMailContent(mail("a", MAIL_STATUS::Read));
    // Reading the same mail again must not lower the unread count a second time.
    box.updateMailContent(mail("a", MAIL_STATUS::Read));
    EXPECT_EQ(counts(), (std::array{2, 1, 1}));

    // Mail b was unread and unclaimed, so all three counts fall by one.
    box.deleteMail("b");
    EXPECT_EQ(counts(), (std::array{1, 0, 0}));

    // Mail a is already held and is not counted again: the total goes from 1 to 3, c adds one
    // unread, and d, though read, adds one unclaimed.
    box.addNewMail(2, kToday, {mail("a"), mail("c"), mail("d", MAIL_STATUS::Read, true)});
    EXPECT_EQ(order(), "acd");
    EXPECT_EQ(counts(), (std::array{3, 1, 1}));

    box.updateMailAttach("d", true);
    box.updateMailAttach("d", true);
    EXPECT_EQ(counts(), (std::array{3, 1, 0}));
}

TEST_F(MailModelTest, ExpiryCountsFromTheServersDate) {
    // From noon on the 10th to midnight at the start of the 12th is 36 hours, of which one whole
    // day counts.
    EXPECT_EQ(box.getRemainDays("2024-01-12 00:00:00"), 1);
    EXPECT_EQ(box.getRemainHours("2024-01-12 00:00:00"), 36);
    EXPECT_EQ(box.getRemainDays("2024-01-11 08:00:00"), 0);
}

TEST_F(MailModelTest, IsDueForACheckAfterFiveMinutes) {
    box.updateFreshTime();
    engine::Clock::advance(299);
    EXPECT_FALSE(box.isFreshable());
    engine::Clock::advance(1);
    EXPECT_TRUE(box.isFreshable());
}

TEST_F(MailModelTest, ResetLeavesNothingForTheNextAccount) {
    box.updateFreshTime();
    box.reset();
    EXPECT_EQ(order(), "");
    EXPECT_EQ(counts(), (std::array{0, 0, 0}));
    EXPECT_EQ(box.getMaxNum(), 0);
    EXPECT_EQ(box.getVersion(), 0);
    // Due at once, although the check time was set just before the reset.
    EXPECT_TRUE(box.isFreshable());
}
