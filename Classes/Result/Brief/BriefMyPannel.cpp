/*
 * Builds the small panel that sums up a finished hand: a logo, the money or score, the score lines
 * and a row of buttons. The constructor creates it all from the hand, the player's rank and a
 * layout picked by play type; later calls only show, hide, move or update what is there. In a duel
 * match the panel switches between a locked state, with the buttons for a lost duel, and the
 * normal one. The limit button, duel board and deposit button exist only in some hands, so the
 * methods called from outside check them for null first.
 */
#include "Result/Brief/BriefMyPannel.h"

#include "App/Framework/AppModel.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/Profile.h"
#include "App/Util/PlatformFunction.h"
#include "Engine/Core/Random.h"
#include "Hall/Model/RoomModel.h"
#include "Match/Model/DuelMatchModel.h"
#include "Result/Brief/DuelBoard.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/MammonEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "SideGames/Model/MammonModel.h"
#include "UI/Widgets/CommonYellowTip.h"

// The measures and styles in which the two-player panel differs from all others. An x of 0 is the
// middle of the panel, so the buttons sit at mirrored positions around it.
struct BriefLayout {
    Size background;
    float logoY;
    float amountY;  // Of the offline score and the limit button.
    float detailY;
    float buttonsY;
    float buttonWidth;
    LabelButtonStyle shareStyle;
    LabelButtonStyle nextStyle;
    const char* revengeText;
};

namespace {

using enum LabelButtonStyle;
using result::rightOf;

// The values follow the field order: here 115 is logoY, 80 amountY, 145 detailY, -148 buttonsY and
// 200 buttonWidth. A field added in the middle of BriefLayout shifts both rows.
constexpr BriefLayout kGeneric{{540, 310}, 115, 80, 145, -148, 200, BorderGreenM, BorderYellowM, "使用复活卡"};
constexpr BriefLayout kTwoPlayer{{540, 350}, 130, 100, 165, -163, 220, BorderGreen, BorderYellow, "怼回去"};

constexpr float kMoneyY = 80;
constexpr float kButtonX = 156;
// For the two outer buttons when a third stands between them at 0; a pair uses kButtonX.
constexpr float kOuterButtonX = 229;
// Replaces the layout's buttonsY once a duel has been unlocked.
constexpr float kUnlockedButtonsY = -197;

// A score of 0 is shown in gold like a gain.
RefPtr<Label> scoreLine(const std::string& text, int score) {
    return label(text, 34, score < 0 ? Palette::Sand : Palette::Gold);
}

// RESULT_TYPE::Win says that the hand had a winner, not that it was the player, so isOwnWin
// decides between the two logos.
const char* logoOf(const ResultVO& hand) {
    switch (hand.getResultType()) {
        case RESULT_TYPE::Win:
            return hand.isOwnWin() ? "bg/bg_result_succeed_logo_small.png" : "bg/bg_result_failed_logo_small.png";
        case RESULT_TYPE::NoWinner: return "bg/bg_result_nowin_logo_small.png";
        case RESULT_TYPE::Draw: return "bg/bg_result_draw_logo_small.png";
        default: return "";
    }
}

}  // namespace

