/*
 * Holds the lottery's tables and the state of the current spin. `updateData` stores the server's
 * grades and prizes, then gives each grade its line of text and a shuffled ring of cells; the
 * lookups and the win level read from those. The waits of the grades are counted down by
 * `timeTickBySecond` and restarted by `updateLeftTime`.
 */
#include "SideGames/Model/BetModel.h"

#include "App/Framework/AppModel.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Shared/Events/BetEvents.h"
#include "Shop/Model/PropModel.h"

#include <algorithm>
#include <set>

namespace {

constexpr int kCellsPerWinLevel = 4;

// Whole minutes only: 3600 gives "每小时", 5400 gives "每1小时30分钟". A wait under an hour gives no text.
std::string describeFreeGrade(int intervalSeconds) {
    const int hours = intervalSeconds / 3600;
    const int minutes = intervalSeconds / 60 % 60;
    if (hours == 0) return {};

    std::string wait = hours == 1 && minutes == 0 ? "小时" : engine::format("%d小时", hours);
    if (minutes != 0) wait += engine::format("%d分钟", minutes);
    return "每" + wait + "免费啪一次，试试吧！";
}

// A long list keeps its end; a short one repeats from its start.
std::vector<int> fillRing(const std::vector<int>& awards) {
    if (awards.empty()) return {};
    // Of 20 awards the first four are dropped.
    if (awards.size() >= kBetCellCount) return {awards.end() - kBetCellCount, awards.end()};

    // Five awards go round three times, and the first then fills the sixteenth cell.
    std::vector<int> cells;
    while (cells.size() < kBetCellCount) cells.push_back(awards[cells.size() % awards.size()]);
    return cells;
}

void shuffleRing(std::vector<int>& cells) {
    // An empty ring skips the loop, so the fixed index range is used only on full rings.
    for (int& cell : cells) {
        std::swap(cell, cells[static_cast<std::size_t>(engine::Random::between(0, kBetCellCount - 1))]);
    }
}

}  // namespace

void BetModel::reset() {
    m_grades.clear();
    m_prizes.clear();
    m_probabilityUrl.clear();
    m_betGrade = BET_GRADE::Tycoon;
    // The flags are set directly, not through `setBetting` and `setHide`, so a reset sends no
    // `NTF_BETBUTTON_UPDATE`.
    m_betting = false;
    m_autoBet = false;
    m_hidden = false;
    m_minimizeTip = true;
    m_noticeTip = true;
}

void BetModel::updateData(BetGrades grades, BetPrizes prizes) {
    m_grades = std::move(grades);
    // The prizes must be in place before the loop, because `describe` looks up the top prize in
    // them.
    m_prizes = std::move(prizes);
    for (auto& [type, grade] : m_grades) {
        // The text comes before `fillRing`, so the top prize is sought among all awards, including
        // those the ring has no room for.
        grade.text = describe(grade);
        grade.awards = fillRing(grade.awards);
        shuffleRing(grade.awards);
    }
}

std::string BetModel::describe(const QYBETTYPEINFO& grade) const {
    switch (grade.type) {
        case BET_GRADE::Free: return describeFreeGrade(grade.interval);
        case BET_GRADE::Beans: return engine::format("%d豆一次，来一啪吧！", grade.costNum);
        case BET_GRADE::BeanTickets: return engine::format("%d豆票一次，来一啪吧！", grade.costNum);
        case BET_GRADE::Tycoon: {
            if (grade.awards.empty()) return {};
            // The highest number counts as the best prize, the same order that `getWinLevel` uses.
            const QYBETITEM top = getBetItem(std::ranges::max(grade.awards));
            return "有" + model<PropModel>().getPropInfo(top.id).name + "才是真土豪呢！";
        }
        default: return grade.text;
    }
}

QYBETTYPEINFO BetModel::getBetInfo(BET_GRADE grade) const {
    const auto found = m_grades.find(grade);
    return found != m_grades.end() ? found->second : QYBETTYPEINFO{};
}

QYBETITEM BetModel::getBetItem(int seq) const {
    const auto found = m_prizes.find(seq);
    // An unknown prize keeps the number asked for, with id and count 0.
    return found != m_prizes.end() ? found->second : QYBETITEM{0, seq, 0};
}

std::vector<int> BetModel::getPropIds() const {
    // The set drops repeated props and sorts the ids.
    std::set<int> ids;
    for (const auto& [seq, prize] : m_prizes) ids.insert(prize.id);
    ids.erase(PropId::Beans);
    ids.erase(PropId::Coins);
    return {ids.begin(), ids.end()};
}

int BetModel::getWinLevel(BET_GRADE grade, int seq) const {
    const std::vector<int> cells = getSeqs(grade);
    if (std::ranges::find(cells, seq) == cells.end()) return 1;
    // Counts the cells below the prize: 9 lower ones give 9 / 4 + 1 = 3. At most 15 can be lower,
    // so the level stays within 4. Equal prizes share a level, and a prize outside the ring gets
    // 1.
    const auto lowerPrizes = std::ranges::count_if(cells, [seq](int other) { return other < seq; });
    return static_cast<int>(lowerPrizes) / kCellsPerWinLevel + 1;
}

int BetModel::getFreeBetLeftTime() const {
    const auto free = m_grades.find(BET_GRADE::Free);
    return free != m_grades.end() ? free->second.leftTime : -1;
}

int BetModel::getFreeBetInterval() const {
    const auto free = m_grades.find(BET_GRADE::Free);
    return free != m_grades.end() ? free->second.interval : -1;
}

void BetModel::updateLeftTime() {
    // Goes by the selected grade, so `setBetGrade` must have named the spun one before this call.
    const auto spun = m_grades.find(m_betGrade);
    if (spun != m_grades.end()) spun->second.leftTime = spun->second.interval;
}

void BetModel::timeTickBySecond() {
    for (auto& [type, grade] : m_grades) {
        // Stops at 0, which keeps -1 free to mean that there is no free grade.
        if (grade.leftTime > 0) --grade.leftTime;
    }
}

void BetModel::setBetGrade(BET_GRADE grade) {
    m_betGrade = grade;
    if (grade == BET_GRADE::Free) m_autoBet = false;
}

void BetModel::setBetting(bool betting) {
    m_betting = betting;
    dispatchEvent(NTF_BETBUTTON_UPDATE);
}

void BetModel::setHide(bool hidden) {
    m_hidden = hidden;
    dispatchEvent(NTF_BETBUTTON_UPDATE);
}
