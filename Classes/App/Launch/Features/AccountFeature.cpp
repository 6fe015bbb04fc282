#include "Account/Login/LoginController.h"
#include "Account/Model/RealNameModel.h"
#include "Account/Model/RemoteModel.h"
#include "App/Launch/Catalog.h"

void listAccountFeature(Catalog& catalog) {
    catalog.model<RemoteModel>();
    catalog.model<RealNameModel>();
    catalog.controller<LoginController>();
}
