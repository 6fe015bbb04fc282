/*
 * Answers the help events: it opens and removes the help screen, and sends each button click of
 * the about page to its own target. The help screen is kept in a slot so that the remove event can
 * take it down, while the FAQ is added as a dialog and not kept.
 */
#include "Hall/Help/HallHelpMediator.h"

#include "App/Config/Deployment.h"
#include "App/Model/OnlineParams.h"
#include "App/Util/PlatformFunction.h"
#include "Hall/Help/CommonProblemDialog.h"
#include "Hall/Help/HelpLayer.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/HallEvents.h"

HallHelpMediator::HallHelpMediator() : Mediator(NAME) {
    on(NTF_SHOW_HELP, &HallHelpMediator::showHelpLayer);
    on(NTF_REMOVE_HELP, [this] { m_help.remove(); });
    on(NTF_HELP_USER_CLICK, &HallHelpMediator::onUserClick);
}

void HallHelpMediator::showHelpLayer(std::optional<HelpPage> page) {
    // An event without a page opens the rules.
    m_help.show(LAYER::Pages, make<HelpLayer>(page.value_or(HelpPage::Rules)));
}

void HallHelpMediator::onUserClick(HELP_EVENT_TYPE type) {
    switch (type) {
        case HELP_EVENT_TYPE::Feedback: return PlatformFunction::showFeedback();
        case HELP_EVENT_TYPE::TermsOfService:
            return dispatchEvent(NTF_WEBVIEW_SHOW, WebPage{config::deployment().contractLink, ""});
        case HELP_EVENT_TYPE::CommonProblems:
            // The FAQ text is read at the click, so the dialog shows what the online parameters
            // hold by then.
            return appView->addTo(LAYER::Dialogs, make<CommonProblemDialog>(app->onlineParams->getProblemDetails()));
    }
}
