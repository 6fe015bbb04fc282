#pragma once

#include "App/Framework/View.h"
#include "Result/Share/ShareTypes.h"

// The Changsha way of sharing a result: what is on screen, with a QR code and without a flash. The screen is told with
// NTF_SHARE_UPDATA_RESULT_INFO when to hide its buttons.
struct CSShareLayer {
    static void showScreenshotShare(const SocialPlatforms& platforms, Node* target, ShotCallback onShot,
                                    Event<bool> finishEvent);
};
