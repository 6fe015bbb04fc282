#include "App/Launch/Catalog.h"

void listGameFeature([[maybe_unused]] Catalog& catalog) {}
