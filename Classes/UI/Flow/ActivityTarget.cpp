/*
 * Routes a tapped activity by its content type, reading `content` as a link number for an inner
 * link and as an address for a web page. Any other content type does nothing.
 */
#include "UI/Flow/ActivityTarget.h"

#include "App/Util/PlatformFunction.h"
#include "App/Util/Text.h"
#include "Shared/Events/ActivityEvents.h"
#include "UI/Overlays/Toast.h"

// The activity is a copy, since its link may bring a new list.
void openActivityTarget(QYHALLACTIVITY activity, const std::string& title) {
    if (activity.contenttype == ActivityContentType::InnerLink) {
        const InnerLinkType type{util::toInt(activity.content)};
        // A number outside the known range of links brings up the update tip and is not
        // dispatched.
        if (type < InnerLinkType::Shop || type > InnerLinkType::Share) return showOldVersionTip();
        dispatchEvent(EVT_INNER_LINK, QYINNERLINK{type, activity.fstlevel, activity.sndlevel, ""});
    } else if (activity.contenttype == ActivityContentType::WebPage) {
        // The title is used only by the game's own web view.
        if (activity.outerlinktype == OuterLinkType::Browser) return PlatformFunction::openURL(activity.content);
        dispatchEvent(NTF_WEBVIEW_SHOW, WebPage{activity.content, title});
    }
}

void showOldVersionTip() {
    toastAt(300, "您的游戏版本过低，请更新后再来吧");
}
