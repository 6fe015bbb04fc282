#include "App/Launch/Catalog.h"
#include "Welfare/Model/ActivityModel.h"
#include "Welfare/Model/SevenDaysGiftBagModel.h"
#include "Welfare/Model/SignModel.h"
#include "Welfare/Model/TaskModel.h"

void listWelfareFeature(Catalog& catalog) {
    catalog.model<ActivityModel>();
    catalog.model<SignModel>();
    catalog.model<TaskModel>();
    catalog.model<SevenDaysGiftBagModel>();
}
