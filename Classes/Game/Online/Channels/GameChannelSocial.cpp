// What goes on beside the hand: chat, thrown props, charm and card guessing.

#include "App/Config/ChatTables.h"
#include "App/Config/Props.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Online/Channels/GameChannel.h"
#include "Game/Online/Channels/Messages.h"
#include "Shared/Events/ChatEvents.h"
#include "Shared/Events/GuessCardsEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shop/Model/PropModel.h"
#include "SideGames/Model/GuessCardsModel.h"
#include "Social/Model/ChatModel.h"
#include "UI/Overlays/Toast.h"

namespace {

// Call it after GuessCardsModel has been updated, so that a listener that reads the model on these
// events finds the new values.
void refreshGuessButton() {
    dispatchEvent(NTF_GUESS_CARDS_LIGHT);
    dispatchEvent(NTF_GUESS_FREE_TIP);
}

QYNEXTGUESSCARD runningGuessOf(const NTFGuessCardsList& notice) {
    // Presence is tested and not the value, because an absent field would read as its default and
    // look like a real type. With no type the result is a default one, meaning that no guess is
    // running.
    if (!notice.has_guesstype()) return {};
    // The multiplier is not in these fields. OnNTFGuessCardsList fills it in from the offer of the
    // same type.
    return {.type = GUESS_CARDS_TYPE{notice.guesstype()},
            .num = notice.guessnum(),
            .guessed = notice.guessedgames(),
            .total = notice.totalgames()};
}

}  // namespace

void GameChannel::OnNTFChat(const NTFChat& notice) {
    const UserId sender = notice.send_user_id();
    // Sent for each chat notice, before the text is looked up, so a message that leaves no record
    // still reaches the table's screen.
    dispatchEvent(NTF_SHOW_CHAT_ACTION, {screenSeatOf(sender), notice.chat_msg_id(), notice.chat_msg()});

    // Only a typed message carries its own words. Any other id names a ready phrase, whose text
    // depends on the play type as well.
    const std::string text = notice.chat_msg_id() == kTypedChatId
                                 ? notice.chat_msg()
                                 : config::getChatText(notice.chat_msg_id(), model<OnlineModel>().getPlayType());
    // An id without a phrase, or a typed message without words, adds nothing to the record.
    if (text.empty()) return;
    model<ChatModel>().addChatRecord({sender, model<UserModel>().getUserInfo(sender).nickName, text});
    dispatchEvent(NTF_UPDATE_CHATRECORD);
}

// Any answer but a refusal with a text says how many are left, none when it leaves the count out.
void GameChannel::OnACKUseProp(const ACKUseProp& answer) {
    constexpr int kRefused = 1;
    // Both conditions are needed: a refusal without a text goes on to the line below and updates
    // the count like any other answer.
    if (answer.result_id() == kRefused && !answer.err_info().empty()) return toast(answer.err_info());
    model<PropModel>().updatePropNumByPropId(answer.prop_id(), answer.left_cnt());
}

void GameChannel::OnNTFUseProp(const NTFUseProp& notice) {
    const QYINTEREXPINFO thrown{static_cast<UserId>(notice.send_user_id()), static_cast<UserId>(notice.to_user_id()),
                                notice.prop_id(), notice.prop_cnt()};
    auto& props = model<PropModel>();
    // Only the player's own stock is reduced. With 5 in stock and 2 thrown, 3 is stored. The new
    // count is worked out here, as the notice gives only how many were thrown.
    if (isMe(thrown.fromUserId))
        props.updatePropNumByPropId(thrown.propId, props.getPropNum(thrown.propId) - thrown.count);
    // Other props still count against the stock above, but show nothing.
    if (config::isInteractProp(thrown.propId)) dispatchEvent(NTF_SHOW_INTER_EXP, thrown);
}

void GameChannel::OnNTFCharmChange(const NTFCharmChg& notice) {
    const UserId userId = notice.user_id();
    // The new total is stored before either event goes out. The first event then carries the
    // change and the screen seat, the second only the user id, so its listeners have to look the
    // total up.
    model<UserModel>().updateInfoCharm(userId, notice.curr_charm());
    dispatchEvent(NTF_CHARM_CHANGE_ACTION, {screenSeatOf(userId), notice.charm_chg()});
    dispatchEvent(NTF_CHARM_CHAGE, userId);
}

void GameChannel::OnACKGuessCards(const ACKGuessCards& answer) {
    engine::log("GameChannel::OnACKGuessCards >>> result=%d", answer.result_id());
    // This only answers the placing of a guess. How the guess ended comes with OnNTFGuessCards.
    dispatchEvent(NTF_GUESS_CARDS_COMMIT, GUESS_RESULT{answer.result_id()});
}

void GameChannel::OnNTFGuessCards(const NTFGuessCards& notice) {
    engine::log("GameChannel::OnNTFGuessCards >>> user=%lld,result=%d,type=%d,mul=%d,num=%d", notice.user_id(),
                notice.result_id(), notice.item().type(), notice.item().mul(), notice.num());
    // Runs for anyone's guess, so it has to stand before the test below, which lets only the
    // player's own through.
    model<GuessCardsModel>().updateGurGuessGame();
    if (!isMe(notice.user_id())) return;

    // Starts from what the model knows of this type; the multiplier, number and outcome are then
    // set from the notice.
    QYGUESSCARDS outcome = GuessCardsModel::getGuessInfo(GUESS_CARDS_TYPE{notice.item().type()});
    outcome.mul = notice.item().mul();
    outcome.num = notice.num();
    // Any result other than 0 is a win.
    outcome.win = notice.result_id() != 0;
    dispatchEvent(NTF_GUESS_CARDS, outcome);
    refreshGuessButton();
}

void GameChannel::OnNTFGuessCardsList(const NTFGuessCardsList& notice) {
    engine::log("GameChannel::OnNTFGuessCardsList >>> BEGIN.");
    for (const int num : notice.nums()) engine::log("GameChannel::OnNTFGuessCardsList >>> num=%d", num);

    QYNEXTGUESSCARD running = runningGuessOf(notice);
    std::vector<QYGUESSCARDS> offers;
    for (const GuessCardsItem& item : notice.items()) {
        engine::log("GameChannel::OnNTFGuessCardsList >>> type=%d,mul=%d", item.type(), item.mul());
        // The lists of numbers and totals belong to the notice as a whole, so each offer gets its
        // own copy of the same ones. Offers differ only in type and multiplier.
        offers.push_back({.type = GUESS_CARDS_TYPE{item.type()},
                          .nums = listOf(notice.nums()),
                          .totals = listOf(notice.totallist()),
                          .mul = item.mul()});
        // If the running guess has type 2 and the offer of type 2 has the multiplier 3,
        // running.mul becomes 3.
        if (offers.back().type == running.type) running.mul = item.mul();
    }
    engine::log("GameChannel::OnNTFGuessCardsList >>> freecntleft=%d", notice.freecntleft());
    engine::log("GameChannel::OnNTFGuessCardsList >>> freecntused=%d", notice.freecntused());
    engine::log("GameChannel::OnNTFGuessCardsList >>> is_next_guessed=%d", notice.is_next_guessed());

    auto& guess = model<GuessCardsModel>();
    // Free counts, offers and the running guess are all stored before the button is refreshed.
    guess.setFreeCntLeft(notice.freecntleft());
    guess.setFreeCntUsed(notice.freecntused());
    guess.updateData(offers, running);
    refreshGuessButton();
    engine::log("GameChannel::OnNTFGuessCardsList >>> END.");
}
