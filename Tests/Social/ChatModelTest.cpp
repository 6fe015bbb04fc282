/*
 * Checks the pause between messages on a clock moved by hand, and the limit on the history.
 */
#include "Social/Model/ChatModel.h"

#include <gtest/gtest.h>

TEST(ChatModel, WaitsMoreThanFiveSecondsBetweenMessages) {
    ChatModel chat;
    EXPECT_TRUE(chat.isChatEnabled());
    chat.updateChatTime();
    engine::Clock::advance(5);
    EXPECT_FALSE(chat.isChatEnabled());
    engine::Clock::advance(1);
    EXPECT_TRUE(chat.isChatEnabled());
}

TEST(ChatModel, KeepsTheLatestTwentyLines) {
    ChatModel chat;
    // The twenty-first record pushes out the first, leaving senders 2 to 21, oldest in front.
    for (UserId sender = 1; sender <= 21; ++sender) chat.addChatRecord({sender, "nick", "hi"});
    ASSERT_EQ(chat.getChatInfo().size(), 20u);
    EXPECT_EQ(chat.getChatInfo().front().userId, 2u);
    EXPECT_EQ(chat.getChatInfo().back().userId, 21u);
}
