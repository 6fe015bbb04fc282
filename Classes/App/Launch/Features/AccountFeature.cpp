#include "App/Launch/Catalog.h"

void listAccountFeature([[maybe_unused]] Catalog& catalog) {}
