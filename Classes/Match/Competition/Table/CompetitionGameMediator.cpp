/*
 * Sets up both tournament tables in the same way: the base registration runs first, then the table
 * extras and a CompetitionComponent are added.
 */
#include "Match/Competition/Table/CompetitionGameMediator.h"

#include "Game/Mediator/Extras/TableExtras.h"
#include "Match/Competition/Table/CompetitionComponent.h"

void CompetitionGameMediator::onRegister() {
    GameMediator::onRegister();
    addTableExtras(*this);
    addComponent<CompetitionComponent>();
}

void CSCompetitionGameMediator::onRegister() {
    CSGameMediator::onRegister();
    addTableExtras(*this);
    addComponent<CompetitionComponent>();
}
