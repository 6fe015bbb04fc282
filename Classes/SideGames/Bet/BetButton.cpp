/*
 * Shows BetModel's hidden and betting flags on a table's lottery button and turns clicks into
 * events. The flags are read in updateButton, so a change to them shows after its next call.
 */
#include "SideGames/Bet/BetButton.h"

#include "App/Framework/AppModel.h"
#include "Shared/Events/BetEvents.h"
#include "Shared/Events/TableEvents.h"
#include "SideGames/Model/BetModel.h"

BetButton::BetButton() {
    m_outline = add(sprite("bet/bg_bet_outline.png"), {.at = {0, 2}, .scale = 0.9f});
    add(pictureButton("button/btn_bet_game.png", withClick([this] { onBetClick(); })));
    m_redFlag = add(sprite("bg/bg_red_circle.png"), {.at = {28, 28}, .visible = false});
    updateButton();
}

void BetButton::updateButton() {
    const bool spinsUnseen = model<BetModel>().isHidden() && model<BetModel>().isBetting();
    m_outline->stopAllActions();
    // A blink stopped halfway leaves some opacity behind, so it starts again from 0.
    m_outline->place({.opacity = 0, .visible = spinsUnseen});
    if (spinsUnseen)
        m_outline->run(act::forever(act::sequence(act::fadeIn(0.2f), act::fadeOut(0.2f), act::delay(0.5f))));
}

void BetButton::onBetClick() {
    if (model<BetModel>().isHidden()) {
        dispatchEvent(NTF_HIDDEN_BET_OPEN);
    } else {
        dispatchEvent(EVT_BET_CONFIG, BET_GRADE::None);
    }
    updateButton();
    dispatchEvent(NTF_HIDE_GAME_MOREMENU);
}
