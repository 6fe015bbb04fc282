/*
 * Decodes a loudspeaker broadcast into a QYHORNINFO, stores it in HornModel and dispatches it as
 * NTF_NEW_HORN. The last hear overload picks the protobuf message from the horn type and passes it
 * to the overload for that message; an empty result stops the broadcast before it is stored. The
 * player's own messages take another path: the copy cached at sending is popped when the answer
 * comes, and announced if it was sent. The service reaches this class through the delegate that
 * attach sets and detach clears.
 */
#include "Social/Horn/HornChannel.h"

#include <array>
#include <optional>

#include "App/Framework/App.h"
#include "App/Model/Profile.h"
#include "App/Model/UserModel.h"
#include "App/Util/RandomUtil.h"
#include "App/Util/Text.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Socket/Services/HornService.h"
#include "Shared/Events/HornEvents.h"
#include "Shop/Model/PropModel.h"
#include "Social/Model/HornModel.h"

namespace {

// Nothing for a broadcast that this player is not to see.
using Heard = std::optional<QYHORNINFO>;

template <class Message>
Message parse(const std::string& bytes) {
    // A partial parse accepts bytes that lack required fields; a field that was not read keeps its
    // default.
    Message message;
    message.ParsePartialFromString(bytes);
    return message;
}

QYHORNUSERINFO person(std::int64_t id, const std::string& nick) {
    return {static_cast<UserId>(id), nick};
}

bool isChangSha(int playType) {
    return PLAY_TYPE{playType} == PLAY_TYPE::ChangSha;
}

std::string propName(int id) {
    return model<PropModel>().getPropInfo(id).name;
}

Heard hear(const PlayerHorn& horn) {
    const QYHORNUSERINFO sender = person(horn.user_id(), horn.from_user_nick());
    const PLAYER_HORN_TYPE kind{horn.player_horn_type()};
    // The player's own message is announced from the cache in OnACKUseHorn, so its broadcast is
    // dropped here, or it would show twice.
    if (sender.userId == model<UserModel>().getMyUserId()) return {};
    // The content of a private invitation is itself a serialized PrivyPK. It is decoded here just
    // for its play type; the raw bytes travel on in playerHornInfo.
    if (kind == PLAYER_HORN_TYPE::PrivyInvitation && !isChangSha(parse<PrivyPK>(horn.player_horn_content()).playtype()))
        return {};
    // Text that is not valid UTF-8 is replaced as a whole by three asterisks.
    return QYHORNINFO{.users = {sender},
                      .content = CharsetUtil::isValidUTF8String(horn.content()) ? horn.content() : "***",
                      .playerHornType = kind,
                      .playerHornInfo = horn.player_horn_content()};
}

Heard hear(const BetAnnounce& prize) {
    if (!profile::isBetEnabled()) return {};
    // Beans read as number and unit, so 500 of them give "500豆"; any other prop reads as name and
    // number, such as its name followed by "×2".
    const std::string award = prize.award_id() == PropId::Beans
                                  ? engine::format("%d豆", prize.award_num())
                                  : engine::format("%s×%d", propName(prize.award_id()), prize.award_num());
    // The winner's record gets id 0: it has a nick but no user id to look up.
    return QYHORNINFO{.users = {person(0, prize.nick())}, .content = "啪得" + award};
}

Heard hear(const ExchangeHorn& exchange) {
    if (!profile::isMobileFeeEnabled()) return {};
    return QYHORNINFO{.users = {person(exchange.user_id(), exchange.nick())}, .content = exchange.good_name()};
}

Heard hear(const TaskFinishAnnounce& task) {
    std::string awards;
    for (const auto& award : task.awards()) {
        // The separator goes in front of every award but the first, so two awards have one "、"
        // between them and none at the end.
        if (!awards.empty()) awards += "、";
        awards += engine::format("%d%s", award.prop_num(), propName(award.prop_id()));
    }
    return QYHORNINFO{.users = {person(task.userid(), task.nick())},
                      .content = "完成" + task.task() + "，获得" + awards};
}

Heard hear(const DuelMatchHorn& duel) {
    // Each text has a space at the point where the loser's name belongs in the sentence. The users
    // are listed winner first, then loser.
    constexpr std::array kBoasts{"将 的游戏豆席卷一空，威名远扬！", "洗劫了 的钱袋，好羡慕啊！",
                                 "打败 大获全胜，谁来与他一战？"};
    if (!isChangSha(duel.playtype())) return {};
    return QYHORNINFO{.users = {person(duel.winer(), duel.winernick()), person(duel.loser(), duel.losernick())},
                      .content = kBoasts[util::RandomUtil::RandomNumber(0, kBoasts.size() - 1)]};
}

Heard hear(const DuelMatchStartHorn& start) {
    if (!isChangSha(start.playtype())) return {};
    return QYHORNINFO{.content = start.content()};
}

Heard hear(HORN_TYPE type, const std::string& bytes) {
    switch (type) {
        case HORN_TYPE::Player: return hear(parse<PlayerHorn>(bytes));
        case HORN_TYPE::System:
        case HORN_TYPE::SystemNotice: return QYHORNINFO{.content = parse<SystemHorn>(bytes).content()};
        case HORN_TYPE::BetPrize: return hear(parse<BetAnnounce>(bytes));
        case HORN_TYPE::Exchange: return hear(parse<ExchangeHorn>(bytes));
        case HORN_TYPE::TaskFinish: return hear(parse<TaskFinishAnnounce>(bytes));
        case HORN_TYPE::DuelResult: return hear(parse<DuelMatchHorn>(bytes));
        case HORN_TYPE::DuelStart: return hear(parse<DuelMatchStartHorn>(bytes));
        // A type without a case yields nothing, and OnNTFUseHorn then ignores the broadcast.
        default: return {};
    }
}

}  // namespace

void HornChannel::attach() {
    app->hornService->setDelegate(this);
}

void HornChannel::detach() {
    // The service may already be gone when the channel is detached, whereas attach needs it to
    // exist.
    if (app->hornService) app->hornService->setDelegate(nullptr);
}

void HornChannel::OnNTFUseHorn(const NTFUseHorn& broadcast) {
    engine::log("HornChannel::OnNTFUseHorn>>>type=%d", broadcast.horn_type());
    const HORN_TYPE type{broadcast.horn_type()};
    Heard message = hear(type, broadcast.horn_content());
    if (!message) return;
    // The hear overloads leave the type unset, so it must be filled in before the message is
    // stored and dispatched.
    message->type = type;
    model<HornModel>().add(*message);
    dispatchEvent(NTF_NEW_HORN, *message);
}

void HornChannel::OnACKUseHorn(const ACKUseHorn& answer) {
    engine::log("HornChannel::OnACKUseHorn>>>result=%d", answer.result_id());
    const HORN_RESULT result{answer.result_id()};
    // The cached message is popped whatever the result, so a refused one does not stay behind for
    // the next answer.
    const QYHORNINFO message = model<HornModel>().popCachedMyHorn();
    if (result == HORN_RESULT::Sent && !message.content.empty()) dispatchEvent(NTF_NEW_HORN, message);
    // The result goes out even if no message was announced. It carries the message's kind, by
    // which the sender is told in a tip or a toast.
    dispatchEvent(NTF_USE_HORN_RESULT, UseHornResult{result, message.playerHornType});
}
