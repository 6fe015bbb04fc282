#include "App/Launch/Catalog.h"

void listShopFeature([[maybe_unused]] Catalog& catalog) {}
