/*
 * Settles a finished hand by turning its facts into lists of score lines and per-seat totals.
 * getResult numbers the seats, takes the won or the drawn path, and calls addUp last, once the
 * lines are in place. Payments among several seats go through settle, where a positive amount
 * moves to one seat and a negative one away from it. m_facts is never changed, so who has won, is
 * ready or may collect can be asked at any step.
 */
#include "Game/Variants/Offline/RuleResult.h"

#include "App/Config/PlayTypes.h"

namespace {

constexpr int kHeavenlyScore = 30;
constexpr int kEarthlyScore = 20;
constexpr int kDeclaredBonus = 10;
constexpr int kAfterKongBonus = 3;
constexpr int kHotShotBonus = 1;
constexpr int kSelfDrawnBonus = 1;
constexpr int kConcealedKongScore = 2;
constexpr int kAddedKongScore = 3;
constexpr int kExposedKongScore = 1;
constexpr int kChargeChickScore = 3;
constexpr int kDutyChickExtra = 2;
constexpr int kMissingAtChoiceScore = 2;

int score(int pattern) {
    return config::getHuTypeScore(pattern, PLAY_TYPE::RoreDi);
}

// Missing-suit payments are listed but not summed.
void addUp(QYRESULTDATA& result) {
    // A win's lines sit on the winner's item but also name the payers, so each seat has to scan
    // the lines of every item, not just its own.
    for (QYRESULTITEM& item : result.items) {
        const auto add = [&](const std::vector<QYSCORECHG>& lines) {
            item.total_score += RuleResult::getScoreChgs(item.seat, lines);
        };
        for (const QYRESULTITEM& each : result.items) add(each.hu_data.hu_changes);
        for (const QYCHICKDATA& chick : result.chicks) add(chick.changes);
        for (const QYKONGDATA& kong : result.kongs) add(kong.changes);
    }
}

}  // namespace

QYRESULTDATA RuleResult::getResult() const {
    QYRESULTDATA result{.banker_seat = m_facts.bankerSeat,
                        .firer_seat = m_facts.firer,
                        .win_type = m_facts.winType,
                        .result_type = m_facts.resultType,
                        .chick_ids = {m_facts.chickTile}};
    result.items.resize(m_seatTotal);
    // Without exactly one win record per seat nothing is settled: the items come back unscored,
    // their seats not yet numbered.
    if (std::ssize(m_facts.huDatas) != m_seatTotal) return result;

    for (int seat = 0; seat < m_seatTotal; ++seat) result.items[seat].seat = seat;
    m_facts.resultType == RESULT_TYPE::NoWinner ? settleDrawnGame(result) : settleWin(result);
    addUp(result);
    return result;
}

QYHUDATA RuleResult::getHuData(int seat) const {
    const auto& datas = m_facts.huDatas;
    return seat >= 0 && seat < std::ssize(datas) ? datas[seat] : QYHUDATA{.hu_seat = seat};
}

bool RuleResult::isAllReady() const {
    return std::ranges::all_of(m_facts.huDatas,
                               [](const QYHUDATA& data) { return data.ready_pattern != QYHUDATA::kNoPattern; });
}

bool RuleResult::isAllNotReady() const {
    return std::ranges::none_of(m_facts.huDatas,
                                [](const QYHUDATA& data) { return data.ready_pattern != QYHUDATA::kNoPattern; });
}

int RuleResult::getScoreChgs(int seat, const std::vector<QYSCORECHG>& lines) {
    int sum = 0;
    for (const QYSCORECHG& line : lines) sum += line.seat == seat ? line.value : 0;
    return sum;
}

bool RuleResult::isAllFire(int seat) const {
    return seat == m_facts.firer && (m_facts.winType == WIN_TYPE::HotShot || m_facts.winType == WIN_TYPE::RobbedKong);
}

