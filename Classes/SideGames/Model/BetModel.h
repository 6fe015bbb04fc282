#pragma once

#include "App/Framework/Model.h"
#include "Engine/Core/Geometry.h"
#include "Shared/Records/BetRecords.h"

#include <string>
#include <vector>

// The spinning lottery: its grades and prizes, the player's history, and the state that the board, the entry
// button and the controller share.
class BetModel : public Model {
public:
    static constexpr auto NAME = "BetModel";

    BetModel() : Model(NAME) {}

    // Keeps the history, the grade to preselect, a prize not yet credited and the button's place.
    void reset() override;

    // Replaces the tables and nothing else, so it is safe while a spin runs. Every grade gets its line and its
    // sixteen cells in a random order; a grade without prizes gets no cells.
    void updateData(BetGrades grades, BetPrizes prizes);

    // An unknown grade gives a record of type `None`.
    QYBETTYPEINFO getBetInfo(BET_GRADE grade) const;
    QYBETITEM getBetItem(int seq) const;
    std::vector<int> getSeqs(BET_GRADE grade) const { return getBetInfo(grade).awards; }
    // The props among the prizes, ascending, without beans and coins.
    std::vector<int> getPropIds() const;
    // From 1 for the lowest quarter of a grade's prizes to 4 for the highest.
    int getWinLevel(BET_GRADE grade, int seq) const;

    // In seconds; -1 without a free grade.
    int getFreeBetLeftTime() const;
    int getFreeBetInterval() const;
    // Restarts the wait of the grade just spun.
    void updateLeftTime();
    void timeTickBySecond();

    BET_GRADE getBetGrade() const { return m_betGrade; }
    // The free grade ends automatic spinning.
    void setBetGrade(BET_GRADE grade);

    // The place of the grade button to preselect, counted from 1; -1 for none.
    int getBetType() const { return m_betType; }
    void setBetType(int place) { m_betType = place; }

    // The prize won but not yet credited. It is looked up at once, as the tables may change before the ring stops.
    void setBetedItemSeq(int seq) { m_betedItem = getBetItem(seq); }
    int getBetedItemSeq() const { return m_betedItem.seq; }
    const QYBETITEM& getBetedItem() const { return m_betedItem; }

    // Both setters send `NTF_BETBUTTON_UPDATE`.
    bool isBetting() const { return m_betting; }
    void setBetting(bool betting);
    bool isHidden() const { return m_hidden; }
    void setHide(bool hidden);

    bool isAutoBet() const { return m_autoBet; }
    void setAutoBet(bool on) { m_autoBet = on; }
    bool isMinimizeTipEnabled() const { return m_minimizeTip; }
    void enableMinimizeTip(bool on) { m_minimizeTip = on; }
    bool isEnableNoticeTip() const { return m_noticeTip; }
    void enableNoticeTip(bool on) { m_noticeTip = on; }

    // Where a minimised board shrinks to.
    engine::Vec2 getBetButtonPos() const { return m_betButtonPos; }
    void setBetButtonPos(engine::Vec2 position) { m_betButtonPos = position; }

    const std::string& getProbabilityUrl() const { return m_probabilityUrl; }
    void setProbabilityUrl(std::string url) { m_probabilityUrl = std::move(url); }

    const std::vector<QYBETRECORD>& getRecords() const { return m_records; }
    void updateRecords(std::vector<QYBETRECORD> records) { m_records = std::move(records); }

private:
    std::string describe(const QYBETTYPEINFO& grade) const;

    BetGrades m_grades;
    BetPrizes m_prizes;
    std::vector<QYBETRECORD> m_records;
    std::string m_probabilityUrl;
    BET_GRADE m_betGrade = BET_GRADE::None;
    int m_betType = -1;
    QYBETITEM m_betedItem{0, kNoBetSeq, 0};
    bool m_autoBet = false;
    bool m_hidden = false;
    bool m_betting = false;
    bool m_minimizeTip = true;
    bool m_noticeTip = true;
    engine::Vec2 m_betButtonPos;
};