// The player's own rank is the first in the hand's list, which therefore must not be empty. It is
// read through m_hand because the parameter has been moved from by then, so m_hand has to stay
// declared before m_rank.
BriefMyPannel::BriefMyPannel(RefPtr<ResultVO> hand, bool online, PLAY_TYPE playType, bool duelMatch,
                             Button::Callback showDetail)
    : m_hand(std::move(hand)),
      m_rank(*m_hand->getResultRanks().front()),
      m_online(online),
      m_playType(playType),
      m_layout(playType == PLAY_TYPE::TwoPlayer ? kTwoPlayer : kGeneric) {
    const int score = m_rank.getTotalScore();
    add(nineSlice("bg/bg_tip_green.png", m_layout.background));
    add(sprite(logoOf(*m_hand)), {.at = {0, m_layout.logoY}, .anchor = Anchor::Bottom});

    if (online) {
        initMoney();
    } else {
        add(bitmapLabel(result::fanText(score), result::amountFont(score, playType)), {.at = {0, m_layout.amountY}});
    }
    // The duel board takes the place of the score lines, but only online; offline the lines are
    // shown even for a duel match.
    if (online && duelMatch) {
        m_duelBoard = add(make<DuelBoard>(m_rank.getMoneyChg()), {.z = 1});
    } else {
        initScoreDesc();
    }
    if (!duelMatch && !(online && result::showsTournamentScore(playType))) {
        add(pictureButton("button/btn_result_detail.png", withClick(std::move(showDetail))),
            {.at = {200, m_layout.detailY}, .anchor = Anchor::Bottom});
    }
    initMenu(duelMatch);

    // Tells the player that the win paid less than the hand was worth. With a base point of 100
    // and a score of 12 the worth is 1200. Widening the base point first makes the product 64 bits
    // wide. The delayed call captures plain values and does not touch the panel.
    if (!m_hand->getTemporary() && m_rank.getMoneyState() == result::kWonLess) {
        const std::int64_t worth = std::int64_t{m_hand->getRoomBasePoint()} * score;
        after(1, [won = m_rank.getMoneyChg(), worth] { result::showWonLessDialog(won, worth); });
    }
}

// Builds the row from left to right: icon, amount, then the tournament score, the broke stamp and
// the limit button where they apply. Each is placed from the right edge of an earlier one, so the
// order of the steps matters.
void BriefMyPannel::initMoney() {
    const bool isTwoPlayer = m_playType == PLAY_TYPE::TwoPlayer;
    const bool isTournament = result::showsTournamentScore(m_playType);
    const int change = m_rank.getMoneyChg();

    auto* icon = add(sprite(result::kMoneyIcon), {.at = {isTournament ? -202 : -90, kMoneyY}, .anchor = Anchor::Left});
    m_money =
        add(bitmapLabel(result::moneyText(change), result::amountFont(change, m_playType)), {.anchor = Anchor::Left});
    // Centres icon and amount as one block, which needs the amount's width and so comes after its
    // creation. With widths of 40 and 107 and the gap of 13 the block is 160 wide, and the icon
    // starts at -80.
    if (isTwoPlayer) icon->setX(-(icon->getWidth() + m_money->getWidth() + 13) / 2);
    m_money->setPosition(rightOf(icon, 13));

    const Node* last =
        isTournament ? result::addTournamentScore(this, rightOf(m_money, 13), m_rank.getTotalScore()) : m_money;
    if (m_rank.getBust())
        add(result::brokeStamp(result::kBriefStamp), {.at = isTwoPlayer ? Vec2{-140, 100} : rightOf(last, 13)});
    if (m_rank.getMoneyState() != 0) {
        // Stands above the duel board, which the constructor adds at z 1.
        m_limitButton = add(make<LimitButton>(), {.at = {rightOf(last, 20).x, m_layout.amountY}, .z = 2});
    }
}

// Two players see just the total; other play types see it broken down into three parts.
void BriefMyPannel::initScoreDesc() {
    if (m_playType == PLAY_TYPE::TwoPlayer) {
        const int score = m_rank.getTotalScore();
        add(scoreLine(engine::format("总分数：%d分", score), score), {.at = {0, 32}});
        return;
    }
    const auto put = [this](const std::string& caption, int score, Vec2 at) {
        add(scoreLine(caption + result::signedText(score), score), {.at = at, .anchor = Anchor::Left});
    };
    put("胡分：", m_rank.getTotalMinusHu() + m_rank.getWinHuScore(), {-203, 12});
    put("鸡分：", chickScore(), {-203, -36});
    put("豆分：", m_rank.getTotalMinusKongs() + m_rank.getScoreKong().score, {35, 12});
}

// A seat that was not ready pays for its own chicks, and some of that comes to the player.
int BriefMyPannel::chickScore() const {
    int score = m_rank.getTotalMinusChicks() + m_rank.getScoreChick().score;
    // What other seats owe counts only in a hand that somebody won.
    if (m_hand->getResultType() != RESULT_TYPE::Win) return score;
    for (const auto& other : m_hand->getResultRanks()) {
        // Skips the player, the seats that were ready and those whose chick score is not negative.
        // From each remaining seat the share meant for the player's seat is added: an own score of
        // 3 and one share of 2 make 5.
        if (other.get() == &m_rank || other->wasReady() || other->getScoreChick().score >= 0) continue;
        score += other->getContractChicks(m_rank.getRealSeat());
    }
    return score;
}

