#pragma once

#include "App/Framework/View.h"
#include "Result/Share/ShareTypes.h"

// The white strip of platform buttons, centred on its position, with a shade over all that is above it. It takes every
// touch.
class SharePanel : public Node {
public:
    SharePanel(const SocialPlatforms& platforms, const std::function<void(SocialPlatform)>& onPick,
               std::function<void()> onTouchOutside);

protected:
    bool onTouchBegan(const Touch& touch) override;

private:
    std::function<void()> m_onTouchOutside;
    Node* m_strip;
};
