/*
 * Draws the grade buttons and a line of countdowns and prices read from BetModel. A tick each
 * second lowers the model's remaining times and redraws the labels, and the redraw stops the tick
 * once nothing counts down. After a spin changes those times, refreshTime has to be called to
 * start it again. Buttons and grades share one order, so an index into one list serves the other.
 */
#include "SideGames/Bet/BetGradeBar.h"

#include "App/Framework/AppModel.h"
#include "Shared/Records/Basics.h"
#include "SideGames/Model/BetModel.h"

namespace {

constexpr float kPriceY = -290;

// Columns are 188 apart: index 0 gives -302, 1 gives -114 and 2 gives 74.
float columnX(std::size_t index) {
    return 188 * static_cast<float>(index) - 302;
}

RefPtr<Node> gradeLook(BET_GRADE grade, const char* state, float textY) {
    const auto look = sprite(engine::format("bet/bg_bet_btn_%s.png", state));
    look->add(sprite(engine::format("bet/text_%d_%s.png", static_cast<int>(grade), state)), {.at = {90, textY}});
    return look;
}

bool isCountingDown(const QYBETTYPEINFO& grade) {
    return grade.interval > 0 && grade.leftTime > 0;
}

std::string countdownText(const QYBETTYPEINFO& grade) {
    // 125 seconds read 02:05. Hours are not split off, so 3725 seconds read 62:05.
    return isCountingDown(grade) ? engine::format("%02d:%02d", grade.leftTime / 60, grade.leftTime % 60) : "";
}

std::string priceText(const QYBETTYPEINFO& grade) {
    if (grade.costNum > 0) {
        if (grade.costId == PropId::Beans) return engine::format("%d豆／啪", grade.costNum);
        if (grade.costId == PropId::Coins) return engine::format("%d币／啪", grade.costNum);
        if (grade.costId == PropId::BeanTicket) return engine::format("%d豆票／啪", grade.costNum);
    }
    return isCountingDown(grade) ? "" : "免费";
}

}  // namespace

BetGradeBar::BetGradeBar(std::vector<BET_GRADE> grades, const std::function<void(BET_GRADE)>& onSelect)
    : m_grades(std::move(grades)) {
    for (const BET_GRADE grade : m_grades) {
        const auto button = make<ImageButton>(
            gradeLook(grade, "up", 55), gradeLook(grade, "down", 54), [=] { onSelect(grade); },
            gradeLook(grade, "down", 54));
        m_buttons.push_back(add(button, {.at = {columnX(m_buttons.size()), -210}}));
    }
    // The red dot goes on the first button, so the list must not be empty and has to begin with
    // the free grade.
    Button* freeButton = m_buttons.front();
    m_redFlag = freeButton->add(sprite("bg/bg_red_circle.png"), {.at = {17, freeButton->getHeight() - 10}});
    m_prices = add(make<Node>());
    updateRedFlag();
    refreshTime();
}

void BetGradeBar::markSelected(BET_GRADE grade) {
    // The chosen button is disabled, which gives it the pressed look and keeps it from being
    // chosen twice.
    for (std::size_t i = 0; i < m_grades.size(); ++i) m_buttons[i]->setEnabled(m_grades[i] != grade);
}

void BetGradeBar::updateRedFlag() {
    m_redFlag->setVisible(model<BetModel>().getFreeBetLeftTime() == 0);
}

void BetGradeBar::refreshTime() {
    unTick(&BetGradeBar::onTimeTick);
    // The tick starts before the labels are drawn, so that updateTimeLabels can stop it at once if
    // nothing counts down.
    tick(&BetGradeBar::onTimeTick, 1);
    updateTimeLabels();
}

void BetGradeBar::onTimeTick() {
    model<BetModel>().timeTickBySecond();
    updateTimeLabels();
}

void BetGradeBar::updateTimeLabels() {
    m_prices->removeAllChildren();
    bool countsDown = false;
    for (std::size_t i = 0; i < m_grades.size(); ++i) {
        const QYBETTYPEINFO grade = model<BetModel>().getBetInfo(m_grades[i]);
        if (grade.type == BET_GRADE::None) continue;
        countsDown |= isCountingDown(grade);

        const auto countdown = label(countdownText(grade), 34, Colors::Red);
        const auto price = label(priceText(grade), 26, Colors::Red);
        // Countdown and price are centred as a pair: widths of 80 and 60 in column 1 give -114 -
        // 70 = -184, and the price starts at -104.
        const float left = columnX(i) - (countdown->getWidth() + price->getWidth()) / 2;
        m_prices->add(countdown, {.at = {left, kPriceY}, .anchor = Anchor::BottomLeft});
        m_prices->add(price, {.at = {left + countdown->getWidth(), kPriceY}, .anchor = Anchor::BottomLeft});
    }
    if (!countsDown) unTick(&BetGradeBar::onTimeTick);
}
