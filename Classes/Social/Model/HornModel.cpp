/*
 * Keeps one queue of received broadcasts and one of own messages awaiting an answer, and turns a
 * message into a row of rich text pieces. getHornRichText picks the wording by message type, and
 * the small helpers build coloured text, names and picture links, all through getHornText. Turning
 * broadcasting off in updateBroadable clears the unanswered queue, and reset takes the same path.
 */
#include "Social/Model/HornModel.h"

#include "App/Config/Deployment.h"

namespace {

using RichText = std::vector<QYRICHTEXT>;

constexpr engine::Color kYellow{253, 244, 105};

constexpr auto kJoinImage = "txt/txt_click_join.png";
constexpr auto kDuelImage = "txt/txt_join_duelmatch.png";
constexpr auto kEntryImage = "txt/txt_click_entry.png";

QYRICHTEXT yellow(std::string text) {
    return HornModel::getHornText(kYellow, std::move(text));
}

QYRICHTEXT white(std::string text) {
    return HornModel::getHornText(engine::Colors::White, std::move(text));
}

QYRICHTEXT plainNick(const QYHORNUSERINFO& user) {
    return HornModel::getHornText(HornModel::getNickColor(user), user.nick);
}

// The user id travels as text in the extra info, so whoever handles the click can tell which
// player was meant.
QYRICHTEXT clickableNick(const QYHORNUSERINFO& user) {
    return HornModel::getHornText(HornModel::getNickColor(user), user.nick, RICH_ELEMENT_TYPE::Custom, {},
                                  RICH_CUSTOM_TYPE::Player, {0, std::to_string(user.userId)});
}

QYRICHTEXT button(std::string image, RICH_CUSTOM_TYPE target, QYRICHTEXTADDINFO addInfo = {}) {
    return HornModel::getHornText(engine::Colors::White, {}, RICH_ELEMENT_TYPE::Custom, std::move(image), target,
                                  std::move(addInfo));
}

RichText playerLine(const QYHORNINFO& message, const QYHORNUSERINFO& sender) {
    RichText line{clickableNick(sender), white("：")};
    // An invitation gets a picture link between the name and the text, with playerHornInfo as the
    // link's extra info.
    if (message.playerHornType == PLAYER_HORN_TYPE::PrivyInvitation) {
        line.push_back(
            button(kJoinImage, RICH_CUSTOM_TYPE::Privy, {QYRICHTEXTADDINFO::kPrivyInvitation, message.playerHornInfo}));
    }
    line.push_back(white(message.content));
    return line;
}

// The one blank in the content marks the place of the loser's name.
RichText duelResultLine(const QYHORNINFO& message) {
    // Both places are read below: the first user opens the line, and the second is the loser.
    if (message.users.size() != 2) return {};

    const std::string& content = message.content;
    const std::size_t blank = content.find(' ');
    // Equal first and last positions prove a single blank. "A B" finds 1 both times and reads as
    // first name, A, loser, B; "A B C" finds 1 and 3, so the two names stand side by side without
    // the content.
    const bool framesLoser = blank != std::string::npos && blank == content.rfind(' ');

    RichText line{yellow("【生死局】"), button(kDuelImage, RICH_CUSTOM_TYPE::DuelMatch), yellow(" "),
                  clickableNick(message.users[0])};
    if (framesLoser) line.push_back(yellow(" " + content.substr(0, blank) + " "));
    line.push_back(clickableNick(message.users[1]));
    if (framesLoser) line.push_back(yellow(" " + content.substr(blank + 1)));
    return line;
}

}  // namespace

void HornModel::init() {
    // This default stands until setMessage replaces the whole list. The contact is read from the
    // deployment once, here.
    m_notices = {"代理请加微信：" + config::deployment().agentContact +
                 "其余均为假冒！请各位玩家文明娱乐，远离赌博，如有赌博行为立即封号，并向公安机关举报！"};
}

void HornModel::reset() {
    m_received.clear();
    m_cooldown = {};
    updateBroadable(false);
}

void HornModel::add(QYHORNINFO message) {
    m_received.push_back(std::move(message));
    if (m_received.size() > kMaxMessages) m_received.pop_front();
}

QYHORNINFO HornModel::popCachedMyHorn() {
    // Calling front on an empty deque is undefined, hence the test; the message is moved out
    // before pop_front destroys its place.
    if (m_unanswered.empty()) return {};
    QYHORNINFO message = std::move(m_unanswered.front());
    m_unanswered.pop_front();
    return message;
}

void HornModel::updateBroadable(bool broadable) {
    m_broadable = broadable;
    // Only turning off forgets the waiting messages; turning on leaves the queue alone.
    if (!broadable) clearCachedMyHorn();
}

RichText HornModel::getHornRichText(const QYHORNINFO& message) {
    const bool namesUser = !message.users.empty();
    // A blank user takes the place of a missing one, as front must not be called on an empty list.
    // Congratulation and Exchange test namesUser and return nothing rather than a line with a
    // blank name.
    const QYHORNUSERINFO user = namesUser ? message.users.front() : QYHORNUSERINFO{};
    const std::string& content = message.content;

    switch (message.type) {
        case HORN_TYPE::Player: return playerLine(message, user);
        case HORN_TYPE::System:
        case HORN_TYPE::SystemNotice: return {yellow("【系统】" + content)};
        case HORN_TYPE::BetPrize:
        case HORN_TYPE::TaskFinish: return {yellow("恭喜 "), plainNick(user), yellow(" " + content)};
        case HORN_TYPE::Congratulation:
            if (!namesUser) return {};
            return {yellow("恭喜 "), plainNick(user), yellow(" "), yellow(content)};
        case HORN_TYPE::Exchange:
            if (!namesUser) return {};
            return {yellow("恭喜 "), plainNick(user), yellow(" 成功兑换"), yellow(content)};
        case HORN_TYPE::DuelResult: return duelResultLine(message);
        case HORN_TYPE::DuelStart:
            return {yellow("【系统】"), button(kDuelImage, RICH_CUSTOM_TYPE::DuelMatch), yellow(" " + content)};
        case HORN_TYPE::AttachedGameWin:
            return {yellow(" 恭喜 "), plainNick(user), yellow(" " + content), yellow(" 运气真好，我也要"),
                    button(kJoinImage, RICH_CUSTOM_TYPE::AttachedGame)};
        case HORN_TYPE::AttachedGameTycoon:
            return {yellow(" 土豪玩家 "), plainNick(user), yellow(" " + content),
                    button(kJoinImage, RICH_CUSTOM_TYPE::AttachedGame)};
        case HORN_TYPE::MammonPrize: return {yellow("恭喜 "), plainNick(user), yellow(" 在拜财神中" + content)};
        case HORN_TYPE::CompetitionPrize:
            return {yellow("恭喜 "), clickableNick(user), yellow(" " + content),
                    button(kEntryImage, RICH_CUSTOM_TYPE::Competition)};
        default: return {};
    }
}

engine::Color HornModel::getNickColor(const QYHORNUSERINFO&) {
    // The user is not consulted. Plain and clickable names both ask here, so a change of colour
    // reaches both.
    return engine::Colors::White;
}

QYRICHTEXT HornModel::getHornText(engine::Color color, std::string text, RICH_ELEMENT_TYPE type, std::string image,
                                  RICH_CUSTOM_TYPE customType, QYRICHTEXTADDINFO addInfo) {
    return {color, std::move(text), type, std::move(image), customType, std::move(addInfo)};
}
