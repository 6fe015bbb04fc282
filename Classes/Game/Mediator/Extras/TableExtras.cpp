/*
 * Adds the components that online tables share. The first two are looked up before they are added,
 * because a table's own onRegister() may have brought them already, as GameMediator's does; the
 * other four are added without a check.
 */
#include "Game/Mediator/Extras/TableExtras.h"

#include "Game/Mediator/Extras/BrokeReliefComponent.h"
#include "Game/Mediator/Extras/OnlineSeatComponent.h"
#include "Game/Mediator/Extras/PlayerCardComponent.h"
#include "Game/Mediator/Extras/SideMarksComponent.h"
#include "Game/Mediator/SideFeatureComponent.h"
#include "Game/Mediator/TrusteeshipComponent.h"

void addTableExtras(TableMediator& table, float reliefDelay) {
    if (!table.getComponent<TrusteeshipComponent>()) table.addComponent<TrusteeshipComponent>();
    if (!table.getComponent<SideFeatureComponent>()) table.addComponent<SideFeatureComponent>();
    table.addComponent<OnlineSeatComponent>();
    table.addComponent<SideMarksComponent>();
    table.addComponent<PlayerCardComponent>();
    table.addComponent<BrokeReliefComponent>(reliefDelay);
}
