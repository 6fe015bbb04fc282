/*
 * Works out who pays whom after a hand and puts those payments into words. getPlayerResultList
 * passes the start-of-hand wins and then the ordinary wins to a Ledger, which looks up pattern
 * scores and names and writes a positive line for the winner against negative lines for the
 * payers, so the scores of a hand sum to zero. addResultDesList then turns the lines of one seat
 * into text blocks. Scores are found by searching table rows, names by using the enum value as an
 * array position.
 */
#include "ChangSha/Rules/CSScoring.h"

#include <algorithm>

#include "App/Config/Terms.h"
#include "ChangSha/Rules/CSMJCardUtil.h"
#include "ChangSha/Rules/SeatTiles.h"
#include "Shared/Records/ResultRecords.h"

namespace config {
namespace {

using HuTypes = CSMJCardUtil::HuTypes;
using ResultLines = CSMJCardUtil::ResultLines;

struct QYCSHUSCORE {
    CS_HU_TYPE type;
    int score;
};

struct QYCSEXTRASCORE {
    CS_WIN_TYPE type;
    int score;
};

constexpr QYCSHUSCORE kHuScores[] = {
    {CS_HU_TYPE::Plain, 1},
    {CS_HU_TYPE::AllPongs, 6},
    {CS_HU_TYPE::OneSuit, 6},
    {CS_HU_TYPE::AllTwoFiveEight, 6},
    {CS_HU_TYPE::AllMelded, 6},
    {CS_HU_TYPE::SevenPairs, 6},
    {CS_HU_TYPE::LuxurySevenPairs, 12},
    {CS_HU_TYPE::DoubleLuxurySevenPairs, 18},
    {CS_HU_TYPE::Concealed, 6},
    {CS_HU_TYPE::Heavenly, 6},
    {CS_HU_TYPE::Earthly, 6},
    {CS_HU_TYPE::HaiDiDraw, 6},
    {CS_HU_TYPE::HaiDiDiscard, 6},
    {CS_HU_TYPE::KongYaoDraw, 6},
    {CS_HU_TYPE::KongYaoDiscard, 6},
    {CS_HU_TYPE::RobbedKong, 6},
    {CS_HU_TYPE::FourOfAKind, 1},
    {CS_HU_TYPE::NoTwoFiveEight, 1},
    {CS_HU_TYPE::MissingSuit, 1},
    {CS_HU_TYPE::TwoTriplets, 1},
};

// A 0 here is a known way of winning that adds nothing, unlike the -1 of a missing row. The Ledger
// does not read this table; its scores come from kHuScores alone.
constexpr QYCSEXTRASCORE kExtraScores[] = {
    {CS_WIN_TYPE::SelfDrawn, 0},   {CS_WIN_TYPE::Discard, 0},        {CS_WIN_TYPE::Heavenly, 6},
    {CS_WIN_TYPE::Earthly, 6},     {CS_WIN_TYPE::HaiDiDraw, 6},      {CS_WIN_TYPE::HaiDiDiscard, 6},
    {CS_WIN_TYPE::KongYaoDraw, 6}, {CS_WIN_TYPE::KongYaoDiscard, 6}, {CS_WIN_TYPE::RobbedKong, 6},
};

// The first matching row wins, so rows may stand in any order.
template <class Table, class Type>
int scoreIn(const Table& table, Type type) {
    for (const auto& row : table) {
        if (row.type == type) return row.score;
    }
    return -1;
}

// The names must stand in the order of the enumerators, since the value itself is the index; a
// value past the end gives an empty string.
template <class Names, class Type>
std::string nameIn(const Names& names, Type type) {
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? std::string(names[index]) : std::string();
}

// Writes each payment twice, once for either seat.
class Ledger {
public:
    Ledger(int banker, const std::map<int, std::vector<int>>& birds) : m_banker(banker), m_birds(birds) {
        // Indexing creates an empty list, so a seat without payments still has an entry in the
        // result.
        for (int seat = 0; seat < kChangShaSeats; ++seat) m_lines[seat];
    }

    // Every other seat pays each pattern, and the banker's extra point for each of them. Birds do not count.
    void addHandHu(int winner, const HuTypes& types) {
        const std::string names = getCsHuTypeTotalName(types);
        QYCSRESULTEITEM won{kNoTile, CS_SCORE_WAY::HandHu, names, 0, "三家", 0, false};
        for (int step = 1; step < kChangShaSeats; ++step) {
            const int payer = seatAfter(winner, step);
            const bool banker = hasBanker(winner, payer);
            // Two patterns of 1 point, won by seat 0 with seat 1 as banker: seat 1 pays 2 + 2 = 4,
            // seats 2 and 3 pay 2 each, and the winner's single line shows 8.
            const int score = getCSHuTypeTotalScore(types) + (banker ? static_cast<int>(types.size()) : 0);
            m_lines[payer].push_back(
                {kNoTile, CS_SCORE_WAY::PaidHandHu, names, -score, getSeat1BySeat2(payer, winner), 0, banker});
            won.score += score;
            won.banker |= banker;
        }
        m_lines[winner].push_back(won);
    }

    // Settles one win between two seats. One 6-point pattern with the banker involved is worth 7;
    // with one bird at each seat it doubles twice, to 28.
    void addWin(int winner, int payer, const QYCSHUTYPE& win, CS_SCORE_WAY wonAs, CS_SCORE_WAY paidAs) {
        const std::string names = getCsHuTypeTotalName(win.hu_types);
        const bool banker = hasBanker(winner, payer);
        const int birds = birdsOf(winner) + birdsOf(payer);
        const int score =
            (getCSHuTypeTotalScore(win.hu_types) + (banker ? 1 : 0)) * (1 << std::min(birds, kMostDoublings));
        m_lines[winner].push_back({win.tile, wonAs, names, score, getSeat1BySeat2(winner, payer), birds, banker});
        m_lines[payer].push_back({win.tile, paidAs, names, -score, getSeat1BySeat2(payer, winner), birds, banker});
    }

