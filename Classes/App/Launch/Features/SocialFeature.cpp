#include "App/Launch/Catalog.h"

void listSocialFeature([[maybe_unused]] Catalog& catalog) {}
