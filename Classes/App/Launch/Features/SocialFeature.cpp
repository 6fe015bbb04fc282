#include "App/Launch/Catalog.h"
#include "Social/Model/ChatModel.h"
#include "Social/Model/HornModel.h"
#include "Social/Model/InvitedModel.h"
#include "Social/Model/MailModel.h"

void listSocialFeature(Catalog& catalog) {
    catalog.model<HornModel>();
    catalog.model<MailModel>();
    catalog.model<ChatModel>();
    catalog.model<InvitedModel>();
}
