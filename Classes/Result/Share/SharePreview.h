#pragma once

#include "App/Framework/View.h"
#include "Result/Share/ShareTypes.h"

// A saved picture as a framed print, over a row of platform buttons that pop in one after another.
class SharePreview : public Layer {
public:
    struct Offer {
        SocialPlatforms platforms;
        bool buttonsClickIn = true;
        std::function<void(SocialPlatform)> onPick;
        std::function<void()> onClose;
    };

    SharePreview(const std::string& path, const Offer& offer);
};
