#include "Result/Brief/ResultBriefLayer.h"

#include "App/Config/PlayTypes.h"
#include "App/Util/PositionUtil.h"
#include "Game/Model/TableModel.h"
#include "Result/Brief/BriefMyPannel.h"
#include "Result/Brief/BriefOtherPannel.h"
#include "Result/Common/CountdownBar.h"
#include "Result/Detail/ResultLayer.h"
#include "Shared/Events/ResultEvents.h"
#include "UI/Tiles/Directions.h"

namespace {

constexpr int kSecondsBetweenHands = 10;
constexpr float kRise = 20;
constexpr float kLingerSeconds = 5;

Action rise() {
    return act::spawn(act::moveBy(0.8, {0, kRise * WindowUtil::scaleY}), act::fadeIn(0.8));
}

// Between a panel and the tiles of its seat, which reach a little past the point that places them; rows lie exactly
// on theirs, so less is kept from them.
constexpr float kClearance = 16;
constexpr float kRowGap = 6;
// How far a left seat's column reaches to the right of that point, and its first discard above its point.
constexpr float kLeftColumnWidth = 34;
constexpr float kLeftDiscardHeight = 46;

// What a node and its children show, in the window's points, once the node has risen.
std::vector<Rect> risenParts(const Node& node) {
    std::vector<Rect> parts;
    const auto collect = [&](const auto& self, const Node& parent) -> void {
        for (const auto& child : parent.getChildren()) {
            if (!child->isVisible()) continue;
            Rect part = child->getWorldBox();
            part.y += kRise * WindowUtil::scaleY;
            if (!part.isEmpty()) parts.push_back(part);
            self(self, *child);
        }
    };
    collect(collect, node);
    return parts;
}

Rect unionOf(const std::vector<Rect>& parts) {
    if (parts.empty()) return {};
    Rect box = parts.front();
    for (const Rect& part : parts) {
        const float left = std::min(box.x, part.x);
        const float bottom = std::min(box.y, part.y);
        box = {left, bottom, std::max(box.right(), part.right()) - left, std::max(box.top(), part.top()) - bottom};
    }
    return box;
}

// The other seats' hands lie open where their panels would stand, so a panel moves off its seat's tiles towards the
// middle of the table. Beside a side seat's column there is room only for an amount won or lost: a fan value is
// wider, and would run into the discards.
Vec2 clearOfTheSeatsTiles(const Rect& box, int seat, int seatTotal, bool online) {
    const int dir = directionOfSeat(seat, seatTotal);
    if (box.isEmpty() || (isSideways(dir) && !online)) return {};
    const float fit = WindowUtil::scaleFit;
    const Vec2 hand = util::PositionUtil::getPosRoleDeck(seat, seatTotal);
    switch (dir) {
        case SEAT::Right: return {std::min(0.f, hand.x - kClearance * fit - box.right()), 0};
        // Between the column and the discards there is no room for a panel, so it goes above the discards.
        case SEAT::Left: {
            const float discardsTop = util::PositionUtil::getPosRolePlay(seat, seatTotal).y + kLeftDiscardHeight * fit;
            return {std::max(0.f, hand.x + (kLeftColumnWidth + kClearance) * fit - box.x),
                    std::max(0.f, discardsTop + kRowGap * fit - box.y)};
        }
        case SEAT::Opposite: return {0, std::min(0.f, hand.y - kRowGap * fit - box.top())};
        default: return {};
    }
}

Rect moved(Rect box, Vec2 by) {
    return {box.origin() + by, box.size()};
}

bool isFreeOf(const Rect& box, const std::vector<Rect>& taken) {
    return std::ranges::none_of(taken, [&](const Rect& other) { return box.intersects(other); });
}

// The shorter step sideways that takes a box past all it meets and leaves it free and in the window; none when neither
// side has room. A duel's own panel stands high enough to meet the opposite seat's, which has room on either side.
std::optional<Vec2> stepAside(const Rect& box, const std::vector<Rect>& taken) {
    float left = box.right();
    float right = box.x;
    for (const Rect& other : taken) {
        if (!box.intersects(other)) continue;
        left = std::min(left, other.x);
        right = std::max(right, other.right());
    }
    const float gap = kClearance * WindowUtil::scaleFit;
    std::array steps{left - gap - box.right(), right + gap - box.x};
    if (-steps[0] > steps[1]) std::swap(steps[0], steps[1]);
    for (const float step : steps) {
        const Rect there = moved(box, {step, 0});
        if (there.x >= 0 && there.right() <= WindowUtil::sizeDevice.width && isFreeOf(there, taken)) {
            return Vec2{step, 0};
        }
    }
    return std::nullopt;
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

    // A panel that would cover another off its seat's tiles stays where it is; only the opposite seat's steps sideways
    // past it, since a side seat's panel would then stand beside another seat.
    std::vector<Rect> taken = risenParts(*m_myPannel);
    const auto& ranks = hand->getResultRanks();
    const int seatTotal = config::getSeatTotal(playType);
    for (auto rank = ranks.begin() + 1; rank != ranks.end(); ++rank) {
        const int seat = model<TableModel>().getTopoSeat((*rank)->getRealSeat());
        auto* pannel = add(make<BriefOtherPannel>(**rank, playType, online),
                           {.at = placeOf(seat, -kRise), .scale = WindowUtil::scaleFit, .opacity = 0});
        const Rect box = unionOf(risenParts(*pannel));
        Vec2 away = clearOfTheSeatsTiles(box, seat, seatTotal, online);
        bool isFree = isFreeOf(moved(box, away), taken);
        if (!isFree && directionOfSeat(seat, seatTotal) == SEAT::Opposite) {
            if (const auto aside = stepAside(moved(box, away), taken)) {
                away += *aside;
                isFree = true;
            }
        }
        if (isFree) pannel->setPosition(pannel->getPosition() + away);
        taken.push_back(isFree ? moved(box, away) : box);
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
