/*
 * Puts the factories of two models into the catalog, without creating either.
 */
#include "App/Launch/Catalog.h"
#include "App/Model/UserModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"

void listCoreFeature(Catalog& catalog) {
    catalog.model<UserModel>();
    catalog.model<LocalStorageModel>();
}
