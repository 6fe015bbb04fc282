#include "App/Launch/Catalog.h"

void listCoreFeature([[maybe_unused]] Catalog& catalog) {}
