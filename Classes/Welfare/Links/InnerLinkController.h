#pragma once

#include "App/Framework/Controller.h"
#include "Shared/Records/ActivityRecords.h"
#include "UI/Flow/DelayedSceneChange.h"

// Turns an in-app link into the event, change of scene or call to the host that opens its target. Links come from the
// server and from web pages, so a target that this version lacks is no fault.
class InnerLinkController : public Controller {
public:
    static constexpr auto NAME = "InnerLinkController";

    InnerLinkController();

private:
    void onInnerLink(const QYINNERLINK& link);
    void route(const QYINNERLINK& link);

    void onLinkUserInfo(int page);
    void delayOpenUpgrade();
    void onLinkPrivy(int page);

    DelayedSceneChange m_sceneChange;
};
