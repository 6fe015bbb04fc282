#include "Result/Brief/ResultBriefLayer.h"

#include "App/Config/PlayTypes.h"
#include "App/Util/PositionUtil.h"
#include "Game/Model/TableModel.h"
#include "Result/Brief/BriefMyPannel.h"
#include "Result/Brief/BriefOtherPannel.h"
#include "Result/Common/CountdownBar.h"
#include "Result/Detail/ResultLayer.h"
#include "Shared/Events/ResultEvents.h"

namespace {

constexpr int kSecondsBetweenHands = 10;
constexpr float kRise = 20;
constexpr float kLingerSeconds = 5;

Action rise() {
    return act::spawn(act::moveBy(0.8, {0, kRise * WindowUtil::scaleY}), act::fadeIn(0.8));
}

}  // namespace

ResultBriefLayer::ResultBriefLayer(const RefPtr<ResultVO>& hand, PLAY_TYPE playType, bool online, bool duelMatch) {
    m_closeButton =
        add(pictureButton("button/btn_result_close.png", [this] { onClose(); }),
            {.at = WindowUtil::sizeDevice.at(Anchor::TopRight) - Vec2{WindowUtil::scaleX, WindowUtil::scaleY} * 5,
             .anchor = Anchor::TopRight,
             .scale = 1.5f * WindowUtil::scaleFit});
    if (hand->getTemporary()) {
        m_countdown = add(make<CountdownBar>("对局还未结束，请不要离开", kSecondsBetweenHands,
                                             [] { dispatchEvent(NTF_REMOVE_RESULT); }));
    }
    const auto& ranks = hand->getResultRanks();
    if (!ranks.empty()) initPannel(hand, playType, online, duelMatch);
    showReasonText(hand->getReason());
    if (duelMatch)
        updateDuelMatchLockMenu(hand->getDuelRelive() && !ranks.empty() && ranks.front()->getMoneyChg() != 0);
}

void ResultBriefLayer::initPannel(const RefPtr<ResultVO>& hand, PLAY_TYPE playType, bool online, bool duelMatch) {
    const auto placeOf = [playType](int seat, float lift) {
        return util::PositionUtil::getPosResult(seat, config::getSeatTotal(playType)) +
               Vec2{0, lift * WindowUtil::scaleY};
    };
    const float ownLift = duelMatch ? 100 : (playType == PLAY_TYPE::TwoPlayer ? kRise : -kRise);
    m_myPannel =
        add(make<BriefMyPannel>(hand, online, playType, duelMatch, [=, this] { showDetail(hand, playType, online); }),
            {.at = {WindowUtil::sizeDevice.width / 2, placeOf(SEAT::Self, ownLift).y},
             .scale = WindowUtil::scaleFit,
             .opacity = 0});
    m_myPannel->run(rise());

    const auto& ranks = hand->getResultRanks();
    for (auto rank = ranks.begin() + 1; rank != ranks.end(); ++rank) {
        const int seat = model<TableModel>().getTopoSeat((*rank)->getRealSeat());
        auto* pannel = add(make<BriefOtherPannel>(**rank, playType, online),
                           {.at = placeOf(seat, -kRise), .scale = WindowUtil::scaleFit, .opacity = 0});
        pannel->run(act::sequence(rise(), act::delay(kLingerSeconds), act::removeSelf()));
        m_otherPannels.emplace_back(pannel);
    }
}

std::string ResultBriefLayer::getResonText(const std::vector<ResultVO::Reason>& reasons) {
    using enum ResultVO::Reason;
    std::string text;
    for (const auto reason : reasons) {
        if (reason == SeriesOver) text += "对局结束，再来几局吧";
        if (reason != Escaped && reason != Bust) continue;

        const bool isFirst = text.empty();
        text += isFirst ? "有玩家" : "、";
        text += reason == Escaped ? "逃跑" : "破产";
        if (!isFirst || reasons.size() == 1) text += "，对局结束";
    }
    return text;
}

void ResultBriefLayer::showReasonText(const std::vector<ResultVO::Reason>& reasons) {
    if (reasons.empty()) return;
    constexpr auto kBubble = "bg/bg_tip_green.png";
    const Size image = imageSize(kBubble);
    auto* bubble = add(make<Node>(), {.at = WindowUtil::sizeDevice.center(), .scale = 1.5f * WindowUtil::scaleFit});
    bubble->add(nineSlice(kBubble, image + Size{100, 30}, {image.center() - Vec2{1, 1}, Size{2, 3}}));
    bubble->add(label(getResonText(reasons), 30, Colors::Yellow));
    bubble->run(act::sequence(act::delay(kLingerSeconds), act::removeSelf()));
}

void ResultBriefLayer::showDetail(const RefPtr<ResultVO>& hand, PLAY_TYPE playType, bool online) {
    const int seconds = m_countdown ? m_countdown->getSeconds() : kSecondsBetweenHands;
    auto* detail = m_detail.show(this, ResultLayer::create(online, hand, playType, seconds));
    detail->setShareRewardVisible(m_isShareRewardVisible);
    detail->setShareRewardDes(m_shareRewardDes);
}

void ResultBriefLayer::setShareRewardVisible(bool visible) {
    m_isShareRewardVisible = visible;
    if (m_myPannel) m_myPannel->setShareRewardVisible(visible);
    if (m_detail) m_detail->setShareRewardVisible(visible);
}

void ResultBriefLayer::setShareRewardDes(const std::string& text) {
    m_shareRewardDes = text;
    if (m_myPannel) m_myPannel->setShareRewardDes(text);
}

void ResultBriefLayer::setDuelMatchMenuVisible(bool visible) {
    if (m_myPannel) m_myPannel->setDuelMatchMenuVisible(visible);
}

void ResultBriefLayer::setDuelMatchCountTime(int seconds) {
    if (m_myPannel) m_myPannel->setDuelMatchCountTime(seconds);
}

void ResultBriefLayer::updateDuelMatchLockMenu(bool lock) {
    m_closeButton->setVisible(!lock);
    if (m_myPannel) m_myPannel->updateDuelMatchLockMenu(lock);
}

void ResultBriefLayer::updateMammonDeposit(int amount) {
    if (m_myPannel) m_myPannel->updateMammonDeposit(amount);
}

bool ResultBriefLayer::onTouchBegan(const Touch&) {
    if (m_myPannel) m_myPannel->closeLimitPannel();
    for (const auto& pannel : m_otherPannels) pannel->closeLimitPannel();
    return true;
}

void ResultBriefLayer::onBackKey() {
    if (m_closeButton->isVisible()) onClose();
}

void ResultBriefLayer::onClose() {
    playClick();
    if (m_countdown) m_countdown->reportTimeLeft(false);
    dispatchEvent(NTF_REMOVE_RESULT);
}
