#include "App/Launch/Catalog.h"

void listChangShaFeature([[maybe_unused]] Catalog& catalog) {}
