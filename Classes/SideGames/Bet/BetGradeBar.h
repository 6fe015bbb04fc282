#pragma once

#include "Shared/Records/BetRecords.h"
#include "UI/Kit.h"

// The board's three grade buttons, each over its price or the countdown to its next spin. It goes at the board's
// origin.
class BetGradeBar : public Node {
public:
    BetGradeBar(std::vector<BET_GRADE> grades, const std::function<void(BET_GRADE)>& onSelect);

    // From left to right.
    const std::vector<BET_GRADE>& getGrades() const { return m_grades; }
    void markSelected(BET_GRADE grade);
    // Lights the free grade's red dot if its spin is ready.
    void updateRedFlag();
    void refreshTime();

private:
    void onTimeTick();
    void updateTimeLabels();

    std::vector<BET_GRADE> m_grades;
    std::vector<Button*> m_buttons;
    Node* m_redFlag;
    Node* m_prices;
};
