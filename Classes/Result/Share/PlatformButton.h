#pragma once

#include "App/Framework/View.h"
#include "Result/Share/ShareTypes.h"

struct PlatformCaption {
    float fontSize;
    float gap;
    Color color;
    int opacity = 255;
    // Held down, the button darkens whole; or, where set, only its name greys and fades.
    bool greysNameAlone = false;
};

// The icon of a social platform over its name. It clicks; null for an unknown platform.
RefPtr<Button> platformButton(SocialPlatform platform, const PlatformCaption& caption,
                              const std::function<void(SocialPlatform)>& onPick);