// For seat 0 of four and an amount of 3, the lines are -3 for seats 1, 2 and 3, then +9 for seat
// 0. The seat's own line is added even at 0 and comes last, which dutyChickLines relies on.
RuleResult::Lines RuleResult::settle(int seat, const std::function<int(int)>& amountFrom) const {
    Lines lines;
    int sum = 0;
    for (int other = 0; other < m_seatTotal; ++other) {
        const int amount = other == seat ? 0 : amountFrom(other);
        if (amount != 0) lines.push_back({other, -amount});
        sum += amount;
    }
    lines.push_back({seat, sum});
    return lines;
}

RuleResult::Lines RuleResult::collect(int seat, int amount) const {
    return settle(seat, [=](int) { return amount; });
}

void RuleResult::settleWin(QYRESULTDATA& result) const {
    for (QYRESULTITEM& item : result.items) {
        item.hand_ready = isHandReady(item.seat);
        item.hu_data = getHuData(item.seat);
        if (hasWon(item.seat)) item.hu_data.hu_changes = winLines(item.seat);
    }
    for (const auto& [seat, kongs] : m_facts.kongDatas) {
        // A seat that may not collect has its kongs left out of the result, whereas its chicks
        // stay listed.
        if (!collects(seat)) continue;
        for (const QYKONGDATA& kong : kongs) result.kongs.emplace_back(kong).changes = kongLines(kong);
    }
    result.chicks = scoreChicks();
    result.missings = scoreMissingSuits();
    result.nextBanker = nextBanker();
}

void RuleResult::settleDrawnGame(QYRESULTDATA& result) const {
    result.nextBanker = m_facts.bankerSeat;
    // With everyone or no one ready, one side of the payment is missing, so the hand becomes a
    // Draw without lines.
    if (isAllReady() || isAllNotReady()) {
        result.result_type = RESULT_TYPE::Draw;
        return;
    }
    for (QYRESULTITEM& item : result.items) {
        item.hu_data = getHuData(item.seat);
        if (!isReady(item.seat)) continue;
        // With two seats ready and two not, each ready seat gets twice the score of its own
        // pattern. Kongs and chicks are not settled on this path.
        item.hu_data.hu_changes =
            settle(item.seat, [&](int other) { return isReady(other) ? 0 : score(item.hu_data.ready_pattern); });
    }
}

RuleResult::Lines RuleResult::winLines(int seat) const {
    const int pattern = getHuData(seat).hu_pattern;
    int amount = score(pattern);
    // Declaring ready replaces the score of a plain pattern with 10 and adds 10 to that of
    // another. A declared plain win on the replacement tile is then 10 + 3 + 1 = 14 from each
    // payer, or 24 from one who had declared too.
    if (isHandReady(seat)) amount = kDeclaredBonus + (static_cast<HU_TYPE>(pattern) == HU_TYPE::Plain ? 0 : amount);
    // The replacement tile of a kong counts only when drawn, the discard after a kong only when discarded.
    const WIN_TYPE bonusType = m_facts.selfDrawn ? WIN_TYPE::AfterKong : WIN_TYPE::HotShot;
    if (m_facts.winType == bonusType) amount += m_facts.selfDrawn ? kAfterKongBonus : kHotShotBonus;
    // Earthly and heavenly scores overwrite what was gathered so far, so these lines must follow
    // the bonuses above.
    if (m_facts.winType == WIN_TYPE::Earthly) amount = kEarthlyScore;
    if (m_facts.selfDrawn) amount = m_facts.winType == WIN_TYPE::Heavenly ? kHeavenlyScore : amount + kSelfDrawnBonus;

    const auto amountFrom = [&](int payer) { return amount + (isHandReady(payer) ? kDeclaredBonus : 0); };
    if (m_facts.selfDrawn) return settle(seat, amountFrom);
    return {{seat, amountFrom(m_facts.firer)}, {m_facts.firer, -amountFrom(m_facts.firer)}};
}

RuleResult::Lines RuleResult::kongLines(const QYKONGDATA& kong) const {
    if (kong.kong_type == KONG_TYPE::Exposed)
        return {{kong.owner_seat, kExposedKongScore}, {kong.firer_seat, -kExposedKongScore}};
    return collect(kong.owner_seat, kong.kong_type == KONG_TYPE::Concealed ? kConcealedKongScore : kAddedKongScore);
}

