/*
 * Adds this feature's factories to the catalog, each under its class's NAME. Nothing is
 * constructed here. The entries are assigned by key, so a second class with the same NAME would
 * silently replace the first.
 */
#include "Account/Login/AccountController.h"
#include "Account/Login/AccountMediator.h"
#include "Account/Login/LoginController.h"
#include "Account/Model/RealNameModel.h"
#include "Account/Model/RemoteModel.h"
#include "Account/Profile/ModifyController.h"
#include "Account/Security/AccountSecurityController.h"
#include "Account/Security/AccountSecurityMediator.h"
#include "App/Launch/Catalog.h"

void listAccountFeature(Catalog& catalog) {
    catalog.model<RemoteModel>();
    catalog.model<RealNameModel>();
    catalog.controller<LoginController>();
    catalog.controller<AccountController>();
    catalog.controller<ModifyController>();
    catalog.controller<AccountSecurityController>();
    // The scene recipes name AccountMediator for the hall and the lobbies but for no table, while
    // AccountSecurityMediator is named for the online tables too.
    catalog.mediator<AccountMediator>();
    catalog.mediator<AccountSecurityMediator>();
}
