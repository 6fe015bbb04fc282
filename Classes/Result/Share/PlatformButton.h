#pragma once

#include "App/Framework/View.h"
#include "Result/Share/ShareTypes.h"

struct PlatformCaption {
    float fontSize;
    float gap;
    Color color;
    int opacity = 255;
};

// The icon of a social platform over its name. It clicks; null for an unknown platform.
RefPtr<Button> platformButton(SocialPlatform platform, const PlatformCaption& caption,
                              const std::function<void(SocialPlatform)>& onPick);
