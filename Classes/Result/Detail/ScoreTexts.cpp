/*
 * Turns the figures of a ResultRankVO into the short Chinese texts of the detailed result.
 * getScoreDescribe and getMinusChick give one line about a seat's own score, while
 * getScoreMinusDescribe gives name and value pairs for what one seat paid another. All of them
 * branch on the result type first, then on who won, who fired and who was ready. The small helpers
 * put a blank after their part, so that callers can simply join them.
 */
#include "Result/Detail/ScoreTexts.h"

#include "App/Config/PlayTypes.h"
#include "App/Config/Terms.h"
#include "Engine/Core/Format.h"

namespace result {

namespace {

using Lines = std::vector<QYRESULTTXT>;

// Payments are stored as negative numbers and bring their own minus sign: -3 reads "-3番". gained()
// has to write the plus itself.
std::string paid(int score) {
    return engine::format("%d番", score);
}

std::string gained(int score) {
    return engine::format("+%d番", score);
}

// A plain win on a discard goes without a name.
std::string winName(WIN_TYPE type) {
    // The range test comes before the lookup because the type's number is the index into
    // HU_WAY_NAME.
    const bool isNamed = type >= WIN_TYPE::HotShot && type <= WIN_TYPE::Earthly && type != WIN_TYPE::Discard;
    return isNamed ? config::HU_WAY_NAME[static_cast<int>(type)] : "";
}

std::string readyName(const ResultRankVO& rank) {
    return rank.wasReady() ? "叫嘴" : "未叫嘴";
}

// The count decides, not the score: 2 chicks worth 4 read "2鸡+4番 ", and a count of 0 leaves just a
// blank.
std::string getStatsDescribe(const QYSTATSSCORE& stats, const std::string& name) {
    return stats.count > 0 ? std::to_string(stats.count) + name + gained(stats.score) + " " : " ";
}

std::string chicksAndKongs(const ResultRankVO& rank) {
    return getStatsDescribe(rank.getScoreChick(), "鸡") + getStatsDescribe(rank.getScoreKong(), "豆");
}

// Only gains are named. An original of 2 and a checked of 1 give "原缺+2番 查缺+1番 "; a negative
// checked score is left out, as it shows up among the payments instead.
std::string getMissingSuitDescribe(const ResultRankVO& rank) {
    const int original = rank.getScoreMissingSuit(MISSING_TYPE::Original).score;
    const int checked = rank.getScoreMissingSuit(MISSING_TYPE::Checked).score;
    std::string text = original > 0 ? "原缺" + gained(original) : "";
    if (checked > 0) text += (text.empty() ? "查缺" : " 查缺") + gained(checked);
    return text + " ";
}

std::string getHuDescribe(const ResultVO& hand, const ResultRankVO& rank, PLAY_TYPE playType) {
    return winName(hand.getWinType()) + " " + (rank.getHandReady() ? "报听 " : "") +
           config::getHuTypeName(rank.getHuPattern(), playType) + gained(rank.getWinHuScore()) + " ";
}

// After a win, a seat that was not ready still sees its missing suit but no chicks or kongs. In a
// hand with no winner a ready seat shows what it collected, and for other results the ready word
// stands alone.
std::string getReadyDescribe(RESULT_TYPE type, const ResultRankVO& rank) {
    if (type == RESULT_TYPE::Win) {
        return readyName(rank) + " " + getMissingSuitDescribe(rank) + (rank.wasReady() ? chicksAndKongs(rank) : "");
    }
    const bool collects = type == RESULT_TYPE::NoWinner && rank.wasReady();
    return readyName(rank) + (collects ? " " + gained(rank.getWinHuScore()) : "");
}

void addHuLines(Lines& lines, const ResultVO& hand, const ResultRankVO& own, const ResultRankVO& winner,
                PLAY_TYPE playType) {
    // With no firer every loser pays for the win; otherwise only the firer does. If seat 2 fired,
    // seat 1 gets no lines about the win.
    const bool paysForWin = hand.getFirerSeat() == kNoSeat || hand.getFirerSeat() == own.getRealSeat();
    if (!paysForWin) return;
    if (const auto name = winName(hand.getWinType()); !name.empty()) lines.push_back({name, ""});
    // The two-player rules name the way of winning but give neither pattern nor amount.
    if (playType == PLAY_TYPE::TwoPlayer) return;
    lines.push_back(
        {config::getHuTypeName(winner.getHuPattern(), playType), paid(own.getMinusHu(winner.getRealSeat()).score)});
}

void addMissingSuitLine(Lines& lines, const QYSTATSSCORE& stats, const std::string& name) {
    // Missing suits are booked with a count of 0, so the score has to tell whether anything was
    // paid. addStatsLine can go by the count.
    if (stats.score < 0) lines.push_back({name, paid(stats.score)});
}

void addStatsLine(Lines& lines, const QYSTATSSCORE& stats, const std::string& name) {
    if (stats.count > 0) lines.push_back({std::to_string(stats.count) + name, paid(stats.score)});
}

}  // namespace

std::string getScoreDescribe(const ResultVO& hand, const ResultRankVO& rank, PLAY_TYPE playType) {
    const RESULT_TYPE type = hand.getResultType();
    const bool isTerse = playType == PLAY_TYPE::TwoPlayer;
    if (type == RESULT_TYPE::Win && rank.hasWon()) {
        return isTerse ? "胡牌"
                       : "胡牌 " + getHuDescribe(hand, rank, playType) + getMissingSuitDescribe(rank) +
                             chicksAndKongs(rank);
    }
    // The firer is named only when the hand was won, and under the two-player rules this is all a
    // loser's row says.
    const std::string blame = type == RESULT_TYPE::Win && hand.getFirerSeat() == rank.getRealSeat() ? "放炮 " : "";
    return isTerse ? blame : blame + getReadyDescribe(type, rank);
}

std::string getMinusChick(const ResultVO& hand, const ResultRankVO& rank) {
    const QYSTATSSCORE chicks = rank.getScoreChick();
    // All three conditions must hold: 1 chick at -3 in a won hand reads "1包鸡-3番 " for a seat that
    // was not ready.
    if (hand.getResultType() != RESULT_TYPE::Win || rank.wasReady() || chicks.score >= 0) return {};
    return engine::format("%d包鸡%d番 ", chicks.count, chicks.score);
}

Lines getScoreMinusDescribe(const ResultVO& hand, const ResultRankVO& own, const ResultRankVO& other,
                            PLAY_TYPE playType) {
    const int seat = other.getRealSeat();
    if (hand.getResultType() != RESULT_TYPE::Win) {
        const bool collects = hand.getResultType() == RESULT_TYPE::NoWinner && other.wasReady();
        const int score = collects ? own.getMinusHu(seat).score : 0;
        // Exactly one line when nobody won. Its value stays empty if nothing was paid, and
        // ResultMinusPanel takes that as the sign to centre the name.
        return {{readyName(other), score != 0 ? paid(score) : ""}};
    }

    Lines lines{{other.hasWon() ? "胡牌" : readyName(other), ""}};
    if (other.hasWon()) addHuLines(lines, hand, own, other, playType);
    addMissingSuitLine(lines, own.getMinusMissingSuitData(seat, MISSING_TYPE::Original), "原缺");
    addMissingSuitLine(lines, own.getMinusMissingSuitData(seat, MISSING_TYPE::Checked), "查缺");
    // Chicks and kongs are listed only for a seat that won or was ready, the same condition under
    // which getScoreDescribe credits them.
    if (other.hasWon() || other.wasReady()) {
        addStatsLine(lines, own.getMinusChicks(seat), "鸡");
        addStatsLine(lines, own.getMinusKongs(seat), "豆");
    }
    return lines;
}

}  // namespace result
