/*
 * Checks how HornModel turns a message into rich text elements, and how it queues the player's own
 * messages until they are answered. The first test flattens the elements into one string, so that
 * a whole message compares at once.
 */
#include "Social/Model/HornModel.h"

#include <gtest/gtest.h>

namespace {

// Joins the elements with bars and writes a tappable one as [text:target:data].
std::string outline(const QYHORNINFO& message) {
    std::string text;
    for (const QYRICHTEXT& element : HornModel::getHornRichText(message)) {
        if (!text.empty()) text += '|';
        const std::string target = std::to_string(static_cast<int>(element.customType));
        text += element.type == RICH_ELEMENT_TYPE::Custom
                    ? "[" + element.text + ":" + target + ":" + element.addInfo.data + "]"
                    : element.text;
    }
    return text;
}

}  // namespace

TEST(HornModel, WritesEachKindOfMessage) {
    // An id beyond 32 bits shows that the link's data keeps the whole number.
    const QYHORNUSERINFO ann{5000000000, "Ann"};
    const QYHORNUSERINFO bob{2, "Bob"};
    // Two bars in a row mark an empty element, as in the prize without a winner. A duel's text is
    // split at its blank into the words after each name; \"a b c\" gives three pieces, so the
    // names stand alone. A duel with one user yields nothing.
    const std::pair<QYHORNINFO, std::string> cases[] = {
        {{HORN_TYPE::Player, {ann}, "hi"}, "[Ann:1:5000000000]|：|hi"},
        {{HORN_TYPE::Player, {bob}, "来", PLAYER_HORN_TYPE::PrivyInvitation, "room"}, "[Bob:1:2]|：|[:2:room]|来"},
        {{HORN_TYPE::SystemNotice, {}, "维护"}, "【系统】维护"},
        {{HORN_TYPE::BetPrize, {}, "啪得5豆"}, "恭喜 || 啪得5豆"},
        {{HORN_TYPE::DuelResult, {ann, bob}, "打败 大获全胜"},
         "【生死局】|[:3:]| |[Ann:1:5000000000]| 打败 |[Bob:1:2]| 大获全胜"},
        {{HORN_TYPE::DuelResult, {bob, bob}, "a b c"}, "【生死局】|[:3:]| |[Bob:1:2]|[Bob:1:2]"},
        {{HORN_TYPE::DuelResult, {ann}, "a b"}, ""},
        {{HORN_TYPE::Exchange, {}, "话费"}, ""},
        {{HORN_TYPE{5}, {ann}, "x"}, ""},
    };
    for (const auto& [message, expected] : cases) EXPECT_EQ(outline(message), expected);
}

TEST(HornModel, AMessageLostWithTheConnectionDoesNotTakeALaterAnswer) {
    HornModel horn;
    horn.cacheMyHorn({HORN_TYPE::Player, {}, "lost"});
    // Losing the connection empties the queue. Otherwise the answer to \"first\" would pop
    // \"lost\".
    horn.updateBroadable(false);
    horn.updateBroadable(true);
    horn.cacheMyHorn({HORN_TYPE::Player, {}, "first"});
    horn.cacheMyHorn({HORN_TYPE::Player, {}, "second"});

    EXPECT_EQ(horn.popCachedMyHorn().content, "first");
    EXPECT_EQ(horn.popCachedMyHorn().content, "second");
    EXPECT_EQ(horn.popCachedMyHorn().type, HORN_TYPE::None);
}
