/*
 * Registers the factories for privy tables, duel matches and competitions. The three stay
 * independent here: each only adds its own keys, and which of them meet on a screen is decided by
 * the scene recipes.
 */
#include "App/Launch/Catalog.h"
#include "Match/Competition/CompetitionController.h"
#include "Match/Competition/CompetitionMediator.h"
#include "Match/Competition/Table/CompetitionGameMediator.h"
#include "Match/Duel/DuelMatchController.h"
#include "Match/Duel/DuelMatchEnterMediator.h"
#include "Match/Duel/DuelMatchMoneyLackMediator.h"
#include "Match/Model/CompetitionModel.h"
#include "Match/Model/DuelMatchModel.h"
#include "Match/Model/PrivyModel.h"
#include "Match/Model/PrivyRecordModel.h"
#include "Match/Privy/PrivyController.h"
#include "Match/Privy/PrivyMenuMediator.h"
#include "Match/Privy/PrivyRecordController.h"
#include "Match/PrivyTable/PrivyGameMediator.h"

void listMatchFeature(Catalog& catalog) {
    catalog.model<PrivyModel>();
    catalog.model<PrivyRecordModel>();
    catalog.model<DuelMatchModel>();
    catalog.model<CompetitionModel>();

    catalog.controller<PrivyController>();
    catalog.controller<PrivyRecordController>();
    catalog.controller<DuelMatchController>();
    catalog.controller<CompetitionController>();

    // Two table mediators exist for privy games and two for competitions. recipeOf() chooses
    // between them by play type, so both of a pair must be registered even though one scene uses
    // just one.
    catalog.mediator<PrivyMenuMediator>();
    catalog.mediator<PrivyGameMediator>();
    catalog.mediator<CSPrivyGameMediator>();
    catalog.mediator<DuelMatchEnterMediator>();
    // The scene recipes name this one only for the ordinary and the Changsha online game.
    catalog.mediator<DuelMatchMoneyLackMediator>();
    catalog.mediator<CompetitionMediator>();
    catalog.mediator<CompetitionGameMediator>();
    catalog.mediator<CSCompetitionGameMediator>();
}
