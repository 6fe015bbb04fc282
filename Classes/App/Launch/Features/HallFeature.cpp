#include "App/Launch/Catalog.h"

void listHallFeature([[maybe_unused]] Catalog& catalog) {}
