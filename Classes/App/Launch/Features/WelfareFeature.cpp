/*
 * Registers the factories for activities, the daily sign, tasks and the seven days gift bag.
 */
#include "App/Launch/Catalog.h"
#include "Welfare/Activity/ActivityController.h"
#include "Welfare/Activity/ActivityMediator.h"
#include "Welfare/AutoPopController.h"
#include "Welfare/Links/InnerLinkController.h"
#include "Welfare/Model/ActivityModel.h"
#include "Welfare/Model/SevenDaysGiftBagModel.h"
#include "Welfare/Model/SignModel.h"
#include "Welfare/Model/TaskModel.h"
#include "Welfare/SevenDays/SevenDaysGiftBagController.h"
#include "Welfare/SevenDays/SevenDaysGiftBagMediator.h"
#include "Welfare/Sign/SignController.h"
#include "Welfare/Sign/SignMediator.h"
#include "Welfare/Task/TaskController.h"
#include "Welfare/Task/TaskMediator.h"

void listWelfareFeature(Catalog& catalog) {
    catalog.model<ActivityModel>();
    catalog.model<SignModel>();
    catalog.model<TaskModel>();
    catalog.model<SevenDaysGiftBagModel>();

    // These two controllers have neither a model nor a mediator in this list. They are created
    // through controllerOrder() like the others and so depend on no scene.
    catalog.controller<AutoPopController>();
    catalog.controller<InnerLinkController>();
    catalog.controller<ActivityController>();
    catalog.controller<SignController>();
    catalog.controller<TaskController>();
    catalog.controller<SevenDaysGiftBagController>();

    // The competition lobby names the activity and sign mediators but neither the task nor the
    // gift bag one, which come back at the competition table.
    catalog.mediator<ActivityMediator>();
    catalog.mediator<SignMediator>();
    catalog.mediator<TaskMediator>();
    catalog.mediator<SevenDaysGiftBagMediator>();
}