// The order matters: initDepositButton moves the share and next buttons, so they must exist by
// then, and the duel button comes last because it is placed from the final right edge of the next
// button.
void BriefMyPannel::initMenu(bool duelMatch) {
    // While play goes on by itself, neither sharing nor asking for the next hand is offered. Both
    // buttons are still created, hidden, because later calls use them without a check.
    const bool playGoesOn = m_hand->getTemporary() || (m_online && result::showsTournamentScore(m_playType));
    const bool canShare = profile::isShareEnabled() && m_hand->isOwnWin();
    const auto share = [this] { result::shareHandPoster(m_playType); };
    const auto playAgain = [] {
        result::askForNextHand();
        dispatchEvent(NTF_REMOVE_RESULT);
    };

    m_normalButtons = add(make<Node>());
    m_shareButton =
        m_normalButtons->add(labelButton(m_layout.shareStyle, "分享战绩", m_layout.buttonWidth, withClick(share)),
                             {.at = {-kButtonX, m_layout.buttonsY}, .visible = canShare && !playGoesOn});
    m_shareHint = result::addHint(m_shareButton, "");
    m_shareHint->setVisible(false);
    // Moves to the middle when there is no share button beside it.
    m_nextButton =
        m_normalButtons->add(labelButton(m_layout.nextStyle, "再来一局", m_layout.buttonWidth, withClick(playAgain)),
                             {.at = {canShare ? kButtonX : 0, m_layout.buttonsY}, .visible = !playGoesOn});

    // Stays hidden until updateDuelMatchLockMenu locks the menu, and gets its buttons only when
    // the player lost money in a duel match.
    m_lostDuelButtons = add(make<Node>(), {.visible = false});
    if (duelMatch && m_rank.getMoneyChg() < 0) initDuelButtons();
    if (!duelMatch && offersDeposit()) initDepositButton();

    const auto joinDuel = [] { dispatchEvent(EVT_JOIN_DUELMATCH, DUEL_ENTRY::PlayAgain); };
    m_duelButton = add(pictureButton("button/btn_duelmatch.png", withClick(joinDuel)),
                       {.at = {m_nextButton->getBoundingBox().right() + 15, m_layout.buttonsY},
                        .anchor = Anchor::Left,
                        .visible = false});
}

void BriefMyPannel::initDuelButtons() {
    m_lostDuelButtons->add(labelButton(BorderGreenM, "认 怂", 200, withClick([this] { onConcede(); })),
                           {.at = {-kButtonX, -193}});
    m_lostDuelButtons->add(labelButton(BorderYellowM, m_layout.revengeText, 200, withClick([this] { onRevenge(); })),
                           {.at = {kButtonX, -193}});
}

// Requires an online hand, for which initMoney has created m_money. dropCoins and showDeposited
// rely on that.
bool BriefMyPannel::offersDeposit() const {
    return m_online && m_rank.getMoneyChg() > 0 && !m_hand->getTemporary() &&
           model<MammonModel>().getMammonFunctionOpen() && profile::isBetEnabled() && currentScene() == SCENE::Game;
}

void BriefMyPannel::initDepositButton() {
    const auto deposit = [this] {
        dispatchEvent(EVT_MAMMON_DEPOSIT, {model<RoomModel>().getCurrentRoomId(), m_rank.getMoneyChg()});
    };
    // With the share button visible the three stand at -229, 0 and 229. Without it the deposit
    // button takes -156 and the next button 156.
    const bool isThird = m_shareButton->isVisible();
    m_shareButton->setX(-kOuterButtonX);
    m_nextButton->setX(isThird ? kOuterButtonX : kButtonX);
    m_depositButton = add(labelButton(BorderRedM, "拜财神", 200, withClick(deposit)),
                          {.at = {isThird ? 0 : -kButtonX, m_layout.buttonsY}});
    m_depositHint = result::addHint(m_depositButton, "拜财神，拿大奖");
}

void BriefMyPannel::setShareRewardVisible(bool visible) {
    m_shareHint->setVisible(visible);
}

