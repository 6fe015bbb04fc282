/*
 * Drives a client through a matched table and reads both ends of it: the server's table through
 * operator->, and the views through Driver and the deck mediator. Scripted hands go through send,
 * which broadcasts a notice and lets the game run for a moment. Played hands go through playUntil,
 * which repeats move until its condition holds. move takes the offer from the server's hand but
 * acts only once the screen is ready for it. The constructor leaves the start button on screen,
 * and sitDown taps it.
 */
#include "Tools/Drive/OnlineTable.h"

#include "Account/Model/RemoteModel.h"
#include "App/Model/UserModel.h"
#include "ChangSha/Mediator/CSDeckMediator.h"
#include "Game/Model/TableModel.h"
#include "Result/ChangSha/CSResultLayer.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Tools/Sandbox/Dealer/Dealer.h"
#include "Tools/Sandbox/Sandbox.h"

using sandbox::Token;

namespace {

struct Answer {
    OPT_TYPE option;
    const char* button;
};

// What a robot's decision becomes on screen: the option to dispatch, and the button that must be
// visible first. Discard has no entry because move handles it apart; at() throws std::out_of_range
// for another kind that is not listed here.
const std::map<Token, Answer> kAnswers{
    {Token::Win, {OPT_TYPE::Hu, "btn_hu"}},
    {Token::Pong, {OPT_TYPE::Pong, "btn_pong"}},
    {Token::Kong, {OPT_TYPE::Kong, "btn_kong"}},
    {Token::Chow, {OPT_TYPE::Chow, "btn_cs_chow"}},
    {Token::Pass, {OPT_TYPE::Pass, "btn_pass"}},
    {Token::HandWin, {OPT_TYPE::HandHu, "btn_cs_handhu"}},
    {Token::KongYao, {OPT_TYPE::KongYao, "btn_cs_kongyao"}},
    {Token::HaiDi, {OPT_TYPE::HaiDi, "btn_cs_need"}},
};

}  // namespace

OnlineTable::OnlineTable(Driver& game, Dealer dealer) : m_game(game) {
    // Set before the room is entered, so that a table set up on entry already gets these seats.
    // The lambda copies dealer because it is kept after this constructor has returned.
    game.sandbox().dealer().adjustSetup = [dealer](sandbox::Table::Setup& setup) {
        setup.playerSeat = kMySeat;
        setup.firstBanker = kMySeat - 1;
        setup.startsAtOnce = dealer == Dealer::Plays;
    };
    dispatchEvent(EVT_COMMON_ENTER, kRoomId);
    game.expect("开始游戏");
}

void OnlineTable::sitDown() {
    m_game.tap("开始游戏");
    m_game.waitUntil([] { return model<TableModel>().getFreeSeatCount() == 0; }, "the company");
}

sandbox::Table* OnlineTable::operator->() const {
    return m_game.sandbox().dealer().tableOf(model<UserModel>().getMyUserId());
}

void OnlineTable::send(MsgId id, const google::protobuf::Message& notice) const {
    m_game.sandbox().game().broadcast(id, notice);
    m_game.wait(0.1f);
}

void OnlineTable::sendToken(int seat, const sandbox::Offer& offer) const {
    send(MsgId::NTFToken, sandbox::tokenNotice(model<TableModel>().getUserInRealSeat(seat), offer));
}

void OnlineTable::deal(const sandbox::Tiles& hand) const {
    NTFGameInit init;
    init.set_banker_userid(model<TableModel>().getUserInRealSeat(kMySeat - 1));
    send(MsgId::NTFGameInit, init);
    NTFDicePoint dice;
    dice.set_dicepoint1(3);
    dice.set_dicepoint2(5);
    send(MsgId::NTFDicePoint, dice);

    auto& server = m_game.sandbox().game();
    const auto dealsEnded = [&] { return server.received<REQDealEnd>(MsgId::REQDealEnd).size(); };
    // Counted before the cards go out, so that the answer to an earlier deal cannot end the wait.
    const auto before = dealsEnded();
    NTFDealCards dealt;
    sandbox::append(dealt.mutable_card_id(), hand);
    send(MsgId::NTFDealCards, dealt);
    m_game.waitUntil([&] { return dealsEnded() > before; }, "the end of the deal");
    m_game.wait(2);
}

DeckBase& OnlineTable::deck() const {
    return *static_cast<CSDeckMediator*>(appView->getMediator(CSDeckMediator::NAME))->getDeck();
}

TouchTile* OnlineTable::handTile(int tile) const {
    for (auto* shown : m_game.shown<TouchTile>()) {
        if (shown->getTileId() == tile) return shown;
    }
    return nullptr;
}

void OnlineTable::discard(int tile) const {
    const TouchTile* shown = handTile(tile);
    if (!shown) throw DriveError(engine::format("the hand shows no tile %d", tile));
    const Vec2 from = shown->getWorldBox().center();
    m_game.drag(from, from + Vec2{20, 220});
}

void OnlineTable::move() const {
    const sandbox::Table* table = operator->();
    if (!table->isPlaying() || !model<RemoteModel>().getIsOnline()) return;
    const sandbox::Offer offer = table->hand()->offerTo(kMySeat);
    if (offer.empty()) return;

    const sandbox::Move move = sandbox::robotMove(offer, table->hand()->tilesOf(kMySeat));
    if (move.kind == Token::Discard) {
        // On a slow line the drawn tile may still be on its way.
        if (deck().getCanPlay() && handTile(move.tile)) discard(move.tile);
    } else if (const auto [option, button] = kAnswers.at(move.kind); m_game.sees(button)) {
        // A chow names two tiles, the lowest of the run and then the claimed one; the other
        // answers carry a single tile.
        dispatchEvent(
            NTF_OPTION,
            {move.kind == Token::Chow ? std::vector{move.lowest, move.tile} : std::vector{move.tile}, option});
    }
}

void OnlineTable::playUntil(const std::function<bool()>& condition, const std::string& what) const {
    constexpr float kPause = 0.7f;
    constexpr int kMostPauses = 1000;
    for (int pause = 0; !condition(); ++pause) {
        // The condition is tested before each move, so one that already holds costs no move. After
        // 1000 pauses of 0.7 seconds, 700 seconds in all, the wait is given up.
        if (pause == kMostPauses) throw DriveError("never came to " + what);
        move();
        m_game.wait(kPause);
    }
}

void OnlineTable::playToResult() const {
    playUntil([this] { return !m_game.shown<CSResultLayer>().empty(); }, "the result");
}

void OnlineTable::closeResult() const {
    m_game.tap(m_game.sees("btn_cs_result_table") ? "btn_cs_result_table" : "btn_result_close");
}
