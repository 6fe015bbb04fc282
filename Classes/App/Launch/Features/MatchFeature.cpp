#include "App/Launch/Catalog.h"

void listMatchFeature([[maybe_unused]] Catalog& catalog) {}
