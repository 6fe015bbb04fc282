#include "App/Launch/Catalog.h"

void listSideGamesFeature([[maybe_unused]] Catalog& catalog) {}
