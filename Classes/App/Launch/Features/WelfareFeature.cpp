#include "App/Launch/Catalog.h"

void listWelfareFeature([[maybe_unused]] Catalog& catalog) {}
