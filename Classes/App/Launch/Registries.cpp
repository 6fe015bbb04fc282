/*
 * Fixes the order in which models and controllers are created. The catalog cannot supply it, since
 * its maps iterate alphabetically. The strings must equal the NAME keys of the catalog, and the
 * compiler does not check that.
 */
#include "App/Launch/Registries.h"

std::span<const char* const> modelOrder() {
    // The array must be static: the function returns only a view of it, which would dangle if the
    // array ended with the call. Callers neither own nor free it.
    static constexpr const char* kNames[] = {
        "PreloadModel",      "RemoteModel",
        "OnlineModel",       "OfflineModel",
        "UserModel",         "LocalStorageModel",
        "RoomModel",         "HornModel",
        "MailModel",         "TaskModel",
        "GameModel",         "TableModel",
        "SignModel",         "FreeMoneyModel",
        "ShopModel",         "PrivyModel",
        "RealNameModel",     "PropModel",
        "BetModel",          "ChatModel",
        "ActivityModel",     "ExchangeModel",
        "GuessCardsModel",   "RoomRecordModel",
        "DuelMatchModel",    "SevenDaysGiftBagModel",
        "AttachedGameModel", "MammonModel",
        "CSGameModel",       "CSOfflineModel",
        "InvitedModel",      "CompetitionModel",
    };
    // The span takes its length from the array, so adding a name needs no count to be updated.
    return kNames;
}

// Position is meaningful: PreloadController comes first, and moving a name changes which
// controllers already exist when that one is made.
std::span<const char* const> controllerOrder() {
    static constexpr const char* kNames[] = {
        "PreloadController",      "MailController",        "LoginController",     "AccountController",
        "HallController",         "OnlineGameController",  "TableController",     "RoomInfoController",
        "ModifyController",       "SignController",        "AutoPopController",   "PaymentController",
        "FreeMoneyController",    "InnerLinkController",   "PrivyController",     "AccountSecurityController",
        "ShopController",         "TaskController",        "ChatController",      "PropController",
        "BetController",          "ActivityController",    "HornController",      "ExchangeController",
        "GuessCardsController",   "PrivyRecordController", "DuelMatchController", "SevenDaysGiftBagController",
        "AttachedGameController", "RoomController",        "MammonController",    "CSOfflineGameController",
        "InvitedController",      "CompetitionController",
    };
    return kNames;
}
