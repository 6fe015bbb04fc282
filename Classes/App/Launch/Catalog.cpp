/*
 * Builds the game's catalog on the first call by running each feature's list function over one
 * empty Catalog. The initialiser runs only once, so later calls return the same constant object.
 */
#include "App/Launch/Catalog.h"

const Catalog& catalog() {
    static const Catalog whole = [] {
        Catalog catalog;
        for (const auto list :
             {listCoreFeature, listGameFeature, listChangShaFeature, listHallFeature, listAccountFeature,
              listShopFeature, listWelfareFeature, listMatchFeature, listSocialFeature, listSideGamesFeature}) {
            list(catalog);
        }
        return catalog;
    }();
    return whole;
}
