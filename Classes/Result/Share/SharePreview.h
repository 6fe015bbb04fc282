#pragma once

#include "App/Framework/View.h"
#include "Result/Share/ShareTypes.h"
#include "UI/Overlays/ShownWhenDecoded.h"

// A saved picture as a framed print, over a row of platform buttons that pop in one after another. It shows whole once
// its pictures are in.
class SharePreview : public Layer {
public:
    struct Offer {
        SocialPlatforms platforms;
        bool buttonsClickIn = true;
        std::function<void(SocialPlatform)> onPick;
        std::function<void()> onClose;
    };

    SharePreview(const engine::SpriteFrame& picture, const Offer& offer);

protected:
    void onEnter() override;

private:
    void addPlatforms(Node* holder);

    ShownWhenDecoded m_shown;
    Offer m_offer;
    std::vector<Node*> m_buttons;
};
