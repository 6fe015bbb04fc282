/*
 * Registers the factories for chat, horn, invitations and mail, each with a model, a controller
 * and a mediator.
 */
#include "App/Launch/Catalog.h"
#include "Social/Chat/ChatController.h"
#include "Social/Chat/ChatMediator.h"
#include "Social/Horn/HornController.h"
#include "Social/Horn/HornMediator.h"
#include "Social/Invite/InvitedController.h"
#include "Social/Invite/InvitedMediator.h"
#include "Social/Mail/MailController.h"
#include "Social/Mail/MailMediator.h"
#include "Social/Model/ChatModel.h"
#include "Social/Model/HornModel.h"
#include "Social/Model/InvitedModel.h"
#include "Social/Model/MailModel.h"

void listSocialFeature(Catalog& catalog) {
    catalog.model<HornModel>();
    catalog.model<MailModel>();
    catalog.model<ChatModel>();
    catalog.model<InvitedModel>();

    catalog.controller<ChatController>();
    catalog.controller<HornController>();
    catalog.controller<InvitedController>();
    catalog.controller<MailController>();

    // ChatMediator is in no scene recipe, so createScene does not pass its name on. The horn is
    // named for the lobbies and most online tables, mail and invitations only away from the
    // tables.
    catalog.mediator<ChatMediator>();
    catalog.mediator<HornMediator>();
    catalog.mediator<InvitedMediator>();
    catalog.mediator<MailMediator>();
}