RuleResult::Lines RuleResult::discardedChickLines(int owner, int amount) const {
    // A firer caught this way neither collects for the chick nor pays for it, ready or not.
    if (isAllFire(owner)) return {};
    // An owner who is not ready pays instead: with an amount of 2 and two ready seats, each gets 2
    // and the owner loses 4.
    return isReady(owner) ? collect(owner, amount)
                          : settle(owner, [&](int other) { return isReady(other) ? -amount : 0; });
}

RuleResult::Lines RuleResult::dutyChickLines(const QYCHICKDATA& chick, int amount) const {
    const int owner = chick.owner_seat;
    // With a ready owner and an amount of 1 at a table of four, the owner gets 1 + 1 + 3 = 5, the
    // 3 coming from second_seat.
    const auto amountFor = [&](int other) { return amount + (other == chick.second_seat ? kDutyChickExtra : 0); };
    if (isReady(owner)) return isAllFire(owner) ? Lines{{owner, 0}} : settle(owner, amountFor);

    Lines lines = settle(owner, [&](int other) { return isReady(other) ? -amountFor(other) : 0; });
    // The owner pays the extra even when the discarder cannot take it.
    if (!isReady(chick.second_seat)) lines.back().value -= kDutyChickExtra;
    return lines;
}

std::vector<QYCHICKDATA> RuleResult::scoreChicks() const {
    // The doubling covers the special, held and discarded chicks but not the turn chicks. A charge
    // chick is thus worth 3 or 6 from each payer.
    const int golden = m_facts.chickTile == kOneBamboo ? 2 : 1;
    const QYCHICKDATA& special = m_facts.specialChick;
    std::vector chicks{special};
    if (special.kind == CHICK_TYPE::Duty) chicks.back().changes = dutyChickLines(special, golden * special.count);
    if (special.kind == CHICK_TYPE::Charge)
        chicks.back().changes = discardedChickLines(special.owner_seat, golden * kChargeChickScore);

    // These chicks never cost their owner anything: one who may not collect keeps the entry
    // unscored, unlike the owner of discarded chicks.
    const auto addCollected = [&](const QYCHICKDATA& chick, int worth) {
        chicks.push_back(chick);
        if (collects(chick.owner_seat)) chicks.back().changes = collect(chick.owner_seat, worth * chick.count);
    };
    for (const QYCHICKDATA& chick : m_facts.turnChicks) addCollected(chick, 1);
    for (const QYCHICKDATA& chick : m_facts.heldChicks) addCollected(chick, golden);
    for (const QYCHICKDATA& chick : m_facts.discardedChicks)
        chicks.emplace_back(chick).changes = discardedChickLines(chick.owner_seat, golden * chick.count);
    return chicks;
}

std::vector<QYMISSINGDATA> RuleResult::scoreMissingSuits() const {
    std::vector<QYMISSINGDATA> missings;
    for (int seat = 0; seat < m_seatTotal; ++seat) {
        for (const int lucky : m_facts.missingAtChoice) {
            if (lucky == seat) missings.push_back({MISSING_TYPE::Original, seat, collect(seat, kMissingAtChoiceScore)});
        }
        if (!m_facts.missingLeft.contains(seat)) continue;
        // The seat pays each winner one point per tile: 2 tiles and one winner give +2 and -2.
        const int held = m_facts.missingLeft.at(seat);
        missings.push_back(
            {MISSING_TYPE::Checked, seat, settle(seat, [&](int other) { return hasWon(other) ? -held : 0; })});
    }
    return missings;
}

int RuleResult::nextBanker() const {
    std::vector<int> winners;
    // The banker comes last in this walk. With banker 2 of four and winners 1 and 2, the order is
    // 3, 0, 1, 2, so seat 1 is next.
    for (int step = 1; step <= m_seatTotal; ++step) {
        if (const int seat = (m_facts.bankerSeat + step) % m_seatTotal; hasWon(seat)) winners.push_back(seat);
    }
    if (winners.size() == 1 || winners.size() == 2) return winners.front();
    return winners.size() == 3 ? m_facts.firer : kNoSeat;
}
