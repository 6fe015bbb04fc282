#include "Match/Competition/Table/CompetitionGameMediator.h"

#include "Game/Mediator/Extras/TableExtras.h"
#include "Match/Competition/Table/CompetitionComponent.h"

void CompetitionGameMediator::onRegister() {
    CSGameMediator::onRegister();
    addTableExtras(*this);
    addComponent<CompetitionComponent>();
}
