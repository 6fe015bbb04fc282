/*
 * Puts the activity list or a web page on the dialogs layer when its event arrives, building a new
 * view each time.
 */
#include "Welfare/Activity/ActivityMediator.h"

#include "Shared/Events/ActivityEvents.h"
#include "Welfare/Activity/ActivityLayer.h"
#include "Welfare/Activity/ActivityWebView.h"

ActivityMediator::ActivityMediator() : Mediator(NAME) {
    on(NTF_ACTIVITY_SHOW, [] { appView->addTo(LAYER::Dialogs, make<ActivityLayer>()); });
    on(NTF_WEBVIEW_SHOW, [](const WebPage& page) { appView->addTo(LAYER::Dialogs, make<ActivityWebView>(page)); });
}
