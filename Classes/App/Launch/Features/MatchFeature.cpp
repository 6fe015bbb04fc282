#include "App/Launch/Catalog.h"
#include "Match/Model/CompetitionModel.h"
#include "Match/Model/DuelMatchModel.h"
#include "Match/Model/PrivyModel.h"
#include "Match/Model/PrivyRecordModel.h"

void listMatchFeature(Catalog& catalog) {
    catalog.model<PrivyModel>();
    catalog.model<PrivyRecordModel>();
    catalog.model<DuelMatchModel>();
    catalog.model<CompetitionModel>();
}
