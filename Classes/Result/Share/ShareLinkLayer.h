#pragma once

#include "Shared/Records/ShareRecords.h"
#include "UI/Overlays/ModalLayer.h"

// Shows the picture of an in-app share link, offers it for sharing as soon as it is on screen, and then closes. It
// belongs on the running scene; a tap closes it at any time.
class ShareLinkLayer : public util::ModalLayer, public EventWrapper {
public:
    explicit ShareLinkLayer(const QYSHAREITEM& item);

protected:
    void onEnter() override;
    void onExit() override { removeAllEventListeners(); }
    void onTouchEnded(const Touch&) override { removeFromParent(); }

private:
    void createSpriteFromBase64(const std::string& data);
    void onDelayLoad();
    void screenShots();
    void onDelayShare();

    std::string m_url;
    Node* m_holder;
};
