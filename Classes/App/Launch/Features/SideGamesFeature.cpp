/*
 * Registers the factories of the four side games, each with one model, one controller and one
 * mediator.
 */
#include "App/Launch/Catalog.h"
#include "SideGames/Attached/AttachedGameController.h"
#include "SideGames/Attached/AttachedGameMediator.h"
#include "SideGames/Bet/BetController.h"
#include "SideGames/Bet/BetMediator.h"
#include "SideGames/Guess/GuessCardsController.h"
#include "SideGames/Guess/GuessCardsMediator.h"
#include "SideGames/Mammon/MammonController.h"
#include "SideGames/Mammon/MammonMediator.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "SideGames/Model/BetModel.h"
#include "SideGames/Model/GuessCardsModel.h"
#include "SideGames/Model/MammonModel.h"

void listSideGamesFeature(Catalog& catalog) {
    catalog.model<BetModel>();
    catalog.model<GuessCardsModel>();
    catalog.model<AttachedGameModel>();
    catalog.model<MammonModel>();

    catalog.controller<BetController>();
    catalog.controller<GuessCardsController>();
    catalog.controller<MammonController>();
    catalog.controller<AttachedGameController>();

    // How far each reaches is set by the scene recipes: BetMediator is named in the hall as well
    // as at tables, GuessCardsMediator only at tables, MammonMediator only in the two online
    // games, and AttachedGameMediator only in SceneAttached.
    catalog.mediator<BetMediator>();
    catalog.mediator<GuessCardsMediator>();
    catalog.mediator<MammonMediator>();
    catalog.mediator<AttachedGameMediator>();
}
