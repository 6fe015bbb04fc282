/*
 * Works out one seat's breakdown from the result of the whole hand. The constructor stores the
 * records and then runs the four init steps, each of which walks all entries of its kind, because
 * this seat may have paid for something another seat owns. What the seat earned goes into plain
 * totals, and what it paid goes into a Ledger keyed by the seat that received it, as negative
 * scores. The getters afterwards only look these up.
 */
#include "Result/Model/ResultRankVO.h"

#include <algorithm>

std::vector<QYKONGCELL> toKongCells(const std::vector<QYTILEPATTERNITEM>& kongs) {
    std::vector<QYKONGCELL> cells;
    for (const QYTILEPATTERNITEM& kong : kongs) cells.push_back({kong.kongType, kong.tile});
    return cells;
}

ResultRankVO::ResultRankVO(int seat, QYDISPLAYEDINFO player, QYRESULTDATA result, SeatTiles tiles)
    : m_seat(seat), m_player(std::move(player)), m_result(std::move(result)), m_tiles(std::move(tiles)) {
    // Without an item for the seat, m_item keeps its defaults. The patterns taken from it are a
    // starting point that initHuData replaces if it finds a win recorded under this seat.
    if (const QYRESULTITEM* item = m_result.findItem(seat)) m_item = *item;
    m_huPattern = m_item.hu_data.hu_pattern;
    m_readyPattern = m_item.hu_data.ready_pattern;
    initHuData();
    initChickData();
    initKongData();
    initMissingSuitData();
}

bool ResultRankVO::judgeKillReady() const {
    if (m_result.result_type != RESULT_TYPE::Win || m_item.hu_data.hasWon()) return false;
    // A declared hand had to pay either because nobody fired, so that all losers pay, or because
    // this seat fired itself.
    return m_item.hand_ready && (m_result.firer_seat == kNoSeat || m_result.firer_seat == m_seat);
}

QYSTATSSCORE ResultRankVO::getScoreMissingSuit(MISSING_TYPE type) const {
    return isValidMissingType(type) ? m_missingSuits[static_cast<int>(type)].score : QYSTATSSCORE{};
}

QYSTATSSCORE ResultRankVO::getMinusMissingSuitData(int seat, MISSING_TYPE type) const {
    return isValidMissingType(type) ? m_missingSuits[static_cast<int>(type)].minus.of(seat) : QYSTATSSCORE{};
}

void ResultRankVO::initHuData() {
    for (const QYRESULTITEM& item : m_result.items) {
        const QYHUDATA& win = item.hu_data;
        // Comes before the seat check, since it is the other seats' wins that this one pays for.
        // Two winners get a ledger line each.
        addMinusData(m_minusHu, win.hu_changes, win.hu_seat, 0);
        if (win.hu_seat != m_seat) continue;

        m_huPattern = win.hu_pattern;
        m_readyPattern = win.ready_pattern;
        for (const QYSCORECHG& change : win.hu_changes) {
            if (change.seat == m_seat) m_winHuScore = change.value;
        }
    }
}

void ResultRankVO::initChickData() {
    for (const QYCHICKDATA& chick : m_result.chicks) {
        m_chickCharge |= chick.kind == CHICK_TYPE::Charge && chick.owner_seat == m_seat;
        m_chickDuty |= chick.kind == CHICK_TYPE::Duty && chick.second_seat == m_seat;
        // Ownership keeps the books apart: payments for one's own chicks lower m_scoreChick, and
        // only those for other seats' chicks reach m_minusChicks.
        if (chick.owner_seat == m_seat) {
            addOwnChick(chick);
        } else {
            addMinusData(m_minusChicks, chick.changes, chick.owner_seat, chick.count);
        }
    }
}

// Splits an own chick by who is named in its changes. With a count of 2 and changes of -3 for this
// seat and +3 for seat 1, the chick score falls by 3, its count rises by 2, and seat 1 is booked
// with 3 in m_contractChicks.
void ResultRankVO::addOwnChick(const QYCHICKDATA& chick) {
    m_chicks.push_back(chick);
    for (const QYSCORECHG& change : chick.changes) {
        if (change.seat == m_seat) {
            m_scoreChick.score += change.value;
            m_scoreChick.count += chick.count;
        } else if (change.value > 0) {
            m_contractChicks.add({change.seat, change.value, 0});
        }
    }
}

void ResultRankVO::initKongData() {
    for (const QYKONGDATA& kong : m_result.kongs) {
        // Each kong counts as 1, so two kongs of the same seat that cost 2 and 1 become a single
        // line of -3 with a count of 2.
        addMinusData(m_minusKongs, kong.changes, kong.owner_seat, 1);
        if (kong.owner_seat != m_seat) continue;

        m_kongTypes.push_back(kong.kong_type);
        m_scoreKong.score += ownShare(kong.changes);
        ++m_scoreKong.count;
    }
}

void ResultRankVO::initMissingSuitData() {
    // The names are bound by position, which has to agree with the MISSING_TYPE numbers the
    // getters use as an index.
    auto& [original, checked] = m_missingSuits;
    for (const QYMISSINGDATA& entry : m_result.missings) {
        const bool isOwn = entry.seat == m_seat;
        if (entry.kind == MISSING_TYPE::Original) {
            if (isOwn) original.score.score += ownShare(entry.changes);
            addMinusData(original.minus, entry.changes, entry.seat, 0);
        } else if (entry.kind == MISSING_TYPE::Checked) {
            // Here the entry's seat is the one that pays, so the share counts in everybody's
            // entries, as a gain or a loss. For an own entry of -2 with +1 each for seats 1 and 2,
            // the score falls by 2 and the gains are turned round into a line of -1 for each of
            // them.
            checked.score.score += ownShare(entry.changes);
            for (const QYSCORECHG& change : entry.changes) {
                if (isOwn && change.seat != m_seat && change.value > 0)
                    checked.minus.add({change.seat, -change.value, 0});
            }
        }
    }
}

int ResultRankVO::ownShare(const std::vector<QYSCORECHG>& changes) const {
    int share = 0;
    for (const QYSCORECHG& change : changes) {
        if (change.seat == m_seat) share += change.value;
    }
    return share;
}

void ResultRankVO::addMinusData(Ledger& ledger, const std::vector<QYSCORECHG>& changes, int payee, int count) const {
    for (const QYSCORECHG& change : changes) {
        // Gains are passed over, so a ledger filled here holds nothing but negative scores.
        if (change.seat == m_seat && change.value < 0) ledger.add({payee, change.value, count});
    }
}

void ResultRankVO::Ledger::add(const QYSTATSSCORE& line) {
    const auto known = std::ranges::find(m_lines, line.seat, &QYSTATSSCORE::seat);
    // Entries for a known seat are merged, which lets of() stop at the first match.
    if (known == m_lines.end()) return m_lines.push_back(line);
    known->score += line.score;
    known->count += line.count;
}

QYSTATSSCORE ResultRankVO::Ledger::of(int seat) const {
    const auto line = std::ranges::find(m_lines, seat, &QYSTATSSCORE::seat);
    return line == m_lines.end() ? QYSTATSSCORE{} : *line;
}

int ResultRankVO::Ledger::total() const {
    int sum = 0;
    for (const QYSTATSSCORE& line : m_lines) sum += line.score;
    return sum;
}