    // Moves the lines out, so this is the last call on a ledger.
    ResultLines take() { return std::move(m_lines); }

private:
    // Far more than any table catches; it keeps a server's bird list from overflowing the score.
    static constexpr int kMostDoublings = 20;

    bool hasBanker(int seat, int other) const { return seat == m_banker || other == m_banker; }

    // A seat missing from the map has caught no birds; find is used because the map is const.
    int birdsOf(int seat) const {
        const auto caught = m_birds.find(seat);
        return caught == m_birds.end() ? 0 : static_cast<int>(caught->second.size());
    }

    int m_banker;
    // Borrowed, so the caller's map must outlive the ledger.
    const std::map<int, std::vector<int>>& m_birds;
    ResultLines m_lines;
};

// "点炮胡(碰碰胡,庄,共中2鸟)(下家)"
QYCSRESULTEITEMDES describe(const QYCSRESULTEITEM& line) {
    std::string text = nameIn(CS_SCORE_WAY_NAME, line.kind) + "(" + line.names;
    if (line.banker) text += ",庄";
    if (line.birds > 0 && !line.isHandHu()) text += ",共中" + std::to_string(line.birds) + "鸟";
    return {text + ")(" + line.relation + ")", line.score};
}

}  // namespace

std::string getCsPlayTypeName(PLAY_TYPE playType) {
    return playType == PLAY_TYPE::ChangSha ? "zozi" : "";
}

int getCsSeatTotal(PLAY_TYPE playType) {
    return playType == PLAY_TYPE::ChangSha ? kChangShaSeats : 0;
}

// Goes by turn order and wraps round the table: for seat 3, seat 0 is the next player. A number
// that is no seat gives an empty string.
std::string getSeat1BySeat2(int seat, int other) {
    if (other == seatAfter(seat, 1)) return "下家";
    if (other == seatAfter(seat, 2)) return "对家";
    if (other == seatAfter(seat, 3)) return "上家";
    return other == seat ? "本家" : "";
}

int getCsHuTypeScore(CS_HU_TYPE type, PLAY_TYPE) {
    return scoreIn(kHuScores, type);
}

int getCSHuTypeTotalScore(const HuTypes& types, PLAY_TYPE playType) {
    int total = 0;
    for (CS_HU_TYPE type : types) total += getCsHuTypeScore(type, playType);
    return total;
}

std::string getCsHuTypeName(CS_HU_TYPE type, PLAY_TYPE) {
    return nameIn(CS_HU_TYPE_NAME, type);
}

std::string getCsHuTypeTotalName(const HuTypes& types, PLAY_TYPE playType) {
    std::string names;
    for (CS_HU_TYPE type : types) {
        const std::string name = getCsHuTypeName(type, playType);
        // A type without a name is left out together with its comma.
        if (!name.empty()) names += names.empty() ? name : "," + name;
    }
    return names;
}

int getCsExtraScore(CS_WIN_TYPE type) {
    return scoreIn(kExtraScores, type);
}

std::string getCsExtraTypeName(CS_WIN_TYPE type) {
    return nameIn(CS_HU_WAY_NAME, type);
}

// The firer matters only when the win is not self-drawn, and then pays each winner separately.
// Lines keep the order in which they are added, so a seat's start-of-hand lines come before its
// other wins.
ResultLines getPlayerResultList(int banker, int firer, const std::map<int, HuTypes>& handHus,
                                const std::map<int, std::vector<QYCSHUTYPE>>& winners,
                                const std::map<int, std::vector<int>>& birds, bool selfDrawn) {
    Ledger ledger(banker, birds);
    for (const auto& [seat, types] : handHus) {
        if (!types.empty()) ledger.addHandHu(seat, types);
    }
    for (const auto& [winner, wins] : winners) {
        for (const QYCSHUTYPE& win : wins) {
            if (!selfDrawn) {
                ledger.addWin(winner, firer, win, CS_SCORE_WAY::WonOnDiscard, CS_SCORE_WAY::Fired);
                continue;
            }
            // Each payer is settled apart, because the banker's point and the birds differ by
            // pair; one self-drawn win therefore gives the winner three lines.
            for (int step = 1; step < kChangShaSeats; ++step) {
                ledger.addWin(winner, seatAfter(winner, step), win, CS_SCORE_WAY::SelfDrawn,
                              CS_SCORE_WAY::PaidSelfDrawn);
            }
        }
    }
    return ledger.take();
}

void addResultDesList(QYCSRESULTDATA& result, std::size_t index, const ResultLines& lines, int seat) {
    if (index >= result.items.size()) return;
    std::vector<QYCSDESITEM> blocks;
    QYCSDESITEM handHuBlock;
    if (const auto seatLines = lines.find(seat); seatLines != lines.end()) {
        for (const QYCSRESULTEITEM& line : seatLines->second) {
            if (line.isHandHu()) {
                handHuBlock.texts.push_back(describe(line));
                continue;
            }
            // A linear search keeps the blocks in the order in which their tiles first appear.
            auto block = std::ranges::find(blocks, line.tile, &QYCSDESITEM::tile);
            // insert may reallocate, so the iterator it returns replaces the old one.
            if (block == blocks.end()) block = blocks.insert(block, {line.tile, {}});
            block->texts.push_back(describe(line));
        }
    }
    // Added even when it has no texts, so the last block is the start-of-hand one for any seat.
    blocks.push_back(std::move(handHuBlock));
    result.items[index].result_lines = std::move(blocks);
}

}  // namespace config
