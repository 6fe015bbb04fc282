/*
 * Picks title, message and countdown label by the sign of the money change, then counts down with
 * a repeating tick. startCountdown() sets the seconds; updateCountTime() lowers them and at the
 * end stops the tick and sends the events. With a change of zero there is no label, yet a started
 * countdown still runs and unlocks the menu.
 */
#include "Result/Brief/DuelBoard.h"

#include "Result/Common/ResultParts.h"
#include "Shared/Events/DuelEvents.h"

DuelBoard::DuelBoard(int moneyChange) : m_hasLost(moneyChange < 0) {
    constexpr Size kBoard{625, 87};
    const auto title = m_hasLost ? label("巅峰再战，我能一战成名！", 34, Palette::Sand)
                                 : label(moneyChange > 0 ? "巅峰一战，谁能与我争锋！" : "", 34, Palette::Gold);
    add(title, {.at = {0, -5}});
    m_board = add(nineSlice("bg/bg_green.png", kBoard, {23, 22, 1, 1}),
                  {.at = {0, title->getBoundingBox().y - 45}, .anchor = Anchor::Top});

    auto* message = m_board->add(label("", 30), {.at = kBoard.center()});
    message->setOutline(Colors::White, 1);
    if (m_hasLost) {
        message->setText("对手赢了你的豆并向你挑衅，是否怼回去！");
        m_countdown =
            m_board->add(bitmapLabel("", "fonts/common_fnt_6.fnt"), {.at = {214, -40}, .anchor = Anchor::Left});
    } else if (moneyChange > 0) {
        message->setText("等待手下败将选择是否与您再战一局...");
        message->place({.at = {32, kBoard.height / 2}, .anchor = Anchor::Left});
        // Placed from the message's right edge, so the message needs its text and position first.
        m_countdown = m_board->add(bitmapLabel("", "fonts/common_fnt_9.fnt"),
                                   {.at = result::rightOf(message, 15), .anchor = Anchor::Left, .scale = 0.5625f});
    }

    m_board->add(sprite("bg/bg_cloud_2.png"), {.at = {kBoard.width + 54, kBoard.height - 5}, .anchor = Anchor::Right});
    m_board->add(sprite("bg/bg_cloud_1.png"), {.at = {-117, 10}, .anchor = Anchor::Left});
    m_board->add(sprite("bg/bg_petal_3.png"), {.at = {kBoard.width - 20, -3}});
}

void DuelBoard::startCountdown(int seconds) {
    m_seconds = seconds;
    tick(&DuelBoard::updateCountTime, 1);
}

void DuelBoard::updateCountTime() {
    // Read before the decrement, so 0 stays up for one tick: from 3 the ticks show 2, 1 and 0, and
    // the fourth ends it.
    const bool isOver = m_seconds <= 0;
    m_seconds = std::max(m_seconds - 1, 0);
    if (m_countdown) m_countdown->setText(std::to_string(m_seconds));
    if (!isOver) return;

    // Stopped before the events go out, so the end is reported once.
    stopCountdown();
    if (m_hasLost) {
        toast("倒计时结束，对手席卷金钱而去");
        dispatchEvent(EVT_DUELMATCH_COUNT_END);
    }
    dispatchEvent(NTF_DUELMATCH_LOCK_MENU, DUEL_MENU::Unlocked);
}