void BriefMyPannel::setShareRewardDes(const std::string& text) {
    m_shareHint->updateView(text);
}

void BriefMyPannel::closeLimitPannel() {
    if (m_limitButton) m_limitButton->closeLimitPannel();
}

// Showing the button takes more than the request: the player must have won the hand or gained
// money, and the duel must be open. Two-player hands skip the time check.
void BriefMyPannel::setDuelMatchMenuVisible(bool visible) {
    const bool hasGained = m_hand->isOwnWin() || m_rank.getMoneyChg() > 0;
    const bool isOpen = m_playType == PLAY_TYPE::TwoPlayer || model<DuelMatchModel>().checkInTime();
    m_duelButton->setVisible(visible && hasGained && isOpen);
}

void BriefMyPannel::setDuelMatchCountTime(int seconds) {
    if (m_duelBoard) m_duelBoard->startCountdown(seconds);
}

void BriefMyPannel::updateDuelMatchLockMenu(bool lock) {
    m_normalButtons->setVisible(!lock);
    m_lostDuelButtons->setVisible(lock);
    if (m_duelBoard) m_duelBoard->setBoardVisible(lock);
    if (lock) return;

    if (m_duelBoard) m_duelBoard->stopCountdown();
    // Only the buttons that matter for the outcome move: both after a gain, the next button alone
    // to the middle after a loss. With a change of 0 they stay where they were.
    if (m_rank.getMoneyChg() > 0) {
        m_shareButton->setPosition({-kButtonX, kUnlockedButtonsY});
        m_nextButton->setPosition({kButtonX, kUnlockedButtonsY});
    } else if (m_rank.getMoneyChg() < 0) {
        m_nextButton->setPosition({0, kUnlockedButtonsY});
    }
}

void BriefMyPannel::onConcede() {
    countEvent("click_shengsisong");
    toast("对手席卷金钱而去");
    dispatchEvent(NTF_DUELMATCH_LOCK_MENU, DUEL_MENU::Unlocked);
    dispatchEvent(EVT_DUELMATCH_COUNT_END);
}

void BriefMyPannel::onRevenge() {
    countEvent("click_shengsirevenge");
    if (m_duelBoard) m_duelBoard->stopCountdown();
    dispatchEvent(EVT_DUELMATCH_CHALLENGE_WIN);
}

// Counts the deposit up in five steps of 0.3 seconds. For 103 the part is 103 / 5 = 20, so 20, 40,
// 60 and 80 appear first; the last step shows the amount itself, so the remainder of 3 is not
// lost.
void BriefMyPannel::updateMammonDeposit(int amount) {
    constexpr int kSteps = 5;
    constexpr float kStepSeconds = 0.3f;
    // The button is disabled below, so a second call while the coins fall, or after, does nothing.
    if (!m_depositButton || !m_depositButton->isEnabled()) return;

    m_depositHint->setVisible(false);
    m_depositButton->setEnabled(false);
    dropCoins();
    for (int step = 1; step < kSteps; ++step) {
        after(step * kStepSeconds, withClick([this, part = amount / kSteps * step] { showDeposited(part); }));
    }
    after(kSteps * kStepSeconds, [this, amount] {
        showDeposited(amount);
        ColorUtil::gray(m_depositButton);
    });
}

void BriefMyPannel::dropCoins() {
    constexpr int kCoins = 50;
    const Vec2 end = m_depositButton->getCenter();
    // The coins are children of the deposit button, so the position of the money is converted into
    // the button's own coordinates, with its centre as the target.
    const Vec2 start = m_money->getPosition() - m_depositButton->getPosition() + end;
    for (int i = 0; i < kCoins; ++i) {
        m_depositButton->add(sprite(result::kMoneyIcon), {.at = start + Vec2{10 * engine::Random::between(0, 12), 0}})
            ->run(act::sequence(act::delay(static_cast<float>(i) / kCoins), act::moveTo(0.3, end), act::removeSelf()));
    }
}

// The amount is the total deposited so far and not an increment: each call starts again from the
// hand's own change.
void BriefMyPannel::showDeposited(int amount) {
    m_money->setText(result::moneyText(m_rank.getMoneyChg(), amount));
}
